// The File menu, the document tab strip, its close button and window list, driven as the
// user drives them: menu items triggered, tabs and buttons clicked.
#include "common/TestEnv.h"
#include "DocsFixture.h"

#include "common/DesktopRecorder.h"
#include "common/ModalAnswerer.h"
#include "documents/DocumentTabs.h"
#include "mainwindow/frmSTORE.h"
#include "platform/shell/Twips.h"
#include "startup/ProgramFolder.h"
#include "startup/clsDLGHOOK.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {

// Fixture for the tests below. It adds a recorder in place of the desktop to what Docs sets up,
// and its helpers reach the main window by item name, by slot name or by mouse, so that a test
// reads as a run of user actions.
struct FileMenu : Docs {
    // Held by pointer because a test may swap in another recorder half way through, as the one for
    // a desktop without a program for pages does.
    std::unique_ptr<DesktopRecorder> desktop;

    void SetUp() override
    {
        Docs::SetUp();
        // Made once and not deleted in TearDown, so tests that run later in the same process find
        // it set and keep using it.
        if (!svc::clsLIBRARY)
            svc::clsLIBRARY = new clsLIBRARY;
        desktop = std::make_unique<DesktopRecorder>();
    }
    void TearDown() override
    {
        // The recorder goes first, in the reverse of the order in SetUp, while what Docs set up
        // still stands.
        desktop.reset();
        Docs::TearDown();
    }
    // Looks the form up on each call instead of keeping a pointer, so the helpers still work after
    // a test has unloaded the main window and a new one has taken its place.
    static mdiPRGMAIN *main() { return Form<mdiPRGMAIN>(); }
    // QAction::trigger does nothing on a disabled item. A test that clicks an item whose state is
    // set when the menu opens must therefore call fileMenuOpens() first.
    static void click(const char *item) { main()->Item(item)->trigger(); }
    // Runs what the main window does as the File menu opens, without showing a menu. The slot is
    // found by its name at run time, so renaming it does not break the build here.
    static void fileMenuOpens() { QMetaObject::invokeMethod(main(), "mnuFILETOP_Click"); }
    // Calls the handler itself with an index, which gets past the item's enabled state, unlike
    // click().
    static void recentClick(int index) { QMetaObject::invokeMethod(main(), "mnuFILERECENT_Click", Q_ARG(int, index)); }
    static QAction *recent(int n) { return main()->Item("mnuFILERECENT", n); }
    static bool revertEnabled() { return main()->Item("mnuFILEREVERT")->isEnabled(); }
    static QWidget *front() { return main()->ActiveForm(); }
    // The state is read from the form's parent, the window that frames it in the main window's
    // area. A form without a parent counts as not maximised.
    static bool maximised(QWidget *form) { return form->parentWidget() && form->parentWidget()->isMaximized(); }
    // Clicks the middle of the tab, so the index must be that of a tab now on the strip.
    static void clickTab(int index, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(tabs(), button, {}, tabs()->tabRect(index).center());
    }
    // Works out where the close button belongs from the current tab: 250 twips in from its right
    // edge, and centred in its height plus 30 twips. At 96 pixels to the inch a pixel is 15 twips,
    // so that is nearly 17 pixels in and 2 down. It is computed afresh on each call, so it follows
    // a change of tab or of tab width.
    static QPoint closeButtonPlace()
    {
        const QRect r = tabs()->tabRect(tabs()->currentIndex());
        const QToolButton *b = main()->btnCLOSE;
        return QPoint(r.x() + r.width() - platform::twipsToPixels(250), (r.height() - b->height()) / 2 + platform::twipsToPixels(30));
    }
    // The factory must be set before the document is created, since that is what makes the new
    // window a FakePage. The cast gives null if some other kind of window is in front.
    FakePage *newPage()
    {
        SetHtmlWindowFactory([] { return new FakePage; });
        svc::clsDOCUMENTS->DocumentCreatehtml();
        return dynamic_cast<FakePage *>(front());
    }
};

using TabStrip = FileMenu;

} // namespace

TEST_F(FileMenu, OpeningTheMenuWithoutADocumentDisablesRevertAndLeavesTheRecentItems)
{
    svc::clsDOCUMENTS->RecentFilesListAdd(dir + "/a.txt");
    // The store changes behind the menu's back: a refresh would show it.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, RecentFiles::StoreKey(), "File 1", "&2 " + dir + "/b.txt");
    // Enabled by hand first, so that finding it disabled afterwards proves that opening the menu
    // did it.
    main()->Item("mnuFILEREVERT")->setEnabled(true);
    fileMenuOpens();
    EXPECT_FALSE(revertEnabled());
    // Had the menu read the store again, the second entry would now show b.txt. Its empty text and
    // hidden state prove the list was left as it was.
    EXPECT_EQ(recent(0)->text(), "&1 " + dir + "/a.txt");
    EXPECT_TRUE(recent(0)->isEnabled());
    EXPECT_EQ(recent(1)->text(), "");
    EXPECT_FALSE(recent(1)->isVisible());
    EXPECT_TRUE(main()->Item("mnuFILERECENTTOP")->isEnabled());
}

// Revert needs both a file on disk and a change since it was loaded. The three steps try a change
// without a file, a file without a change, and then both together.
TEST_F(FileMenu, RevertIsOfferedForASavedModifiedDocumentOnly)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    type("untitled and changed");
    fileMenuOpens();
    EXPECT_FALSE(revertEnabled());
    svc::clsDOCUMENTS->DocumentOpenType(file("saved.txt", "text\n"));
    fileMenuOpens();
    EXPECT_FALSE(revertEnabled());
    type("more");
    fileMenuOpens();
    EXPECT_TRUE(revertEnabled());
}

TEST_F(FileMenu, AnEmptyRecentListShowsADisabledPlaceholderThatDoesNothing)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    fileMenuOpens();
    // Entry 0 doubles as the placeholder, so an empty list still has one visible item while
    // entries 1 to 8 stay hidden.
    EXPECT_EQ(recent(0)->text(), "Empty");
    EXPECT_FALSE(recent(0)->isEnabled());
    EXPECT_TRUE(recent(0)->isVisible());
    for (int n = 1; n <= 8; ++n)
        EXPECT_FALSE(recent(n)->isVisible()) << n;
    // The handler is called directly because triggering a disabled item would prove nothing. It
    // has to recognise the placeholder itself and neither open a document nor show a message.
    recentClick(0);
    EXPECT_TRUE(status->messages.isEmpty());
    EXPECT_EQ(tabs()->count(), 1);

    // The placeholder counts as an empty list: the first file added is entry 1.
    const QString a = file("a.txt", "a\n");
    svc::clsDOCUMENTS->RecentFilesListAdd(a);
    fileMenuOpens();
    EXPECT_EQ(recent(0)->text(), "&1 " + a);
    EXPECT_TRUE(recent(0)->isEnabled());
    EXPECT_TRUE(recent(0)->isVisible());
    EXPECT_FALSE(recent(1)->isVisible());
    EXPECT_EQ(svc::clsDOCUMENTS->RecentList().count(), 1);
    recentClick(0);
    ASSERT_TRUE(active());
    EXPECT_EQ(active()->Caption(), a);
}

TEST_F(FileMenu, CloseMaximisesTheNextWindowAndKeepsACancelledOne)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *first = front();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    // Taken out of the maximised state first, so that finding it maximised after the close shows
    // that the command did it.
    first->parentWidget()->showNormal();
    click("mnuFILECLOSE");
    ASSERT_EQ(front(), first);
    EXPECT_TRUE(maximised(first));
    first->parentWidget()->showNormal();
    type("keep me");
    status->answers = {clsSTATUS::vbCancel};
    click("mnuFILECLOSE");
    EXPECT_EQ(front(), first);
    EXPECT_TRUE(maximised(first));
    // One question in the list after two closes: the unchanged second document went without being
    // asked about, and the changed first one was asked about once.
    EXPECT_EQ(status->questions, QList<long>{6});
    status->answers = {clsSTATUS::vbNo};
    click("mnuFILECLOSE");
    EXPECT_EQ(front(), nullptr);
    EXPECT_EQ(tabs()->count(), 0);
    click("mnuFILECLOSE"); // nothing left: nothing happens
    // The cancelled close and the one answered No make two questions. The click with no document
    // open added none.
    EXPECT_EQ(status->questions.size(), 2);
}

TEST_F(FileMenu, RevertAsksAndReloadsOnlyOnYes)
{
    const QString p = file("r.txt", "on disk\n");
    svc::clsDOCUMENTS->DocumentOpenType(p);
    type("edit");
    status->answers = {clsSTATUS::vbNo};
    fileMenuOpens(); // which offers Revert
    click("mnuFILEREVERT");
    EXPECT_EQ(status->questions, QList<long>{5});
    // The typed text stands after the loaded line, and answering No has left both it and the
    // unsaved mark in place.
    EXPECT_EQ(active()->DocumentText(), "on disk\nedit");
    EXPECT_TRUE(active()->blnDOCUNSAVED);
    status->answers = {clsSTATUS::vbYes};
    fileMenuOpens();
    click("mnuFILEREVERT");
    EXPECT_EQ(active()->DocumentText(), "on disk\n");
    EXPECT_FALSE(active()->blnDOCUNSAVED);
    EXPECT_EQ(panel4(), "Original");
}

// The walk runs from the right. The third document is unchanged and closes silently, the changed
// middle one is cancelled, and the walk ends there. The left one stays open although it has
// nothing to save.
TEST_F(FileMenu, CloseAllStopsAtTheCancelledDocumentAndAsksNoneLeftOfIt)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *left = front();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *middle = front();
    type("unsaved");
    svc::clsDOCUMENTS->DocumentCreateTXT();
    status->answers = {clsSTATUS::vbCancel};
    click("mnuFILECLOSEALL");
    EXPECT_EQ(main()->DocumentWindows(), (QList<QWidget *>{left, middle}));
    EXPECT_EQ(front(), middle);
    EXPECT_EQ(DocumentTabs::Key(tabs(), tabs()->currentIndex()), "Text Document 2");
    // The parts recorded with the questions name the document asked about, so a single entry also
    // proves that neither neighbour was asked about.
    EXPECT_EQ(status->questionParts, QStringList{"Text Document 2"});
}

TEST_F(FileMenu, SaveAllAsksForEveryUntitledDocumentRightmostFirstPastACancel)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *left = front();
    type("left");
    svc::clsDOCUMENTS->DocumentCreateTXT();
    type("right");
    const QString target = dir + "/left.txt";
    QStringList asked;
    // The answers are used in order, one for each dialog. Both note the active document's title
    // while the dialog is up, which shows that a document is brought to the front before its name
    // is asked for. The first is refused, the second gives a file.
    ModalAnswerer answer({[&](QWidget *w) {
                              asked << Form<mdiPRGMAIN>()->ActiveForm()->windowTitle();
                              qobject_cast<QDialog *>(w)->reject();
                          },
                          [&](QWidget *w) {
                              asked << Form<mdiPRGMAIN>()->ActiveForm()->windowTitle();
                              chooseFile(target)(w);
                          }});
    click("mnuFILESAVEALL");
    EXPECT_EQ(asked, (QStringList{"Text Document 2", "Text Document 1"}));
    // Only "left" was typed, without a line end. The saved file ends its last line with a carriage
    // return and line feed all the same.
    EXPECT_EQ(testenv::readFile(target), QByteArray("left\r\n"));
    // The leftmost document was asked for last, so it is the one left in front. The refused one
    // keeps its untitled name on the second tab.
    EXPECT_EQ(front(), left);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(DocumentTabs::Key(tabs(), 1), "Text Document 2");
}

TEST_F(FileMenu, CloseAllOthersClosesTheRestRightmostFirstAndMaximisesTheKeptOne)
{
    for (int i = 0; i < 3; ++i) {
        svc::clsDOCUMENTS->DocumentCreateTXT();
        type("changed");
    }
    // The kept document is the middle one, so there is a document to close on both sides of it.
    svc::clsDOCUMENTS->DocumentWindowFront(svc::clsDOCUMENTS->TagWindow("TXT2"));
    QWidget *kept = front();
    kept->parentWidget()->showNormal();
    // The first answer meets Text Document 3, which therefore stays. The second meets Text
    // Document 1, which closes without being saved.
    status->answers = {clsSTATUS::vbCancel, clsSTATUS::vbNo};
    main()->FCNCLOSEALLOTHERS();
    // A cancel does not stop the walk: the leftmost is still asked and closed.
    EXPECT_EQ(status->questionParts, (QStringList{"Text Document 3", "Text Document 1"}));
    // The two that remain are the kept document and the one whose close was cancelled.
    EXPECT_EQ(main()->DocumentWindows().size(), 2);
    EXPECT_EQ(svc::clsDOCUMENTS->TagWindow("TXT1"), nullptr);
    EXPECT_EQ(front(), kept);
    EXPECT_TRUE(maximised(kept));
}

TEST_F(FileMenu, TheMenusDialogsAreShownModallyOverTheMainWindow)
{
    newPage();
    const struct {
        const char *item, *dialog;
        bool pause; // a pause window shows while the dialog loads (none may: it would take the keys)
    } cases[] = {{"mnuFILENEW", "frmNEWDOC", false},
                 {"mnuFILEOPENWEB", "frmOPENWD", false},
                 {"mnuFILESAVEASTEMPLATE", "frmFILETMPSV", false},
                 {"mnuFILESAVENEWENC", "frmFILELANG", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        QString seen;
        QWidget *owner = nullptr;
        bool modal = false;
        // A modal dialog holds up click() until it ends, so it has to be examined and dismissed
        // from in here. Its name, owner and modality are copied out because they are checked after
        // it has closed.
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[&](QWidget *w) {
            seen = w->objectName();
            owner = w->parentWidget();
            modal = w->isModal();
            qobject_cast<QDialog *>(w)->reject();
        }});
        click(c.item);
        // Exactly one dialog was answered. Without this check an item that opened nothing would be
        // noticed only through the empty values below.
        EXPECT_EQ(answer.answered(), 1);
        // The answerer lets the pause close by itself but notes that it showed.
        EXPECT_EQ(answer.shownClasses().contains("frmPLSEWAIT"), c.pause) << answer.shownClasses().join(", ").toStdString();
        EXPECT_EQ(seen, c.dialog);
        EXPECT_EQ(owner, main());
        EXPECT_TRUE(modal);
    }
}

// A text document is shown from its file as last saved, by the desktop's program for its kind,
// as a page is; one never saved, and one that the desktop would start rather than show, hand
// nothing over and say why.
TEST_F(FileMenu, PreviewInBrowserHandsATextsSavedFileToTheDesktop)
{
    const QString saved = file("notes.txt", "as saved\n");
    const QString script = file("run.sh", "echo run\n");
    // The script is given its owner's run permission, which is what its case is about. The desktop
    // entry below gets no such permission and is refused all the same.
    ASSERT_TRUE(QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner));
    const QString launcher = file("editor.desktop", "[Desktop Entry]\nType=Application\nExec=true\n");
    const struct {
        const char *name;
        QString file; // "" for a new text
        QString typed;
        long message; // 0: none, the file goes to the desktop
    } cases[] = {
        {"a saved text with changes not saved", saved, "not saved ", 0},
        {"an untitled text", "", "typed ", clsDOCUMENTS::kMessageSaveBeforePreview},
        {"a script that may be run", script, "", MessageCatalogue::DocumentProgramMessage},
        {"a desktop entry", launcher, "", MessageCatalogue::DocumentProgramMessage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file.isEmpty())
            svc::clsDOCUMENTS->DocumentCreateTXT();
        else
            ASSERT_TRUE(svc::clsDOCUMENTS->DocumentOpenType(c.file));
        type(c.typed);
        // The recorder and the messages last through the whole loop, so both are emptied before
        // the click to keep one case's results out of the next.
        desktop->opened.clear();
        status->messages.clear();
        click("mnuFILEBROWSERPREV");
        if (c.message == 0) {
            ASSERT_EQ(desktop->opened.size(), 1);
            EXPECT_EQ(desktop->opened[0], QUrl::fromLocalFile(c.file));
            EXPECT_TRUE(status->messages.isEmpty());
            // The typed text has not reached the disk: previewing does not save the document
            // first. The content is written out here because the one case with message 0 is
            // notes.txt.
            EXPECT_EQ(testenv::readFile(c.file), QByteArray("as saved\n"));
        } else {
            EXPECT_TRUE(desktop->opened.isEmpty());
            ASSERT_EQ(status->messages.size(), 1);
            EXPECT_EQ(status->messages[0].first, c.message);
        }
    }
}

TEST_F(FileMenu, PreviewInBrowserShowsAPageAsSavedOrFromANewTemporaryFile)
{
    SetHtmlWindowFactory([] { return new FakePage; });
    const QString saved = file("saved page.html", "<html>saved</html>\n");
    svc::clsDOCUMENTS->DocumentOpenType(saved);
    // The source now differs from the file, so the file's unchanged content after the click proves
    // that the preview neither saved nor used the edited text.
    dynamic_cast<FakePage *>(front())->srcTEXT->setPlainText("<html>not saved yet</html>");
    click("mnuFILEBROWSERPREV");
    ASSERT_EQ(desktop->opened.size(), 1);
    EXPECT_EQ(desktop->opened[0], QUrl::fromLocalFile(saved));
    EXPECT_EQ(testenv::readFile(saved), QByteArray("<html>saved</html>\n"));

    // The program folder as the first start fills it.
    ASSERT_TRUE(QDir().mkpath(ProgramFolder::path() + "/Templates"));
    FakePage *page = newPage();
    // The source and the page editor are given different texts, so the temporary file's content
    // tells which of the two was written out.
    page->srcTEXT->setPlainText("<html>from the source</html>");
    page->dhtmlEDITOR->html = "<HTML>from the page editor</HTML>";
    QAction *pageView = main()->Item("mnuVIEWPAGEEDITOR");
    const struct {
        bool pageEditor;
        const char *text;
    } views[] = {{false, "from the source"}, {true, "from the page editor"}};
    for (const auto &v : views) {
        SCOPED_TRACE(v.text);
        pageView->setChecked(v.pageEditor);
        const int before = desktop->opened.size();
        click("mnuFILEBROWSERPREV");
        ASSERT_EQ(desktop->opened.size(), before + 1);
        const QFileInfo shown(desktop->opened.last().toLocalFile());
        EXPECT_EQ(shown.absolutePath(), QFileInfo(svc::clsFILEFOLDR->TempInternetFolderLocation()).absoluteFilePath());
        // The name is a T, six letters or digits and .html. Together with the folder check it
        // shows that an unsaved page goes out through a temporary file.
        EXPECT_TRUE(QRegularExpression("^T[A-Za-z0-9]{6}\\.html$").match(shown.fileName()).hasMatch()) << shown.fileName().toStdString();
        EXPECT_TRUE(testenv::readFile(shown.filePath()).contains(v.text));
    }
    // Writing the temporary file has not given the page a file name of its own: it is still
    // untitled.
    EXPECT_EQ(page->Caption(), "HTML Document 2");
    pageView->setChecked(false);

    // A desktop with no program for pages: the user hears so, naming the page, and the
    // toolbar's button is the same command.
    desktop = std::make_unique<DesktopRecorder>(true);
    svc::clsDOCUMENTS->DocumentOpenType(saved);
    status->messages.clear();
    QMetaObject::invokeMethod(main(), "tlbSTANDARD_ButtonClick", Q_ARG(QString, "BROWSERPREVIEW"));
    // The recorder built with true stands for the desktop without a program, so the command has to
    // answer with one message, which carries the file's address in readable form.
    ASSERT_EQ(status->messages.size(), 1);
    EXPECT_EQ(status->messages[0].first, MessageCatalogue::LinkNotOpenedMessage);
    EXPECT_EQ(status->messages[0].second, QUrl::fromLocalFile(saved).toDisplayString());
}

TEST_F(TabStrip, ALeftClickBringsTheTabsWindowForwardAndMovesTheCloseButton)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *first = front();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *second = front();
    // Only the second document is changed, so the Original or Modified text in the fourth panel
    // tells which of the two the status bar describes.
    type("changed");
    clickTab(0);
    EXPECT_EQ(front(), first);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(panel4(), "Original");
    EXPECT_TRUE(main()->btnCLOSE->isVisible());
    EXPECT_EQ(main()->btnCLOSE->pos(), closeButtonPlace());
    clickTab(1);
    EXPECT_EQ(front(), second);
    EXPECT_EQ(panel4(), "Modified");
    EXPECT_EQ(main()->btnCLOSE->pos(), closeButtonPlace());
    // The middle button and the tab that is selected already change nothing.
    clickTab(0, Qt::MiddleButton);
    EXPECT_EQ(front(), second);
    EXPECT_EQ(tabs()->currentIndex(), 1);
    clickTab(1);
    EXPECT_EQ(front(), second);
}

TEST_F(TabStrip, APageTabShowsItsSourceSizeInPanelFive)
{
    FakePage *page = newPage();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QLabel *panel5 = main()->StatusPanel(5);
    // Sizes are counted in thousands: 999 rounds to 1.0 and 12345 gives 12.3. The last case is the
    // one that tells this from units of 1024, which would give 12.1. An empty source leaves the
    // panel's text alone.
    const struct {
        int length;
        const char *shown;
    } cases[] = {{0, "as it was"}, {999, "File Size: 1.0 Kb"}, {2000, "File Size: 2.0 Kb"}, {12345, "File Size: 12.3 Kb"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.length);
        page->srcTEXT->setPlainText(QString(c.length, 'x'));
        // A marker text is put in first, so that the empty case can show the panel was not written
        // to, and the others that it was.
        panel5->setText("as it was");
        const int checks = page->statusChecks;
        clickTab(0);
        EXPECT_EQ(front(), page);
        EXPECT_EQ(panel5->text(), c.shown);
        EXPECT_EQ(page->statusChecks, checks + 1);
        // Goes back to the text document's tab, because a click on the tab already selected
        // changes nothing and the next case would then test nothing.
        clickTab(1);
    }
}

TEST_F(TabStrip, TheCloseButtonClosesTheActiveDocument)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *first = front();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QTest::mouseClick(main()->btnCLOSE, Qt::LeftButton);
    EXPECT_EQ(main()->DocumentWindows(), QList<QWidget *>{first});
    EXPECT_EQ(front(), first);
    EXPECT_TRUE(main()->btnCLOSE->isVisible());
    // The remaining tab has become the current one, and the button has moved to it. After the
    // second click no document is left, so both the button and the strip's frame are hidden.
    EXPECT_EQ(main()->btnCLOSE->pos(), closeButtonPlace());
    QTest::mouseClick(main()->btnCLOSE, Qt::LeftButton);
    EXPECT_TRUE(main()->DocumentWindows().isEmpty());
    EXPECT_FALSE(main()->btnCLOSE->isVisible());
    EXPECT_FALSE(main()->cframTABS->isVisible());
}

TEST_F(TabStrip, TheCloseButtonFollowsARenamedTab)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    const QPoint before = main()->btnCLOSE->pos();
    // Makes sure the button starts in its proper place, so that the wait below measures a move
    // caused by the new text.
    ASSERT_EQ(before, closeButtonPlace());
    tabs()->setTabText(1, "a much longer name than the untitled one.txt     ");
    // Once the strip has laid the longer tab out, the button is at its new end.
    EXPECT_TRUE(testenv::waitFor([&] { return closeButtonPlace() != before && main()->btnCLOSE->pos() == closeButtonPlace(); },
                                5000));
}

TEST_F(TabStrip, TheWindowListOffersEveryDocumentAndActivatesTheChosenOne)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *first = front();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QTest::mouseClick(main()->cbtn1, Qt::LeftButton);
    QMenu *list = main()->SubMenu("mnuWINDOWTOP");
    ASSERT_TRUE(list->isVisible());
    const QList<QAction *> entries = list->actions();
    ASSERT_EQ(entries.size(), 2);
    // Only the end of the text is compared, which leaves room for something in front of the
    // document's name.
    EXPECT_TRUE(entries[0]->text().endsWith("Text Document 1"));
    EXPECT_FALSE(entries[0]->isChecked());
    // The check mark is on the document in front, here the one created last.
    EXPECT_TRUE(entries[1]->isChecked());
    // The list is put away before the entry is triggered directly, so no open popup is left to
    // take later input.
    list->hide();
    entries[0]->trigger();
    EXPECT_EQ(front(), first);
    EXPECT_EQ(tabs()->currentIndex(), 0);
}

TEST_F(TabStrip, TheRightButtonOverABandPopsUpTheToolbarsMenu)
{
    QMenu *bars = main()->SubMenu("mnuVIEWTOOLBARSTOP");
    for (QFrame *band : {main()->cframSTANDARD, main()->cframFORMAT}) {
        // The band is shown first, so that the clicks go to a visible widget. They are sent to the
        // band itself, near its top left corner.
        band->show();
        QTest::mouseClick(band, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_FALSE(bars->isVisible());
        QTest::mouseClick(band, Qt::RightButton, {}, QPoint(2, 2));
        EXPECT_TRUE(bars->isVisible());
        // Closed again so that the next band's left click starts from a hidden menu; otherwise its
        // first check would fail.
        bars->hide();
    }
}

TEST_F(FileMenu, ANewMainWindowShowsTheStoredRecentFilesAtOnce)
{
    const QString a = dir + "/a.txt", b = dir + "/b.txt";
    svc::clsDOCUMENTS->RecentFilesListAdd(a);
    svc::clsDOCUMENTS->RecentFilesListAdd(b);
    // With the old window unloaded, main() gives a new one. fileMenuOpens() is not called
    // afterwards, so the entries must have been filled while the window was being made or shown.
    FormUnload<mdiPRGMAIN>();
    main()->show();
    // The file added last comes first, and the numbers follow the present order: b.txt is 1 and
    // a.txt moves to 2.
    EXPECT_EQ(recent(0)->text(), "&1 " + b);
    EXPECT_EQ(recent(1)->text(), "&2 " + a);
    EXPECT_TRUE(recent(0)->isVisible());
    EXPECT_TRUE(recent(1)->isVisible());
    EXPECT_FALSE(recent(2)->isVisible());
}

// The tab menu is the clicked tab's: its window comes forward, the menu opens at that tab's
// left edge and its commands act on that document.
TEST_F(TabStrip, ARightClickOnATabOpensTheMenuOfThatTabAndIsNoBandClick)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *first = front();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *second = front();
    clickTab(0, Qt::RightButton);
    EXPECT_EQ(front(), first);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_FALSE(main()->SubMenu("mnuVIEWTOOLBARSTOP")->isVisible());
    frmSTORE *store = Form<frmSTORE>();
    ASSERT_TRUE(store->mnuRCTABTOP->isVisible());
    // The tab's corner is turned into screen coordinates because a popup menu's position is given
    // in them.
    EXPECT_EQ(store->mnuRCTABTOP->x(), tabs()->mapToGlobal(tabs()->tabRect(0).topLeft()).x());
    store->mnuRCTABTOP->hide();
    // The command names no tab. It closes the first document because the right click has already
    // brought that one forward.
    store->mnuRCTABCLOSE->trigger();
    EXPECT_EQ(main()->DocumentWindows(), QList<QWidget *>{second});
    // A right click on the selected tab keeps it; the next left click switches as ever.
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *third = front();
    // With the first document gone, the second one's tab is at index 0 and the third one's at
    // index 1, which is the selected tab here.
    clickTab(1, Qt::RightButton);
    EXPECT_EQ(front(), third);
    store->mnuRCTABTOP->hide();
    // Guards against a right click leaving something behind that would swallow the next ordinary
    // change of tab.
    clickTab(0);
    EXPECT_EQ(front(), second);
}

// Each file dialog starts where it was used last; the first time, in the user's documents
// folder. The save dialog is titled as the user reads it.
TEST_F(FileMenu, OpenAndSaveAsStartInTheFolderUsedLastAndFirstInTheDocumentsFolder)
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The folder has to exist for a file dialog to start in it, and a test account may not have
    // one yet.
    ASSERT_TRUE(QDir().mkpath(docs));
    // Emptying both stored folders puts the dialogs back to their first use, whatever an earlier
    // run has stored.
    for (const QString &name : {modTEXTLIB::strCMDOPENFOLDER, modTEXTLIB::strCMDSAVEFOLDER})
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, name, "");
    const QString there = file("there.txt", "x\n");
    const QString savedDir = testenv::freshDir("saved-here");
    QStringList seen;
    // Notes title and starting folder before anything is chosen. A failed assertion here leaves
    // only this function, so the caller still goes on to close the dialog.
    auto look = [&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_TRUE(d);
        seen << d->windowTitle() + "|" + d->directory().absolutePath();
    };
    auto cancel = [&](QWidget *w) {
        look(w);
        qobject_cast<QDialog *>(w)->reject();
    };
    // Five answers for the five clicks below, in the same order: open a file, cancel an open, save
    // under a new name, cancel a save, cancel an open.
    ModalAnswerer answer({[&](QWidget *w) {
                              look(w);
                              chooseFile(there)(w);
                          },
                          cancel,
                          [&](QWidget *w) {
                              look(w);
                              chooseFile(savedDir + "/new.txt")(w);
                          },
                          cancel, cancel});
    click("mnuFILEOPEN");
    ASSERT_TRUE(active());
    click("mnuFILEOPEN");
    click("mnuFILESAVEAS");
    EXPECT_EQ(active()->Caption(), savedDir + "/new.txt");
    click("mnuFILESAVEAS");
    click("mnuFILEOPEN");
    const QString here = QDir(dir).absolutePath();
    // Opening and saving remember their folders apart. The first Save As still starts in the
    // documents folder although a file was opened elsewhere, and the last Open still starts where
    // that file was, although a save has since gone to another folder.
    EXPECT_EQ(seen, QStringList({"Open|" + QDir(docs).absolutePath(), "Open|" + here, "Save As|" + QDir(docs).absolutePath(),
                                 "Save As|" + QDir(savedDir).absolutePath(), "Open|" + here}));
}

// The open and save dialogs come up in the middle of the screen, wherever the main window is.
TEST_F(FileMenu, OpenAndSaveAsComeUpCentredOnTheScreen)
{
    if (!svc::clsDLGHOOK)
        svc::clsDLGHOOK = new clsDLGHOOK;
    const QRect was = main()->geometry();
    const Qt::WindowStates state = main()->windowState();
    main()->setWindowState(Qt::WindowNoState);
    // A small window near the screen's corner: a dialog centred over the window instead of the
    // screen would come out in a clearly different place.
    main()->setGeometry(10, 10, 500, 300);
    // Save As needs a document to work on.
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QStringList seen;
    auto centred = [&](QWidget *w) {
        const QRect screen = w->screen()->geometry();
        const QSize outer = w->frameGeometry().size();
        int x = 0, y = 0;
        // The last input is the number of twips to a pixel: 1440 twips make an inch, so a screen
        // of 96 dots to the inch gives 15. The size passed is that of the dialog with its frame,
        // so the title bar counts in the centring.
        ModDLGHOOK::CentrePosition(screen.width(), screen.height(), outer.width(), outer.height(),
                                   1440.0 / w->screen()->logicalDotsPerInchX(), &x, &y);
        // The computed place is counted from the screen's own corner, which need not be at 0, 0
        // when there are several screens, so that corner is added before comparing.
        seen << w->windowTitle() + (w->pos() == screen.topLeft() + QPoint(x, y) ? " centred" : " elsewhere");
        qobject_cast<QDialog *>(w)->reject();
    };
    {
        ModalAnswerer answer({centred, centred});
        click("mnuFILEOPEN");
        click("mnuFILESAVEAS");
        // Both dialogs must have come up; the answerer's scope ends here, before the results are
        // compared.
        EXPECT_EQ(answer.answered(), 2);
    }
    EXPECT_EQ(seen, QStringList({"Open centred", "Save As centred"}));
    EXPECT_FALSE(ModDLGHOOK::HookInstalled()) << "the watch ends with each dialog";
    // Puts the main window back as it was found, so that a later test does not start with the
    // small one.
    main()->setWindowState(state);
    main()->setGeometry(was);
}
