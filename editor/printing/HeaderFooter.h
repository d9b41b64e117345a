#pragma once
// The header and footer of every printed and previewed page: the eleven stored settings, the
// places of the items on a page, and their drawing. The settings are read anew for each page,
// so a page always shows the stored choice and the clock at the time of drawing.
#include <QDateTime>
#include <QLineF>
#include <QPointF>
#include <QString>
#include <QVector>

class QPainter;

namespace HeaderFooter {

// The stored choice, with the defaults of missing values.
struct Settings {
    bool title = false, headerLine = false, date = false, time = false;
    bool name = false, fileName = false, footerLine = false, pageNumber = false;
    QString titleText, nameText, fileNameText;
};

// The settings key below the settings root.
QString SettingsKey();
// A stored switch is on only where its value reads as the number 1.
bool SwitchOn(const QString &stored);
// Reads the eleven values; a text is read only where its switch is on. The defaults: the
// product name and "Report." for the title, the registered owner for the name, and
// fileNameDefault (the document's file name) for the file name.
Settings Load(const QString &fileNameDefault);
// The default title: the product name, a blank and "Report.".
QString DefaultTitle();

// Where the items go: on paper the coordinates start at the printable area's corner, on the
// preview at the page picture's corner.
enum class Target { Paper, Preview };

struct Item {
    enum Kind { Line, Text } kind = Text;
    QLineF line;    // a rule
    QPointF at;     // top-left corner of a text's line
    QString text;
};

// The items of one page in drawing order (header rule, date, time, title, footer rule, name,
// file name, page number). width and height are the sheet's in twips (for the preview the
// page picture's, which drawing makes 2 twips smaller first); the margins are in twips.
QVector<Item> Items(Target target, double width, double height, int left, int top, int bottom, int right,
                    const Settings &s, const QString &pageText, const QDateTime &now);

// The date and the time as the header shows them: "DD/MM/YYYY" and "h:mm:ss".
QString DateText(const QDateTime &now);
QString TimeText(const QDateTime &now);

// Draws the items with a painter whose unit is one twip: rules one pixel wide in the pen's
// colour, texts in 10-point Tahoma.
void Draw(QPainter *painter, const QVector<Item> &items);

} // namespace HeaderFooter
