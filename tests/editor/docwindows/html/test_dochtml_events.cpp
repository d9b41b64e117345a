// The page window's menus as its page editor reports the selection, its source box's keys
// and mouse, and the preview bar, over the real page editor and preview in one window.
#include "common/PageWindow.h"
#include "common/TestEnv.h"

#include "controls/buttons/htmlcol/HTMLCol.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/frmSTORE.h"
#include "pageedit/FindState.h"
#include "pageedit/frmFINDREPL.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/webbrowser/WebBrowser.h"
#include "startup/modGLOBALS.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Opened once by SetUpTestSuite and shared by every test in the suite, so the view, caret and menu
// states one test leaves are what the next one finds. It is null before the suite starts and again
// after teardown.
frmDOCHTML *g_page = nullptr;

// The tests find their places by these words. Bold, justified, raised and lowered text each have a
// run of their own, and "plain words" has none of those formats, so a caret in one run should
// switch on at most one of the items checked.
const QByteArray kPage = "<html><head><title>Refresh</title></head><body>"
                         "<p><b>bold words</b> plain words</p>"
                         "<p style=\"text-align: justify\">justified words</p>"
                         "<p>x<sup>upper</sup> y<sub>lower</sub></p>"
                         "</body></html>";

class PageEvents : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { g_page = testenv::PageWindowOpen("pageevents", kPage); }
    static void TearDownTestSuite()
    {
        // A failed F3 test can leave the Find window loaded, so it goes before the page window
        // does.
        FormUnload<frmFINDREPL>();
        testenv::PageWindowClose(g_page);
        g_page = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running. The null check has to come first
        // because ed() dereferences g_page.
        ASSERT_NE(g_page, nullptr);
        ASSERT_TRUE(ed().waitReady(30000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main()));
    }
    static mdiPRGMAIN *main() { return Form<mdiPRGMAIN>(); }
    static DHTMLEdit &ed() { return *qobject_cast<DHTMLEdit *>(g_page->dhtmlEDITOR); }
    static QAction *item(const char *name) { return main()->Item(name); }
    static void view(const char *menuItem) { item(menuItem)->trigger(); }
    // The caret inside a text the page shows, after its first letter.
    static void caretIn(const QString &text)
    {
        // The search leaves out the first letter and the range collapses to its start: "bold" is
        // looked up as "old", which puts the caret between b and o. That is inside the formatted
        // run, not on its edge, where the format could be taken from either side. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        DomObject r = ed().DOM().body().createTextRange();
        ASSERT_TRUE(r.findText(text.mid(1)));
        r.collapse(true);
        r.select();
    }
    static void select(const QString &text)
    {
        DomObject r = ed().DOM().body().createTextRange();
        ASSERT_TRUE(r.findText(text));
        r.select();
    }
    static int buttonValue(const char *key)
    {
        // A missing button gives -1, which matches neither the 0 nor the 1 a test expects, so it
        // fails the check and does not pass for a button that is up.
        QAction *b = main()->tlbFORMAT->Button(key);
        return b ? KeyedToolBar::Value(b) : -1;
    }
    static void backToThePageEditor()
    {
        // Other tests leave the window in the source or preview view. The menu item is triggered
        // only when the page editor is not already the checked view, and the editor must be ready
        // again before its DOM is used.
        if (!item("mnuVIEWPAGEEDITOR")->isChecked()) {
            view("mnuVIEWPAGEEDITOR");
            ASSERT_TRUE(ed().waitReady(30000));
        }
    }
};

} // namespace

TEST_F(PageEvents, TheRefreshShowsFullJustifyAndTheTextScriptOfTheSelection)
{
    backToThePageEditor();
    // Neighbouring rows differ, so a state left over from the row before shows up: "plain" must
    // clear the bold that "bold" set, and "lower" must turn superscript off as it turns subscript
    // on.
    struct Case {
        const char *text;
        bool bold, justified, super, sub;
    } cases[] = {
        {"bold", true, false, false, false},
        {"plain", false, false, false, false},
        {"justified", false, true, false, false},
        {"upper", false, false, true, false},
        {"lower", false, false, false, true},
    };
    for (const Case &c : cases) {
        caretIn(c.text);
        // Called directly, so the buttons and items can be read on the next line without waiting
        // for the editor to report the change.
        g_page->dhtmlEDITOR_DisplayChanged();
        EXPECT_EQ(buttonValue("BOLD"), c.bold ? 1 : 0) << c.text;
        EXPECT_EQ(item("mnuFORMATFORMATTINGBOLD")->isChecked(), c.bold) << c.text;
        EXPECT_EQ(item("mnuFORMATALIGNFULLJUSTIFY")->isChecked(), c.justified) << c.text;
        EXPECT_EQ(buttonValue("ALIGNFULLJUSTIFY"), c.justified ? 1 : 0) << c.text;
        EXPECT_EQ(item("mnuFORMATTEXTSCRIPTSUPER")->isChecked(), c.super) << c.text;
        EXPECT_EQ(item("mnuFORMATTEXTSCRIPTSUB")->isChecked(), c.sub) << c.text;
    }
}

TEST_F(PageEvents, TheRefreshSwitchesTheContextMenusClipboardAndSearchItems)
{
    backToThePageEditor();
    // With the window unloaded first, finding it loaded after the refresh proves that the refresh
    // loaded it.
    FormUnload<frmSTORE>();
    select("plain");
    g_page->dhtmlEDITOR_DisplayChanged();
    frmSTORE *store = FormIfLoaded<frmSTORE>();
    ASSERT_NE(store, nullptr) << "the refresh loads the context menus' window";
    const QList<QAction *> clipboard = {store->mnuEDITCUT, store->mnuEDITCOPY, store->mnuTABLESELCUT,
                                        store->mnuTABLESELCOPY, store->mnuTABLECUT, store->mnuTABLECOPY,
                                        store->mnuPICTURECUT, store->mnuPICTURECOPY};
    for (QAction *a : clipboard)
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString() << " with text selected";
    EXPECT_TRUE(item("mnuEDITCUT")->isEnabled());
    // Each item is set to the opposite of what a wrong result would leave: Find and Spelling must
    // be switched on by the next refresh, while the form-field Cut must stay on although the other
    // Cut items go off.
    store->mnuEDITFIND->setEnabled(false);
    store->mnuEDITSPELLING->setEnabled(false);
    store->mnuRCHTMLCUT->setEnabled(true);

    caretIn("plain");
    g_page->dhtmlEDITOR_DisplayChanged();
    for (QAction *a : clipboard)
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString() << " with nothing selected";
    EXPECT_FALSE(item("mnuEDITCUT")->isEnabled());
    EXPECT_TRUE(store->mnuEDITFIND->isEnabled()) << "the page has text to search";
    EXPECT_TRUE(store->mnuEDITSPELLING->isEnabled());
    EXPECT_TRUE(store->mnuRCHTMLCUT->isEnabled()) << "the form-field menu is not the refresh's";
}

TEST_F(PageEvents, ARightClickInTheSourceBoxPopsUpTheProgramsTextMenu)
{
    view("mnuVIEWSOURCEEDITOR");
    ASSERT_TRUE(g_page->srcTEXT->isVisible());
    QPlainTextEdit *box = g_page->srcTEXT->box();
    frmSTORE *store = Form<frmSTORE>();
    QWidget *seen = nullptr;
    QWidget *focus = nullptr;
    bool formatting = true;
    const auto closeTheMenu = [&] {
        // The timer is queued before the click or key that opens the menu, so it can fire even
        // while the menu runs an event loop of its own. It reads the focus and the item state
        // before closing the popup, since closing can change both. With no popup, seen stays null
        // and the wait below times out.
        QTimer::singleShot(0, [&] {
            seen = QApplication::activePopupWidget();
            focus = g_page->window()->focusWidget();
            formatting = store->mnuEDITFORMAT->menuAction()->isEnabled();
            if (seen)
                seen->close();
        });
    };
    closeTheMenu();
    QTest::mouseClick(box->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    ASSERT_TRUE(testenv::waitFor([&] { return seen != nullptr; }, 5000));
    EXPECT_EQ(seen, store->mnuEDITTOP) << "the Edit context menu, not the box's own";
    EXPECT_EQ(focus, box) << "the box has the focus under its menu";
    EXPECT_FALSE(formatting) << "the page-formatting items are off in the source view";
    // Without this reset the second wait would pass at once on the first menu's pointer.
    seen = nullptr;
    closeTheMenu();
    QTest::keyClick(box, Qt::Key_Menu);
    ASSERT_TRUE(testenv::waitFor([&] { return seen != nullptr; }, 5000));
    EXPECT_EQ(seen, store->mnuEDITTOP) << "the context-menu key";
}

TEST_F(PageEvents, F3InTheSourceBoxOpensFindUntilTheFirstSearch)
{
    view("mnuVIEWSOURCEEDITOR");
    QPlainTextEdit *box = g_page->srcTEXT->box();
    box->setFocus();
    const bool wasEnabled = item("mnuEDITFINDNEXT")->isEnabled();
    // The enabled state of Find Next stands for whether a search has been made, so the test sets
    // it by hand for both halves and restores it at the end.
    item("mnuEDITFINDNEXT")->setEnabled(false);
    FormUnload<frmFINDREPL>();
    QTextCursor c = box->textCursor();
    c.setPosition(box->toPlainText().indexOf("plain"));
    // The selection runs over the five letters of "plain", the text the Find window is then
    // expected to offer.
    c.setPosition(box->toPlainText().indexOf("plain") + 5, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    QTest::keyClick(box, Qt::Key_F3, Qt::ShiftModifier);
    frmFINDREPL *find = FormIfLoaded<frmFINDREPL>();
    ASSERT_NE(find, nullptr) << "Shift+F3 too";
    EXPECT_TRUE(find->isVisible());
    EXPECT_FALSE(find->isModal());
    EXPECT_EQ(find->cboFINDWHAT->currentText(), "plain");
    FormUnload<frmFINDREPL>();

    item("mnuEDITFINDNEXT")->setEnabled(true);
    // The Find window may have taken the focus, so the box gets it back before the second key.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(FormIfLoaded<frmFINDREPL>(), nullptr) << "after a search F3 is Find Next's";
    item("mnuEDITFINDNEXT")->setEnabled(wasEnabled);
}

TEST_F(PageEvents, AKeyOrAClickInTheSourceBoxStartsTheSearchCountsAgain)
{
    view("mnuVIEWSOURCEEDITOR");
    QPlainTextEdit *box = g_page->srcTEXT->box();
    box->setFocus();
    // Both counts start above zero so that a reset can be seen. The Right key moves the caret
    // without changing the text, which shows that no edit is needed for the reset.
    lngFINDCOUNT = 3;
    lngREPLACECOUNT = 2;
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(lngFINDCOUNT, 0);
    EXPECT_EQ(lngREPLACECOUNT, 0);
    lngFINDCOUNT = 3;
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(lngFINDCOUNT, 0);
}

TEST_F(PageEvents, ThePreviewBarFollowsThePreview)
{
    view("mnuVIEWPAGEPREVIEW");
    WebBrowser *web = g_page->webPREVIEW;
    ASSERT_TRUE(testenv::waitFor([&] { return web->LocationURL().endsWith(".tmpfl") || web->LocationURL().endsWith(".html"); }, 30000));
    // The address is taken from the browser itself, and serves later to tell that HOME has come
    // back to the same page.
    const QString home = web->LocationURL();
    ASSERT_TRUE(testenv::waitFor([&] { return g_page->txtADDRESS->text() == home; }, 30000));
    EXPECT_EQ(g_page->lblTITLE->text(), "  Refresh");
    if (QLabel *panel = main()->StatusPanel(1))
        EXPECT_TRUE(testenv::waitFor([&] { return panel->text() == "Done"; }, 10000)) << panel->text().toStdString();

    // An address typed and Enter: the preview goes there; the document stays as it was.
    const QString other = testenv::freshDir("pageevents-other") + "/other.html";
    testenv::writeFile(other, "<html><head><title>Other</title></head><body>elsewhere</body></html>");
    // The flag is compared with its value before the navigation, whatever earlier tests left it
    // at.
    const bool unsaved = g_page->blnDOCUNSAVED;
    g_page->txtADDRESS->setText(QUrl::fromLocalFile(other).toString());
    QTest::keyClick(g_page->txtADDRESS, Qt::Key_Return);
    // The title still read "  Refresh" until now, so the change shows that the other page has
    // arrived.
    ASSERT_TRUE(testenv::waitFor([&] { return g_page->lblTITLE->text() == "  Other"; }, 30000));
    EXPECT_EQ(g_page->blnDOCUNSAVED, unsaved);
    QAction *back = g_page->Toolbar1->findChild<QAction *>("BACK");
    ASSERT_TRUE(back);
    EXPECT_TRUE(testenv::waitFor([&] { return back->isEnabled(); }, 10000)) << "the browser can go back";

    // HOME: the working copy again, its address once it has loaded.
    g_page->Toolbar1->findChild<QAction *>("HOME")->trigger();
    // The address box held the other page's address, so a match with home means the preview has
    // returned. Address and title are waited for separately because they need not change together.
    ASSERT_TRUE(testenv::waitFor([&] { return g_page->txtADDRESS->text() == home; }, 30000));
    EXPECT_TRUE(testenv::waitFor([&] { return g_page->lblTITLE->text() == "  Refresh"; }, 30000));
}
