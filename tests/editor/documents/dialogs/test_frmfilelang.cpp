/*
 * Drives the dialog that saves a page in another charset, from opening it to the file on disk.
 * Each test puts HTML in the page editor and the source box, loads the dialog, picks an entry and
 * presses OK while a prepared answer deals with the Save As window. The results are then read from
 * the file, the source box, the page editor and the window's caption and unsaved mark.
 * DialogServices has to exist before the page and the dialog, because it installs the services
 * they work with.
 */
#include "DialogFakes.h"
#include "common/ModalAnswerer.h"
#include "common/TestEnv.h"
#include "documents/CharsetMeta.h"
#include "controls/buttons/htmlcol/HTMLCol.h"
#include "documents/frmFILELANG.h"
#include "platform/dhtmledit/FakeDHTMLEdit.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Finds the full list text for a charset name. The comparison keeps case, and a name that is not
// listed gives an empty string.
QString entry(const QString &charset)
{
    for (const QString &e : CharsetMeta::Entries())
        if (CharsetMeta::EntryCharset(e) == charset)
            return e;
    return QString();
}

// Counts meta tags that mention a charset; the word in the page's text does not count, as the
// match must begin at a tag.
int declarations(const QString &html)
{
    static const QRegularExpression re("<meta\\b[^>]*charset", QRegularExpression::CaseInsensitiveOption);
    int n = 0;
    for (auto it = re.globalMatch(html); it.hasNext(); it.next())
        ++n;
    return n;
}

// Builds a small page with meta as the first thing in its head; an empty meta gives a page that
// declares no charset.
QString page(const QString &meta, const QString &body)
{
    return "<html><head>" + meta + "<title>T</title></head><body>" + body + "</body></html>";
}
const QString kUtf8Meta = "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">";
// Picks KOI8-R in the dialog and presses OK, the Save As answered as told; the answers given.
int saveInKoi8(frmFILELANG &dlg, const std::function<void(QWidget *)> &saveAs)
{
    // The dialog is a local variable of the calling test, so it must not delete itself when it
    // closes.
    dlg.setAttribute(Qt::WA_DeleteOnClose, false);
    dlg.Form_Load();
    dlg.CharsetListSelect("koi8-r");
    // The answer has to be set up before the click, because btnOK_Click does not return until the
    // Save As window is closed.
    ModalAnswerer answer({saveAs});
    dlg.btnOK_Click();
    return answer.answered();
}
} // namespace

TEST(frmFILELANG, OpeningSelectsThePagesCharset)
{
    // The source and the editor's HTML are given separately, and the last row shows that the
    // editor's declaration decides. "UTF-8" in capitals matches no entry, since the lookup keeps
    // case, so it falls back to Windows-1252 like a page with no declaration. OK starts disabled
    // when an entry other than that default was matched.
    struct Case { QString source, editor, selected, box; bool saveEnabled; } cases[] = {
        {page("", "x"), page("", "x"), entry("Windows-1252"), "Windows-1252", true},
        {page("<meta http-equiv=\"content-type\" content=\"text/html; charset=windows-1252\">", "x"),
         page("<META http-equiv=\"content-type\" content=\"text/html; charset=windows-1252\">", "x"), entry("Windows-1252"),
         "Windows-1252", true},
        {page(kUtf8Meta, "x"), page("<META http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">", "x"),
         entry("utf-8"), "utf-8", false},
        {page("<meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">", "x"),
         page("<META http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">", "x"), entry("Windows-1252"),
         "Windows-1252", true},
        {page("", "x"), page("<META http-equiv=\"content-type\" content=\"text/html; charset=koi8-r\">", "x"),
         entry("koi8-r"), "koi8-r", false},
    };
    for (const Case &c : cases) {
        // Fresh services for each row, so the page windows of the row before are closed and the
        // new page is the active one.
        DialogServices s;
        TestPageWindow *doc = s.NewPage();
        // Both views are filled before Form_Load, which reads the page's charset to choose the
        // entry.
        doc->source->setText(c.source);
        doc->editor->html = c.editor;
        frmFILELANG dlg;
        dlg.setAttribute(Qt::WA_DeleteOnClose, false);
        dlg.Form_Load();
        ASSERT_TRUE(dlg.cboLANGUAGE->currentItem());
        EXPECT_EQ(dlg.cboLANGUAGE->count(), 31);
        EXPECT_EQ(dlg.cboLANGUAGE->currentItem()->text(), c.selected) << c.editor.toStdString();
        EXPECT_EQ(dlg.txtLANGUAGE->text(), c.box);
        EXPECT_EQ(dlg.btnOK->isEnabled(), c.saveEnabled) << c.editor.toStdString();
    }
}

TEST(frmFILELANG, SavingWritesThePageInTheChosenEncodingWithOneDeclaration)
{
    // Both bodies contain the word utf-8, which must survive when the declaration changes, and
    // letters outside ASCII, whose bytes differ between UTF-8 and the chosen charset.
    const QString cyrillic = QString::fromUtf8("<p>Съешь же ещё этих мягких французских булок, utf-8 stays.</p>");
    const QString western = QString::fromUtf8("<p>Größe, façade, Señor - the word utf-8 stays.</p>");
    struct Case { QString body; QString charset; } cases[] = {
        {cyrillic, "windows-1251"}, {cyrillic, "koi8-r"}, {western, "Windows-1252"}, {western, "iso-8859-1"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.charset.toStdString());
        DialogServices s;
        TestPageWindow *doc = s.NewPage();
        doc->editor->html = page("<META http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">", c.body);
        doc->source->setText(doc->editor->html);
        // Marked as unsaved first, so that the cleared mark at the end must come from the save.
        doc->SetUnsaved(true);
        const QString path = testenv::freshDir("filelang") + QString("/page%1.html").arg(++n);

        frmFILELANG dlg;
        dlg.setAttribute(Qt::WA_DeleteOnClose, false);
        dlg.Form_Load();
        // Selects the row the way a user would, by its exact text. The page starts on utf-8, which
        // is none of the cases, so the assertion below fails if the selection did not move.
        dlg.cboLANGUAGE->setCurrentRow(dlg.cboLANGUAGE->row(dlg.cboLANGUAGE->findItems(entry(c.charset), Qt::MatchExactly).value(0)));
        ASSERT_EQ(dlg.txtLANGUAGE->text(), c.charset);
        ModalAnswerer answer({ChooseFile(path)});
        dlg.btnOK_Click();
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);

        const QByteArray bytes = testenv::readFile(path);
        ASSERT_FALSE(bytes.isEmpty());
        // Decoding with the chosen charset is the real test of the bytes: written in another
        // encoding, the accented or Cyrillic letters would come back wrong.
        const QString back = QStringDecoder(CharsetMeta::ConverterName(c.charset).constData()).decode(bytes);
        EXPECT_TRUE(back.contains(c.body)) << "the page's characters survive";
        EXPECT_EQ(declarations(back), 1);
        EXPECT_TRUE(back.contains(CharsetMeta::MetaTag(c.charset)));
        EXPECT_FALSE(bytes.contains(c.body.toUtf8())) << "not written as UTF-8";
        // The file ends with an added CR LF that the source box does not have, so two characters
        // are dropped before comparing.
        EXPECT_EQ(doc->source->text(), back.chopped(2)) << "the source box holds the page as saved";
        // One load means the page editor was refreshed once after the save.
        ASSERT_EQ(doc->loaded().size(), 1);
        EXPECT_EQ(doc->editor->html, back) << "the page editor shows the same page, whatever file it read";
        EXPECT_EQ(doc->Caption(), path);
        EXPECT_EQ(doc->LastModified(), clsDOCUMENTS::FileStamp(path))
            << "the window knows the file as written, so no changed-on-disk question follows";
        EXPECT_FALSE(doc->Unsaved());
        EXPECT_EQ(s.documents->RecentList().path(0), path);
    }
}

TEST(frmFILELANG, TheSourceViewsNewestTextIsSaved)
{
    DialogServices s;
    TestPageWindow *doc = s.NewPage();
    // Makes the source box the view being edited. The two views then hold different text, so the
    // file shows which one was saved.
    doc->strTABSEL = "Source Editor";
    doc->editor->html = page(kUtf8Meta, "<p>old</p>");
    doc->source->setText(page(kUtf8Meta, "<p>typed in the source</p>"));
    const QString path = testenv::freshDir("filelang-src") + "/p.html";
    frmFILELANG dlg;
    EXPECT_EQ(saveInKoi8(dlg, ChooseFile(path)), 1);
    const QByteArray bytes = testenv::readFile(path);
    EXPECT_TRUE(bytes.contains("typed in the source"));
    // The page editor's older text must not reach the file, not even next to the newer text.
    EXPECT_FALSE(bytes.contains("old"));
    EXPECT_TRUE(bytes.contains("charset=koi8-r"));
}

TEST(frmFILELANG, ACancelledSaveAsWritesNothingAndChangesNothing)
{
    DialogServices s;
    TestPageWindow *doc = s.NewPage();
    doc->editor->html = page(kUtf8Meta, "<p>x</p>");
    doc->source->setText(doc->editor->html);
    frmFILELANG dlg;
    const int answered = saveInKoi8(dlg, CancelDialog());
    EXPECT_EQ(answered, 1);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    // The editor's HTML still declares utf-8, so equal texts show that the koi8-r declaration was
    // not put into the source before the user agreed to a file.
    EXPECT_EQ(doc->source->text(), doc->editor->html) << "the source is not rewritten";
    EXPECT_TRUE(doc->loaded().isEmpty());
    // An untitled page keeps its first caption, as no path was chosen.
    EXPECT_EQ(doc->Caption(), "HTML Document 1");
}

// The page in its new charset cannot be written after Save As wrote the file: the user is told,
// and the document, whose source now declares the new charset, is not taken for saved.
TEST(frmFILELANG, AFailedWriteInTheNewCharsetIsToldAndLeavesTheDocumentUnsaved)
{
    DialogServices s;
    TestPageWindow *doc = s.NewPage();
    doc->editor->html = page(kUtf8Meta, "<p>x</p>");
    doc->source->setText(doc->editor->html);
    const QString path = testenv::freshDir("filelang-fail") + "/p.html";
    // Once Save As has written the file, a folder takes its place: no file can be written there.
    s.documents->afterSaveAs = [path] {
        // The file has to go first, because a folder cannot be made under a name that a file still
        // holds.
        QFile::remove(path);
        QDir().mkpath(path);
    };
    frmFILELANG dlg;
    const int answered = saveInKoi8(dlg, ChooseFile(path));
    EXPECT_EQ(answered, 1);
    // Comparing the whole list checks that the failure is told once and that no other message
    // appears.
    EXPECT_EQ(s.status->messages, QList<long>{clsDOCUMENTS::kMessageSaveFailed});
    EXPECT_NE(dlg.result(), QDialog::Accepted) << "the dialog stays open";
    // The successful Save As must not leave the page marked as saved, as the file no longer holds
    // its text.
    EXPECT_TRUE(doc->Unsaved());
    // The page editor is not reloaded after the failure, so it keeps the page it was showing.
    EXPECT_TRUE(doc->loaded().isEmpty());
}
