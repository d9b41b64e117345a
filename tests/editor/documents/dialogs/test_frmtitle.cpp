/*
 * Checks the dialog that edits a page's title. Loading it reads the title element out of the
 * page's source; OK puts the new title into the source, writes the result to a working copy, loads
 * the page again from that copy and marks it unsaved. The copy lies beside a saved page, or is a
 * temporary .html file for an untitled one. A page with its source must therefore exist before the
 * dialog loads.
 */
#include "DialogFakes.h"
#include "common/TestEnv.h"
#include "controls/buttons/htmlcol/HTMLCol.h"
#include "documents/frmTITLE.h"
#include "platform/dhtmledit/FakeDHTMLEdit.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"

#include <QDir>
#include <QFile>

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The dialog is owned here, the page is just pointed to. The tests declare this after their
// DialogServices, so the dialog is destroyed before the services.
struct Opened {
    TestPageWindow *doc;
    std::unique_ptr<frmTITLE> dlg;
};

// Opens a page with the given source and a loaded title dialog on it. An empty caption leaves the
// page untitled; a file path as caption makes it a saved page. Both are set before Form_Load,
// which reads the title from the source.
Opened openTitle(DialogServices &s, const QString &source, const QString &caption = QString())
{
    TestPageWindow *doc = s.NewPage();
    if (!caption.isEmpty())
        doc->SetCaption(caption);
    doc->source->setText(source);
    auto d = std::make_unique<frmTITLE>();
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    d->Form_Load();
    return {doc, std::move(d)};
}
} // namespace

TEST(frmTITLE, ShowsTheTitleOnOneLine)
{
    // Tags are found in either case. In the fourth row the leading line break disappears, the
    // inner one becomes a blank and the quotes are dropped; a head without a title gives an empty
    // box.
    struct Case { const char *source, *shown; } cases[] = {
        {"<head><title>My Page</title></head>", "My Page"},
        {"<HEAD><TITLE>My Page</TITLE></HEAD>", "My Page"},
        {"<Head><Title>Mixed</Title></Head>", "Mixed"},
        {"<title>\r\nSplit \"quoted\"\r\nTitle</title>", "Split quoted Title"},
        {"<head></head>", ""},
    };
    for (const Case &c : cases) {
        // New services for every case, so each dialog finds just its own page.
        DialogServices s;
        Opened o = openTitle(s, c.source);
        EXPECT_EQ(o.dlg->txtBORDERMETATITLE->toPlainText(), QString::fromUtf8(c.shown)) << c.source;
    }
}

TEST(frmTITLE, OkWritesTheTitleReloadsThePageAndMarksItModified)
{
    DialogServices s;
    // The old title also stands in the body, so replacing the words everywhere would be noticed.
    Opened o = openTitle(s, "<html><head><title>My Page</title></head><body>My Page</body></html>");
    o.dlg->txtBORDERMETATITLE->setPlainText("New Page");
    o.dlg->btnOK_Click();
    // The written title is followed by a CRLF inside the element. The source box gives its line
    // ends back as a bare \n, hence the replace in the next check.
    const QString expected = "<html><head><title>New Page\r\n</title></head><body>My Page</body></html>";
    EXPECT_EQ(o.doc->source->text(), QString(expected).replace("\r\n", "\n")) << "the body keeps its words";
    const QString copy = o.dlg->WorkingCopy();
    EXPECT_TRUE(copy.endsWith(".html")) << "an untitled page's copy is a temporary page";
    EXPECT_EQ(o.doc->loaded(), QStringList{copy});
    EXPECT_EQ(o.doc->editor->html, expected) << "no line end after </html>: it would land in the body";
    EXPECT_TRUE(o.doc->Unsaved());
    EXPECT_EQ(o.dlg->result(), QDialog::Accepted);
}

// Enter in the title box runs OK, the default button, so the title gets the one line end of
// the written element and none of the key; Ctrl+Enter starts a new line in the box.
TEST(frmTITLE, EnterInTheBoxRunsOk)
{
    DialogServices s;
    Opened o = openTitle(s, "<html><head><title>My Page</title></head><body></body></html>");
    o.dlg->show();
    QPlainTextEdit *box = o.dlg->txtBORDERMETATITLE;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "Harbour");
    QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText(), "Harbour\n");
    EXPECT_TRUE(o.dlg->isVisible());
    // Selects the text together with the new line, so typing replaces both and the Ctrl+Enter
    // above leaves nothing in the title.
    box->selectAll();
    QTest::keyClicks(box, "Harbour & Walks");
    // Enter on the number pad is a different key from Return and comes with its own modifier; it
    // has to run OK as well.
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(o.dlg->result(), QDialog::Accepted);
    // The & typed in the box is escaped to &amp; on its way into the HTML.
    EXPECT_EQ(o.doc->editor->html, "<html><head><title>Harbour &amp; Walks\r\n</title></head><body></body></html>");
}

TEST(frmTITLE, ASavedPagesWorkingCopyLiesBesideIt)
{
    DialogServices s;
    const QString file = testenv::freshDir("title") + "/page.html";
    testenv::writeFile(file, "<html><head><title>A</title></head></html>");
    // The path passed as caption tells the dialog where the page is saved, and ".tmpfl" is added
    // to that path for the working copy.
    Opened o = openTitle(s, "<html><head><title>A</title></head></html>", file);
    o.dlg->txtBORDERMETATITLE->setPlainText("B");
    o.dlg->btnOK_Click();
    EXPECT_EQ(o.dlg->WorkingCopy(), file + ".tmpfl");
    EXPECT_EQ(testenv::readFile(file + ".tmpfl"), QByteArray("<html><head><title>B\r\n</title></head></html>"));
    EXPECT_EQ(testenv::readFile(file), QByteArray("<html><head><title>A</title></head></html>")) << "the file itself waits for Save";
}

TEST(frmTITLE, AnEmptyBoxChangesNoTextButStillReloads)
{
    DialogServices s;
    Opened o = openTitle(s, "<head><title>Keep</title></head>");
    o.dlg->txtBORDERMETATITLE->clear();
    // An empty box leaves the old title standing, but the page is still loaded once and marked
    // unsaved, as after a real change.
    o.dlg->btnOK_Click();
    EXPECT_EQ(o.doc->source->text(), "<head><title>Keep</title></head>");
    EXPECT_EQ(o.doc->loaded().size(), 1);
    EXPECT_TRUE(o.doc->Unsaved());
}

TEST(frmTITLE, CancelWritesNothing)
{
    DialogServices s;
    Opened o = openTitle(s, "<head><title>Keep</title></head>");
    o.dlg->txtBORDERMETATITLE->setPlainText("Other");
    o.dlg->reject();
    EXPECT_EQ(o.doc->source->text(), "<head><title>Keep</title></head>");
    EXPECT_TRUE(o.doc->loaded().isEmpty());
    EXPECT_FALSE(o.doc->Unsaved());
}

// No working copy can be written, beside the page or in the temporary folder: the page keeps its
// title, the dialog stays open with what was typed, and the user is told.
TEST(frmTITLE, AWorkingCopyThatCanGoNowhereIsToldAndChangesNothing)
{
    DialogServices s;
    const QString file = testenv::freshDir("title-blocked") + "/page.html";
    const QByteArray page = "<html><head><title>A</title></head></html>";
    testenv::writeFile(file, page);
    // A folder bearing the working copy's name keeps a file from being written there.
    ASSERT_TRUE(QDir().mkpath(file + ".tmpfl"));
    const QString temporary = svc::clsFILEFOLDR->TempInternetFolderLocation();
    ASSERT_TRUE(QDir(temporary).removeRecursively());
    // With a plain file where the temporary folder was, nothing can be created inside it, which
    // closes the second way out.
    ASSERT_TRUE(testenv::writeFile(temporary, "no folder"));
    Opened o = openTitle(s, page, file);
    // Starts from a clean state, so the last check shows that the failed OK did not mark the page.
    o.doc->SetUnsaved(false);
    o.dlg->txtBORDERMETATITLE->setPlainText("B");
    o.dlg->btnOK_Click();
    // Removed as soon as OK has run, so the plain file does not stand in the way of the temporary
    // folder in later tests.
    QFile::remove(temporary);
    EXPECT_EQ(s.status->messages, QList<long>{clsDOCUMENTS::kMessageSaveFailed});
    EXPECT_NE(o.dlg->result(), QDialog::Accepted);
    EXPECT_EQ(o.dlg->txtBORDERMETATITLE->toPlainText(), "B");
    EXPECT_EQ(o.doc->source->text(), QString(page));
    EXPECT_TRUE(o.doc->loaded().isEmpty());
    EXPECT_FALSE(o.doc->Unsaved());
}
