#pragma once
// The markup of the table tools, as pure text routines: the attribute texts of a new table and
// of its cells, the plain table of the size picker, the start tag of a table as Table
// Properties reads it and the attribute changes its OK makes, and the counts typed into the
// dialogs.
#include <QList>
#include <QString>

namespace TableMarkup {

// The four table colours, in the order the dialogs list them.
enum Colour { Back, Border, Light, Dark };
// Start colours of the four colour rows: white, silver, light grey and grey.
inline constexpr qint32 kStartColour[4] = {0xFFFFFF, 0xC0C0C0, 0xE0E0E0, 0x808080};

// A text made fit to stand between double quotes in a tag: & " < > as character references.
QString AttributeValue(const QString &text);
// Six upper-case hexadecimal digits, red, green and blue, of a 24-bit colour (red in the low byte).
QString ColourDigits(qint32 colour);
// A colour as a table attribute may give it: "#RRGGBB" or "RRGGBB", a colour name, or else
// the pairs of a hex text as far as they read (0 where a pair holds no hex digit).
qint32 ColourValue(const QString &text);

// --- Insert Table ------------------------------------------------------------------------------

// The settings of the Insert Table dialog as its boxes hold them; the start values are the
// dialog's own. Colours are 24-bit values.
struct NewTable {
    QString columns = "2";
    QString padding = "1";
    QString spacing = "1";
    QString hAlign = "Left";
    QString vAlign = "Top";
    QString borderWidth = "0";
    bool sizes = true;    // the table gets a width
    bool percent = true;  // the widths are per cent, else pixels
    QString width = "100";
    bool evenColumns = true;
    bool picture = false;
    QString pictureFile;
    bool colourOn[4] = {false, false, false, false};
    qint32 colour[4] = {kStartColour[0], kStartColour[1], kStartColour[2], kStartColour[3]};
};
// The TABLE tag's attributes: BORDER, CELLSPACING, CELLPADDING, then WIDTH, BACKGROUND,
// BGCOLOR, BORDERCOLOR, BORDERCOLORDARK and BORDERCOLORLIGHT where asked for; names in
// capitals, values quoted and escaped, colours without "#".
QString TableAttributes(const NewTable &t);
// Every cell's attributes: the even column width when asked for, then VALIGN and ALIGN; without
// the width the text begins with a blank.
QString CellAttributes(const NewTable &t);
// The even column width: width / columns read as numbers, to the nearest whole number with
// halves to the even one; 0 when it cannot be divided.
int CellWidth(const QString &width, const QString &columns);

// --- The size picker ---------------------------------------------------------------------------

// The plain table of rows by columns that the picker inserts, every cell holding "&nbsp;".
QString PickerTable(int rows, int columns);

// --- Counts ------------------------------------------------------------------------------------

// The most rows or columns one insertion makes: more would hold the editor up for minutes.
inline constexpr int kMaxCount = 1000;
// A count box's number: its leading number to the nearest whole number, halves to even; a
// text that is no number is 0.
double CountValue(const QString &text);

// --- A table's start tag -----------------------------------------------------------------------

struct Attribute {
    QString name;   // as written
    QString value;  // unquoted, character references read
    bool hasValue = false;
};
// The start tag an element's markup begins with, through its first ">" outside quotes, outer
// blanks removed; "" when the markup holds no ">".
QString FirstTag(const QString &html);
// The attributes of a start tag in their order.
QList<Attribute> TagAttributes(const QString &tag);

// What Table Properties shows of a table; the start values are the dialog's own.
struct TableTag {
    bool sizes = true;
    bool percent = true;
    QString width = "100";
    QString padding = "1";
    QString spacing = "1";
    QString border = "1";
    bool colourOn[4] = {false, false, false, false};
    qint32 colour[4] = {kStartColour[0], kStartColour[1], kStartColour[2], kStartColour[3]};
    bool picture = false;
    QString pictureFile;
};
// Reads the first tag of a table's markup: the first WIDTH, CELLSPACING, CELLPADDING, BORDER and
// colour attributes count, and the last BACKGROUND. Numbers are read as far as they go.
TableTag TableTagRead(const QString &html);

struct AttributeChange {
    QString name;
    QString value;
    bool remove = false;
};
// What OK changes in a table's start tag to make it show the settings: the attributes the
// dialog knows are written or removed, where they differ; every other attribute stays.
QList<AttributeChange> TableTagChanges(const QString &tag, const TableTag &wanted);

// A cell that shows nothing and collapses: nothing in it, or only the line break an editor
// leaves in an emptied cell.
bool CellEmpty(const QString &innerHtml);

} // namespace TableMarkup
