/*
 * Saves the active document as a template and checks the file that lands on disk. A document is
 * opened before the dialog is built, because loading the dialog reads that document to offer a
 * name. The save target comes from two inputs, the folder selected in the tree and the name in the
 * text box, and a change to either one decides again whether the save button is on. The document
 * itself must come out unchanged: a template is a copy, so caption, file and unsaved state stay as
 * they were.
 */
#include "DialogFakes.h"
#include "common/TestEnv.h"
#include "documents/TemplateFolderTree.h"
#include "controls/buttons/htmlcol/HTMLCol.h"
#include "docwindows/frmDOCTXT.h"
#include "documents/frmFILETMPSV.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/dhtmledit/FakeDHTMLEdit.h"
#include "startup/Forms.h"
#include "startup/modGLOBALS.h"
#include "profile/frmFLDRCNEW.h"
#include "common/ModalAnswerer.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QTest>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
class SaveAsTemplate : public ::testing::Test
{
protected:
    // The folder has to exist before a dialog loads, since the tests select it in the tree. The
    // services member is already constructed when SetUp runs, so its templates path can be used
    // here.
    void SetUp() override { QDir().mkpath(services.templates + "/Pages"); }
    std::unique_ptr<frmFILETMPSV> dialog()
    {
        auto d = std::make_unique<frmFILETMPSV>();
        // The unique_ptr owns the dialog. With delete-on-close left on, closing it would free it a
        // first time, and result() could not be read afterwards.
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        d->Form_Load();
        return d;
    }
    DialogServices services;
};
} // namespace

TEST_F(SaveAsTemplate, APageIsSavedFromItsNewestView)
{
    // The expected text depends on the open view and on the side edited last. In the last row the
    // preview is open but the source was edited last, so the source wins.
    struct Case { const char *view; const char *lastEdited; const char *name; const char *expected; } cases[] = {
        {"Page Preview", "PAGEEDIT", "preview", "<html>from the page editor</html>"},
        {"Page Editor", "PAGEEDIT", "editor", "<html>from the page editor</html>"},
        {"Source Editor", "SOURCEEDIT", "source", "<html>from the source</html>"},
        // Source edits not yet carried into the page editor are the newest text.
        {"Page Preview", "SOURCEEDIT", "preview after source", "<html>from the source</html>"},
    };
    for (const Case &c : cases) {
        TestPageWindow *doc = services.NewPage();
        const QString caption = doc->Caption();
        doc->strTABSEL = c.view;
        doc->strLASTEDITED = c.lastEdited;
        // The two views get different texts, so the saved file reveals which one was used.
        doc->editor->html = "<html>from the page editor</html>";
        doc->source->setText("<html>from the source</html>");
        auto d = dialog();
        EXPECT_EQ(d->txtSELECTED->text(), caption) << "an untitled document offers its caption";
        EXPECT_EQ(d->txtSELECTED->selectedText(), caption);
        ASSERT_TRUE(d->ftvFOLDERS->SetSelectedFolder(services.templates + "/Pages"));
        d->txtSELECTED->setText(QString("from %1").arg(c.name));
        // The dialog adds the extension in capitals: the name "from preview" becomes "Pages/from
        // preview.HTML". The names differ per case, because a file left by an earlier round would
        // turn the save button off.
        const QString target = services.templates + "/Pages/from " + c.name + ".HTML";
        EXPECT_EQ(d->TargetPath(), target);
        ASSERT_TRUE(d->btnOK->isEnabled());
        d->btnOK_Click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
        // The writer ends the text with one CRLF, which the view's text does not have.
        EXPECT_EQ(testenv::readFile(target), QByteArray(c.expected) + "\r\n") << c.view;
        EXPECT_EQ(doc->Caption(), caption) << "the document is not touched";
    }
}

TEST_F(SaveAsTemplate, ATextDocumentTakesItsShownBoxAndTheTxtExtension)
{
    const QString saved = testenv::freshDir("tmpsv") + "/notes.txt";
    testenv::writeFile(saved, "old\r\n");
    services.documents->DocumentOpenType(saved);
    auto *doc = dynamic_cast<frmDOCTXT *>(Form<mdiPRGMAIN>()->ActiveForm());
    ASSERT_TRUE(doc);
    // A precondition: the test types into the wrapped box, which has to be the box on screen for
    // its text to be saved.
    ASSERT_EQ(bytWORDWRAP, 2);
    // QPlainTextEdit turns the CRLF into a block break and gives it back as a single \n, which is
    // why the expected file holds "\n" between the lines.
    doc->txtTEXTMAINWRAPPED->setPlainText("wrapped box\r\nsecond line");
    ASSERT_TRUE(doc->Unsaved());
    auto d = dialog();
    EXPECT_EQ(d->txtSELECTED->text(), "notes") << "a saved document offers its name without extension";
    d->ftvFOLDERS->SetSelectedFolder(services.templates + "/Pages");
    d->btnOK_Click();
    EXPECT_EQ(testenv::readFile(services.templates + "/Pages/notes.TXT"), QByteArray("wrapped box\nsecond line\n"))
        << "the shown box's text and one line end";
    // The document's own file keeps its old text and the window still counts as unsaved, since the
    // edit has gone into the template and not into notes.txt.
    EXPECT_EQ(testenv::readFile(saved), QByteArray("old\r\n"));
    EXPECT_TRUE(doc->Unsaved());
    EXPECT_EQ(doc->Caption(), saved);
}

TEST_F(SaveAsTemplate, AnExistingTemplateTurnsSaveOffButADoubleClickOnTheFolderReplacesIt)
{
    // Written without a line end, so even a rewrite of the same words by the dialog would show up
    // as an added CRLF.
    testenv::writeFile(services.templates + "/Pages/Home.HTML", "keep me");
    QDir().mkpath(services.templates + "/Letters");
    TestPageWindow *doc = services.NewPage();
    doc->editor->html = "<html>new</html>";
    auto d = dialog();
    EXPECT_FALSE(d->btnOK->isEnabled()) << "no folder selected yet";
    d->ftvFOLDERS->SetSelectedFolder(services.templates + "/Pages");
    d->txtSELECTED->setText("Home");
    EXPECT_FALSE(d->btnOK->isEnabled());
    // Calling the handler directly gets past the disabled button, so this proves that the handler
    // itself refuses to overwrite.
    d->btnOK_Click();
    EXPECT_EQ(testenv::readFile(services.templates + "/Pages/Home.HTML"), QByteArray("keep me"));
    EXPECT_NE(d->result(), QDialog::Accepted);
    // Each change of the name is checked against the disk again: Home is taken, Home2 is free.
    d->txtSELECTED->setText("Home2");
    EXPECT_TRUE(d->btnOK->isEnabled());
    d->txtSELECTED->setText("Home");
    d->ftvFOLDERS->SetSelectedFolder(services.templates + "/Letters");
    EXPECT_TRUE(d->btnOK->isEnabled()) << "the same name in another folder";
    // Back on the folder that holds Home.HTML, so the button is off again when the double-click
    // comes.
    d->ftvFOLDERS->SetSelectedFolder(services.templates + "/Pages");
    ASSERT_FALSE(d->btnOK->isEnabled());
    emit d->ftvFOLDERS->FolderDoubleClicked();
    EXPECT_EQ(testenv::readFile(services.templates + "/Pages/Home.HTML"), QByteArray("<html>new</html>\r\n"))
        << "a double-click saves whatever the button says";
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(SaveAsTemplate, NamesThatMakeNoVisibleTemplateAreRefused)
{
    services.NewPage();
    auto d = dialog();
    d->ftvFOLDERS->SetSelectedFolder(services.templates + "/Pages");
    // A name of two blanks is accepted and so are inner blanks and dots, while an empty name, a
    // leading dot or a slash is refused by the button and the double-click alike.
    struct Case { const char *name; bool save; } cases[] = {
        {"Home", true}, {"  ", true}, {"two words", true}, {"a.b", true},
        // hidden on this system, or in another folder
        {"", false}, {".hidden", false}, {"..", false}, {"a/b", false}, {"../up", false},
    };
    for (const Case &c : cases) {
        d->txtSELECTED->setText(c.name);
        EXPECT_EQ(d->btnOK->isEnabled(), c.save) << c.name;
        emit d->ftvFOLDERS->FolderDoubleClicked();
        EXPECT_EQ(d->result() == QDialog::Accepted, c.save) << "double-click on " << c.name;
        // The result outlives an accepted save, so without this reset a refused name would still
        // read as Accepted from the round before.
        d->setResult(0);
    }
    // The four accepted names leave one file each. Hidden files are counted too, so a template
    // written as ".hidden.HTML" would raise the number to five.
    EXPECT_EQ(QDir(services.templates + "/Pages").entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST_F(SaveAsTemplate, ANewFolderComesFromTheNewFolderDialogAndBecomesTheSelection)
{
    services.NewPage();
    auto d = dialog();
    d->ftvFOLDERS->SetSelectedFolder(services.templates + "/Pages");
    QString parentShown;
    {
        // The answerer must exist before the click: the New Folder dialog is modal and blocks
        // Toolbar1_ButtonClick until this callback has filled it in and pressed Create. A failed
        // ASSERT in here leaves just the callback, so the count of answers is checked as well.
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[&](QWidget *w) {
            auto *n = qobject_cast<frmFLDRCNEW *>(w);
            ASSERT_TRUE(n);
            parentShown = n->txtPREVIOUSFILENAME->text();
            n->txtFILENAME->setText("Recipes");
            ModalAnswerer::pressButton(w, "Create");
        }});
        d->Toolbar1_ButtonClick();
        EXPECT_EQ(answer.answered(), 1);
    }
    const QString made = services.templates + "/Pages/Recipes";
    EXPECT_EQ(parentShown, services.templates + "/Pages") << "below the selected folder";
    EXPECT_TRUE(QDir(made).exists());
    // The global carries the new path from the New Folder dialog back to this one, which then
    // selects it in the tree.
    EXPECT_EQ(strNEWFOLDERPATH, made);
    EXPECT_EQ(d->ftvFOLDERS->SelectedFolder(), made);
    {   // Cancelled: the selection stays.
        d->ftvFOLDERS->SetSelectedFolder(services.templates + "/Pages");
        ModalAnswerer answer(QStringList{"Cancel"});
        d->Toolbar1_ButtonClick();
        EXPECT_EQ(answer.answered(), 1);
        // Cancel empties the global, and an empty path means that the selection is left alone.
        EXPECT_TRUE(strNEWFOLDERPATH.isEmpty());
        EXPECT_EQ(d->ftvFOLDERS->SelectedFolder(), services.templates + "/Pages");
    }
    {   // Closed by its box after a folder was made earlier: that folder is chosen again.
        // Set by hand because the Cancel above has emptied it. The close box leaves the value as
        // it is, so the old path is selected once more.
        strNEWFOLDERPATH = made;
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[](QWidget *w) { w->close(); }});
        d->Toolbar1_ButtonClick();
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_EQ(d->ftvFOLDERS->SelectedFolder(), made);
    }
}

// Tabbing into the folder tree chooses no folder: the view's own current item on a key focus is
// only framed, and saving there would put the template where the user never pointed.
TEST_F(SaveAsTemplate, AKeyFocusOnTheTreeChoosesNoFolder)
{
    QDir().mkpath(services.templates + "/Letters");
    services.NewPage();
    auto d = dialog();
    // With a usable name in place, the missing folder is the one thing that can keep the save
    // button off.
    d->txtSELECTED->setText("kept");
    TemplateFolderTree *tree = d->ftvFOLDERS;
    // The tree's rows may arrive late, so the test waits for both folders, Pages and Letters. On
    // an empty tree a focus event would have no item to make current and the checks would prove
    // nothing.
    ASSERT_TRUE(testenv::waitFor([&] { return tree->model()->rowCount(tree->rootIndex()) == 2; }, 5000));
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason}) {
        QFocusEvent in(QEvent::FocusIn, reason);
        // Both the viewport and the tree get the event, so that a selection made through either of
        // them would be noticed.
        QApplication::sendEvent(tree->viewport(), &in);
        QApplication::sendEvent(tree, &in);
        EXPECT_EQ(tree->SelectedFolder(), QString()) << reason;
        EXPECT_FALSE(d->btnOK->isEnabled()) << reason;
        // Takes the focus away again, so the next reason starts from an unfocused tree.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(tree, &out);
    }
    // The keys then choose as they always do.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_FALSE(tree->SelectedFolder().isEmpty());
    EXPECT_TRUE(d->btnOK->isEnabled());
}
