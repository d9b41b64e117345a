/*
 * Drives the New dialog, which creates documents from the buttons of its General page or from
 * template files on its Templates page. The fixture writes a small template tree and an empty
 * recent list before a dialog loads, because loading reads both. A chosen template is opened as an
 * untitled document and its path goes to the top of the recent list in the registry. Results are
 * read from the windows the services know, from the stored values and from the dialog's result.
 */
#include "DialogFakes.h"
#include "common/TestEnv.h"
#include "controls/buttons/cbtn.h"
#include "docwindows/frmDOCTXT.h"
#include "documents/TemplateFolderTree.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/dhtmledit/FakeDHTMLEdit.h"
#include "startup/Forms.h"
#include "documents/frmNEWDOC.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"
#include "stylesheets/frmCSSNEW.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Compared with the editor's text as whole bytes, so the CRLF line ends must survive the loading
// as well.
const QByteArray kHome = "<!DOCTYPE html>\r\n<html><head><title>Home</title></head><body><h1>Welcome</h1></body></html>\r\n";

class NewDialog : public ::testing::Test
{
protected:
    // The hidden file and README, which has no extension, are there for the rules of the template
    // list: the first is left out, the second is listed with an empty text.
    void SetUp() override
    {
        testenv::writeFile(services.templates + "/Pages/Home.html", kHome);
        testenv::writeFile(services.templates + "/Pages/Blank.html", "<html></html>");
        testenv::writeFile(services.templates + "/Pages/.hidden.html", "x");
        testenv::writeFile(services.templates + "/Letters/Note.txt", "Dear friend,\nthanks.\n");
        testenv::writeFile(services.templates + "/Letters/README", "plain");
        // Resetting the total is enough for an empty list, since the total says how many of the
        // numbered values count.
        save("PREVIOUSTOTAL", "0");
    }
    static void save(const QString &item, const QString &value)
    {
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key(), item, value);
    }
    // The default "missing" tells a value that was never stored from one stored as an empty
    // string.
    static QString load(const QString &item)
    {
        return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key(), item, "missing");
    }
    // The dialog's own key, so values saved here are what it loads, and values it stores can be
    // read back.
    static QString key() { return modTEXTLIB::strREGROOT + "frmNEWDOC" + modTEXTLIB::strREGDETAILS; }

    // A loaded dialog that is not deleted when it closes.
    std::unique_ptr<frmNEWDOC> dialog()
    {
        // Owned by the unique_ptr, so a close must not delete it; several tests also read result()
        // and the lists after the dialog has closed.
        auto d = std::make_unique<frmNEWDOC>();
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        d->Form_Load();
        return d;
    }
    // Finds a template by the file name kept in the item's data, because the visible text lacks
    // the extension: "Home.html" is shown as "Home". Gives nullptr if no item matches.
    static QListWidgetItem *templateItem(frmNEWDOC *d, const QString &key)
    {
        for (int i = 0; i < d->lsvTEMPLATES->count(); ++i)
            if (d->lsvTEMPLATES->item(i)->data(Qt::UserRole).toString() == key)
                return d->lsvTEMPLATES->item(i);
        return nullptr;
    }
    static QStringList texts(QListWidget *l)
    {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        return t;
    }

    // A member, so it is destroyed after the dialogs, which are locals of the test bodies.
    DialogServices services;
};
} // namespace

TEST_F(NewDialog, OpensOnTheGeneralPageWithPagesSelected)
{
    auto d = dialog();
    EXPECT_EQ(d->windowTitle(), "New");
    EXPECT_EQ(texts(d->lstOPTIONS), QStringList({"General", "Templates"}));
    // The dialog is not shown in this test, so isVisible() would be false for both pages.
    // isHidden() tells which page was explicitly hidden.
    EXPECT_FALSE(d->picframGEN->isHidden());
    EXPECT_TRUE(d->picframTEMPL->isHidden());
    EXPECT_EQ(d->ftvSUBJECTS->SelectedFolder(), services.templates + "/Pages");
    EXPECT_EQ(texts(d->lsvTEMPLATES), QStringList({"Blank", "Home"})) << "hidden files are no templates";
    // No template is chosen yet, and with a stored total of 0 there is nothing to clear.
    EXPECT_FALSE(d->btnOK->isEnabled());
    EXPECT_FALSE(d->btnCLEAR->isEnabled());
    EXPECT_FALSE(d->btnCLEARALL->isEnabled());
    // Changing the row swaps the pages, with no click handler called.
    d->lstOPTIONS->setCurrentRow(1);
    EXPECT_TRUE(d->picframGEN->isHidden());
    EXPECT_FALSE(d->picframTEMPL->isHidden());
}

TEST_F(NewDialog, ATemplateBecomesAnUntitledDocumentWithItsContent)
{
    auto d = dialog();
    QListWidgetItem *home = templateItem(d.get(), "Home.html");
    ASSERT_TRUE(home);
    // The click takes over the item's path, while the text box shows just the file name.
    d->lsvTEMPLATES_ItemClick(home);
    EXPECT_EQ(d->txtSELECTED->text(), "Home.html");
    EXPECT_TRUE(d->btnOK->isEnabled());
    d->btnOK_Click();

    EXPECT_EQ(d->result(), QDialog::Accepted);
    ASSERT_EQ(services.Windows().size(), 1);
    TestPageWindow *doc = services.Page(0);
    ASSERT_TRUE(doc);
    EXPECT_EQ(Form<mdiPRGMAIN>()->ActiveForm(), doc);
    EXPECT_EQ(doc->Caption(), "HTML Document 1") << "untitled";
    EXPECT_EQ(Form<mdiPRGMAIN>()->tabDOCUMENTS->tabText(0).trimmed(), "HTML Document 1");
    // The content comes from the template's path, yet the caption stays "HTML Document 1", so a
    // later save cannot go back into the template unasked.
    EXPECT_EQ(doc->loaded(), QStringList{services.templates + "/Pages/Home.html"});
    EXPECT_EQ(doc->editor->html.toUtf8(), kHome);
    EXPECT_FALSE(doc->Unsaved());
    EXPECT_EQ(services.documents->RecentList().count(), 0) << "a template is not a recent file";
    EXPECT_EQ(load("PREVIOUSTOTAL"), "1");
    // Stored relative to the templates folder: the part before "Pages/Home.html" is cut off.
    EXPECT_EQ(load("PREVIOUSITEM1"), "Pages/Home.html");
}

TEST_F(NewDialog, ATextTemplateBecomesAnUntitledTextDocument)
{
    auto d = dialog();
    ASSERT_TRUE(d->ftvSUBJECTS->SetSelectedFolder(services.templates + "/Letters"));
    EXPECT_EQ(texts(d->lsvTEMPLATES), QStringList({"Note", ""})) << "a name without extension has an empty text";
    // The click comes first, as with a real mouse, because it chooses the template that the
    // double-click then opens.
    d->lsvTEMPLATES_ItemClick(templateItem(d.get(), "Note.txt"));
    d->lsvTEMPLATES_DblClick();
    ASSERT_EQ(services.Windows().size(), 1);
    auto *doc = dynamic_cast<frmDOCTXT *>(services.Windows()[0]);
    ASSERT_TRUE(doc) << "a text window";
    EXPECT_EQ(doc->Caption(), "Text Document 1");
    EXPECT_EQ(doc->DocumentText(), "Dear friend,\nthanks.\n");
    EXPECT_EQ(doc->TextBox(), doc->txtTEXTMAINWRAPPED);
    EXPECT_FALSE(doc->Unsaved());
}

TEST_F(NewDialog, TheRecentlyOpenedList)
{
    save("PREVIOUSTOTAL", "2");
    save("PREVIOUSITEM1", "Pages/Blank.html");
    // Stored with the full path on purpose: the list must show it as "Pages/Home.html", like an
    // entry stored in the short form.
    save("PREVIOUSITEM2", services.templates + "/Pages/Home.html");
    auto d = dialog();
    EXPECT_EQ(texts(d->lstPREVIOUS), QStringList({"Pages/Blank.html", "Pages/Home.html"})) << "the prefix is dropped";
    EXPECT_TRUE(d->btnCLEAR->isEnabled());
    d->lstPREVIOUS->setCurrentRow(1);
    // The handler is called directly and works on the current row, so the row has to be set first.
    d->lstPREVIOUS_Click();
    EXPECT_EQ(d->txtSELECTED->text(), "Home.html");
    d->btnOK_Click();
    // Home moves from place 2 to place 1 and Blank slides down to 2. The total stays 2 because the
    // entry is moved and not added a second time.
    EXPECT_EQ(load("PREVIOUSTOTAL"), "2");
    EXPECT_EQ(load("PREVIOUSITEM1"), "Pages/Home.html") << "moved to the top, once";
    EXPECT_EQ(load("PREVIOUSITEM2"), "Pages/Blank.html");

    auto again = dialog();
    // Clear All empties the list in the dialog; the registry is not touched until the dialog
    // stores its list.
    again->btnCLEARALL_Click();
    EXPECT_FALSE(again->btnCLEAR->isEnabled());
    again->reject();  // the close box keeps the stored list
    EXPECT_EQ(load("PREVIOUSTOTAL"), "2");
    auto third = dialog();
    third->btnCLEARALL_Click();
    // Unlike reject(), the Cancel button stores the list before it closes, so the cleared state is
    // kept this time.
    third->btnCANCEL_Click();
    EXPECT_EQ(third->result(), QDialog::Rejected);
    EXPECT_EQ(load("PREVIOUSTOTAL"), "0");
    // Storing an empty list sets the total to 0 and leaves the numbered values in place, where
    // they no longer count.
    EXPECT_EQ(load("PREVIOUSITEM1"), "Pages/Home.html") << "numbered values stay";
}

TEST_F(NewDialog, AMissingTemplateShowsTheMessageAndClearsItsEntry)
{
    save("PREVIOUSTOTAL", "2");
    save("PREVIOUSITEM1", "Pages/Home.html");
    save("PREVIOUSITEM2", "Pages/Gone.html");
    auto d = dialog();
    d->txtSELECTED->setText("typed");  // no template clicked: the path is empty
    EXPECT_TRUE(d->btnOK->isEnabled());
    // Typed text turns OK on but sets no path, so the open fails with message 14. With no entry
    // chosen the last one is dropped: Home and Gone become Home alone.
    d->btnOK_Click();
    EXPECT_EQ(services.status->messages, QList<long>{14});
    EXPECT_EQ(texts(d->lstPREVIOUS), QStringList{"Pages/Home.html"}) << "the bottom entry goes";
    EXPECT_NE(d->result(), QDialog::Accepted);
    EXPECT_TRUE(services.Windows().isEmpty());

    d->lstPREVIOUS->setCurrentRow(0);
    d->lstPREVIOUS_Click();
    // Removed after the click, so the choice was valid when made and fails at opening. This
    // failure takes away the last entry, and Clear All goes off with it.
    QFile::remove(services.templates + "/Pages/Home.html");
    d->btnOK_Click();
    EXPECT_EQ(services.status->messages, QList<long>({14, 14}));
    EXPECT_EQ(d->lstPREVIOUS->count(), 0);
    EXPECT_FALSE(d->btnCLEARALL->isEnabled());
}

TEST_F(NewDialog, TheBlankHtmlButtonClosesAndCreatesAPage)
{
    auto d = dialog();
    // The button's signal is raised directly, so this covers what the dialog does with it, not the
    // mouse handling.
    emit d->cbtn1->Click();
    ASSERT_EQ(services.Windows().size(), 1);
    EXPECT_TRUE(services.Page(0));
    EXPECT_EQ(services.Page(0)->Caption(), "HTML Document 1");
    // The button closes the dialog by itself and makes its own page, so the result is not the
    // Accepted that an opened template gives.
    EXPECT_EQ(d->result(), QDialog::Rejected);
}

TEST_F(NewDialog, TheCssButtonClosesAndOpensTheStyleSheetEditor)
{
    auto d = dialog();
    // The control has its own Enabled() beside the widget's isEnabled(), and both must be true for
    // the button to work.
    EXPECT_TRUE(d->cbtn3->Enabled() && d->cbtn3->isEnabled());
    emit d->cbtn3->Click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    frmCSSNEW *editor = FormIfLoaded<frmCSSNEW>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->isModal());
    EXPECT_EQ(editor->windowTitle(), "New CSS Document");
    EXPECT_TRUE(services.Windows().isEmpty());
    // The editor is a shared form that is still loaded at this point; left open it would carry
    // over into later tests.
    FormUnload<frmCSSNEW>();
}

// The General page as the user meets it: enabled buttons that answer a click and their access
// key, with their captions and descriptions shown whole.
TEST_F(NewDialog, TheGeneralButtonsAnswerClicksAndAccessKeysAndShowTheirTextsWhole)
{
    {
        auto d = dialog();
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        for (cbtn *b : {d->cbtn1, d->cbtn2, d->cbtn3, d->cbtn4, d->cbtn5, d->cbtn6}) {
            EXPECT_TRUE(b->Enabled()) << b->objectName().toStdString();
            // The & marks the access key and is not drawn, so it must not count towards the width.
            const QString caption = b->Caption().remove('&');
            EXPECT_GT(b->width(), b->fontMetrics().horizontalAdvance(caption)) << caption.toStdString();
        }
        // At the size it opens with and at a narrower one the user may drag it to.
        for (int width : {d->width(), 400}) {
            d->resize(width, d->height());
            // Delivers the pending layout requests, so the labels have their new sizes before they
            // are measured.
            QApplication::sendPostedEvents();
            for (int i = 0; i < 6; ++i) {
                auto *desc = d->findChild<QLabel *>(QStringLiteral("lblDESC%1").arg(i));
                ASSERT_TRUE(desc);
                // Wraps the text at the label's present width and gives the space it needs. A word
                // too long to wrap shows as excess width, too many lines as excess height.
                const QRect needed = desc->fontMetrics().boundingRect(QRect(0, 0, desc->width(), 1000), Qt::TextWordWrap,
                                                                      desc->text());
                EXPECT_LE(needed.width(), desc->width()) << width << ": " << desc->text().toStdString();
                EXPECT_LE(needed.height(), desc->height()) << width << ": " << desc->text().toStdString();
                EXPECT_TRUE(d->picframGEN->rect().contains(desc->geometry())) << width << ": " << desc->text().toStdString();
            }
        }
        // A real mouse event this time, so the button's own click handling is covered too.
        QTest::mouseClick(d->cbtn1, Qt::LeftButton);
        ASSERT_EQ(services.Windows().size(), 1);
        EXPECT_TRUE(services.Page(0));
        EXPECT_FALSE(d->isVisible());
    }
    auto d = dialog();
    d->show();
    d->activateWindow();
    // Access keys work in the active window, so the key press has to wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    QTest::keyClick(d.get(), Qt::Key_X, Qt::AltModifier);
    // The page from the first dialog is still open, so the new text document is the second window,
    // at index 1.
    ASSERT_EQ(services.Windows().size(), 2);
    EXPECT_TRUE(dynamic_cast<frmDOCTXT *>(services.Windows()[1])) << "Te&xt Document";
    EXPECT_FALSE(d->isVisible());
}

// Ctrl+N, Enter: the dialog opens with the focus on the blank page's button, and Enter presses
// the button that has the focus, as Space does.
TEST_F(NewDialog, EnterPressesTheGeneralButtonThatHasTheFocus)
{
    // The number beside each key is the count of pages already open, and so the index of the page
    // this round adds: Return makes Page(0), Enter Page(1), Space Page(2).
    for (auto [key, pressed] : {std::pair{Qt::Key_Return, 0}, std::pair{Qt::Key_Enter, 1}, std::pair{Qt::Key_Space, 2}}) {
        // opened as File > New opens it: its opening steps run at its first showing
        auto d = std::make_unique<frmNEWDOC>();
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        // The key is sent straight to this button, so the test must first make sure that the focus
        // really is there.
        ASSERT_EQ(QApplication::focusWidget(), d->cbtn1);
        QTest::keyClick(d->cbtn1, key);
        ASSERT_EQ(services.Windows().size(), pressed + 1) << key;
        EXPECT_TRUE(services.Page(pressed)) << key;
        EXPECT_FALSE(d->isVisible()) << key;
    }
}
