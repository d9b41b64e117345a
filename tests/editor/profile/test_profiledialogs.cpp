// The My Profile window, the Select Folder dialog and the New Folder dialog, as a user meets
// them: pages and keys, the country lists, the web prefix, OK that writes or says why it did not,
// Browse, and the folder pickers' answers.
#include "ProfileFixture.h"

#include "common/ModalAnswerer.h"
#include "pageedit/clsPAGEEDIT.h"
#include "profile/FolderTreeview.h"
#include "profile/frmFLDRCNEW.h"
#include "profile/frmMYPROFDLG.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

namespace {
// Returns the path of a desktop folder under the test home, making it first if needed. mkpath also
// succeeds when the folder is already there, so tests may call this as often as they like and use
// the result as an existing folder.
QString desktop()
{
    const QString d = testenv::home() + "/Desktop";
    QDir().mkpath(d);
    return d;
}
// Delivers a FocusOut event straight to the widget, so its handler has run by the time this
// returns and the real keyboard focus has not moved. sendEvent does not take ownership, which is
// why the event may live on the stack.
void focusOut(QWidget *w)
{
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(w, &out);
}
// The assertion needs a function returning void. A failure leaves this helper only: the test is
// marked failed but its next lines still run.
void chmodTo(const QString &path, mode_t mode) { ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0); }
} // namespace

// Loads the window over a prepared file, then follows the two country boxes from load to edit to
// keyboard order. Detail 9 belongs to the home list and detail 17 to the work list.
TEST_F(ProfileTest, TheWindowShowsTheProfileAndItsCountryListsEvenWhenLoadedQuietly)
{
    // The file has to be there before the form is loaded. Canada is an entry of the list and
    // Atlantis is not, so one load covers both kinds of text.
    writeProfile(defaultFile(), {{0, "Lovelace"}, {9, "Canada"}, {17, "Atlantis"}});
    // The flag is up only while the form loads and comes down before the edits further on.
    blnPRGBUSY = true;
    frmMYPROFSET *w = Form<frmMYPROFSET>();
    blnPRGBUSY = false;
    EXPECT_EQ(w->DetailText(0), "Lovelace");
    EXPECT_EQ(w->txtPROFILELOCN->text(), defaultFolder());
    EXPECT_FALSE(w->btnOKfrmPRFEDT->isEnabled());

    // Loaded under the quiet flag (as the command line does), the lists are there all the same.
    for (QComboBox *c : {w->cboHOMECOUNTRY, w->cboWORKCOUNTRY}) {
        // Fatal, because the last entry is read by its fixed index: 275 entries run from 0 to 274.
        ASSERT_EQ(c->count(), 275);
        EXPECT_EQ(c->itemText(0), "Afghanistan");
        EXPECT_EQ(c->itemText(274), "Zimbabwe");
        int congo = 0;
        // Starts at 1 because each entry is compared with the one before it. Entry 0 is already
        // known to be Afghanistan, so the count of Congo misses nothing.
        for (int i = 1; i < c->count(); ++i) {
            EXPECT_LE(c->itemText(i - 1).compare(c->itemText(i), Qt::CaseInsensitive), 0) << i;
            congo += c->itemText(i) == "Congo";
        }
        // Two entries bear this same name, so dropping duplicates from the list would break the
        // test. The order check lets them stand side by side, since comparing equal texts gives 0.
        EXPECT_EQ(congo, 2);
    }
    w->ShowOwned();
    EXPECT_EQ(w->parentWidget(), main);
    EXPECT_EQ(w->cboHOMECOUNTRY->currentText(), "Canada");
    EXPECT_EQ(w->cboWORKCOUNTRY->currentText(), "Atlantis") << "a name outside the list stays in its box";
    EXPECT_FALSE(w->btnOKfrmPRFEDT->isEnabled());

    // A name typed into a list's box counts once the box is left; choosing an entry at once.
    w->cboWORKCOUNTRY->lineEdit()->selectAll();
    // The old name was selected first, so the typing replaces Atlantis instead of adding to it.
    // Until the box is left, detail 17 keeps the old text and OK stays off.
    QTest::keyClicks(w->cboWORKCOUNTRY->lineEdit(), "Kosovo");
    EXPECT_EQ(w->DetailText(17), "Atlantis");
    EXPECT_FALSE(w->btnOKfrmPRFEDT->isEnabled());
    focusOut(w->cboWORKCOUNTRY->lineEdit());
    EXPECT_EQ(w->DetailText(17), "Kosovo");
    EXPECT_TRUE(w->btnOKfrmPRFEDT->isEnabled());
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user. The signal is therefore emitted by hand on the next line.
    w->cboHOMECOUNTRY->setCurrentIndex(w->cboHOMECOUNTRY->findText("Wales"));
    emit w->cboHOMECOUNTRY->activated(w->cboHOMECOUNTRY->currentIndex());
    EXPECT_EQ(w->DetailText(9), "Wales");
    EXPECT_EQ(ProfileStore::Shared().Detail(9), "Wales");

    // Tab follows each page's rows, the country list in its place.
    w->activateWindow();
    // Focus can only be followed in an active window, so the Tab checks below would mean nothing
    // if activation failed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    struct Step { int page; QWidget *from, *to; };
    // Each step holds a page, the box Tab starts from and the box it must reach. On page 0 detail
    // 1 comes before detail 0. The home list stands between details 8 and 10, and the work list
    // between 16 and 18.
    for (const Step &t : {Step{0, w->txtDETAILS[1], w->txtDETAILS[0]}, Step{1, w->txtDETAILS[8], w->cboHOMECOUNTRY},
                          Step{1, w->cboHOMECOUNTRY, w->txtDETAILS[10]}, Step{2, w->txtDETAILS[16], w->cboWORKCOUNTRY},
                          Step{2, w->cboWORKCOUNTRY, w->txtDETAILS[18]}}) {
        // The page must be in front before setFocus, because a widget on a hidden page cannot take
        // the keyboard focus.
        w->lstOPTIONS->setCurrentRow(t.page);
        t.from->setFocus();
        // The key goes to whichever widget holds the focus after setFocus, so the step still works
        // if a box passes its focus to an inner editor.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), t.to) << t.page;
    }
}

// Keeps one window open from the page keys through the notes to the web boxes, then saves by
// Enter. The notes typed midway are what the file checks at the end look for, so the order of the
// blocks matters.
TEST_F(ProfileTest, PagesKeysNotesAndWebAddresses)
{
    frmMYPROFSET *w = Form<frmMYPROFSET>();
    w->ShowOwned();
    ASSERT_EQ(w->lstOPTIONS->count(), 5);
    EXPECT_TRUE(w->picframGENERAL->isVisible());
    EXPECT_EQ(w->lblTITLE->text(), "General");
    w->lstOPTIONS->setCurrentRow(4);
    EXPECT_TRUE(w->picframSETTINGS->isVisible());
    EXPECT_FALSE(w->picframGENERAL->isVisible());
    // With five pages the rows run from 0 to 4, so one step forward from row 4 has to wrap to 0.
    QTest::keyClick(w->txtPROFILELOCN, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w->lstOPTIONS->currentRow(), 0) << "Ctrl+Tab on the last page goes to the first";
    EXPECT_EQ(w->lblTITLE->text(), "General");
    // Qt reports Shift+Tab as Key_Backtab, so the backward step is sent as that key with both
    // modifiers held.
    QTest::keyClick(w->txtDETAILS[1], Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->lstOPTIONS->currentRow(), 4) << "Ctrl+Shift+Tab on the first page goes to the last";
    // With Alt held as well, the combination is not a page key and the row stays at 4.
    QTest::keyClick(w->lstOPTIONS, Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(w->lstOPTIONS->currentRow(), 4);

    // Ctrl+Enter starts a new line of notes; Enter is the dialog's, as in every other box.
    w->lstOPTIONS->setCurrentRow(0);
    // The cast relies on detail 5 being the multi-line box. The pointer belongs to the window and
    // must not be used once OK has closed it.
    auto *notes = static_cast<QPlainTextEdit *>(w->txtDETAILS[5]);
    QTest::keyClick(notes, Qt::Key_Return);
    EXPECT_EQ(notes->toPlainText(), "");
    EXPECT_TRUE(FormLoaded<frmMYPROFSET>()) << "Enter with nothing to save does nothing";
    QTest::keyClicks(notes, "one");
    QTest::keyClick(notes, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(notes, "two");
    EXPECT_EQ(w->DetailText(5), "one\ntwo");
    // The shared store has the text while the window is still open, before OK writes anything to
    // disk.
    EXPECT_EQ(ProfileStore::Shared().Detail(5), "one\ntwo");

    struct Web { QString typed, left; };
    const Web webs[] = {
        {"ada.example", "http://ada.example"}, {"HTTP://ada.example", "HTTP://ada.example"},
        {"Ftp://files.example", "Ftp://files.example"}, {"https://secure.example", "https://secure.example"},
        {"", ""}, {"www.example.org/a b", "http://www.example.org/a b"},
    };
    // Every address goes through the check itself and then through both web boxes, 23 and 24. In
    // the boxes the correction comes on leaving them, hence the focus event after the text is set.
    for (const Web &c : webs) {
        EXPECT_EQ(clsPAGEEDIT::HTMLAddressUpdateCheck(c.typed), c.left) << c.typed.toStdString();
        for (int d : {23, 24}) {
            w->SetDetailText(d, c.typed);
            focusOut(w->txtDETAILS[d]);
            EXPECT_EQ(w->DetailText(d), c.left) << d;
        }
    }
    w->SetDetailText(21, "ada.example");
    focusOut(w->txtDETAILS[21]);
    EXPECT_EQ(w->DetailText(21), "ada.example") << "an e-mail address is left as typed";

    // Enter in the notes presses OK, which writes the notes with their line break.
    QTest::keyClick(notes, Qt::Key_Return);
    EXPECT_FALSE(FormLoaded<frmMYPROFSET>());
    EXPECT_EQ(ProfileFile::Read(testenv::readFile(defaultFile()))[5].value_or(""), "one\ntwo");
    // Read gives back a plain "\n", so it cannot show how the break is stored. The raw bytes do:
    // the break inside the quoted record is CR LF, like the one that ends the record.
    EXPECT_TRUE(testenv::readFile(defaultFile()).contains("\"one\r\ntwo\"\r\n"));
}

// Tries three folders that must be turned down and then one that works, all in the same window.
// Each refusal has to leave the edit, the stored folder and the enabled OK button as they were, or
// the next attempt would start from a different state.
TEST_F(ProfileTest, OKWritesTheProfileOrSaysWhyAndKeepsTheWindow)
{
    writeProfile(defaultFile(), {{0, "Lovelace"}});
    frmMYPROFSET *w = Form<frmMYPROFSET>();
    w->ShowOwned();
    // Taken before the first attempt, so that each refusal can be compared with it.
    const QString before = storedFolder();
    w->SetDetailText(1, "Ada");

    const QString missing = testenv::home() + "/work/no such folder";
    const QString shared = testenv::freshDir("shared profile");
    // Unlike the mode given when a folder is made, the mode given to chmod is not cut down by the
    // umask, so the folder really is writable for everyone.
    chmodTo(shared, 0777);
    struct Bad { QString folder; const char *message; };
    for (const Bad &b : {Bad{missing, "Your profile could not be saved."}, Bad{"relative/folder", "Your profile could not be saved."},
                         Bad{shared, "That folder is shared with other users."}}) {
        w->txtPROFILELOCN->setText(b.folder);
        // The answerer must exist before the click: the message is modal, and click() does not
        // return until it has been closed.
        ModalAnswerer answer(QStringList{"Close"});
        w->btnOKfrmPRFEDT->click();
        EXPECT_EQ(answer.answered(), 1) << b.folder.toStdString();
        EXPECT_TRUE(answer.seenTexts().value(0).contains(b.message)) << answer.seenTexts().value(0).toStdString();
        // Fatal, because the checks below go through w, which would point at a destroyed window
        // had OK closed it.
        ASSERT_TRUE(FormLoaded<frmMYPROFSET>()) << b.folder.toStdString();
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->btnOKfrmPRFEDT->isEnabled());
        EXPECT_EQ(w->DetailText(1), "Ada");
        EXPECT_EQ(storedFolder(), before) << "nothing stored for a profile that was not written";
        EXPECT_NE(main->cdlDIALOG.FileName, b.folder + "/My Profile.prb");
    }
    EXPECT_FALSE(QFileInfo::exists(shared + "/My Profile.prb"));

    // A folder of the user's own, typed without a trailing slash.
    const QString mine = testenv::freshDir("my profile");
    // The folder is stored as typed, while ProfileLocation gives it back with a slash added:
    // ".../my profile" is stored and ".../my profile/" is returned.
    w->txtPROFILELOCN->setText(mine);
    w->btnOKfrmPRFEDT->click();
    EXPECT_FALSE(FormLoaded<frmMYPROFSET>());
    const QString written = mine + "/My Profile.prb";
    const ProfileFile::Details back = ProfileFile::Read(testenv::readFile(written));
    EXPECT_EQ(back[0].value_or(""), "Lovelace");
    EXPECT_EQ(back[1].value_or(""), "Ada");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(written).constData(), &st), 0);
    // The mask drops the file-type bits of st_mode. What is left, 0600, lets the owner read and
    // write and gives nobody else access.
    EXPECT_EQ(st.st_mode & 0777, mode_t(0600));
    EXPECT_EQ(storedFolder(), mine);
    EXPECT_EQ(svc::clsPAGEEDIT->ProfileLocation(), mine + "/");
    EXPECT_EQ(main->cdlDIALOG.FileName, written);
    EXPECT_TRUE(main->Item("mnuFILERECENT", 0)->text().contains(written)) << main->Item("mnuFILERECENT", 0)->text().toStdString();
    EXPECT_TRUE(main->Item("mnuINSERTPROFILEFULLNAME")->isEnabled());
}

// Opens the folder picker three times from one window: cancelled, refused, then accepted. The
// first two must leave the location at the default folder, which is what makes the change after
// the third meaningful.
TEST_F(ProfileTest, BrowseTakesAnotherFolderWithoutMakingAFileThere)
{
    writeProfile(defaultFile(), {{0, "Lovelace"}});
    frmMYPROFSET *w = Form<frmMYPROFSET>();
    w->ShowOwned();
    const QString other = testenv::freshDir("browse target");
    const QString shared = testenv::freshDir("browse shared");
    chmodTo(shared, 0777);

    {   // Cancel changes nothing.
        ModalAnswerer answer(QStringList{"Cancel"});
        w->btnBROWSE->click();
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_EQ(w->txtPROFILELOCN->text(), defaultFolder());
        EXPECT_FALSE(w->btnOKfrmPRFEDT->isEnabled());
    }
    {   // A folder others may write to is refused.
        // The handlers are used in the order the dialogs appear: the first picks the folder, the
        // second closes the message that follows. This is why two answers are expected and the
        // message is text 1, not 0.
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{
            [&](QWidget *dlg) {
                static_cast<frmMYPROFDLG *>(dlg)->ftvFOLDERS->SetSelectedFolder(shared);
                ModalAnswerer::pressButton(dlg, "Select");
            },
            [](QWidget *msg) { ModalAnswerer::pressButton(msg, "Close"); }});
        w->btnBROWSE->click();
        EXPECT_EQ(answer.answered(), 2);
        EXPECT_TRUE(answer.seenTexts().value(1).contains("shared with other users"));
        EXPECT_EQ(w->txtPROFILELOCN->text(), defaultFolder());
    }
    {   // Another folder of the user's: the details stay, for OK to write them there.
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[&](QWidget *dlg) {
            auto *d = static_cast<frmMYPROFDLG *>(dlg);
            EXPECT_EQ(d->windowTitle(), "Select Folder");
            EXPECT_FALSE(d->btnOK->isEnabled()) << "Select starts off";
            d->ftvFOLDERS->SetSelectedFolder(other);
            ModalAnswerer::pressButton(dlg, "Select");
        }});
        w->btnBROWSE->click();
        EXPECT_EQ(answer.answered(), 1);
    }
    EXPECT_EQ(w->txtPROFILELOCN->text(), other + "/");
    EXPECT_EQ(testenv::readFile(other + "/My Profile.prb"), QByteArray()) << "the chosen folder's profile is begun empty";
    EXPECT_EQ(w->DetailText(0), "Lovelace");
    // Nothing was typed, yet OK is on: the change of folder alone counts as something to save.
    EXPECT_TRUE(w->btnOKfrmPRFEDT->isEnabled());
    w->btnOKfrmPRFEDT->click();
    EXPECT_EQ(ProfileFile::Read(testenv::readFile(other + "/My Profile.prb"))[0].value_or(""), "Lovelace");
}

// Opens three paths in turn: one that cannot be made, one that can, and one with a record in it.
// The last is then edited and saved, to show that OK writes to the profile folder and not to the
// file that was opened.
TEST_F(ProfileTest, OpeningAProfileFileReadsItOverTheProfileAndOKWritesToTheProfileFolder)
{
    writeProfile(defaultFile(), {{0, "Lovelace"}, {3, "Analyst"}});
    const QString dir = testenv::freshDir("opened");
    ASSERT_TRUE(testenv::writeFile(dir + "/Other.prb", "\"Byron\"\r\n"));

    // Emptied first, so that a name found there after the failed open could only have come from
    // that open.
    main->cdlDIALOG.FileName.clear();
    {   // A profile file that can be neither read nor begun is reported.
        ModalAnswerer answer(QStringList{"Close"});
        // The parent folder is missing too, so the file cannot be created. The checks below make
        // sure that the folder is not made along the way and that no window is left loaded.
        EXPECT_FALSE(frmMYPROFSET::ProfileFileOpen(dir + "/no folder/Missing.prb"));
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_TRUE(answer.seenTexts().value(0).contains("The document cannot be opened."));
    }
    EXPECT_FALSE(FormLoaded<frmMYPROFSET>());
    EXPECT_FALSE(QFileInfo::exists(dir + "/no folder"));
    EXPECT_TRUE(main->cdlDIALOG.FileName.isEmpty());

    // One that is not there yet is begun empty and shows the profile as it is.
    ASSERT_TRUE(frmMYPROFSET::ProfileFileOpen(dir + "/Missing.prb"));
    EXPECT_EQ(testenv::readFile(dir + "/Missing.prb"), QByteArray());
    EXPECT_EQ(Form<frmMYPROFSET>()->DetailText(0), "Lovelace");
    EXPECT_EQ(main->cdlDIALOG.FileName, dir + "/Missing.prb");
    FormUnload<frmMYPROFSET>();

    ASSERT_TRUE(frmMYPROFSET::ProfileFileOpen(dir + "/Other.prb"));
    frmMYPROFSET *w = Form<frmMYPROFSET>();
    EXPECT_TRUE(w->isVisible());
    // The file has a single record, which fills detail 0 only. Detail 3 therefore still shows what
    // the default profile gave it.
    EXPECT_EQ(w->DetailText(0), "Byron");
    EXPECT_EQ(w->DetailText(3), "Analyst") << "a detail the file has no record for keeps its text";
    EXPECT_FALSE(w->btnOKfrmPRFEDT->isEnabled());
    EXPECT_EQ(main->cdlDIALOG.FileName, dir + "/Other.prb");
    // Opening left OK off, so an edit is needed before the button can be clicked.
    w->SetDetailText(4, "07700 900000");
    w->btnOKfrmPRFEDT->click();
    EXPECT_EQ(ProfileFile::Read(testenv::readFile(defaultFile()))[0].value_or(""), "Byron");
    EXPECT_EQ(testenv::readFile(dir + "/Other.prb"), "\"Byron\"\r\n") << "the opened file is left as it was";
}

// Edits not yet written are asked about before another profile file is read over them, as a
// document's are before it closes: Cancel keeps them, No throws them away, Yes writes them.
TEST_F(ProfileTest, OpeningAnotherProfileOverUnsavedEditsAsksFirst)
{
    const QString dir = testenv::freshDir("other profile");
    ASSERT_TRUE(testenv::writeFile(dir + "/Other.prb", "\"Byron\"\r\n"));
    // With Yes, Ada and 07700 are written to the user's own file first. Byron, the only record of
    // the opened file, then replaces the name and leaves 07700 showing. With No, the mobile number
    // goes back to the empty one of the saved profile before Byron is read over it.
    const struct {
        const char *answer; // nullptr: no edits, so no question
        bool opened;
        QString name, mobile; // shown afterwards
        QString ownName, ownMobile; // in the user's profile file afterwards
    } cases[] = {
        {"Cancel", false, "Ada", "07700", "Lovelace", ""},
        {"No", true, "Byron", "", "Lovelace", ""},
        {"Yes", true, "Byron", "07700", "Ada", "07700"},
        {nullptr, true, "Byron", "", "Lovelace", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "no edits");
        if (FormLoaded<frmMYPROFSET>())
            FormUnload<frmMYPROFSET>();
        // Written afresh for each case, because the Yes case leaves Ada and 07700 in this file and
        // the next one would otherwise start from them.
        writeProfile(defaultFile(), {{0, "Lovelace"}, {3, "Analyst"}});
        frmMYPROFSET *w = Form<frmMYPROFSET>();
        w->ShowOwned();
        ASSERT_EQ(w->DetailText(0), "Lovelace");
        if (c.answer) {
            w->SetDetailText(0, "Ada");
            w->SetDetailText(4, "07700");
            ASSERT_TRUE(w->btnOKfrmPRFEDT->isEnabled());
        }
        bool opened = false;
        {
            // An empty list stands for no expected dialog, and the count below must then be 0.
            ModalAnswerer answer(c.answer ? QStringList{c.answer} : QStringList{});
            opened = frmMYPROFSET::ProfileFileOpen(dir + "/Other.prb");
            EXPECT_EQ(answer.answered(), c.answer ? 1 : 0);
            if (c.answer)
                EXPECT_TRUE(answer.seenTexts().value(0).contains("save your profile")) << answer.seenTexts().value(0).toStdString();
        }
        EXPECT_EQ(opened, c.opened);
        // Fetched again, so the checks do not depend on the earlier window having outlived the
        // open.
        w = Form<frmMYPROFSET>();
        EXPECT_EQ(w->DetailText(0), c.name);
        EXPECT_EQ(w->DetailText(4), c.mobile);
        EXPECT_EQ(w->DetailText(3), "Analyst");
        // OK is on exactly when the open was called off, the one case in which unsaved edits
        // remain.
        EXPECT_EQ(w->btnOKfrmPRFEDT->isEnabled(), !c.opened);
        const auto own = ProfileFile::Read(testenv::readFile(defaultFile()));
        EXPECT_EQ(own[0].value_or(""), c.ownName);
        EXPECT_EQ(own[4].value_or(""), c.ownMobile);
    }
    EXPECT_EQ(testenv::readFile(dir + "/Other.prb"), "\"Byron\"\r\n");
}

// Each block builds its own dialog, because the path handed to the constructor decides when Select
// is enabled and what FolderPath returns if nothing is accepted.
TEST_F(ProfileTest, SelectFolderAnswers)
{
    desktop(); // there before the tree names it
    // The trailing slash is deliberate: the dialog shows and returns folders with one, while the
    // tree's SelectedFolder reports them without.
    const QString start = testenv::freshDir("pick") + "/";
    QDir().mkpath(start + "a/b");
    const QString hidden = testenv::home() + "/.hidden/inner";
    QDir().mkpath(hidden);

    {   // Select on the desktop item hands back the desktop's path; My Computer cannot be chosen,
        // not even by a double-click.
        frmMYPROFDLG d(start, nullptr);
        EXPECT_EQ(d.txtSELECTED->text(), start);
        EXPECT_FALSE(d.btnOK->isEnabled());
        d.ftvFOLDERS->SetSelectedFolder("My Computer");
        EXPECT_EQ(d.txtSELECTED->text(), "My Computer");
        EXPECT_FALSE(d.btnOK->isEnabled());
        // The signal is emitted by hand with the current item, which tests the double-click
        // without needing the item's place on the screen.
        emit d.ftvFOLDERS->doubleClicked(d.ftvFOLDERS->currentIndex());
        EXPECT_NE(d.result(), QDialog::Accepted);
        // A choice that was not accepted leaves the answer at the starting path.
        EXPECT_EQ(d.FolderPath(), start);
        d.ftvFOLDERS->SetSelectedFolder(start);
        EXPECT_FALSE(d.btnOK->isEnabled()) << "the starting folder itself";
        d.ftvFOLDERS->SetSelectedFolder(desktop());
        // The tree was given a full path but reports this item by its name. The real path comes
        // back only through FolderPath.
        EXPECT_EQ(d.ftvFOLDERS->SelectedFolder(), "Desktop");
        EXPECT_EQ(d.txtSELECTED->text(), "Desktop");
        ASSERT_TRUE(d.btnOK->isEnabled());
        emit d.ftvFOLDERS->doubleClicked(d.ftvFOLDERS->currentIndex());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.FolderPath(), desktop() + "/");
    }
    {   // Starting on the desktop shows its name; the close box hands back the path it was given.
        frmMYPROFDLG d(desktop() + "/", nullptr);
        EXPECT_EQ(d.txtSELECTED->text(), "Desktop");
        EXPECT_EQ(d.ftvFOLDERS->SelectedFolder(), "Desktop");
        d.show();
        d.ftvFOLDERS->SetSelectedFolder(start + "a");
        EXPECT_TRUE(d.btnOK->isEnabled());
        d.close();
        EXPECT_EQ(d.FolderPath(), desktop() + "/");
    }
    {   // Up One Level, from a folder and from an item without a path.
        frmMYPROFDLG d(start + "a/b/", nullptr);
        EXPECT_EQ(d.ftvFOLDERS->SelectedFolder(), start + "a/b");
        d.UpOneLevel();
        EXPECT_EQ(d.ftvFOLDERS->SelectedFolder(), start + "a");
        EXPECT_EQ(d.txtSELECTED->text(), start + "a/");
        d.ftvFOLDERS->SetSelectedFolder("My Documents");
        // My Documents has no path to shorten, so the call leaves the selection where it is.
        d.UpOneLevel();
        EXPECT_EQ(d.ftvFOLDERS->SelectedFolder(), "My Documents");
        d.btnCANCEL->click();
        EXPECT_EQ(d.FolderPath(), start + "a/b/");
    }
    {   // A key released in the name box compares the tree's folder with the folder as it was
        // handed over, without adding a slash to that one; the typed name is never used.
        struct Case { QString given; bool afterKey; };
        // The tree's folder counts as ".../a/". Against the given ".../a" it differs, so a
        // released key turns Select on. Against ".../a/" it is equal and Select stays off. Merely
        // selecting the folder leaves Select off in both cases, as the check before the typing
        // shows.
        for (const Case &c : {Case{start + "a", true}, Case{start + "a/", false}}) {
            frmMYPROFDLG d(c.given, nullptr);
            d.show();
            d.ftvFOLDERS->SetSelectedFolder(start + "a");
            EXPECT_FALSE(d.btnOK->isEnabled()) << c.given.toStdString();
            QTest::keyClicks(d.txtSELECTED, "elsewhere");
            EXPECT_EQ(d.btnOK->isEnabled(), c.afterKey) << c.given.toStdString();
            d.ftvFOLDERS->SetSelectedFolder(start + "a/b");
            // End changes no text, yet its release is enough to run the comparison. The tree is
            // now on a/b, which differs from both starting paths.
            QTest::keyClick(d.txtSELECTED, Qt::Key_End);
            EXPECT_TRUE(d.btnOK->isEnabled()) << c.given.toStdString();
            d.btnOK->click();
            EXPECT_EQ(d.FolderPath(), start + "a/b/") << "the tree's folder, not the typed name";
        }
    }
    {   // A folder inside a hidden one is shown when asked for; one that is not there is not.
        frmMYPROFDLG d(hidden + "/", nullptr);
        EXPECT_EQ(d.ftvFOLDERS->SelectedFolder(), hidden);
        // A failed request returns false and leaves the earlier selection in place, for a missing
        // folder and for a relative path alike.
        EXPECT_FALSE(d.ftvFOLDERS->SetSelectedFolder(start + "none"));
        EXPECT_FALSE(d.ftvFOLDERS->SetSelectedFolder("relative"));
        EXPECT_EQ(d.ftvFOLDERS->SelectedFolder(), hidden);
    }
}

// Runs New Folder from inside the picker, once to the end and twice broken off. strNEWFOLDERPATH
// carries the new path between the two dialogs, so the test watches it along with the tree.
TEST_F(ProfileTest, SelectFolderMakesAFolderAndSelectsIt)
{
    const QString start = testenv::freshDir("make") + "/";
    frmMYPROFDLG d(start, nullptr);
    d.show();
    // Builds a handler that types the name and presses Create. The name is captured by value
    // because the handler runs after this call has returned, when a reference to the argument
    // would no longer be valid.
    auto create = [](const QString &name) {
        return [name](QWidget *w) {
            auto *n = static_cast<frmFLDRCNEW *>(w);
            QTest::keyClicks(n->txtFILENAME, name);
            ModalAnswerer::pressButton(w, "Create");
        };
    };
    {
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{create("Reports")});
        d.CreateNewFolder();
        EXPECT_EQ(answer.answered(), 1);
    }
    EXPECT_EQ(d.ftvFOLDERS->SelectedFolder(), start + "Reports");
    EXPECT_TRUE(d.btnOK->isEnabled());
    {   // Cancelled, or closed by its box after an earlier folder was made: the tree stays.
        // Moves the selection off Reports, so that a wrong jump back to it would show.
        d.ftvFOLDERS->SetSelectedFolder(start);
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{
            [](QWidget *w) { ModalAnswerer::pressButton(w, "Cancel"); }, [](QWidget *w) { w->close(); }});
        d.CreateNewFolder();
        EXPECT_TRUE(strNEWFOLDERPATH.isEmpty());
        // Set by hand to a folder that exists. Closing the dialog by its box leaves this value
        // alone, and the tree must still not take it for a newly made folder.
        strNEWFOLDERPATH = start + "Reports";
        d.CreateNewFolder();
        EXPECT_EQ(answer.answered(), 2);
        EXPECT_EQ(strNEWFOLDERPATH, start + "Reports");
        // The last character, the slash, is cut off to match the way the tree reports a folder.
        EXPECT_EQ(d.ftvFOLDERS->SelectedFolder(), start.chopped(1));
    }
}

// Works on the New Folder dialog alone, first on when Create is enabled and then on what pressing
// it does. The two tables are separate because a name can pass the first check and still fail on
// disk, as notes.txt does.
TEST_F(ProfileTest, NewFolderNamesAndPlaces)
{
    const QString parent = testenv::freshDir("parent");
    QDir().mkpath(parent + "/Docs");
    QDir().mkpath(desktop() + "/Taken");
    ASSERT_TRUE(testenv::writeFile(parent + "/notes.txt", "x"));
    struct Name { QString parent, name; bool create; };
    // Create is off for an empty name, for "." and "..", and for a folder that exists, even when
    // typed with a trailing slash. Doc is allowed beside Docs because the whole name is compared.
    // A file of the same name does not turn the button off.
    const Name names[] = {
        {parent, "Docs", false}, {parent, "Doc", true}, {parent, "", false}, {parent, "..", false},
        {parent, ".", false}, {parent + "/", "New one", true}, {"Desktop", "Taken", false}, {"Desktop", "Fresh", true},
        {parent, "notes.txt", true}, {parent, "Docs/", false}, {parent, "Docs/Inner", true},
    };
    for (const Name &c : names) {
        frmFLDRCNEW n;
        n.txtPREVIOUSFILENAME->setText(c.parent);
        // setText emits textChanged just as typing does. With the empty name nothing changes and
        // no signal comes, so that case checks the state the dialog starts in.
        n.txtFILENAME->setText(c.name);
        EXPECT_EQ(n.btnCREATE->isEnabled(), c.create) << c.parent.toStdString() << " + " << c.name.toStdString();
    }

    // The loop tests message only against 0: with 0 the folder must be made and no dialog may
    // appear, with any other value the error is expected and made is unused.
    struct Make { QString parent, name; long message; QString made; };
    const Make makes[] = {
        {"Desktop", "Reports", 0, desktop() + "/Reports"},
        {parent, "Docs/Inner", 0, parent + "/Docs/Inner"},
        {parent, "gone/Inner", 37, QString()},
        {parent, "notes.txt", 37, QString()},
        {"My Computer", "Reports", 37, QString()},
        {parent + "/missing", "Reports", 37, QString()},
    };
    for (const Make &c : makes) {
        // A marker value: a success must replace it with the new path, and a failure must leave it
        // untouched.
        strNEWFOLDERPATH = "earlier";
        frmFLDRCNEW n;
        n.txtPREVIOUSFILENAME->setText(c.parent);
        n.show();
        n.txtFILENAME->setText(c.name);
        // Fatal, because click() does nothing on a disabled button and the checks after it would
        // then fail for the wrong reason.
        ASSERT_TRUE(n.btnCREATE->isEnabled()) << c.name.toStdString();
        ModalAnswerer answer(QStringList{"Close"});
        n.btnCREATE->click();
        if (c.message == 0) {
            EXPECT_EQ(answer.answered(), 0);
            EXPECT_EQ(n.result(), QDialog::Accepted);
            EXPECT_EQ(strNEWFOLDERPATH, c.made);
            EXPECT_TRUE(QFileInfo(c.made).isDir());
            continue;
        }
        EXPECT_EQ(answer.answered(), 1) << c.name.toStdString();
        const QString said = answer.seenTexts().value(0);
        EXPECT_TRUE(said.contains("There is an error with that location.")) << said.toStdString();
        EXPECT_TRUE(said.contains(n.FullPath())) << said.toStdString();
        EXPECT_TRUE(n.isVisible()) << "the dialog stays open with the name";
        EXPECT_EQ(n.txtFILENAME->text(), c.name);
        EXPECT_EQ(strNEWFOLDERPATH, "earlier");
    }
    // Docs/Inner worked because Docs was there. For gone/Inner the missing level is not made on
    // the way, so nothing is left behind by the failure.
    EXPECT_FALSE(QFileInfo::exists(parent + "/gone"));
    EXPECT_TRUE(QFileInfo(parent + "/notes.txt").isFile());
    // This path is relative to the working directory. It would exist if the item's name had been
    // taken for an ordinary folder and created there.
    EXPECT_FALSE(QFileInfo::exists("My Computer"));
}
