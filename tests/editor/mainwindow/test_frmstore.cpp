// The context menus: their items in order, the commands they reach and what MENUCHECK switches.
#include "MainWindowFixture.h"
#include "common/TestEnv.h"

#include "docwindows/frmDOCTXT.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MenuTable.h"
#include "mainwindow/frmSTORE.h"
#include "startup/clsREGISTRY.h"

#include <QPlainTextEdit>
#include <QMap>
#include <QSignalSpy>

namespace {

// Each menu's rows: "name|caption"; "-" captions are separators, "+" marks a submenu's row.
const std::vector<std::pair<QMenu *frmSTORE::*, std::vector<QString>>> &menus()
{
    // Each menu is named by a pointer to member, not by an address, so the table stays valid when
    // a test unloads the form and a new one takes its place. The captions are compared character
    // by character, which is why trailing spaces such as those after "Inse&rt A Column" have to
    // stay in the strings.
    static const std::vector<std::pair<QMenu *frmSTORE::*, std::vector<QString>>> t = {
        {&frmSTORE::mnuRCTABTOP,
         {"mnuRCTABCLOSE|&Close", "mnuRCTABCLOSEALL|Clos&e All", "mnuRCTABCLOSEALLOTHERS|Close All O&thers",
          "mnuRCTABSEP01|-", "mnuRCTABSAVEANDCLOSE|Sa&ve and Close", "mnuRCTABSAVE|&Save", "mnuRCTABSAVEAS|Save &As...",
          "mnuRCTABSSAVEALL|Save A&ll", "mnuRCTABREVERT|&Revert", "mnuRCTABSEP02|-", "mnuRCTABNEW|New &HTML Document",
          "mnuRCTABNEWTEXT|New Te&xt Document", "mnuRCTABNEWCSS|Ne&w CSS Document...", "mnuRCTABOPEN|&Open..."}},
        {&frmSTORE::mnuTABLESELTOP,
         {"mnuTABLEFILLSPACES|A&uto Fill Empty Spaces", "mnuEDITPPAINTER|Table Pai&nt...", "mnuTABLESELSEP01|-",
          "mnuTABLESELCUT|Cu&t", "mnuTABLESELCOPY|&Copy", "mnuTABLESELPASTE|&Paste", "mnuTABLESELSEP02|-",
          "mnuTABLESELSELECTALL|Select &All", "mnuTABLESELSEP03|-", "mnuTABLE3DDESIGN|Object &3D Design",
          "mnuTABLE2DDESIGN|Object &2D Design", "mnuTABLEBRINGFRONT|&Bring To Front", "mnuTABLESENDBACK|&Send To Back",
          "mnuTABLESELSEP04|-", "mnuTABLEPROPS|Table Prop&erties...", "mnuTABLESELPAGPROPS|Page Pr&operties..."}},
        {&frmSTORE::mnuTABLETOP,
         {"mnuTABLEROWINS|&Insert A Row", "mnuTABLECOLINS|Inse&rt A Column            ", "mnuTABLEROWDEL|&Delete A Row",
          "mnuTABLECOLDEL|D&elete A Column", "mnuTABLESEP01|-", "mnuTABLEMERGECELLS|Merge Cell&s",
          "mnuTABLEPAINTER|Table Pai&nt...", "mnuTABLESEP02|-", "mnuTABLECUT|Cu&t", "mnuTABLECOPY|&Copy",
          "mnuTABLEPASTE|&Paste", "mnuTABLESEP03|-", "mnuTABLESELECTALL|Select &All", "mnuTABLESEP04|-",
          "mnuTABLECSSTOP|Cascade Sty&le Sheets ", "+mnuTABLECSSINSERT|&Insert Style Sheet...",
          "+mnuTABLECSSEDIT|&New Style Sheet...", "+mnuTABLECSSMANAGE|&Manage Style Sheets...", "mnuTABLEFORMAT|&Format",
          "+mnuTABLEINDENT|I&ndent", "+mnuTABLEFORMATPICCOL|Pic&k Color", "+mnuTABLEFORMATREM|&Remove Formatting",
          "+mnuTABLEFMTSEP01|-", "+mnuTABLEFONTS|&Font Properties...", "mnuTABLESEP05|-", "mnuTABLEHLINKADD|&Hyperlink...",
          "mnuTABLEHLINKDEL|Re&move Hyperlink        ", "mnuTABLEHLINKOPEN|Open Lin&k", "mnuTABLESEP06|-",
          "mnuTABLEPAGPROPS|Page Pr&operties..."}},
        {&frmSTORE::mnuRCHTMLTOP,
         {"mnuRCHTMLCUT|Cu&t", "mnuRCHTMLCOPY|&Copy", "mnuRCHTMLPASTE|&Paste", "mnuRCHTMLSEP01|-",
          "mnuRCHTMLSELECTALL|Select &All", "mnuRCHTMLSEP02|-", "mnuRCHTML3DDESIGN|Object &3D Design",
          "mnuRCHTML2DDESIGN|Object &2D Design", "mnuRCHTMLBRING|&Bring To Front", "mnuRCHTMLSEND|&Send To Back",
          "mnuRCHTMLSEP03|-", "mnuRCHTML|Page Pr&operties..."}},
        {&frmSTORE::mnuPICTURETOP,
         {"mnuPICTURECUT|Cu&t", "mnuPICTURECOPY|&Copy", "mnuPICTUREPASTE|&Paste", "mnuPICTURESEP01|-",
          "mnuPICTURESELECTALL|Select &All", "mnuPICTURESEP03|-", "mnuPICTURE3DDESIGN|Object &3D Design",
          "mnuPICTURE2DDESIGN|Object &2D Design", "mnuPICTUREBRINGFRONT|&Bring To Front",
          "mnuPICTURESENDBACK|&Send To Back", "mnuPICTURESEP02|-", "mnuPICTUREHLINKDEL|Re&move Hyperlink        ",
          "mnuPICTUREHLINKOPEN|Open Lin&k", "mnuPICTUREPROPS|Picture Prop&erties...", "mnuPICTURESEP04|-",
          "mnuPICTUREPAGEPROPS|Page Pr&operties..."}},
        {&frmSTORE::mnuEDITTOP,
         {"mnuEDITFIND|F&ind...", "mnuEDITSPELLING|Spelli&ng", "mnuEDITSEP01|-", "mnuEDITPAGETITLE|Page Tit&le...",
          "mnuEDITSEP02|-", "mnuEDITCUT|Cu&t", "mnuEDITCOPY|&Copy", "mnuEDITPASTE|&Paste", "mnuEDITSEP03|-",
          "mnuEDITSELECTALL|Select &All", "mnuEDITSEP04|-", "mnuEDITCSSTOP|Casca&de Style Sheets ",
          "+mnuEDITCSSINSERT|&Insert Style Sheet...", "+mnuEDITCSSEDIT|&New Style Sheet...",
          "+mnuEDITCSSMANAGE|&Manage Style Sheets...", "mnuEDITFORMAT|&Format", "+mnuEDITINDENT|&Indent",
          "+mnuEDITFORMATPICCOL|Pic&k Color", "+mnuEDITFMTREM|&Remove Formatting", "+mnuEDITFORMATSEP01|-",
          "+mnuEDITFONT|&Font Properties...", "mnuEDITSEP05|-", "mnuEDITHLINK|&Hyperlink...",
          "mnuHLINKLINKREMOVE|Re&move Link", "mnuHLINKLINKOPEN|Open Lin&k", "mnuEDITSEP06|-",
          "mnuEDITPROPS|Page Pr&operties..."}},
    };
    return t;
}

// Flattens a menu into the same "name|caption" strings that menus() holds, so a whole menu can be
// compared as one vector. Only the literal "+" is handed down, so a submenu inside a submenu would
// still show a single plus.
std::vector<QString> rows(QMenu *menu, const QString &prefix = QString())
{
    std::vector<QString> out;
    for (QAction *a : menu->actions()) {
        // The name is the action's own object name. For a submenu that is the name of its
        // menuAction(), so the name must be set on the action and not just on the QMenu. A
        // separator gives "-" whatever text it carries.
        out.push_back(prefix + a->objectName() + '|' + (a->isSeparator() ? QString("-") : a->text()));
        // The submenu's rows go in directly behind the row that opens it. mnuTABLECSSTOP is
        // therefore followed by its three "+" rows, and only then by mnuTABLEFORMAT.
        if (a->menu())
            for (const QString &r : rows(a->menu(), "+"))
                out.push_back(r);
    }
    return out;
}

// Searches below the context menu form only. Names such as mnuEDITCUT exist both here and in the
// main window, so item() gives the context item and main->Item() the main one. The result is null
// when no action has the name, and callers that loop over names from a table assert on it first.
QAction *item(const QString &name) { return Form<frmSTORE>()->findChild<QAction *>(name); }

} // namespace

TEST(ContextMenus, EachMenuHoldsItsItemsInOrderEachWithItsHandlerAndNoShortcut)
{
    frmSTORE *store = Form<frmSTORE>();
    for (const auto &[member, expected] : menus()) {
        // The member pointer is applied to the form that is loaded now, which ties each expected
        // list to the field that other code uses to reach the menu.
        QMenu *menu = store->*member;
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(rows(menu), expected) << menu->objectName().toStdString();
        for (const QString &row : expected) {
            // Cuts the row back to the object name: "+mnuTABLEINDENT|I&ndent" becomes
            // "+mnuTABLEINDENT" and then "mnuTABLEINDENT".
            const QString name = row.section('|', 0, 0).remove('+');
            QAction *a = item(name);
            ASSERT_NE(a, nullptr) << name.toStdString();
            EXPECT_TRUE(a->shortcut().isEmpty()) << name.toStdString();
            // The handler is looked up through the meta-object under the item's name plus
            // "_Click()", and indexOfMethod gives -1 when there is none. A plain member function
            // is not found this way; it has to be a slot or be marked invokable. Separators and
            // rows that open a submenu run no command, so they need no handler.
            if (!a->isSeparator() && !a->menu())
                EXPECT_GE(store->metaObject()->indexOfMethod((name + "_Click()").toLatin1()), 0) << name.toStdString();
        }
    }
    // The public fields and the object names are two ways to the same action. These two lines
    // check that they agree, once for a plain item and once for a submenu.
    EXPECT_EQ(store->mnuEDITPAGETITLE, item("mnuEDITPAGETITLE"));
    EXPECT_EQ(store->mnuEDITFORMAT->menuAction(), item("mnuEDITFORMAT"));
    // Loading the form to get at its menus must not bring up a window.
    EXPECT_FALSE(store->isVisible());
}

using ContextCommands = MainWindowTest;

TEST_F(ContextCommands, ItemsThatShareAMainMenuCommandTriggerThatItem)
{
    // On the left are the context items, on the right the main menu item they must trigger. Where
    // a name stands on both sides, as mnuEDITCUT does, it means two separate actions that happen
    // to share a name.
    const std::vector<std::pair<std::vector<const char *>, const char *>> table = {
        {{"mnuTABLESELCUT", "mnuTABLECUT", "mnuRCHTMLCUT", "mnuPICTURECUT", "mnuEDITCUT"}, "mnuEDITCUT"},
        {{"mnuTABLESELCOPY", "mnuTABLECOPY", "mnuRCHTMLCOPY", "mnuPICTURECOPY", "mnuEDITCOPY"}, "mnuEDITCOPY"},
        {{"mnuTABLESELPASTE", "mnuTABLEPASTE", "mnuRCHTMLPASTE", "mnuPICTUREPASTE", "mnuEDITPASTE"}, "mnuEDITPASTE"},
        {{"mnuTABLESELSELECTALL", "mnuTABLESELECTALL", "mnuRCHTMLSELECTALL", "mnuPICTURESELECTALL", "mnuEDITSELECTALL"},
         "mnuEDITSELECTALL"},
        {{"mnuEDITFIND"}, "mnuEDITFIND"},
        {{"mnuTABLEBRINGFRONT", "mnuRCHTMLBRING", "mnuPICTUREBRINGFRONT"}, "mnuEDITFRONT"},
        {{"mnuTABLESENDBACK", "mnuRCHTMLSEND", "mnuPICTURESENDBACK"}, "mnuEDITBACK"},
        {{"mnuTABLE3DDESIGN", "mnuRCHTML3DDESIGN", "mnuPICTURE3DDESIGN"}, "mnuVIEWOBJECT3D"},
        {{"mnuTABLE2DDESIGN", "mnuRCHTML2DDESIGN", "mnuPICTURE2DDESIGN"}, "mnuVIEWOBJECTLOCKED"},
        {{"mnuTABLESELPAGPROPS", "mnuTABLEPAGPROPS", "mnuRCHTML", "mnuPICTUREPAGEPROPS", "mnuEDITPROPS"},
         "mnuFILEPAGEPROPS"},
        {{"mnuEDITPAGETITLE"}, "mnuTOOLSPTITLE"},
        {{"mnuEDITSPELLING"}, "mnuTOOLSSPELLING"},
        {{"mnuTABLEHLINKADD", "mnuEDITHLINK"}, "mnuINSERTHYPERLINK"},
        {{"mnuTABLECSSINSERT", "mnuEDITCSSINSERT"}, "mnuFORMATCSSNEW"},
        {{"mnuTABLECSSMANAGE", "mnuEDITCSSMANAGE"}, "mnuFORMATCSSMANAGE"},
        {{"mnuTABLEINDENT", "mnuEDITINDENT"}, "mnuFORMATINDENTINCREASE"},
        {{"mnuTABLEFORMATPICCOL", "mnuEDITFORMATPICCOL"}, "mnuFORMATPICKCOLOR"},
        {{"mnuTABLEFORMATREM", "mnuEDITFMTREM"}, "mnuFORMATREMOVEFORMAT"},
        {{"mnuTABLEFONTS", "mnuEDITFONT"}, "mnuFORMATFONTS"},
        {{"mnuEDITPPAINTER", "mnuTABLEPAINTER"}, "mnuFORMATPALPAINT"},
        {{"mnuTABLEFILLSPACES"}, "mnuTABLEFILLSPACES"},
        {{"mnuTABLEROWINS"}, "mnuTABLEINSERTROW"},
        {{"mnuTABLECOLINS"}, "mnuTABLEINSERTCOLUMN"},
        {{"mnuTABLEROWDEL"}, "mnuTABLEDELETEROWS"},
        {{"mnuTABLECOLDEL"}, "mnuTABLEDELETECOLUMNS"},
        {{"mnuTABLEMERGECELLS"}, "mnuTABLEMERGECELLS"},
        {{"mnuRCTABCLOSEALL"}, "mnuFILECLOSEALL"},
        {{"mnuRCTABSAVE"}, "mnuFILESAVE"},
        {{"mnuRCTABSAVEAS"}, "mnuFILESAVEAS"},
        {{"mnuRCTABSSAVEALL"}, "mnuFILESAVEALL"},
    };
    for (const auto &[items, mainName] : table) {
        QAction *target = main->Item(mainName);
        ASSERT_NE(target, nullptr) << mainName;
        // Only the trigger is counted: the main window's own handler stays out of it.
        QObject::disconnect(target, &QAction::triggered, main, nullptr);
        // The spy is a receiver of its own, so cutting the connections to the main window leaves
        // it listening.
        QSignalSpy spy(target, &QAction::triggered);
        // A disabled main item still runs its command from the context item, and its state
        // (enabled, check mark) is left to its handler.
        for (const bool enabled : {true, false}) {
            target->setEnabled(enabled);
            // Taken before the items run, because trigger() on a checkable action flips its check
            // mark. For mnuVIEWOBJECT3D a handler that simply called trigger() on the main item
            // would be caught by the comparison below.
            const bool checked = target->isChecked();
            for (const char *name : items) {
                QAction *a = item(name);
                ASSERT_NE(a, nullptr) << name;
                // Qt may drop a trigger() on a disabled action. Switching the context item on
                // first means that a count of 0 speaks about its handler and not about the item's
                // own state.
                a->setEnabled(true);
                a->trigger();
                EXPECT_EQ(spy.count(), 1) << name << " -> " << mainName << (enabled ? "" : " (disabled)");
                EXPECT_EQ(target->isEnabled(), enabled) << mainName;
                EXPECT_EQ(target->isChecked(), checked) << mainName;
                // Each item is counted from zero, so one that triggers twice cannot make up for
                // one that does not trigger at all.
                spy.clear();
            }
        }
        target->setEnabled(true);
    }
}

// With no page to act on, the main item's handler sets no check: the context item leaves the
// main item's check mark as it was, both ways.
TEST_F(ContextCommands, AContextItemLeavesTheCheckOfTheMainItemToItsHandler)
{
    QAction *target = main->Item("mnuVIEWOBJECT3D");
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->isCheckable());
    // Both starting states are needed. A handler that flips the check shows in the first pass,
    // where false would turn to true after the first item, while one that always clears it would
    // show only in the second.
    for (const bool checked : {false, true}) {
        target->setChecked(checked);
        for (const char *name : {"mnuTABLE3DDESIGN", "mnuRCHTML3DDESIGN", "mnuPICTURE3DDESIGN"}) {
            QAction *a = item(name);
            ASSERT_NE(a, nullptr) << name;
            a->setEnabled(true);
            a->trigger();
            EXPECT_EQ(target->isChecked(), checked) << name;
        }
    }
}

TEST_F(ContextCommands, BringToFrontAndSendToBackReachThePageWhileTheArrangeItemsAreOff)
{
    // This page becomes the active one, and its positioned list records the number of each
    // positioning command that arrives.
    FakeDocument *doc = open("HTML", "HTML Document 1");
    // The main Arrange items are off: the table of a page that never told them otherwise.
    for (const char *n : {"mnuEDITFRONT", "mnuEDITBACK"})
        main->Item(n)->setEnabled(false);
    // The number is the command the page must receive: 1 from the three items that bring to front
    // and 2 from the three that send to back.
    const std::pair<const char *, int> cases[] = {{"mnuTABLEBRINGFRONT", 1}, {"mnuTABLESENDBACK", 2},
                                                  {"mnuRCHTMLBRING", 1}, {"mnuRCHTMLSEND", 2},
                                                  {"mnuPICTUREBRINGFRONT", 1}, {"mnuPICTURESENDBACK", 2}};
    for (const auto &[name, command] : cases) {
        doc->positioned.clear();
        QAction *a = item(name);
        ASSERT_NE(a, nullptr) << name;
        a->setEnabled(true);
        a->trigger();
        // The whole list is compared, so the command must arrive exactly once. A second call, for
        // example by way of the main item as well, would give {1, 1} and fail.
        EXPECT_EQ(doc->positioned, QList<int>{command}) << name;
    }
}

TEST_F(ContextCommands, Object2DDesignSetsItsMenuStateWhateverThePageAnswers)
{
    // No window, then a page whose editor tells no positioning: the element is not switched,
    // but the checks and the moving items follow all the same.
    const char *const moving[] = {"mnuARRANGELOCKELEMT", "mnuEDITFRONT", "mnuEDITBACK", "mnuARRANGEFORWARDONE",
                                  "mnuARRANGEBACKWARDONE", "mnuARRANGEABOVETEXT", "mnuARRANGEBELOWTEXT"};
    // These context items must go off together with the main ones. mnuRCHTMLBRING and
    // mnuRCHTMLSEND are left out on purpose, since they are expected to keep their state and are
    // checked apart.
    const char *const context[] = {"mnuTABLEBRINGFRONT", "mnuTABLESENDBACK", "mnuPICTUREBRINGFRONT",
                                   "mnuPICTURESENDBACK"};
    for (const bool page : {false, true}) {
        SCOPED_TRACE(page ? "page" : "no window");
        FakeDocument *doc = page ? open("HTML", "HTML Document 1") : nullptr;
        // Every state starts as the opposite of what is expected after the call. Without this, an
        // item that was already off would pass even if FCNOBJECT2D never touched it.
        main->Item("mnuVIEWOBJECT3D")->setChecked(true);
        main->Item("mnuVIEWOBJECTLOCKED")->setChecked(false);
        for (const char *n : moving)
            main->Item(n)->setEnabled(true);
        for (const char *n : context)
            item(n)->setEnabled(true);
        for (const char *n : {"mnuRCHTMLBRING", "mnuRCHTMLSEND"})
            item(n)->setEnabled(true);
        // Called directly and not through a menu item, so the states seen afterwards come from
        // this routine and not from a click on a checkable action.
        main->FCNOBJECT2D();
        EXPECT_FALSE(main->Item("mnuVIEWOBJECT3D")->isChecked());
        EXPECT_TRUE(main->Item("mnuVIEWOBJECTLOCKED")->isChecked());
        for (const char *n : moving)
            EXPECT_FALSE(main->Item(n)->isEnabled()) << n;
        for (const char *n : context)
            EXPECT_FALSE(item(n)->isEnabled()) << n;
        for (const char *n : {"mnuRCHTMLBRING", "mnuRCHTMLSEND"})
            EXPECT_TRUE(item(n)->isEnabled()) << n << " stays as it is";
        // The menu states have changed, yet nothing may have been sent to the page's editor.
        if (doc)
            EXPECT_TRUE(doc->editor->sent.empty());
    }
}

TEST_F(ContextCommands, MenuCheckCopiesTheEditStatesFromTheMainMenu)
{
    // Each pair is the context item and the main item its state comes from. The relation is not
    // one to one: mnuEDITPASTE feeds four items, and mnuEDITSPELLING takes its state from an item
    // with another name.
    const std::vector<std::pair<const char *, const char *>> copies = {
        {"mnuEDITCUT", "mnuEDITCUT"},           {"mnuEDITCOPY", "mnuEDITCOPY"},
        {"mnuEDITPASTE", "mnuEDITPASTE"},       {"mnuTABLESELPASTE", "mnuEDITPASTE"},
        {"mnuTABLEPASTE", "mnuEDITPASTE"},      {"mnuPICTUREPASTE", "mnuEDITPASTE"},
        {"mnuEDITSELECTALL", "mnuEDITSELECTALL"}, {"mnuEDITFIND", "mnuEDITFIND"},
        {"mnuEDITSPELLING", "mnuTOOLSSPELLING"},
    };
    const char *const sources[] = {"mnuEDITCUT", "mnuEDITCOPY", "mnuEDITPASTE", "mnuEDITSELECTALL", "mnuEDITFIND",
                                   "mnuTOOLSSPELLING"};
    open("TXT", "Text Document 1");
    // One source differs from all the others at a time, so each copy must come from its own.
    for (const char *odd : sources)
        for (const bool on : {true, false}) {
            // The odd source gets the value of on and the other five get the reverse. With
            // mnuEDITPASTE odd and on true, the four paste items must end enabled and the other
            // five copies disabled.
            for (const char *source : sources)
                main->Item(source)->setEnabled(QByteArray(source) == odd ? on : !on);
            // Each copy is first set to the reverse of its source, so an item that MENUCHECK skips
            // is sure to fail.
            for (const auto &[to, from] : copies)
                item(to)->setEnabled(!main->Item(from)->isEnabled());
            Form<frmSTORE>()->MENUCHECK();
            for (const auto &[to, from] : copies)
                EXPECT_EQ(item(to)->isEnabled(), main->Item(from)->isEnabled()) << to << " with " << odd << " odd";
        }
}

TEST_F(ContextCommands, MenuCheckSwitchesThePageFormattingItemsByKindAndView)
{
    // These items share one rule and must all end equal to the case's on value. Remove Link is not
    // in the list, because its result also depends on the state it had before.
    const QStringList nine = {"mnuEDITHLINK", "mnuEDITPPAINTER", "mnuEDITPROPS", "mnuEDITFONT", "mnuEDITFMTREM",
                              "mnuEDITINDENT", "mnuEDITFORMAT", "mnuEDITCSSTOP"};
    struct Case {
        const char *what;
        const char *tag; // nullptr: no document
        bool sourceView;
        bool on;
    };
    // Only a page with the source view off turns the items on. The fourth case keeps the two
    // conditions apart: a text document stays off whatever the source item says.
    const Case cases[] = {
        {"page editor", "HTML", false, true},
        {"source view", "HTML", true, false},
        {"text document", "TXT", false, false},
        {"text document, source item checked", "TXT", true, false},
        {"no document", nullptr, false, false},
    };
    frmSTORE *store = Form<frmSTORE>();
    for (const Case &c : cases) {
        // The parent is deleted, and Qt deletes its children with it, so the document and the
        // window around it both go. Otherwise a page from an earlier case would still be there in
        // the one that needs no document.
        for (QWidget *w : main->DocumentWindows())
            delete w->parentWidget();
        if (c.tag)
            open(c.tag, "Doc");
        // Set after the document is opened, so that this is the state MENUCHECK finds whatever
        // opening may do to the menu.
        main->Item("mnuVIEWSOURCEEDITOR")->setChecked(c.sourceView);
        for (const bool before : {false, true}) {
            // The items start opposite to the expected result, so MENUCHECK has to switch each of
            // them in every case.
            for (const QString &n : nine)
                item(n)->setEnabled(!c.on);
            store->mnuHLINKLINKREMOVE->setEnabled(before);
            // The document windows run it by name.
            ASSERT_TRUE(QMetaObject::invokeMethod(store, "MENUCHECK"));
            for (const QString &n : nine)
                EXPECT_EQ(item(n)->isEnabled(), c.on) << c.what << ": " << n.toStdString();
            // Remove Link keeps its state in the page editor and is off everywhere else.
            EXPECT_EQ(store->mnuHLINKLINKREMOVE->isEnabled(), c.on && before) << c.what;
        }
    }
}

TEST_F(ContextCommands, TabMenuCreatesAndClosesDocuments)
{
    frmSTORE *store = Form<frmSTORE>();
    // Counts are taken relative to this number, so the test does not depend on how many windows
    // are open when it starts.
    const int before = main->DocumentWindows().size();
    store->mnuRCTABNEWTEXT->trigger();
    store->mnuRCTABNEW->trigger();
    store->mnuRCTABNEWTEXT->trigger();
    ASSERT_EQ(main->DocumentWindows().size(), before + 3);
    // The document created last must be the active one. The order text, page, text makes that a
    // text document.
    QWidget *last = main->ActiveForm();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->property("Tag").toString(), "TXT");

    // QPointer turns null when the object is destroyed. The check after the trigger therefore asks
    // that closing deletes the window at once; hiding it or deleting it later from the event loop
    // would fail.
    QPointer<QWidget> closed = last;
    store->mnuRCTABCLOSE->trigger();
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(main->DocumentWindows().size(), before + 2);

    // Whichever window became active after the close is the one that Close All Others has to
    // spare.
    QWidget *kept = main->ActiveForm();
    store->mnuRCTABCLOSEALLOTHERS->trigger();
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    EXPECT_EQ(main->DocumentWindows().first(), kept);
    // None of these documents was edited, so neither way of closing may put a question to the
    // user.
    EXPECT_TRUE(services->status.questions.empty());
}

TEST_F(ContextCommands, RevertAsksFirstAndReloadsOnlyOnYes)
{
    const QString path = testenv::freshDir("revert") + "/note.txt";
    ASSERT_TRUE(testenv::writeFile(path, "on disk"));
    svc::clsDOCUMENTS->DocumentOpenType(path);
    auto *doc = qobject_cast<frmDOCTXT *>(main->ActiveForm());
    ASSERT_NE(doc, nullptr);
    // Changes only the text in memory. The file still reads "on disk", so the two outcomes of
    // reverting can be told apart by the text box alone.
    doc->TextBox()->setPlainText("edited");

    // The answer is set before the trigger, because the question is asked and answered while the
    // trigger runs.
    services->status.answers = {clsSTATUS::vbNo};
    Form<frmSTORE>()->mnuRCTABREVERT->trigger();
    ASSERT_EQ(services->status.questions.size(), 1u);
    // A question is recorded as a message number with its extra text; here it must be number 5
    // with no extra text.
    EXPECT_EQ(services->status.questions[0], std::make_pair(5L, QString()));
    EXPECT_EQ(doc->TextBox()->toPlainText(), "edited");

    services->status.answers = {clsSTATUS::vbYes};
    Form<frmSTORE>()->mnuRCTABREVERT->trigger();
    // The list is not cleared between the two attempts, so 2 means that the second one asked
    // exactly once more.
    EXPECT_EQ(services->status.questions.size(), 2u);
    EXPECT_EQ(doc->TextBox()->toPlainText(), "on disk");
}

TEST_F(ContextCommands, SaveAndCloseWritesTheFileThenClosesWithoutAsking)
{
    const QString path = testenv::freshDir("saveclose") + "/note.txt";
    ASSERT_TRUE(testenv::writeFile(path, "on disk"));
    svc::clsDOCUMENTS->DocumentOpenType(path);
    // Held by QPointer because the command is expected to destroy the document; a plain pointer
    // could not be tested afterwards.
    QPointer<frmDOCTXT> doc = qobject_cast<frmDOCTXT *>(main->ActiveForm());
    ASSERT_FALSE(doc.isNull());
    doc->TextBox()->setPlainText("edited");
    // Guards the meaning of the test. If the edit did not mark the document unsaved, closing
    // without a question would prove nothing about saving first.
    ASSERT_TRUE(doc->blnDOCUNSAVED);

    Form<frmSTORE>()->mnuRCTABSAVEANDCLOSE->trigger();
    EXPECT_TRUE(doc.isNull());
    EXPECT_TRUE(services->status.questions.empty());
    // Only the start is compared, which leaves open whether the save puts anything, such as a line
    // end, behind the text.
    EXPECT_TRUE(testenv::readFile(path).startsWith("edited"));
}

TEST_F(ContextCommands, PicturesFollowThePreferenceAtTheMenusLoad)
{
    const QString key = modTEXTLIB::strREGROOT + "MDIFPRGMAIN\\Details";
    // An action counts as pictured when its PictureIndex property has been set, since property()
    // gives an invalid value otherwise. The result is keyed by object name, so two pictured
    // actions of the same name would count once.
    const auto pictured = [] {
        QMap<QString, int> items;
        for (QAction *a : Form<frmSTORE>()->findChildren<QAction *>())
            if (a->property("PictureIndex").isValid())
                items.insert(a->objectName(), a->property("PictureIndex").toInt());
        return items;
    };
    for (const char *value : {"0", ""}) {
        const bool attach = QString(value).isEmpty(); // a text that is no number asks for them too
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, "ICONMENU", value);
        // The preference takes effect when the form loads. Unloading it here makes the next
        // Form<frmSTORE>() inside pictured() build the menus again with the value just stored.
        FormUnload<frmSTORE>();
        EXPECT_EQ(pictured().size(), attach ? 73 : 0) << "ICONMENU \"" << value << "\"";
    }
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, "ICONMENU", "1");
    FormUnload<frmSTORE>();
    const QMap<QString, int> items = pictured();
    EXPECT_EQ(items.size(), 73);
    // Each of them shows its picture.
    for (QAction *a : Form<frmSTORE>()->findChildren<QAction *>())
        if (items.contains(a->objectName()))
            EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    // The items named for opening a link do not all share a picture: this one has its own, while
    // the table and picture menus use ONLINE.
    EXPECT_EQ(items.value("mnuHLINKLINKOPEN"), MenuTable::IconIndex("HYPERLINKOPEN"));
    EXPECT_EQ(items.value("mnuTABLEHLINKOPEN"), MenuTable::IconIndex("ONLINE"));
    EXPECT_EQ(items.value("mnuPICTUREHLINKOPEN"), MenuTable::IconIndex("ONLINE"));
    for (const char *n : {"mnuTABLE3DDESIGN", "mnuRCHTML3DDESIGN", "mnuPICTURE3DDESIGN"})
        EXPECT_EQ(items.value(n), MenuTable::IconIndex("3DDESIGN")) << n;
    for (const char *n : {"mnuTABLESELPAGPROPS", "mnuTABLEPAGPROPS", "mnuRCHTML", "mnuPICTUREPAGEPROPS", "mnuEDITPROPS"})
        EXPECT_EQ(items.value(n), MenuTable::IconIndex("PAGEPROPERTIES")) << n;
    // Absence has to be tested with contains(), because value() gives 0 for a name that is not in
    // the map and 0 looks like an index.
    for (const char *n : {"mnuRCTABCLOSEALL", "mnuRCTABCLOSEALLOTHERS", "mnuTABLEFILLSPACES", "mnuTABLEPROPS",
                          "mnuTABLEMERGECELLS", "mnuTABLEFORMATREM", "mnuPICTUREPROPS", "mnuEDITPAGETITLE", "mnuEDITFMTREM",
                          "mnuRCTABNEW", "mnuRCTABNEWTEXT", "mnuEDITCSSTOP", "mnuTABLEFORMAT"})
        EXPECT_FALSE(items.contains(n)) << n;
    // Leaves the preference at "0" and drops the pictured form, so that the next use of it builds
    // menus without pictures.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, "ICONMENU", "0");
    FormUnload<frmSTORE>();
}

TEST_F(ContextCommands, DialogItemsWaitForTheirDialogs)
{
    open("HTML", "HTML Document 1");
    // As before the parts that bring the dialogs are there.
    const frmSTORE::DialogCommand tables = frmSTORE::TablePropertiesShow;
    // The dialog commands are static and so shared by every test. Both are kept here and put back
    // at the end.
    const frmSTORE::DialogCommand styles = frmSTORE::StyleSheetNewShow;
    frmSTORE::TablePropertiesShow = nullptr;
    frmSTORE::StyleSheetNewShow = nullptr;
    frmSTORE *store = Form<frmSTORE>();
    // Emitting the signal refreshes the items as opening the menu would, without a popup that
    // waits for the user. This one signal also has to update mnuRCTABNEWCSS, which sits in the tab
    // menu.
    emit store->mnuTABLESELTOP->aboutToShow();
    EXPECT_FALSE(store->mnuTABLEPROPS->isEnabled());
    EXPECT_FALSE(store->mnuRCTABNEWCSS->isEnabled());

    QWidget *tableOwner = nullptr, *cssOwner = nullptr;
    int cssCalls = 0;
    // The lambdas hold references to the local variables above, so they must not stay installed
    // once the test returns.
    frmSTORE::TablePropertiesShow = [&](QWidget *owner) { tableOwner = owner; };
    frmSTORE::StyleSheetNewShow = [&](QWidget *owner) {
        cssOwner = owner;
        ++cssCalls;
    };
    emit store->mnuTABLESELTOP->aboutToShow();
    EXPECT_TRUE(store->mnuTABLEPROPS->isEnabled());
    // Three items in three menus lead to the same command, which is why cssCalls must reach 3.
    for (QAction *a : {store->mnuRCTABNEWCSS, store->mnuTABLECSSEDIT, store->mnuEDITCSSEDIT}) {
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
    }
    store->mnuTABLEPROPS->trigger();
    // The two dialogs get different owners: the main window for the table properties and the
    // context menu form for the new style sheet.
    EXPECT_EQ(tableOwner, main);
    EXPECT_EQ(cssOwner, store);
    EXPECT_EQ(cssCalls, 3);
    // Must be reached on every path. The checks after the commands were replaced are all EXPECT,
    // because a failed ASSERT would return early and leave lambdas that refer to dead variables.
    frmSTORE::TablePropertiesShow = tables;
    frmSTORE::StyleSheetNewShow = styles;
}
