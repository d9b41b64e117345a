// Tools > Spelling on a page, over the real page editor: the page view checks the page's text
// and replaces through it keeping the markup; the source view checks the source box; the
// preview checks the page as the page editor holds it.
#include "SpellingFixture.h"

#include "controls/buttons/htmlcol/HTMLCol.h"
#include "platform/dhtmledit/DHTMLEdit.h"

#include <QDir>

namespace {

class PageCheck : public SpellingTest
{
protected:
    frmDOCHTML *openPage(const char *name, const QByteArray &html)
    {
        const QString path = testenv::freshDir(name) + "/page.html";
        if (!testenv::writeFile(path, html))
            return nullptr;
        svc::clsDOCUMENTS->DocumentOpenType(path);
        auto *w = qobject_cast<frmDOCHTML *>(active());
        if (w && !editor(w)->waitReady(30000))
            return nullptr;
        return w;
    }
    static platform::DHTMLEdit *editor(frmDOCHTML *w) { return qobject_cast<platform::DHTMLEdit *>(w->dhtmlEDITOR); }
    static QString body(frmDOCHTML *w)
    {
        return w->dhtmlEDITOR->FilterSourceCode(w->dhtmlEDITOR->DOM().body().innerHTML());
    }
    static void view(const char *item) { Form<mdiPRGMAIN>()->Item(item)->trigger(); }
};

const QByteArray kPage = "<html><head><title>T</title></head><body>"
                         "<p><b>Ths</b> is a <i>tst</i> of <a href=\"x.html\">Ths</a> pages.</p>"
                         "<p>Second ths line</p></body></html>";

} // namespace

TEST_F(PageCheck, ReplaceInThePageKeepsItsMarkupAndChecksAgainFromTheTop)
{
    dictionary("is\r\na\r\nof\r\npages\r\nThis\r\nSecond\r\nline\r\n");
    frmDOCHTML *w = openPage("replace", kPage);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->strTABSEL, "Page Editor");
    DialogAnswers answers({DialogAnswers::replace("This"), DialogAnswers::ignore()});
    spell();
    EXPECT_EQ(answers.words, QStringList({"Ths", "tst"}));
    EXPECT_FALSE(answers.replaceOnceShown) << "a page offers no Replace Once";
    EXPECT_EQ(body(w), "<P><B>This</B> is a <I>tst</I> of <A href=\"x.html\">This</A> pages.</P><P>Second This line</P>");
    // The Spelling dialog's Replace is the page's Replace All, with its message, and the check's
    // message comes once at the end.
    EXPECT_EQ(messages(), QStringList({"23:Ths", "1:"}));
    EXPECT_TRUE(w->blnDOCUNSAVED);
    EXPECT_EQ(w->strLASTEDITED, "PAGEEDIT");
    EXPECT_FALSE(FormLoaded<frmSPELLING>());

    // Cancel on the first word: nothing more, no message
    s->status.messages.clear();
    ASSERT_NE(openPage("cancel", "<html><body><p>Wrng wrds</p></body></html>"), nullptr);
    DialogAnswers cancel({DialogAnswers::cancel()});
    spell();
    EXPECT_EQ(cancel.words, QStringList({"Wrng"}));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PageCheck, ReplaceAllPutsTheReplacementInAsHTML)
{
    frmDOCHTML *w = openPage("all", "<html><body><p>cat Cat concatenate cAT</p></body></html>");
    ASSERT_NE(w, nullptr);
    spelling->lngFINDFLAGS = 2;
    EXPECT_EQ(spelling->WebTextReplaceAll("cat", "<b>dog</b>"), 3);
    EXPECT_EQ(body(w), "<P><B>dog</B> <B>dog</B> concatenate <B>dog</B></P>");
    EXPECT_EQ(messages(), QStringList({"23:cat"}));
    EXPECT_EQ(w->strLASTEDITED, "PAGEEDIT");
    // one Undo takes all of it back
    w->dhtmlEDITOR->ExecCommand(platform::DECMD_UNDO);
    EXPECT_EQ(body(w), "<P>cat Cat concatenate cAT</P>");

    // no hit: the message all the same, nothing changed
    s->status.messages.clear();
    EXPECT_EQ(spelling->WebTextReplaceAll("dog", "cat"), 0);
    EXPECT_EQ(messages(), QStringList({"23:dog"}));
    EXPECT_EQ(body(w), "<P>cat Cat concatenate cAT</P>");

    // an empty page: nothing at all
    s->status.messages.clear();
    w->dhtmlEDITOR->setDocumentHTML("<html><body></body></html>");
    ASSERT_TRUE(editor(w)->waitReady(30000));
    EXPECT_EQ(spelling->WebTextReplaceAll("cat", "dog"), 0);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PageCheck, ReplaceOnceChangesTheOneWord)
{
    dictionary("is\r\nand\r\nThis\r\n");
    frmDOCHTML *w = openPage("once", "<html><body><p>Ths is <b>Ths</b> and Ths</p></body></html>");
    ASSERT_NE(w, nullptr);
    DialogAnswers answers({[](frmSPELLING *d) {
        svc::clsSPELLING->WebReplaceOnce("This");
        d->btnIGNOREALL->click();
    }});
    spell();
    EXPECT_EQ(answers.words, QStringList({"Ths"}));
    EXPECT_EQ(body(w), "<P>This is <B>Ths</B> and Ths</P>");
    EXPECT_TRUE(w->blnDOCUNSAVED);
    EXPECT_EQ(messages(), QStringList({"1:"}));
}

TEST_F(PageCheck, TheSourceViewChecksTheSourceAndThePreviewThePage)
{
    dictionary("is\r\nThis\r\n");
    frmDOCHTML *w = openPage("views", "<html><body>\n<p>Ths is</p>\n</body></html>");
    ASSERT_NE(w, nullptr);
    view("mnuVIEWSOURCEEDITOR");
    ASSERT_EQ(w->strTABSEL, "Source Editor");
    const QString source = w->srcTEXT->text();
    ASSERT_TRUE(source.contains("\nThs is") || source.contains("<P>Ths is", Qt::CaseInsensitive));
    {
        // in the source "<P>Ths" is one run, passed by its unusual characters: put the word alone
        w->srcTEXT->setText("<html><body>\nThs is\n</body></html>");
        DialogAnswers answers({DialogAnswers::replace("This")});
        spell();
        EXPECT_EQ(answers.words, QStringList({"Ths"}));
        EXPECT_FALSE(answers.replaceOnceShown);
        EXPECT_EQ(w->srcTEXT->text(), "<html><body>\nThis is\n</body></html>");
        EXPECT_EQ(messages(), QStringList({"1:"}));
    }
    s->status.messages.clear();
    view("mnuVIEWPAGEPREVIEW");
    ASSERT_EQ(w->strTABSEL, "Page Preview");
    ASSERT_TRUE(editor(w)->waitReady(30000));
    w->dhtmlEDITOR->setDocumentHTML("<html><body><p>Ths is</p></body></html>");
    DialogAnswers preview({DialogAnswers::cancel()});
    // the menu item is off in the preview; the service checks the page there all the same
    svc::clsSPELLING->SPELLING();
    EXPECT_EQ(preview.words, QStringList({"Ths"}));
    EXPECT_FALSE(preview.replaceOnceShown);
    EXPECT_TRUE(messages().isEmpty());
}
