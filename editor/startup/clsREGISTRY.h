#pragma once
// The settings store: the program's only access to its configuration. Text values under the
// settings root of HKEY_CURRENT_USER, window placement, special folders and two facts about
// the system. Numbers and flags are kept as text ("True", "False", decimal numbers with a dot).
#include <QString>

class QObject;
class QWidget;

class clsREGISTRY
{
public:
    virtual ~clsREGISTRY() = default;

    // The registered owner of the system (the user's full name).
    QString CompanyName();
    // Sets the palette layout of a colour drop-down button from the "Palette Size" preference.
    void DropDownPaletteSize(QObject *BtnPaletteName);
    // Saves a window's placement under root + its name + "\Window"; blnRESIZE: resizable window.
    void FormDimensionsSave(QWidget *window, bool blnRESIZE);
    // Restores a window's placement, kept to the screen's free area: a window that would lie
    // off it is centred, one larger than it is made to fit, a value that is no place is ignored.
    void FormDimensionsSetup(QWidget *window, bool blnRESIZE);
    QString SpecialFLDRDesktop();
    QString SpecialFLDRMyDocuments();
    QString SpecialFLDRSystem();
    // The path of a shell special folder by its number (5 documents, 16 desktop, 37 system), or "".
    QString SpecialFLDRWindows(long FOLDERVALNAME);
    // The text of value Item of SubKey in hive Key ("-2147483647" is the current user), or Default.
    virtual QString StringLoad(const QString &Key, const QString &SubKey, const QString &Item, const QString &Default);
    // Writes data as value Item, creating SubKey when needed; true when written.
    virtual bool StringSave(const QString &Key, const QString &SubKey, const QString &Item, const QString &data);
    QString WindowsVersion();

    // A number as the store writes it: decimal text with a dot, whatever the user's locale.
    static QString NumberText(double v);
    // Reads a stored number the same way; false when the text is not a finite number.
    static bool NumberParse(const QString &text, double *out);
};
