#include "DialogFakes.h"
#include "common/ModalAnswerer.h"
#include "common/TestEnv.h"
#include "documents/CharsetMeta.h"
#include "documents/frmFILELANG.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {
QString entry(const QString &charset)
{
    for (const QString &e : CharsetMeta::Entries())
        if (CharsetMeta::EntryCharset(e) == charset)
            return e;
    return QString();
}

int declarations(const QString &html)
{
    static const QRegularExpression re("<meta\\b[^>]*charset", QRegularExpression::CaseInsensitiveOption);
    int n = 0;
    for (auto it = re.globalMatch(html); it.hasNext(); it.next())
        ++n;
    return n;
}

QString page(const QString &meta, const QString &body)
{
    return "<html><head>" + meta + "<title>T</title></head><body>" + body + "</body></html>";
}
const QString kUtf8Meta = "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">";
} // namespace

TEST(frmFILELANG, OpeningSelectsThePagesCharset)
{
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
        DialogServices s;
        FakeDocument *doc = s.documents->Add("HTML", "HTML Document 1");
        doc->source->text = c.source;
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
    const QString cyrillic = QString::fromUtf8("<p>Съешь же ещё этих мягких французских булок, utf-8 stays.</p>");
    const QString western = QString::fromUtf8("<p>Größe, façade, Señor - the word utf-8 stays.</p>");
    struct Case { QString body; QString charset; } cases[] = {
        {cyrillic, "windows-1251"}, {cyrillic, "koi8-r"}, {western, "Windows-1252"}, {western, "iso-8859-1"},
    };
    int n = 0;
    for (const Case &c : cases) {
        DialogServices s;
        FakeDocument *doc = s.documents->Add("HTML", "HTML Document 1");
        doc->editor->html = page("<META http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">", c.body);
        doc->source->text = doc->editor->html;
        const QString path = testenv::freshDir("filelang") + QString("/page%1.html").arg(++n);

        auto *dlg = new frmFILELANG;
        QPointer<frmFILELANG> guard(dlg);
        dlg->Form_Load();
        dlg->cboLANGUAGE->setCurrentRow(dlg->cboLANGUAGE->row(dlg->cboLANGUAGE->findItems(entry(c.charset), Qt::MatchExactly).value(0)));
        ASSERT_EQ(dlg->txtLANGUAGE->text(), c.charset);
        ModalAnswerer answer({ChooseFile(path)});
        dlg->btnOK_Click();
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_EQ(dlg->result(), QDialog::Accepted);

        const QByteArray bytes = testenv::readFile(path);
        ASSERT_FALSE(bytes.isEmpty()) << c.charset.toStdString();
        QString back = QStringDecoder(CharsetMeta::ConverterName(c.charset).constData()).decode(bytes);
        EXPECT_TRUE(back.contains(c.body)) << "the page's characters survive in " << c.charset.toStdString();
        EXPECT_EQ(declarations(back), 1);
        EXPECT_TRUE(back.contains(CharsetMeta::MetaTag(c.charset)));
        EXPECT_FALSE(bytes.contains(c.body.toUtf8())) << "not written as UTF-8";
        EXPECT_EQ(doc->editor->loaded.value(0), path) << "the page editor reloads the new file";
        EXPECT_EQ(doc->editor->html, back) << "and reads back the same page";
        EXPECT_EQ(doc->source->text, back.chopped(2));
        EXPECT_EQ(doc->caption(), path);
        EXPECT_FALSE(doc->unsaved());
        EXPECT_EQ(s.documents->recent, QStringList{path});
        delete guard.data();
    }
}

TEST(frmFILELANG, TheSourceViewsNewestTextIsSaved)
{
    DialogServices s;
    FakeDocument *doc = s.documents->Add("HTML", "HTML Document 1");
    doc->setProperty("strTABSEL", "Source Editor");
    doc->editor->html = page(kUtf8Meta, "<p>old</p>");
    doc->source->text = page(kUtf8Meta, "<p>typed in the source</p>");
    const QString path = testenv::freshDir("filelang-src") + "/p.html";
    frmFILELANG dlg;
    dlg.setAttribute(Qt::WA_DeleteOnClose, false);
    dlg.Form_Load();
    dlg.CharsetListSelect("koi8-r");
    ModalAnswerer answer({ChooseFile(path)});
    dlg.btnOK_Click();
    const QByteArray bytes = testenv::readFile(path);
    EXPECT_TRUE(bytes.contains("typed in the source"));
    EXPECT_FALSE(bytes.contains("old"));
    EXPECT_TRUE(bytes.contains("charset=koi8-r"));
}

TEST(frmFILELANG, ACancelledSaveAsWritesNothingAndChangesNothing)
{
    DialogServices s;
    FakeDocument *doc = s.documents->Add("HTML", "HTML Document 1");
    doc->editor->html = page(kUtf8Meta, "<p>x</p>");
    doc->source->text = doc->editor->html;
    frmFILELANG dlg;
    dlg.setAttribute(Qt::WA_DeleteOnClose, false);
    dlg.Form_Load();
    dlg.CharsetListSelect("koi8-r");
    ModalAnswerer answer({CancelDialog()});
    dlg.btnOK_Click();
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(doc->source->text, doc->editor->html) << "the source is not rewritten";
    EXPECT_TRUE(doc->editor->loaded.isEmpty());
    EXPECT_EQ(doc->caption(), "HTML Document 1");
}
