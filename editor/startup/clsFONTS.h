#pragma once
// Font lists: fills a combo box or a list widget with the installed font families, plus the
// program's own font names that resolve to installed fonts, sorted; and drops the vertical
// ("@") families from a combo box.
class QComboBox;
class QObject;

class clsFONTS
{
public:
    virtual ~clsFONTS() = default;
    // Set while the format toolbar reads the selection's formatting, so that its boxes can tell
    // a user's choice from a change made by code.
    bool blnFONTGETINFO = false;

    // Clears the list control (QComboBox or QListWidget) and fills it with the font families.
    void AddFonts(QObject *listControl);
    // Removes every item that begins with "@".
    void FontChecker(QComboBox *combo);

private:
    void FontsEnumerate(QObject *listControl);
};
