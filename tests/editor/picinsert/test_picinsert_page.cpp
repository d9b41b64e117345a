// Picture Properties on the real page editor: a double click on a picture opens it, and OK
// puts the picture back with every attribute it does not edit, its link changed or removed.
#include "common/ModalAnswerer.h"
#include "common/PagePoints.h"
#include "common/TestEnv.h"

#include "docwindows/frmDOCHTML.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "picinsert/frmPICPROPS.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Runs Picture Properties end to end on one real page in a shown main window, which the suite
// opens once and the tests share through g_page. Each test loads its own body with page(), then
// properties() double clicks the picture and works the dialog from inside its modal run, and
// body() reads the result back for an exact comparison. The page takes the change some time after
// OK, so each test first waits for a text that only the finished change shows.
class QuietStatus : public clsSTATUS
{
public:
    // Closing the test's page asks nothing: its edits are thrown away.
    int MessageBoxQuestionOpen(long, const QString &) override { return vbNo; }
};

frmDOCHTML *g_page = nullptr;
QString g_dir;

class PicturePropertiesPage : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Static because the service pointer keeps its address after this method returns, and
        // closing the page in the teardown comes much later.
        static QuietStatus status;
        svc::clsSTATUS = &status;
        svc::CreateAll();
        modTEXTLIB::TextLibraryLoad();
        // Otherwise Qt would ask the application to quit when the last window closes.
        QApplication::setQuitOnLastWindowClosed(false);
        frmDOCHTMLRegister();
        mdiPRGMAIN *m = Form<mdiPRGMAIN>();
        m->resize(1000, 700);
        m->show();
        g_dir = testenv::freshDir("picprops");
        // The 60 pixel width is what the first test expects as the picture's own width. The file
        // lies beside page.html, so the tests can name it simply as a.png.
        QImage picture(60, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        picture.save(g_dir + "/a.png");
        testenv::writeFile(g_dir + "/page.html", "<html><body><p>start</p></body></html>");
        svc::clsDOCUMENTS->DocumentOpenType(g_dir + "/page.html");
        // The cast gives null if the active window is no page editor; SetUp then fails each test
        // before ed() dereferences the pointer.
        g_page = qobject_cast<frmDOCHTML *>(m->ActiveForm());
    }
    static void TearDownTestSuite()
    {
        // The page is closed while the main window still exists; g_page is null here if the setup
        // got no page.
        if (g_page)
            svc::clsDOCUMENTS->DocumentWindowClose(g_page);
        g_page = nullptr;
        FormUnload<mdiPRGMAIN>();
    }
    void SetUp() override
    {
        ASSERT_NE(g_page, nullptr);
        ASSERT_TRUE(ed().waitReady(30000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form<mdiPRGMAIN>()));
    }
    static DHTMLEdit &ed() { return *qobject_cast<DHTMLEdit *>(g_page->dhtmlEDITOR); }
    static void page(const QString &body)
    {
        ed().setDocumentHTML("<html><head></head><body>" + body + "</body></html>");
        QCoreApplication::processEvents();
        // The picture has its size before anyone clicks it.
        ASSERT_TRUE(testenv::waitFor([] { return !testenv::pointIn(ed().view(), "img").isNull(); }, 10000));
    }
    // The page's body; the blank after a removed picture may come back as "&nbsp;", as the
    // page editor keeps two blanks that would meet apart.
    static QString body()
    {
        // Tags come back in upper case, so expected texts and searches use that form. The
        // replacement touches each "&nbsp;" directly after a tag: "<IMG>&nbsp;b" is compared as
        // "<IMG> b".
        return ed().FilterSourceCode(ed().DOM().body().innerHTML()).replace(QLatin1String(">&nbsp;"), QLatin1String("> "));
    }
    static void doubleClick(const QString &selector)
    {
        // The web view takes its mouse input in an inner widget, its focus proxy; events sent to
        // the view itself would not reach the page.
        testenv::doubleClick(ed().view()->focusProxy(), testenv::pointIn(ed().view(), selector));
    }
    // Double clicks the picture and lets edit change the dialog before OK.
    static void properties(const QString &selector, const std::function<void(frmPICPROPS *)> &edit)
    {
        // The answerer must exist before the double click, since the modal dialog holds its own
        // event loop and can only be worked from within it.
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[edit](QWidget *w) {
            auto *d = qobject_cast<frmPICPROPS *>(w);
            ASSERT_NE(d, nullptr);
            edit(d);
            d->btnOK->click();
        }});
        doubleClick(selector);
        ASSERT_TRUE(testenv::waitFor([&] { return answer.answered() == 1; }, 15000)) << "Picture Properties did not open";
    }
};

} // namespace

TEST_F(PicturePropertiesPage, OkKeepsTheAttributesItDoesNotEdit)
{
    page("<p>one <img id=\"x\" class=\"c\" src=\"a.png\"> two</p>");
    properties("#x", [](frmPICPROPS *d) {
        EXPECT_EQ(d->txtIMAGESOURCE->text(), "a.png");
        EXPECT_EQ(d->OwnWidth(), "60");
        d->txtALTTEXT->setText("a \"green\" box");
        d->txtPICWIDTH->setText("120");
    });
    ASSERT_TRUE(testenv::waitFor([] { return body().contains("alt="); }, 10000)) << body().toStdString();
    // Attributes already there keep their order and the new ones follow. The quotes in the text
    // become &quot;, and setting only the width adds no height.
    EXPECT_EQ(body(), "<P>one <IMG id=\"x\" class=\"c\" src=\"a.png\" alt=\"a &quot;green&quot; box\" border=\"0\" "
                      "width=\"120\"> two</P>");
    EXPECT_TRUE(g_page->property("blnDOCUNSAVED").toBool());
}

TEST_F(PicturePropertiesPage, TheLinkAroundThePictureChangesOrGoes)
{
    page("<p>a <a class=\"k\" href=\"x.html\" target=\"_blank\"><img id=\"y\" src=\"a.png\"></a> b</p>");
    properties("#y", [](frmPICPROPS *d) {
        EXPECT_EQ(d->txtBORDERHYPERLINK->toPlainText(), "x.html");
        EXPECT_EQ(d->cboTARGET->currentText(), "_blank");
        d->txtBORDERHYPERLINK->setPlainText("z.html");
    });
    ASSERT_TRUE(testenv::waitFor([] { return body().contains("z.html"); }, 10000)) << body().toStdString();
    // Only the address differs in the link. The picture gains an empty alt and a zero border
    // although neither was touched in the dialog.
    EXPECT_EQ(body(), "<P>a <A class=\"k\" href=\"z.html\" target=\"_blank\"><IMG id=\"y\" src=\"a.png\" alt=\"\" "
                      "border=\"0\"></A> b</P>");

    // Continues on the page as the last step left it. An empty address takes away the whole link
    // element, with its class and target.
    properties("#y", [](frmPICPROPS *d) { d->txtBORDERHYPERLINK->clear(); });
    ASSERT_TRUE(testenv::waitFor([] { return !body().contains("<A"); }, 10000)) << body().toStdString();
    EXPECT_EQ(body(), "<P>a <IMG id=\"y\" src=\"a.png\" alt=\"\" border=\"0\"> b</P>");

    // A new link has its end tag: the text after the picture stays outside it.
    properties("#y", [](frmPICPROPS *d) { d->txtBORDERHYPERLINK->setPlainText("w.html"); });
    ASSERT_TRUE(testenv::waitFor([] { return body().contains("w.html"); }, 10000)) << body().toStdString();
    // The new link has an address alone: nothing of the removed link's class or target returns.
    EXPECT_EQ(body(), "<P>a <A href=\"w.html\"><IMG id=\"y\" src=\"a.png\" alt=\"\" border=\"0\"></A> b</P>");
}

// OK writes the picture back where it stood and nothing beside it, wherever it stands.
TEST_F(PicturePropertiesPage, OkWritesNoLineBreakThatWasNotThere)
{
    // The picture stands alone in a paragraph, at the end of text, directly in the body and in a
    // table cell.
    const struct {
        const char *page, *expected;
    } cases[] = {
        {"<p><img id=\"z\" src=\"a.png\"></p>", "<P><IMG id=\"z\" src=\"a.png\" alt=\"Green\" border=\"0\"></P>"},
        {"<p>end <img id=\"z\" src=\"a.png\"></p>", "<P>end <IMG id=\"z\" src=\"a.png\" alt=\"Green\" border=\"0\"></P>"},
        {"<img id=\"z\" src=\"a.png\">", "<IMG id=\"z\" src=\"a.png\" alt=\"Green\" border=\"0\">"},
        {"<table><tbody><tr><td><img id=\"z\" src=\"a.png\"></td></tr></tbody></table>",
         "<TABLE><TBODY><TR><TD><IMG id=\"z\" src=\"a.png\" alt=\"Green\" border=\"0\"></TD></TR></TBODY></TABLE>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        page(c.page);
        properties("#z", [](frmPICPROPS *d) { d->txtALTTEXT->setText("Green"); });
        // No starting page contains "Green", so finding it means that OK has written the picture
        // back.
        ASSERT_TRUE(testenv::waitFor([] { return body().contains("Green"); }, 10000)) << body().toStdString();
        EXPECT_EQ(body(), QString(c.expected));
    }
}
