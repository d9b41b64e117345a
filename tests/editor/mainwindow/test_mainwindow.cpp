// The main window: its menus and their handlers, the bars and their settings, the closing
// sequence, menu pictures and a screenshot.
#include "MainWindowFixture.h"

#include "common/FileTraps.h"
#include "common/ModalAnswerer.h"
#include "common/TestEnv.h"
#include "docwindows/WorkingCopy.h"
#include "documents/RecentFiles.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/MenuTable.h"
#include "platform/shell/Twips.h"
#include "platform/webbrowser/SyncWait.h"
#include "spelling/clsSPELLING.h"
#include "startup/clsREGISTRY.h"
#include "startup/modPRGMAIN.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>
#include <utility>

namespace {

// Every test below goes through this one path, root plus owner plus details suffix, so a setting
// written under "MDIFPRGMAIN" never lands among those of "mdiPRGMAIN".
QString detailsKey(const QString &owner) { return modTEXTLIB::strREGROOT + owner + modTEXTLIB::strREGDETAILS; }

// Reads a setting of the main window as raw text. The default "<missing>" differs from "True",
// "False" and an empty text, so a value that was never written cannot pass for any of them.
QString stored(const QString &value)
{
    return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, detailsKey("mdiPRGMAIN"), value, "<missing>");
}

// A setting written here takes effect at the next SetUp(), whose new window reads it. Tests that
// use this write a plain value back at the end, because the store outlives the window.
void store(const QString &owner, const QString &value, const QString &text)
{
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, detailsKey(owner), value, text);
}

// The meta-object compares signatures as text, so the signature is normalised first. An unknown
// one gives -1, and a slot with other parameters counts as unknown: "x_Click()" does not find
// "x_Click(int)".
bool hasSlot(const QObject *o, const QByteArray &signature)
{
    return o->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature.constData())) >= 0;
}

} // namespace

TEST_F(MainWindowTest, EveryCommandItemRunsTheSlotNamedAfterIt)
{
    const auto &rows = MenuTable::Rows();
    int commands = 0;
    // The table is flat and nesting shows only in the depth of neighbouring rows. With depths 0,
    // 1, 2, 1 the first two rows open menus, the third is a command, and the fourth is one too if
    // no deeper row follows.
    for (size_t i = 0; i < rows.size(); ++i) {
        const MenuTable::Row &r = rows[i];
        // The bounds test comes before the look at the next row, so the last row of the table is
        // read without stepping past the end.
        const bool opensMenu = r.depth == 0 || (i + 1 < rows.size() && rows[i + 1].depth > r.depth);
        // Separators run nothing, and a row that opens a menu needs a handler only when it carries
        // the OpenClick flag.
        if (QString(r.caption) == "-" || (opensMenu && !(r.flags & MenuTable::OpenClick)))
            continue;
        // A row with a count stands for an array of items that share one slot and pass their index
        // to it, hence the int parameter.
        const QByteArray slot = QByteArray(r.name) + (r.count ? "_Click(int)" : "_Click()");
        EXPECT_TRUE(hasSlot(main, slot)) << slot.constData();
        ++commands;
        // Array items count from 0, so a count of 10 looks up index 9, the last one. A missing
        // last item means the array was built too short.
        if (r.count)
            EXPECT_NE(main->Item(r.name, r.count - 1), nullptr) << r.name;
        else if (!opensMenu)
            EXPECT_NE(main->Item(r.name), nullptr) << r.name;
    }
    // A lower bound on the commands seen. Without it an empty table, or a skip condition that
    // matches too much, would let the loop pass without checking anything.
    EXPECT_GT(commands, 140);
}

TEST_F(MainWindowTest, CaptionsShortcutsAndKeyHints)
{
    struct Case {
        const char *name;
        const char *text;
        const char *shortcut;
    };
    const Case cases[] = {
        {"mnuFILENEW", "&New...", "Ctrl+N"},
        {"mnuFILESAVE", "Sav&e", "Ctrl+S"},
        {"mnuFILESAVEAS", "Save &As...", "F12"},
        {"mnuVIEWPAGEEDITOR", "Page &Editor", "F6"},
        {"mnuVIEWREFRESH", "&Refresh", "F5"},
        {"mnuHELPCONTENTS", "Help &Center", "F1"},
        {"mnuFORMATTEXTCASEUPPER", "&Upper Case", "Ctrl+F1"},
        {"mnuFORMATPALPAINT", "Table &Paint...", "F4"},
        // Key hints: the caption names a key that the editors handle.
        {"mnuFORMATFORMATTINGBOLD", "&Bold\tCtrl+B", ""},
        {"mnuFILEEXIT", "E&xit\tAlt+F4", ""},
        {"mnuFORMATINDENTINCREASE", "Indent &Increase\tCtrl + Shift+T", ""},
        {"mnuFORMATREMOVEFORMAT", "&Remove Formatting\tCtrl+Space", ""},
        {"mnuTABLEDELETEROWS", "R&ow\tCtrl+Delete", ""},
    };
    for (const Case &c : cases) {
        QAction *a = main->Item(c.name);
        // Stops the test here, since the next two lines would go through a null pointer.
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->text(), QString(c.text)) << c.name;
        // For the key hints the expected sequence is empty: the text after the tab is only drawn
        // at the right of the menu, and a real shortcut there would take the key before the editor
        // sees it.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString(c.shortcut))) << c.name;
    }
    // The index counts from 0 while the caption shows the size number, so index 2 is the item for
    // size 3.
    EXPECT_EQ(main->Item("mnuFORMATFONTSIZESUB", 2)->text(), "&3 (12 pt)");
    EXPECT_EQ(main->Item("mnuFORMATFONTSSUB", 9)->text(), "Sym&bol");
    // The recent items show the stored list from the start, not their design captions.
    const QString stored = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, RecentFiles::StoreKey(), "File 0", "");
    EXPECT_EQ(main->Item("mnuFILERECENT", 0)->text(), stored);
    // A recent item needs at least three characters after trimming to be shown: an empty entry or
    // one of blanks stays hidden, while "/tmp/a.html" appears.
    EXPECT_EQ(main->Item("mnuFILERECENT", 0)->isVisible(), stored.trimmed().size() >= 3);
    EXPECT_FALSE(main->Item("mnuWINDOWNEW")->isVisible());
    EXPECT_FALSE(main->Item("mnuWINDOWTOP")->isVisible());
    EXPECT_EQ(main->SubMenu("mnuVIEWTOOLBARSTOP")->title(), "&Toolbars");
}

TEST_F(MainWindowTest, BarsComeBackAsTheyWereAfterARestart)
{
    const struct {
        const char *item;
        const char *value;
        // The window is a parameter, not a capture, because SetUp() replaces main between two
        // calls. isHidden() tells the bar's own state, where isVisible() would also depend on the
        // main window being on the screen.
        std::function<bool(mdiPRGMAIN *)> shown;
    } bars[] = {
        {"mnuVIEWTBARSTANDARD", "Standard Toolbar", [](mdiPRGMAIN *m) { return !m->cframSTANDARD->isHidden(); }},
        {"mnuVIEWTBARFORMAT", "Formatting Toolbar", [](mdiPRGMAIN *m) { return !m->cframFORMAT->isHidden(); }},
        {"mnuVIEWSTATUSBAR", "Status Bar", [](mdiPRGMAIN *m) { return !m->stbSTATUSMDI->isHidden(); }},
    };
    for (const auto &bar : bars) {
        // Two rounds switch each bar both ways and leave it as it was found.
        for (int round = 0; round < 2; ++round) {
            // The starting state is read, not assumed, since stored settings may come from
            // earlier. A bar that was shown must now be hidden and unchecked, store "False", and
            // still be hidden and unchecked in the new window.
            const bool wasShown = bar.shown(main);
            main->Item(bar.item)->trigger();
            EXPECT_EQ(bar.shown(main), !wasShown) << bar.item;
            EXPECT_EQ(main->Item(bar.item)->isChecked(), !wasShown) << bar.item;
            EXPECT_EQ(stored(bar.value), wasShown ? "False" : "True") << bar.item;
            SetUp(); // a new start
            EXPECT_EQ(bar.shown(main), !wasShown) << bar.item << " after restart";
            EXPECT_EQ(main->Item(bar.item)->isChecked(), !wasShown) << bar.item << " after restart";
        }
    }
}

TEST_F(MainWindowTest, TabsItemWritesTheUnnamedValue)
{
    const bool was = main->Item("mnuVIEWTBARTABS")->isChecked();
    main->Item("mnuVIEWTBARTABS")->trigger();
    EXPECT_EQ(stored(QString()), was ? "False" : "True");
    // Hidden must equal the old check: if the item was checked, the trigger has switched it off
    // and the bar is hidden.
    EXPECT_EQ(main->cframTABS->isHidden(), was);
    // The second trigger must write the opposite text, which also leaves the setting as the test
    // found it if it was stored before.
    main->Item("mnuVIEWTBARTABS")->trigger();
    EXPECT_EQ(stored(QString()), was ? "True" : "False");
}

TEST_F(MainWindowTest, SettingThatIsNoFlagKeepsTheDesignCheck)
{
    // This text is neither "True" nor "False", so the item has to keep the check it was designed
    // with, which is on. The valid flag on the next line shows that the same start still applies
    // other settings.
    store("mdiPRGMAIN", "Status Bar", "maybe");
    store("mdiPRGMAIN", "SNAP", "True");
    SetUp();
    EXPECT_TRUE(main->Item("mnuVIEWSTATUSBAR")->isChecked());
    EXPECT_FALSE(main->stbSTATUSMDI->isHidden());
    EXPECT_TRUE(main->Item("mnuARRANGESNAP")->isChecked());
    // Plain flags go back into the store, because the next window would read whatever is left
    // there.
    store("mdiPRGMAIN", "Status Bar", "False");
    store("mdiPRGMAIN", "SNAP", "False");
}

namespace {
// Counts the dictionary's saves instead of writing the file.
struct CountingSpelling : clsSPELLING {
    int saves = 0;
    void DictionarySave() override { ++saves; }
};
} // namespace

TEST_F(MainWindowTest, ClosingAsksEveryModifiedDocumentAndCancelKeepsEverything)
{
    FakeDocument *a = open("HTML", "/tmp/a.html");
    FakeDocument *b = open("TXT", "/tmp/b.txt");
    a->modified = b->modified = true;
    // The answers are used in the order of the questions: No for the first document lets the
    // closing go on to the second, and Cancel there stops it.
    services->status.answers = {clsSTATUS::vbNo, clsSTATUS::vbCancel};
    // The guard turns null if the window is deleted, so its survival can be tested without
    // touching a dangling pointer.
    QPointer<mdiPRGMAIN> guard(main);
    CountingSpelling spelling;
    // The global service points at a local object from here on. It must be put back before that
    // object goes out of scope, and before the ASSERT lines below, which can leave the test early.
    clsSPELLING *const kept = std::exchange(svc::clsSPELLING, &spelling);
    EXPECT_FALSE(main->close());
    svc::clsSPELLING = kept;
    // The added words are written all the same.
    EXPECT_EQ(spelling.saves, 1);
    ASSERT_EQ(services->status.questions.size(), 2u);
    EXPECT_EQ(services->status.questions[0], std::make_pair(6L, QString("/tmp/a.html")));
    EXPECT_EQ(services->status.questions[1], std::make_pair(6L, QString("/tmp/b.txt")));
    // Gives events that the refused close may have left in the queue a chance to run before the
    // window is looked at again.
    QCoreApplication::processEvents();
    ASSERT_FALSE(guard.isNull());
    // Both windows are still there, including the first, whose question had already been answered
    // with No.
    EXPECT_EQ(main->DocumentWindows().size(), 2);
    EXPECT_EQ(intCLOSECANCEL, 0);
}

TEST_F(MainWindowTest, ClosingWithAllAnsweredUnloadsTheDocumentsAndSavesPlacement)
{
    FakeDocument *a = open("HTML", "/tmp/a.html");
    FakeDocument *b = open("HTML", "HTML Document 2");
    // Only this document is modified, so one answer is enough: the other is asked to close as well
    // but raises no question.
    a->modified = true;
    QPointer<FakeDocument> pa(a), pb(b);
    services->status.answers = {clsSTATUS::vbNo};
    main->resize(640, 480);
    QPointer<mdiPRGMAIN> guard(main);
    // The log is static and shared by all fake documents, so entries from earlier ones have to go
    // first.
    FakeDocument::closeAsked.clear();
    EXPECT_TRUE(main->close());
    EXPECT_EQ(services->status.questions.size(), 1u);
    // Both windows are gone now: what they were asked is read from the log, not from them.
    EXPECT_EQ(FakeDocument::closeAsked, QStringList({"/tmp/a.html", "HTML Document 2"}));
    EXPECT_TRUE(pa.isNull());
    EXPECT_TRUE(pb.isNull());
    // The documents are gone as soon as close() returns, but the main window may be deleted later
    // from the event loop, so this runs the loop until the guard is null, for at most ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 10000);
    const QString width = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU,
        modTEXTLIB::strREGROOT + "mdiPRGMAIN" + modTEXTLIB::strREGWINDOW, "Width", "");
    // Only the presence of a width is checked, not its number, which is not the 640 pixels set
    // above but a value in the store's own unit.
    EXPECT_FALSE(width.isEmpty());
}

// The desktop ends the session while a question is open and a document is modified: nothing
// more is asked, no document is saved or closed, the placement is written, and every working
// copy goes: beside a page, in the temporary folder, and one standing in for a page whose folder
// cannot be written.
TEST_F(MainWindowTest, TheSessionEndAsksNothingWritesThePlacementAndRemovesEveryWorkingCopy)
{
    FakeDocument *a = open("HTML", "/tmp/a.html");
    a->modified = true;
    const QString dir = testenv::freshDir("session-end");
    // Holds the paths that Write() returns, not the ones asked for, because a copy may end up in
    // another place than requested.
    QStringList copies;
    copies << WorkingCopy::Write(dir + "/page.html.tmpfl", "<p>beside</p>", nullptr);
    copies << WorkingCopy::Write(WorkingCopy::NewTemporaryPath(), "<p>untitled</p>", nullptr);
    const QString locked = dir + "/locked";
    QDir().mkpath(locked);
    {
        // The folder is read-only just for this block. Where that cannot be brought about, ok() is
        // false and the third copy is left out, while the other two are still checked.
        testenv::ReadOnlyFolder ro(locked);
        if (ro.ok()) {
            copies << WorkingCopy::Write(locked + "/page.html.tmpfl", "<p>stand-in</p>", nullptr);
            ASSERT_FALSE(copies.last().startsWith(locked)) << "the copy stands in elsewhere";
        }
    }
    // Each copy must exist beforehand, or its absence at the end would prove nothing.
    for (const QString &c : std::as_const(copies))
        ASSERT_TRUE(QFileInfo::exists(c)) << c.toStdString();
    const QString key = modTEXTLIB::strREGROOT + "mdiPRGMAIN" + modTEXTLIB::strREGWINDOW;
    // Blanks the width that an earlier test may have stored, so the check at the end passes only
    // if the session end writes one itself.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, "Width", "");
    main->resize(700, 500);

    QDialog question;
    question.setWindowModality(Qt::ApplicationModal);
    // A timer of zero length cannot fire until an event loop runs, and the next one is that of
    // question.exec(). The session end therefore happens while the question is open, and accept()
    // then ends that loop; without it the test would hang.
    QTimer::singleShot(0, &question, [&] {
        modPRGMAIN::SessionEnd(true);
        question.accept();
    });
    question.exec();
    // Counts the close requests that reached the document. Zero means it was not even asked,
    // though it is modified.
    EXPECT_EQ(a->asked, 0);
    EXPECT_TRUE(services->status.questions.empty());
    EXPECT_EQ(main->DocumentWindows().size(), 1);
    EXPECT_FALSE(svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key, "Width", "").isEmpty());
    for (const QString &c : std::as_const(copies))
        EXPECT_FALSE(QFileInfo::exists(c)) << c.toStdString();
    EXPECT_FALSE(QFileInfo::exists(locked + "/page.html.tmpfl"));
}

namespace {
// A tool window that keeps its placement as the program's windows do: with its size when the
// user can resize it, its position alone when not; it may refuse to close.
class ToolWindow : public QWidget
{
public:
    ToolWindow(const char *name, bool fixed) : m_fixed(fixed)
    {
        // The object name is also the name under which the placement is stored, so placement()
        // must be given the same text.
        setObjectName(name);
        // An accepted close deletes the window, and that is how the tests see through their
        // QPointer that it has gone.
        setAttribute(Qt::WA_DeleteOnClose);
        if (fixed)
            setFixedSize(300, 200);
        else
            resize(320, 240);
    }
    bool refuse = false;
    bool maximisedAtClose = false;
    void closeEvent(QCloseEvent *e) override
    {
        // Notes the state at the moment of the close request, so a window that refuses and lives
        // on can still tell whether it was maximised before it was asked.
        maximisedAtClose = isMaximized();
        // The placement is written before the decision to refuse, so a refused close stores it
        // too. The second argument says whether the size belongs to it.
        svc::clsREGISTRY->FormDimensionsSave(this, !m_fixed);
        if (refuse)
            e->ignore();
        else
            e->accept();
    }

private:
    bool m_fixed;
};

QString placement(const char *window, const char *value)
{
    return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + window + modTEXTLIB::strREGWINDOW,
                                        value, "<none>");
}
} // namespace

// A tool window the user can resize is maximised before it unloads at exit, so it keeps the
// size it had stored and opens maximised next time; a fixed-size one keeps its place.
TEST_F(MainWindowTest, ToolWindowsOpenAtExitAreMaximisedWhenTheyCanBeResized)
{
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + "frmTOOLSIZED" + modTEXTLIB::strREGWINDOW,
                                 "Width", "4800");
    // The windows are made with new and belong to no parent; closing them deletes them, and the
    // pointers turn null by themselves.
    QPointer<ToolWindow> sized = new ToolWindow("frmTOOLSIZED", false);
    QPointer<ToolWindow> fixed = new ToolWindow("frmTOOLFIXED", true);
    sized->show();
    fixed->show();
    fixed->move(40, 60);
    // The position is read back after the move instead of taking 40 for granted, since the window
    // system may place the window elsewhere. It is converted because the store keeps twips, not
    // pixels.
    const QString left = QString::number(platform::pixelsToTwips(fixed->x()));
    QPointer<mdiPRGMAIN> guard(main);
    EXPECT_TRUE(main->close());
    // Closing only posts the deletion of a window. No event loop runs at this point in the test,
    // so the posted deletions are delivered by hand before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sized.isNull());
    EXPECT_TRUE(fixed.isNull());
    // A window stored as maximised has the state "2", while the width stays at the 4800 stored
    // beforehand: the maximised size must not overwrite the size to return to.
    EXPECT_EQ(placement("frmTOOLSIZED", "Window State"), "2");
    EXPECT_EQ(placement("frmTOOLSIZED", "Width"), "4800");
    EXPECT_EQ(placement("frmTOOLFIXED", "Left"), left);
    EXPECT_EQ(placement("frmTOOLFIXED", "Window State"), "<none>");
}

// A window that will not close keeps the program, and the main window, running.
TEST_F(MainWindowTest, AToolWindowThatRefusesToCloseKeepsTheProgramRunning)
{
    QPointer<ToolWindow> stubborn = new ToolWindow("frmTOOLSTUBBORN", false);
    QPointer<ToolWindow> other = new ToolWindow("frmTOOLOTHER", false);
    stubborn->refuse = true;
    stubborn->show();
    other->show();
    QPointer<mdiPRGMAIN> guard(main);
    EXPECT_FALSE(main->close());
    QCoreApplication::processEvents();
    ASSERT_FALSE(guard.isNull());
    ASSERT_FALSE(stubborn.isNull());
    // Maximising comes before the request to close, so even the window that refuses has been
    // through it.
    EXPECT_TRUE(stubborn->maximisedAtClose);
    // This window ignores every close, so it never deletes itself. Left alive, it would stay open
    // into the tests that follow and keep refusing there.
    delete stubborn.data();
}

TEST_F(MainWindowTest, MenuPicturesFollowThePreference)
{
    struct Case {
        const char *value; // nullptr: absent
        bool pictures;
    };
    // A text that is not a number counts as asking for them.
    const Case cases[] = {{"1", true}, {"0", false}, {"", true}, {"2", false}};
    // "2" is a number other than 1 and gives no pictures, whereas the empty text is no number and
    // does.
    for (const Case &c : cases) {
        store("MDIFPRGMAIN", "ICONMENU", c.value);
        // The preference is read when the window is built, so each value needs a new start.
        SetUp();
        // Tests whether the property is there, not its number: a missing one would read as 0
        // through toInt(), and 0 is a permitted index.
        EXPECT_EQ(main->Item("mnuFILENEW")->property("PictureIndex").isValid(), c.pictures) << c.value;
        if (c.pictures) {
            EXPECT_EQ(main->Item("mnuFILENEW")->property("PictureIndex").toInt(), 3);
            // Items that share a picture key must get the same index, in different menus as well
            // as side by side.
            EXPECT_EQ(main->Item("mnuINSERTOBJECTSFORMPOST")->property("PictureIndex"),
                      main->Item("mnuINSERTOBJECTSFORMGET")->property("PictureIndex"));
            EXPECT_EQ(main->Item("mnuTOOLSMYPROFILE")->property("PictureIndex"),
                      main->Item("mnuINSERTPROFILESUB")->property("PictureIndex"));
            EXPECT_FALSE(main->Item("mnuFILEEXIT")->property("PictureIndex").isValid());
        }
    }
    store("MDIFPRGMAIN", "ICONMENU", "0");
}

TEST_F(MainWindowTest, IconTableNamesOnlyKnownPicturesAndItems)
{
    // Both counts are exact, so whoever adds a picture or an item to the table has to raise them
    // here. There are more rows than keys because several items may use one picture.
    EXPECT_EQ(MenuTable::IconKeys().size(), 100u);
    EXPECT_EQ(MenuTable::IconRows().size(), 102u);
    for (const MenuTable::IconRow &r : MenuTable::IconRows()) {
        // A key that is not in the list would give a negative index, so this catches a misspelt
        // key, and the next line a misspelt item name.
        EXPECT_GE(MenuTable::IconIndex(r.key), 0) << r.key;
        EXPECT_NE(main->Item(r.name), nullptr) << r.name;
    }
}

namespace {

// A picture that draws something at menu size.
bool drawsAtMenuSize(const QIcon &icon)
{
    // The pixmap may come back in another size than the one asked for, which is why the loops
    // below run to the image's own width and height.
    const QImage image = icon.pixmap(QSize(16, 16)).toImage();
    if (image.isNull())
        return false;
    // One pixel that is not fully transparent is enough. An icon can be non-null and still draw
    // nothing, which a test with isNull() alone would miss.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

TEST_F(MainWindowTest, EveryPictureKeyAndEveryItemOfTheIconTableShowsAPicture)
{
    // First the pictures alone, straight from the icon theme, so a missing picture is told apart
    // from an item that was given the wrong one further down.
    for (const char *key : MenuTable::IconKeys())
        EXPECT_TRUE(drawsAtMenuSize(KeyedToolBar::ThemeIcon(MenuTable::ThemeIconName(key)))) << key;
    store("MDIFPRGMAIN", "ICONMENU", "1");
    SetUp();
    for (const MenuTable::IconRow &r : MenuTable::IconRows()) {
        QAction *item = main->Item(r.name);
        ASSERT_NE(item, nullptr) << r.name;
        EXPECT_EQ(item->property("PictureIndex").toInt(), MenuTable::IconIndex(r.key)) << r.name;
        EXPECT_TRUE(drawsAtMenuSize(item->icon())) << r.name << " " << r.key;
    }
    // The same picture on the toolbar as in the menu.
    EXPECT_EQ(main->tlbSTANDARD->Button("SHOWBORDERS")->icon().pixmap(16).toImage(),
              main->Item("mnuTABLEVIEWBORDERS")->icon().pixmap(16).toImage());
    store("MDIFPRGMAIN", "ICONMENU", "0");
}

TEST_F(MainWindowTest, ImportTextFileAsksForTheFileCentredOnTheScreen)
{
    // With the window over the middle of the screen, a dialog centred on the window would also be
    // centred on the screen, and the check below could not tell the two apart.
    MoveAwayFromTheScreensCentre();
    bool fileDialog = false, centred = false;
    {
        // The answerer has to exist before the import starts, because that call does not return
        // until its dialog is closed. The reject() at the end of this function closes it.
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[&](QWidget *w) {
            fileDialog = qobject_cast<QFileDialog *>(w) != nullptr;
            centred = CentredOnItsScreen(w);
            qobject_cast<QDialog *>(w)->reject();
        }});
        main->IMPORTTEXTFILE();
        EXPECT_EQ(answer.answered(), 1);
    }
    EXPECT_TRUE(fileDialog);
    EXPECT_TRUE(centred) << "the dialog opens centred on the screen, not over the window";
    EXPECT_FALSE(ModDLGHOOK::HookInstalled()) << "the watch ends with the dialog";
    EXPECT_EQ(main->ActiveForm(), nullptr) << "a cancel imports nothing";
}

TEST_F(MainWindowTest, PrintPreviewAndPageSetupPauseWhereTheirViewsNeedIt)
{
    struct Case {
        const char *tag;
        const char *view; // the checked View item, "" none
        const char *item;
        bool pause;
    };
    // The two commands are opposites for a page: with the Page Editor checked, the preview does
    // not pause and the page setup does; with the Source Editor checked it is the other way round.
    // A text document pauses for the preview only.
    const Case cases[] = {
        {"TXT", "", "mnuFILEPRINTPREVIEW", true},
        {"HTML", "mnuVIEWSOURCEEDITOR", "mnuFILEPRINTPREVIEW", true},
        {"HTML", "mnuVIEWPAGEPREVIEW", "mnuFILEPRINTPREVIEW", true},
        {"HTML", "mnuVIEWPAGEEDITOR", "mnuFILEPRINTPREVIEW", false},
        {"HTML", "", "mnuFILEPRINTPREVIEW", false},
        {"HTML", "mnuVIEWPAGEEDITOR", "mnuFILEPAGESETUP", true},
        {"HTML", "mnuVIEWSOURCEEDITOR", "mnuFILEPAGESETUP", false},
        {"TXT", "", "mnuFILEPAGESETUP", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.tag + " " + c.view);
        FakeDocument *doc = open(c.tag, c.tag == QString("HTML") ? "HTML Document 1" : "Text Document 1");
        // Sets the checks by hand, which does not run the items' handlers. qstrcmp() gives 0 for
        // equal names, so an empty view leaves all three unchecked.
        for (const char *n : {"mnuVIEWPAGEEDITOR", "mnuVIEWSOURCEEDITOR", "mnuVIEWPAGEPREVIEW"})
            main->Item(n)->setChecked(qstrcmp(n, c.view) == 0);
        // The pause closes by itself; whatever the printing service shows next is closed.
        const auto close = [&](QWidget *w) {
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        };
        QStringList shown;
        {
            // Two answers are prepared: one for the pause and one for a window that may follow it.
            ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{close, close});
            QMetaObject::invokeMethod(main, (QByteArray(c.item) + "_Click").constData());
            // Gives a window that comes up only after the handler has returned time to appear
            // while the answerer is still there to close it.
            QTest::qWait(50);
            shown = answer.shownClasses();
        }
        // value(0) is empty when nothing was shown, so a case without a pause passes both when
        // another window came first and when none came.
        EXPECT_EQ(shown.value(0) == "frmPLSEWAIT", c.pause) << shown.join(", ").toStdString();
        EXPECT_LE(shown.count("frmPLSEWAIT"), 1);
        delete doc;
    }
}

TEST_F(MainWindowTest, TheWindowsControlsTakeTheProgramsFontAndTheTabsTheirOwn)
{
    // The font settings are globals that every later window would take over, so both are kept here
    // and put back at the end.
    const QString face = strUIFONTNAME;
    const long size = lngUIFONTSIZE;
    strUIFONTNAME = "Courier New";
    lngUIFONTSIZE = 11;
    // The controls take their fonts when the window is built, so the new settings need a new
    // start.
    SetUp();
    for (const char *name : {"stbSTATUSMDI", "cboFONTNAME", "cboFONTSIZE", "txtFIND"}) {
        auto *w = main->findChild<QWidget *>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->font().family(), "Courier New") << name;
        EXPECT_EQ(w->font().pointSize(), 11) << name;
    }
    // The document tabs and the close button keep their own fonts whatever the program's font is.
    EXPECT_EQ(main->tabDOCUMENTS->font().family(), "Tahoma");
    EXPECT_EQ(main->tabDOCUMENTS->font().pointSize(), 8);
    EXPECT_EQ(main->btnCLOSE->font().pointSize(), 10);
    strUIFONTNAME = face;
    lngUIFONTSIZE = size;
}

TEST_F(MainWindowTest, ViewItemsActivateTheViewTabs)
{
    FakeDocument *doc = open("HTML", "HTML Document 1");
    // The views are numbered as tabs: Page Editor 1, Source Editor 2, Page Preview 3. Ending with
    // the first shows that the items also lead back.
    main->Item("mnuVIEWSOURCEEDITOR")->trigger();
    EXPECT_EQ(doc->tabs->activated, 2);
    main->Item("mnuVIEWPAGEPREVIEW")->trigger();
    EXPECT_EQ(doc->tabs->activated, 3);
    main->Item("mnuVIEWPAGEEDITOR")->trigger();
    EXPECT_EQ(doc->tabs->activated, 1);
    // The document window, not the menu, sets the view checks.
    EXPECT_TRUE(main->Item("mnuVIEWPAGEEDITOR")->isChecked());
    EXPECT_FALSE(main->Item("mnuVIEWSOURCEEDITOR")->isChecked());
}

TEST_F(MainWindowTest, ShowPageDetailsTwiceReturnsEverything)
{
    FakeDocument *doc = open("HTML", "HTML Document 1");
    // Four things have to agree after each trigger: the editor's own flag, the menu check, the
    // toolbar button and the stored text. The starting value is read, so the test holds whichever
    // way the setting stood.
    const bool editor = doc->editor->ShowDetails;
    main->Item("mnuVIEWPAGEDETAILS")->trigger();
    EXPECT_EQ(doc->editor->ShowDetails, !editor);
    EXPECT_EQ(main->Item("mnuVIEWPAGEDETAILS")->isChecked(), !editor);
    EXPECT_EQ(KeyedToolBar::Value(main->tlbSTANDARD->Button("SHOWPAGEDETAILS")), !editor ? 1 : 0);
    EXPECT_EQ(stored("PAGEDETAILS"), !editor ? "True" : "False");
    main->Item("mnuVIEWPAGEDETAILS")->trigger();
    EXPECT_EQ(doc->editor->ShowDetails, editor);
    EXPECT_EQ(main->Item("mnuVIEWPAGEDETAILS")->isChecked(), editor);
    EXPECT_EQ(stored("PAGEDETAILS"), editor ? "True" : "False");
}

TEST_F(MainWindowTest, RefreshReachesTheViewShown)
{
    FakeDocument *doc = open("HTML", "HTML Document 1");
    main->Item("mnuVIEWREFRESH")->trigger();
    EXPECT_EQ(doc->editor->refreshed, 1);
}

TEST_F(MainWindowTest, RightClickOnStatusBarPopsUpTheToolbarsMenu)
{
    main->Item("mnuVIEWSTATUSBAR")->setChecked(true);
    // setChecked() changes the check alone and runs no handler, so this call brings the bar in
    // line with it. The click needs a bar that is shown.
    main->ViewStatusBar();
    QTest::mouseClick(main->stbSTATUSMDI, Qt::RightButton, {}, QPoint(10, 5));
    QMenu *m = main->SubMenu("mnuVIEWTOOLBARSTOP");
    // The menu may open only once events are processed, so its appearance is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(m->isVisible(), 5000);
    QStringList texts;
    for (QAction *a : m->actions())
        if (!a->isSeparator())
            texts << a->text();
    EXPECT_EQ(texts, QStringList({"&Standard", "&Format", "&Tabs", "Stat&us Bar"}));
    // An open popup would take the mouse and keys of whatever test comes next.
    m->hide();
}

TEST_F(MainWindowTest, HoveringAMenuItemShowsItsHelpLine)
{
    QMenu *edit = main->SubMenu("mnuEDITTOP");
    // The signals are emitted directly, so the test depends neither on the mouse nor on the menu
    // being open.
    emit edit->hovered(main->Item("mnuEDITCOPY"));
    EXPECT_EQ(main->StatusPanel(1)->text(), "Copy the selection to the clipboard.");
    emit edit->aboutToHide();
    EXPECT_EQ(main->StatusPanel(1)->text(), "");
}

TEST_F(MainWindowTest, OneSecondTickAsksTheActiveDocumentToCheckItsFile)
{
    FakeDocument *first = open("HTML", "/tmp/one.html");
    FakeDocument *second = open("TXT", "/tmp/two.txt");
    EXPECT_EQ(main->tmrNEWDOCCHK->interval(), 1000);
    EXPECT_EQ(main->tmrTABS->interval(), 200);
    // The window's real timer drives this, at one tick a second; the limit of ten seconds leaves
    // room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(second->fileChecks >= 1, 10000);
    // The first document lost its place as the active one when the second was opened, and a tick
    // asks the active one alone.
    EXPECT_EQ(first->fileChecks, 0);
}

TEST_F(MainWindowTest, Screenshot)
{
    main->Item("mnuVIEWTBARFORMAT")->setChecked(true);
    main->ViewToolbarFormat();
    main->Item("mnuVIEWSTATUSBAR")->setChecked(true);
    main->ViewStatusBar();
    FakeDocument *doc = open("HTML", "HTML Document 1");
    doc->page->setHtml("<h1>Welcome</h1><p>A page open in <b>Pelorin HTML</b>.</p>"
                       "<table border=1><tr><td>One</td><td>Two</td></tr></table>");
    main->resize(1000, 640);
    svc::clsSTATUS->ItemStatusEnabled("HTML");
    // Lets layout and painting catch up with the new size and content before the picture is taken.
    QTest::qWait(50);
    const QString dir = QDir::currentPath() + "/test-output";
    QDir().mkpath(dir);
    const QString path = dir + "/mainwindow.png";
    ASSERT_TRUE(main->grab().save(path));
    std::cout << "screenshot: " << path.toStdString() << std::endl;
    // Put the bars back as a first start has them.
    main->Item("mnuVIEWTBARFORMAT")->trigger();
    // trigger() flips the check and runs the handler, so unlike setChecked() above it also stores
    // the new state.
    main->Item("mnuVIEWSTATUSBAR")->trigger();
}

// The file check's question is a modal window: no tick asks it inside a wait for a page
// component or above another modal window, where it would run inside that one's loop.
TEST_F(MainWindowTest, TheFileCheckSkipsItsTickDuringAPageCallOrADialog)
{
    FakeDocument *doc = open("TXT", "/tmp/four.txt");
    // The real timer is stopped so that only the ticks made by hand are counted.
    main->tmrNEWDOCCHK->stop();
    auto tick = [&] { QMetaObject::invokeMethod(main, "tmrNEWDOCCHK_Timer"); };
    const int before = doc->fileChecks;
    bool ticked = false;
    // Stays at -1, which no count can equal, until the tick inside the wait has run.
    int during = -1;
    // Fires only once waitUntil() runs its loop, which puts the tick inside a wait.
    QTimer::singleShot(0, main, [&] {
        tick();
        during = doc->fileChecks;
        ticked = true;
    });
    ASSERT_TRUE(platform::waitUntil([&] { return ticked; }, 10000));
    EXPECT_EQ(during, before) << "inside a wait";
    {
        QDialog dialog(main);
        dialog.setModal(true);
        // show() makes the dialog modal without a loop of its own, so the tick can follow
        // directly. The dialog is destroyed at the end of the block and the way is free again.
        dialog.show();
        tick();
        EXPECT_EQ(doc->fileChecks, before) << "above a modal window";
    }
    tick();
    // The counterpart to the two skipped ticks: with no wait and no dialog, the same call does
    // reach the document, exactly once.
    EXPECT_EQ(doc->fileChecks, before + 1);
    main->tmrNEWDOCCHK->start();
}

// Every toolbar button shows a picture, never its caption text, and each drop arrow's tool
// tip names what it drops down.
TEST_F(MainWindowTest, ToolbarButtonsShowPicturesAndTheDropArrowsTheirOwnTips)
{
    for (KeyedToolBar *bar : {main->tlbSTANDARD, main->tlbFORMAT})
        for (QAction *a : bar->actions()) {
            // Left out are separators, embedded controls such as the font boxes, and actions for
            // which the bar has made no widget.
            if (a->isSeparator() || qobject_cast<QWidgetAction *>(a) || bar->widgetForAction(a) == nullptr)
                continue;
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(a));
            if (!button)
                continue;
            EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString() << " " << a->toolTip().toStdString();
        }
    const std::pair<KeyedToolBar *, const char *> arrows[] = {{main->Toolbar1, "Open"},
                                                              {main->Toolbar2, "Table"},
                                                              {main->tlbDDNTEXTCOLOR, "Text Color"},
                                                              {main->tlbDDNTEXTBACKCOLOR, "Text Back Color"}};
    for (const auto &[bar, tip] : arrows) {
        // Each drop arrow is a bar of its own with a single action, and first() on an empty list
        // would not be allowed.
        ASSERT_EQ(bar->actions().size(), 1) << tip;
        EXPECT_EQ(bar->actions().first()->toolTip(), QString(tip));
    }
}

// A format button's menu runs its own loop; the window it was opened for may close meanwhile,
// and the button then touches it no more.
TEST_F(MainWindowTest, AWindowClosedWhileAFormatMenuIsOpenIsLeftAlone)
{
    QPointer<FakeDocument> doc = open("TXT", "notes.txt");
    ASSERT_EQ(main->ActiveForm(), doc.data());
    bool closedDuringMenu = false;
    // The menu's loop blocks the test, so the closing has to come from within that loop: this
    // timer looks every 10 milliseconds whether a popup is open.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget *menu = QApplication::activePopupWidget();
        if (!menu)
            return;
        // Stopped before anything is deleted, so the function does not run a second time on a
        // document that is gone.
        closer.stop();
        delete doc->parentWidget(); // the window and its frame
        closedDuringMenu = doc.isNull();
        // Closing the menu ends its loop, which lets the button's handler go on with its window
        // already deleted.
        menu->close();
    });
    closer.start();
    // Returns only after the timer above has closed the menu.
    QMetaObject::invokeMethod(main, "tlbFORMAT_ButtonClick", Q_ARG(QString, "TEXTCASE"));
    closer.stop();
    EXPECT_TRUE(closedDuringMenu);
    EXPECT_EQ(main->ActiveForm(), nullptr);
    EXPECT_EQ(services->profile.formatChecks, 0) << "no refresh for a window that is gone";
}

namespace {
// Counts the key presses a widget receives.
class KeyPressCounter : public QObject
{
public:
    explicit KeyPressCounter(QWidget *w) { w->installEventFilter(this); }
    int presses = 0;
    // Returning false passes each event on, so the widget still gets the keys that are counted.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++presses;
        return false;
    }
};
} // namespace

// Keys through the menu bar as the user types them: a menu opened by its key, closed with
// Escape (the bar keeps the keys then) and opened again by its key, then a command chosen by
// its letter or by Return. The keys typed after the command are the document's again.
TEST_F(MainWindowTest, KeysTypedAfterAMenuCommandGoToTheDocumentAgain)
{
    struct Case {
        const char *name;
        Qt::Key menu;
        std::vector<Qt::Key> keys; // in the menu opened again
        const char *item;
    };
    const std::vector<Case> cases = {
        {"Format, Numbering by its letter", Qt::Key_O, {Qt::Key_U}, "mnuFORMATLISTSNUMBERING"},
        {"Edit, Select All by its letter", Qt::Key_E, {Qt::Key_A}, "mnuEDITSELECTALL"},
        {"Insert, a line from a submenu by Return", Qt::Key_I, {Qt::Key_Z, Qt::Key_Return}, "mnuINSERTHLINE1PX"},
    };
    for (const Case &c : cases) {
        for (const char *tag : {"HTML", "TXT"}) {
            SCOPED_TRACE(std::string(c.name) + " in " + tag);
            auto *doc = open(tag, QString("doc.") + tag);
            main->activateWindow();
            // Focus and menu keys work only in the active window, and a desktop may take its time
            // to activate it.
            ASSERT_TRUE(QTest::qWaitForWindowActive(main, 30000));
            doc->page->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), doc->page);
            // The keys go to the window, not to a widget, so Qt itself decides whether the open
            // popup, the menu bar or the page receives them. That routing is what the test is
            // about.
            QWindow *window = main->windowHandle();
            int runs = 0;
            const QMetaObject::Connection counted =
                QObject::connect(main->Item(c.item), &QAction::triggered, [&runs] { ++runs; });
            QTest::keyClick(window, c.menu, Qt::AltModifier);
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            QTest::keyClick(window, Qt::Key_Escape);
            ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
            QTest::keyClick(window, c.menu, Qt::AltModifier);
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            for (Qt::Key k : c.keys)
                QTest::keyClick(window, k);
            // The menu item outlives this round but the counter does not; a connection left in
            // place would later write to a variable that no longer exists.
            QObject::disconnect(counted);
            EXPECT_EQ(runs, 1);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), doc->page);
            // Counting starts only now, so the keys typed for the menu are not included and
            // exactly one press is expected.
            KeyPressCounter pageKeys(doc->page);
            QTest::keyClick(window, Qt::Key_X);
            EXPECT_EQ(pageKeys.presses, 1) << "the letter typed after the command reaches the document";
            // Removes the document with its frame, so the next round starts without it.
            delete doc->parentWidget();
        }
    }
}
