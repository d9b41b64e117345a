// The menu help line: the sentence in panel 1 for the menu texts that arrive.
#include "MainWindowFixture.h"

#include <QLabel>
#include <QStatusBar>

TEST_F(MainWindowTest, HelpLineSentences)
{
    const QString product = modTEXTLIB::strPRODUCTNAME;
    struct Case {
        QString text, panel;
    };
    // The rows pin how a text is matched. The part after the tab plays no role, and case counts:
    // "&copy" gives an empty line. After a number, "(12 pt)" leads to the font size sentence and a
    // path to "View". "Definition Term" must not be taken for the shorter "Definition".
    const Case cases[] = {
        {"", ""},
        {"&Copy\tCtrl+C", "Copy the selection to the clipboard."},
        {"&New Style Sheet...", "Create a new document."},
        {"&3 (12 pt)", "Apply Font Size 3 to the document."},
        {"&3 /home/user/page.html", "View /home/user/page.html."},
        {"Phone &Number", "Insert your phone number in the current document."},
        {"E&xit\tAlt+F4", "Quits " + product + "; prompts to save any documents."},
        {"Pre&ferences...", "Change the preferences of how you want " + product + " to work."},
        {"Remo&ve Formatting", ""},
        {"&copy", ""},
        {"Heading 2", "Applies the heading 2 style to selected text."},
        {"Definition Term", "Applies the definition term style to selected text."},
        {"Definition", "Applies the definition style to selected text."},
        {"Empty", "View Empty."},
        {"Recent File", ""},
        {"x", ""},
        {"Line Brea&ks", "Insert  line breaks in the current document."},
        {"&About", "Display information about " + product + "."},
        {"Nex&t", "Switch to the next document window."},
    };
    for (const Case &c : cases) {
        // A fresh text before each case shows that an empty result was really written and is not
        // just left over.
        main->StatusPanel(1)->setText("before");
        svc::clsSTATUS->StatusBarText(c.text);
        EXPECT_EQ(main->StatusPanel(1)->text(), c.panel) << c.text.toStdString();
    }
}

TEST_F(MainWindowTest, BareNumberPrefixWritesNothing)
{
    // A number with nothing behind it differs from an unknown text: the panel is not cleared but
    // keeps what it had.
    for (const char *text : {"&1", "&8"}) {
        main->StatusPanel(1)->setText("kept");
        svc::clsSTATUS->StatusBarText(text);
        EXPECT_EQ(main->StatusPanel(1)->text(), "kept") << text;
    }
}

TEST_F(MainWindowTest, HelpLineWritesWhileTheStatusBarIsHidden)
{
    // Hiding the bar must not stop the writing, so the right text is already there when the bar is
    // shown again.
    main->stbSTATUSMDI->hide();
    svc::clsSTATUS->StatusBarText("&Undo\tCtrl+Z");
    EXPECT_EQ(main->StatusPanel(1)->text(), "Undo the last action.");
}
