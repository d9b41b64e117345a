#pragma once
// The status service: the numbered message catalogue with the program's own message window,
// the command enable engine that switches the main window's menus and toolbars by document
// kind and view, and the menu help line.
//
// The catalogue lives in clsSTATUS_messages.cpp, the enable engine and the help line in
// clsSTATUS_enable.cpp.
#include <QString>

class clsSTATUS
{
public:
    virtual ~clsSTATUS() = default;

    // Answers of a question: 6 Yes, 7 No, 2 Cancel (also when the window is closed).
    enum Answer { vbYes = 6, vbNo = 7, vbCancel = 2 };
    // The message window's answer: 6, 7, 2, or 0 while unanswered.
    long MessageBoxClick = 0;

    // Shows the numbered message, with Part1 and Part2 filled into its text.
    virtual void MessageBoxOpen(long Number, const QString &Part1 = QString(), const QString &Part2 = QString());
    // Asks the numbered question; returns 6, 7 or 2.
    virtual int MessageBoxQuestionOpen(long Number, const QString &Part1 = QString());

    // Switches the menus and toolbars for the active document kind: "HTML", "TXT" or "".
    virtual void ItemStatusEnabled(const QString &tagname);
    // Shows a menu item's help line in the status bar.
    virtual void StatusBarText(const QString &text);

    // The enable engine's groups; each switches its fixed list of menu items and buttons.
    void ItemStatusEnabledGENERAL(bool newenabled);
    void ItemStatusEnabledHTML(bool newenabled);
    void ItemStatusEnabledHTMLPREVIEW(bool newenabled);
    void ItemStatusEnabledHTMLSRC(bool newenabled);
    void ItemStatusEnabledTXT(bool newenabled);

    // The help sentence for a menu text, without its full stop ("" empties the panel); false
    // when nothing is to be written at all.
    static bool HelpLineSentence(const QString &text, QString *sentence);

private:
    // Panel 1 of the main window's status bar: the text and a full stop, or nothing.
    void StatusPanelTextSet(const QString &text);
};
