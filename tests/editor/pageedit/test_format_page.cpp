// Text case, the Format menu's styles and the format dialogs on the real page editor, in one
// page window that all cases share.
#include "RealPage.h"
#include "common/ModalAnswerer.h"
#include "common/PagePoints.h"
#include "common/TestEnv.h"

#include "docwindows/frmDOCHTML.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/ColourRow.h"
#include "pageedit/frmFNTPROPS.h"
#include "controls/colourbutton/cbtnddp.h"
#include "pageedit/frmHYPERLNK.h"
#include "pageedit/frmPARAGRPH.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Questions get the answer the case sets; closing the test's page throws its edits away.
class AnsweringStatus : public clsSTATUS
{
public:
    int answer = vbNo;
    int asked = 0;
    int MessageBoxQuestionOpen(long, const QString &) override
    {
        ++asked;
        return answer;
    }
};

frmDOCHTML *g_format = nullptr;
AnsweringStatus *g_formatStatus = nullptr;

class FormatOnThePage : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static AnsweringStatus status;
        g_formatStatus = &status;
        g_format = realpage::Open(&status, "formatpage");
    }
    static void TearDownTestSuite()
    {
        g_formatStatus->answer = clsSTATUS::vbNo;
        realpage::Close(g_format);
    }
    void SetUp() override
    {
        ASSERT_NE(g_format, nullptr);
        ASSERT_TRUE(ed().waitReady(30000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main()));
        g_formatStatus->answer = clsSTATUS::vbNo;
        g_formatStatus->asked = 0;
        strLINKTEXT.clear();
    }
    static mdiPRGMAIN *main() { return Form<mdiPRGMAIN>(); }
    static DHTMLEdit &ed() { return realpage::Editor(g_format); }
    static void page(const QString &body)
    {
        realpage::Page(g_format, body);
        g_format->blnDOCUNSAVED = false;
    }
    static QString body() { return realpage::Body(g_format); }
    static void select(const QString &text) { realpage::Select(g_format, text); }
    static void item(const char *name)
    {
        QAction *a = main()->Item(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(testenv::waitFor([&] { return a->isEnabled(); }, 10000)) << name << " is not offered";
        a->trigger();
    }
    static bool bodyIs(const QString &html)
    {
        return testenv::waitFor([&] { return body() == html; }, 10000);
    }
    static bool bodyMatches(const QString &pattern)
    {
        const QRegularExpression re(pattern);
        return testenv::waitFor([&] { return re.match(body()).hasMatch(); }, 10000);
    }
};

} // namespace

// The letters change in the text nodes: every element of the selection stays, and "<" stays a
// character. Undo takes the change back in one step.
TEST_F(FormatOnThePage, TextCaseKeepsTheMarkupOfTheSelection)
{
    page("<p>a <b>bold</b> word. next</p>");
    select("a bold word. next");
    item("mnuFORMATTEXTCASESENTENCE");
    EXPECT_TRUE(bodyIs("<P>A <B>bold</B> word. Next</P>")) << body().toStdString();
    EXPECT_EQ(g_formatStatus->asked, 0);
    EXPECT_EQ(g_format->strLASTEDITED, "PAGEEDIT");
    item("mnuEDITUNDO");
    EXPECT_TRUE(bodyIs("<P>a <B>bold</B> word. next</P>")) << body().toStdString();

    page("<p>go <a href=\"x.html\">here</a> if 1 &lt; 2&nbsp;<img src=\"p.gif\"> ok</p>");
    select("go here if 1 < 2");
    item("mnuFORMATTEXTCASEUPPER");
    EXPECT_TRUE(bodyIs("<P>GO <A href=\"x.html\">HERE</A> IF 1 &lt; 2&nbsp;<IMG src=\"p.gif\"> ok</P>"))
        << body().toStdString();
    EXPECT_TRUE(testenv::waitFor([] { return g_format->blnDOCUNSAVED; }, 10000));
    // Only the selection changes: the rest of the page and the selection itself stay.
    item("mnuFORMATTEXTCASEPROPER");
    EXPECT_TRUE(bodyIs("<P>Go <A href=\"x.html\">Here</A> If 1 &lt; 2&nbsp;<IMG src=\"p.gif\"> ok</P>"))
        << body().toStdString();
}

// Nothing selected: Sentence case asks, and on Yes changes the page's text, not its markup.
TEST_F(FormatOnThePage, SentenceCaseOfTheWholePageKeepsItsMarkup)
{
    page("<h1>TITLE here</h1><p>one. two <i>THREE</i></p><table><tr><td>cell</td></tr></table>");
    DomObject r = ed().DOM().body().createTextRange();
    r.collapse(true);
    r.select();
    item("mnuFORMATTEXTCASESENTENCE");
    EXPECT_EQ(g_formatStatus->asked, 1);
    EXPECT_EQ(body(), "<H1>TITLE here</H1><P>one. two <I>THREE</I></P><TABLE><TBODY><TR><TD>cell</TD></TR></TBODY></TABLE>");
    g_formatStatus->answer = clsSTATUS::vbYes;
    item("mnuFORMATTEXTCASESENTENCE");
    EXPECT_TRUE(bodyIs("<H1>Title here</H1><P>One. Two <I>three</I></P><TABLE><TBODY><TR><TD>Cell</TD></TR></TBODY></TABLE>"))
        << body().toStdString();
}

// The Format menu's opening fills Font Styles from the page editor, and a style applies.
TEST_F(FormatOnThePage, FontStylesComeFromThePageEditor)
{
    page("<p>one</p>");
    select("one");
    emit main()->SubMenu("mnuFORMATTOP")->aboutToShow();
    QAction *first = main()->Item("mnuFORMATSTYLESSUB", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "Normal");
    EXPECT_TRUE(first->isVisible());
    for (int i = 0; i < 16; ++i)
        if (main()->Item("mnuFORMATSTYLESSUB", i)->text() == "Heading 1")
            main()->Item("mnuFORMATSTYLESSUB", i)->trigger();
    EXPECT_TRUE(bodyIs("<H1>one</H1>")) << body().toStdString();
}

// A link put over a selection wraps the selection, its markup kept; a link over a link
// replaces it without doubling its text.
TEST_F(FormatOnThePage, AHyperlinkOverASelectionWrapsIt)
{
    page("<p>one <b>two</b> three</p>");
    select("one two");
    strLINKTEXT = "|one two|"; // what the mouse release records of this selection
    item("mnuINSERTHYPERLINK");
    frmHYPERLNK *d = FormIfLoaded<frmHYPERLNK>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtPAGETEXT->text(), "one two");
    d->optWebsiteAddress->setChecked(true);
    d->cboLINKTYPE->setCurrentText("http://");
    d->txtHYPERLINK->setText("x.org");
    d->btnOK->click();
    // The blank after the selection may come back as a no-break space from the editor's delete.
    EXPECT_TRUE(bodyMatches("^<P><A href=\"http://x.org\">one <B>two</B></A>( |&nbsp;)three</P>$")) << body().toStdString();
    EXPECT_TRUE(g_format->blnDOCUNSAVED);

    page("<p><a href=\"old.html\">two</a> x</p>");
    select("two");
    strLINKTEXT = "old.html|two|";
    item("mnuINSERTHYPERLINK");
    d = FormIfLoaded<frmHYPERLNK>();
    ASSERT_NE(d, nullptr);
    d->optWebsiteAddress->setChecked(true);
    EXPECT_EQ(d->txtHYPERLINK->text(), "old.html");
    d->txtHYPERLINK->setText("new.html");
    d->btnOK->click();
    EXPECT_TRUE(bodyMatches("^<P><A href=\"new.html\">two</A>( |&nbsp;)x</P>$")) << body().toStdString();
}

// A word the user double-clicks and links keeps the blanks around it, and the link takes no
// formatting from the word before it.
TEST_F(FormatOnThePage, AHyperlinkOverADoubleClickedWordKeepsItsBlanks)
{
    const struct {
        const char *page, *word, *result;
    } cases[] = {
        {"<P>Alpha beta gamma</P>", "beta", "<P>Alpha <A href=\"hl.html\">beta</A> gamma</P>"},
        {"<P><B>Bold</B> plain word</P>", "plain", "<P><B>Bold</B> <A href=\"hl.html\">plain</A> word</P>"},
    };
    for (const auto &c : cases) {
        page(c.page);
        QWidget *target = ed().view()->focusProxy();
        ASSERT_NE(target, nullptr);
        const QPoint at = testenv::pointOfText(ed().view(), c.word);
        ASSERT_FALSE(at.isNull()) << c.word;
        testenv::doubleClick(target, at);
        ASSERT_TRUE(testenv::waitFor([&] { return ed().DOM().selection().createRange().text() == c.word; }, 10000))
            << c.word;
        // The mouse release records the selection for the dialog.
        ASSERT_TRUE(testenv::waitFor([&] { return strLINKTEXT.contains(c.word); }, 10000)) << strLINKTEXT.toStdString();
        item("mnuINSERTHYPERLINK");
        frmHYPERLNK *d = FormIfLoaded<frmHYPERLNK>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->txtPAGETEXT->text(), c.word);
        d->optFILENAME->setChecked(true);
        d->txtFILENAME->setText("hl.html");
        d->btnOK->click();
        EXPECT_TRUE(bodyIs(c.result)) << body().toStdString();
        // One undo takes the link back, the blanks as they were.
        item("mnuEDITUNDO");
        EXPECT_TRUE(bodyIs(c.page)) << body().toStdString();
    }
}

// Ctrl+K released in the page editor opens the Hyperlink dialog, owned by the page window.
TEST_F(FormatOnThePage, CtrlKInThePageEditorOpensTheHyperlinkDialog)
{
    page("<p>one</p>");
    select("one");
    if (FormLoaded<frmHYPERLNK>())
        FormUnload<frmHYPERLNK>();
    ed().setFocus();
    QWidget *target = ed().view()->focusProxy();
    ASSERT_NE(target, nullptr);
    // Ctrl held until K is up, and Ctrl let go first, as quick fingers or a tool send it
    for (const bool ctrlFirst : {false, true}) {
        SCOPED_TRACE(ctrlFirst ? "Ctrl released first" : "K released first");
        QTest::keyPress(target, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(target, Qt::Key_K, Qt::ControlModifier);
        if (ctrlFirst) {
            QTest::keyRelease(target, Qt::Key_Control, Qt::NoModifier);
            QTest::keyRelease(target, Qt::Key_K, Qt::NoModifier);
        } else {
            QTest::keyRelease(target, Qt::Key_K, Qt::ControlModifier);
            QTest::keyRelease(target, Qt::Key_Control, Qt::NoModifier);
        }
        ASSERT_TRUE(testenv::waitFor([] { return FormLoaded<frmHYPERLNK>() && FormIfLoaded<frmHYPERLNK>()->isVisible(); }, 10000));
        EXPECT_EQ(FormIfLoaded<frmHYPERLNK>()->parentWidget(), g_format);
        EXPECT_EQ(body(), "<P>one</P>");
        FormIfLoaded<frmHYPERLNK>()->btnCANCEL->click();
        ASSERT_TRUE(testenv::waitFor([] { return !FormLoaded<frmHYPERLNK>(); }, 5000));
        ed().setFocus();
    }
}

// Font Properties opened and closed with OK on an untouched dialog leaves the page as it was,
// also over a selection of several colours and a face the system lacks; OK marks the document
// all the same.
TEST_F(FormatOnThePage, FontPropertiesOnAnUnchangedSelectionLeavesThePage)
{
    const QString html = "<P>one <FONT face=\"NoSuchFace\" color=\"#ff0000\" size=\"5\">two</FONT> three</P>";
    for (const char *selected : {"two", "one two three"}) {
        SCOPED_TRACE(selected);
        page(html);
        select(selected);
        ModalAnswerer answer({[](QWidget *w) {
            auto *d = qobject_cast<frmFNTPROPS *>(w);
            ASSERT_NE(d, nullptr);
            d->btnOK->click();
        }});
        item("mnuFORMATFONTS");
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_EQ(body(), ed().FilterSourceCode(html));
        EXPECT_FALSE(ed().IsDirty());
        EXPECT_TRUE(g_format->blnDOCUNSAVED);
        g_format->blnDOCUNSAVED = false;
    }
}

// Font Properties writes the formatting chosen and no attribute that nobody asked for.
TEST_F(FormatOnThePage, FontPropertiesWritesNoEmptyAttributes)
{
    const struct {
        const char *page, *selected;
        bool bold, italic, underline;
        int text, back; // -1: no colour picked
        const char *face;
        int size; // 1 to 7, 0: none chosen
    } cases[] = {
        {"<P>one two three</P>", "two", true, true, false, -1, -1, "", 0},
        {"<P>one two three</P>", "two", true, true, true, 0xFF0000, 0x00FFFF, "", 0},
        {"<P>one two three</P>", "two", false, true, false, -1, 0x00FF00, "", 0},
        {"<P>one <FONT color=\"#ff0000\">two</FONT> three</P>", "two", true, true, false, 0x0000FF, -1, "", 0},
        {"<P><B>one</B> two three</P>", "one two", true, true, false, -1, -1, "", 0},
        {"<P>one two three</P>", "two", true, true, false, 0xFF0000, 0x00FFFF, "Liberation Sans", 5},
        {"<P>one <SPAN style=\"color: red\">two</SPAN> three</P>", "two", true, true, false, -1, -1, "DejaVu Sans", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        page(c.page);
        select(c.selected);
        ModalAnswerer answer({[&c](QWidget *w) {
            auto *d = qobject_cast<frmFNTPROPS *>(w);
            ASSERT_NE(d, nullptr);
            d->chkBOLD->setChecked(c.bold);
            d->chkITALIC->setChecked(c.italic);
            d->chkUNDERLINE->setChecked(c.underline);
            if (c.text >= 0)
                d->btnTEXTCOLOR->dropDown()->setProperty("SelectedColor", c.text);
            if (*c.face)
                d->cboFONTNAMEfonts->setCurrentIndex(d->cboFONTNAMEfonts->findText(c.face));
            if (c.size > 0)
                d->cboFONTSIZE->setCurrentIndex(c.size - 1);
            if (c.back >= 0)
                d->btnBACKGROUNDCOLOR->dropDown()->setProperty("SelectedColor", c.back);
            d->btnOK->click();
        }});
        item("mnuFORMATFONTS");
        EXPECT_EQ(answer.answered(), 1);
        ASSERT_TRUE(bodyMatches("<I>")) << body().toStdString();
        const QString html = body();
        EXPECT_FALSE(html.contains("=\"\"")) << html.toStdString();
        EXPECT_EQ(html.contains("<B>"), c.bold) << html.toStdString();
        EXPECT_EQ(html.contains("<U>"), c.underline) << html.toStdString();
        EXPECT_TRUE(html.contains("two"));
    }
}

// Paragraph: None takes bulleted paragraphs out of their list.
TEST_F(FormatOnThePage, ParagraphNoneEndsABulletedList)
{
    page("<ul><li>one</li></ul>");
    select("one");
    ModalAnswerer answer({[](QWidget *w) {
        auto *d = qobject_cast<frmPARAGRPH *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->optBULLSTD->isChecked());
        d->optBULLNONE->setChecked(true);
        d->btnOK->click();
    }});
    item("mnuFORMATPARAGRAPH");
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_TRUE(testenv::waitFor([] { return !body().contains("<UL"); }, 10000)) << body().toStdString();
    EXPECT_TRUE(body().contains("one"));
}

// Paragraph: an alignment chosen with a list stays with the paragraph through the list, and
// through a change of list and back to no list; the dialog opens on both each time.
TEST_F(FormatOnThePage, ParagraphKeepsTheAlignmentWithAList)
{
    page("<p>one</p><p>ab ghi</p>");
    select("ghi");
    const struct {
        int align;   // optALIGN index: 0 left, 1 right, 2 centre
        const char *list;   // the list option chosen
        const char *shown;   // the list option the dialog opened with
        const char *after;
    } steps[] = {
        {2, "optBULLSTD", "optBULLNONE", "<P>one</P><UL><LI style=\"text-align: center;\">ab ghi</LI></UL>"},
        {2, "optBULLNUM", "optBULLSTD", "<P>one</P><OL><LI style=\"text-align: center;\">ab ghi</LI></OL>"},
        {1, "optBULLNONE", "optBULLNUM", "<P>one</P><P style=\"text-align: right;\">ab ghi</P>"},
    };
    int opened = 0;   // the alignment the dialog should open with
    for (const auto &s : steps) {
        SCOPED_TRACE(s.after);
        ModalAnswerer answer({[&](QWidget *w) {
            auto *d = qobject_cast<frmPARAGRPH *>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->optALIGN[opened]->isChecked());
            EXPECT_TRUE(d->findChild<QRadioButton *>(s.shown)->isChecked());
            d->optALIGN[s.align]->setChecked(true);
            d->findChild<QRadioButton *>(s.list)->setChecked(true);
            d->btnOK->click();
        }});
        item("mnuFORMATPARAGRAPH");
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_TRUE(bodyIs(s.after)) << body().toStdString();
        opened = s.align;
    }
}
