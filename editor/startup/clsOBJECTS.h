#pragma once
// The small jobs every window does on its controls: a combo box as a most-recent-first history
// without doubles, the drop-down list's height, the standard font-size lists, saving a combo's
// or a list box's items in the settings store and loading them back, lining a button up with
// its text box, and the toolbar's flat look.
//
// Saved lists, under the settings root + the window name W:
//   combo: W + "\Items Total" value Name + "List Total"; W + "\Details" values Name + "1".. (1 = top)
//   list:  W + "\Items Total" value "List Total";        W + "\Details" values "1".."n"
// A save deletes nothing: the count governs a load. A load reads no more items than the list
// can hold (its caller's limit, ListLimit by default), whatever count is stored.
#include <QString>

class QComboBox;
class QListWidget;
class QToolBar;
class QWidget;

class clsOBJECTS
{
public:
    virtual ~clsOBJECTS() = default;

    // The button takes the text box's top and height.
    void ButtonReposition(QWidget *objBUTTON, QWidget *objTEXTBOX);
    // Puts strtext at the top of the history, once (also an empty text).
    void ComboBoxAddUnique(QComboBox *ComboName, const QString &strtext);
    // Adds a new non-empty text at the top; a known text stays where it is.
    void ComboBoxAddUniqueNOINDEX(QComboBox *ComboName, const QString &strtext);
    // Makes the drop-down list about Number items tall.
    void ComboDropDownSize(QComboBox *ComboName, int Number);
    // Selects item Index (when there is one), then sizes the drop-down.
    void ComboDropDownSizeCheck(QComboBox *ComboName, int Number, int Index);
    // The 28 point sizes 6..120, text "10" (Draw Text dialog).
    void ComboFontSetupDTEXTWeb(QComboBox *ComboName);
    // The 28 point sizes 6..120, text "10".
    void ComboFontSetupTXT(QComboBox *ComboName);
    // The seven HTML font sizes "1 (8 pt)" .. "7 (36 pt)".
    void ComboFontSetupWeb(QComboBox *ComboName);
    // The most items a stored list without a limit of its own loads.
    static constexpr long ListLimit = 1000;

    void ComboLoad(QComboBox *ComboName, const QString &FormName, long Limit = ListLimit);
    void ComboSave(QComboBox *ComboName, const QString &FormName);
    void ListLoad(QListWidget *ListName, const QString &FormName, long Limit = ListLimit);
    void ListSave(QListWidget *ListName, const QString &FormName);
    // Switches the toolbar's flat buttons on or off.
    void ToolbarFlat(QToolBar *TBarName, bool Flatten);

protected:
    // The system version text that the drop-down sizing keys on.
    virtual QString SystemVersion();

private:
    void fillPointSizes(QComboBox *combo);
    void insertTop(QComboBox *combo, const QString &text);
};
