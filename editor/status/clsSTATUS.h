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

    // Shows the numbered message, with Part1 and Part2 filled into its text.
    virtual void MessageBoxOpen(long Number, const QString &Part1 = QString(), const QString &Part2 = QString());
    // Asks the numbered question; returns 6, 7 or 2.
    virtual int MessageBoxQuestionOpen(long Number, const QString &Part1 = QString());

    // Switches the menus and toolbars for the active document kind: "HTML", "TXT" or "".
    virtual void ItemStatusEnabled(const QString &tagname);
    // Shows a menu item's help line in the status bar.
    virtual void StatusBarText(const QString &text);
};
