#pragma once
// The common dialog: open, save, colour, font and printer dialogs behind one object with the
// members the windows use. Each Show* returns false when the user cancelled; nothing is
// changed then.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;
class QPrinter;

namespace platform {

class CommonDialog
{
public:
    // Flags the windows set (the values the program was written with).
    enum : long {
        cdlOFNReadOnly = 0x1,
        cdlOFNOverwritePrompt = 0x2,
        cdlOFNHideReadOnly = 0x4,
        cdlOFNAllowMultiselect = 0x200,
        cdlOFNPathMustExist = 0x800,
        cdlOFNFileMustExist = 0x1000,
        cdlOFNExplorer = 0x80000,
    };

    QString DialogTitle;
    // The chosen file; with several chosen, FileNames holds them all, in the folder's listing
    // order (by name, numbers by value, case aside), whatever order they were picked in.
    QString FileName;
    QStringList FileNames;
    // "Description|*.ext;*.ext2|Description 2|*.*", as the windows write it.
    QString Filter;
    int FilterIndex = 1;  // 1-based
    long Flags = 0;
    QString InitDir;
    QColor Color;
    QFont Font;

    bool ShowOpen(QWidget *parent = nullptr);
    bool ShowSave(QWidget *parent = nullptr);
    bool ShowColor(QWidget *parent = nullptr);
    bool ShowFont(QWidget *parent = nullptr);
    bool ShowPrinter(QPrinter *printer, QWidget *parent = nullptr);

    // The filter in Qt's form: "Description (*.ext *.ext2);;...".
    static QStringList QtFilters(const QString &filter);
    static QStringList ListingOrder(QStringList files);
};

} // namespace platform
