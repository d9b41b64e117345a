// File > Page Properties on the real page window and page editor, one window for all cases:
// the saved page holds exactly what the dialog changed, and the dialog works around the view
// switches F6, F7 and F8 without losing an edit of either editor.
#include "common/ModalAnswerer.h"
#include "common/PagePoints.h"
#include "common/PageWindow.h"
#include "common/TestEnv.h"

#include "controls/buttons/htmlcol/HTMLCol.h"
#include "controls/colourbutton/cbtnddp.h"
#include "docwindows/frmDOCHTML.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "pageprops/PagePropsText.h"
#include "pageprops/frmPAGPROPS.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/webbrowser/WebBrowser.h"
#include "spinner/UpDown.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"
#include "status/frmHELPDLOG.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class QuietStatus : public clsSTATUS
{
public:
    QList<long> shown;
    void MessageBoxOpen(long Number, const QString & = QString(), const QString & = QString()) override { shown << Number; }
    int MessageBoxQuestionOpen(long, const QString &) override { return vbNo; }
};

QuietStatus *g_status = nullptr;
frmDOCHTML *g_page = nullptr;
QString g_path;

const QByteArray kPage = "<html>\n<head>\n<title>Old title</title>\n<meta name=\"description\" content=\"Old words\">\n"
                         "<meta name=\"author\" content=\"Ann\">\n</head>\n"
                         "<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" vlink=\"#800080\" alink=\"#FF0000\">\n"
                         "<p>Hello <b>world</b></p>\n</body>\n</html>\n";

// A key as the keyboard gives it, to whatever has the focus.
void keyboard(Qt::Key key)
{
    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget *>(Form<mdiPRGMAIN>()); };
    QTest::keyPress(focused(), key);
    QTest::keyRelease(focused(), key);
}

// The page with the title element, the description META and the BODY start tag each replaced
// by a mark and its line ends as "\n": what no OK of the test may change, blank lines included.
QString rest(QString html)
{
    html.replace("\r\n", "\n");
    html = html.trimmed();
    html.replace(QRegularExpression("<title>.*</title>", QRegularExpression::CaseInsensitiveOption |
                                                              QRegularExpression::DotMatchesEverythingOption),
                 "[title]");
    html.replace(QRegularExpression("<meta[^>]*name=\"description\"[^>]*>", QRegularExpression::CaseInsensitiveOption), "[description]");
    html.replace(QRegularExpression("<body[^>]*>", QRegularExpression::CaseInsensitiveOption), "[body]");
    return html;
}

QString bodyTag(const QString &html)
{
    const PagePropsText::Tag t = PagePropsText::StartTagFind(html, "body");
    return html.mid(t.attributesStart, t.attributesEnd - t.attributesStart);
}

qint32 colourOf(const QString &html, const char *name)
{
    qint32 c = -1;
    PagePropsText::ColourRead(PagePropsText::BodyAttributeGet(bodyTag(html), name), &c);
    return c;
}

class PagePropsOnThePage : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static QuietStatus status;
        g_status = &status;
        g_page = testenv::PageWindowOpen("pageprops", kPage, &status);
        g_path = testenv::home() + "/work/pageprops/page.html";
    }
    static void TearDownTestSuite()
    {
        testenv::PageWindowClose(g_page);
        g_page = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(g_page, nullptr);
        g_status->shown.clear();
        // Every case starts from the page as written, in the page editor.
        testenv::writeFile(g_path, kPage);
        svc::clsDOCUMENTS->DocumentReOpenType(g_path, g_page);
        ASSERT_TRUE(ed().waitReady(30000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main()));
        QApplication::setActiveWindow(main());
        ed().DOM().parentWindow().focus();
        if (g_page->strTABSEL != "Page Editor")
            keyboard(Qt::Key_F6);
        ASSERT_EQ(g_page->strTABSEL, "Page Editor");
        ASSERT_TRUE(ed().waitReady(30000));
    }
    static mdiPRGMAIN *main() { return Form<mdiPRGMAIN>(); }
    static DHTMLEdit &ed() { return *qobject_cast<DHTMLEdit *>(g_page->dhtmlEDITOR); }
    // File > Page Properties as the user chooses it, the dialog answered by the action.
    static void pageProperties(std::function<void(frmPAGPROPS *)> action)
    {
        QAction *item = main()->Item("mnuFILEPAGEPROPS");
        ASSERT_TRUE(testenv::waitFor([&] { return item->isEnabled(); }, 10000)) << "File > Page Properties is not offered";
        bool seen = false;
        ModalAnswerer answer({[&](QWidget *w) {
            auto *d = qobject_cast<frmPAGPROPS *>(w);
            ASSERT_NE(d, nullptr) << w->metaObject()->className();
            seen = true;
            action(d);
            if (d->isVisible())
                d->btnCANCEL->click();
        }});
        item->trigger();
        ASSERT_TRUE(seen);
        EXPECT_FALSE(FormLoaded<frmPAGPROPS>() && FormIfLoaded<frmPAGPROPS>()->isVisible());
        // The keyboard goes back to the page, as when the dialog's window closes.
        QApplication::setActiveWindow(main());
        ASSERT_TRUE(ed().waitReady(30000));
        ed().DOM().parentWindow().focus();
    }
};

} // namespace

// The title, the description and the background colour changed in the dialog; the saved file
// holds one title, one description META and the new colour, and the rest of the page as the
// page editor gave it.
TEST_F(PagePropsOnThePage, TheSavedPageHoldsWhatChangedAndNothingElse)
{
    const QString before = ed().DocumentHTML();
    qint32 picked = -1;
    pageProperties([&](frmPAGPROPS *d) {
        EXPECT_EQ(d->txtBORDERMETATITLE->toPlainText(), "Old title");
        EXPECT_EQ(d->txtBORDERMETADESC->toPlainText(), "Old words");
        d->lstOPTIONS->setCurrentRow(1);
        d->txtBORDERMETATITLE->setPlainText("New title");
        d->txtBORDERMETADESC->setPlainText("New \"quoted\" words & more");
        // The background colour picked in its palette, as the user clicks a cell.
        d->lstOPTIONS->setCurrentRow(3);
        d->btnBACKCOL->click();
        QWidget *palette = d->cbtndBACKGROUNDCOLOR->paletteWindow();
        ASSERT_TRUE(testenv::waitFor([&] { return palette->isVisible(); }, 5000));
        for (const zavddp::PaletteCell &c : d->cbtndBACKGROUNDCOLOR->paletteGrid().celPALETTE())
            if (c.blnVALID && c.lngCOLOR != 0xFFFFFF && c.lngCOLOR != 0) {
                const QPoint at((c.rctCELL.Left + c.rctCELL.Right) / 2, (c.rctCELL.Top + c.rctCELL.Bottom) / 2);
                QTest::mouseMove(palette, at);
                QTest::mouseClick(palette, Qt::LeftButton, {}, at);
                picked = c.lngCOLOR;
                break;
            }
        EXPECT_FALSE(palette->isVisible());
        EXPECT_EQ(d->cbtndBACKGROUNDCOLOR->SelectedColor(), picked);
        d->btnOKfrmFILPRP->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
    });
    ASSERT_NE(picked, -1);
    ASSERT_TRUE(ed().waitReady(30000));
    EXPECT_TRUE(g_page->blnDOCUNSAVED);
    EXPECT_TRUE(g_status->shown.isEmpty());
    EXPECT_EQ(ed().DOM().title(), "New title") << "the page editor shows the changed page";

    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
    const QString saved = QString::fromUtf8(testenv::readFile(g_path));
    EXPECT_EQ(saved.count(QRegularExpression("<title", QRegularExpression::CaseInsensitiveOption)), 1) << saved.toStdString();
    EXPECT_EQ(saved.count(QRegularExpression("name=\"description\"", QRegularExpression::CaseInsensitiveOption)), 1) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QRegularExpression("<title>New title\\s*</title>", QRegularExpression::CaseInsensitiveOption))) << saved.toStdString();
    EXPECT_TRUE(saved.contains("content=\"New &quot;quoted&quot; words &amp; more\"")) << saved.toStdString();
    EXPECT_EQ(colourOf(saved, "bgcolor"), picked) << bodyTag(saved).toStdString();
    for (const char *other : {"text", "link", "vlink", "alink"})
        EXPECT_EQ(colourOf(saved, other), colourOf(before, other)) << other;
    EXPECT_EQ(rest(saved), rest(before));
    EXPECT_TRUE(saved.contains("name=\"author\" content=\"Ann\"")) << "an unchanged tag stays as it was";

    // The next opening reads the saved values back.
    pageProperties([&](frmPAGPROPS *d) {
        EXPECT_EQ(d->txtBORDERMETATITLE->toPlainText(), "New title");
        EXPECT_EQ(d->txtBORDERMETADESC->toPlainText(), "New \"quoted\" words & more");
        EXPECT_EQ(d->cbtndBACKGROUNDCOLOR->SelectedColor(), picked);
    });
}

// The dialog between view switches: edits typed into the source view (F7) are in what it
// reads once the page editor shows again (F6); what it writes reaches the source view and
// survives the preview (F8); typing in the page editor right before it is kept. Outside the
// page editor it is not offered.
TEST_F(PagePropsOnThePage, AroundTheViewSwitches)
{
    keyboard(Qt::Key_F7);
    ASSERT_EQ(g_page->strTABSEL, "Source Editor");
    EXPECT_FALSE(main()->Item("mnuFILEPAGEPROPS")->isEnabled()) << "a page editor command";
    QPlainTextEdit *box = g_page->srcTEXT->box();
    box->setFocus();
    QTextCursor c = box->textCursor();
    const int at = int(g_page->srcTEXT->text().indexOf("Ann"));
    ASSERT_GE(at, 0);
    c.setPosition(at + 3);
    box->setTextCursor(c);
    QTest::keyClicks(box, " Smith");
    keyboard(Qt::Key_F6);
    ASSERT_EQ(g_page->strTABSEL, "Page Editor");
    ASSERT_TRUE(ed().waitReady(30000));
    pageProperties([&](frmPAGPROPS *d) {
        EXPECT_EQ(d->txtMETAAUTHOR->text(), "Ann Smith");
        d->txtMETAAUTHOR->setText("Zed");
        d->btnOKfrmFILPRP->click();
    });
    ASSERT_TRUE(ed().waitReady(30000));
    keyboard(Qt::Key_F8);
    ASSERT_EQ(g_page->strTABSEL, "Page Preview");
    EXPECT_FALSE(main()->Item("mnuFILEPAGEPROPS")->isEnabled());
    keyboard(Qt::Key_F7);
    ASSERT_EQ(g_page->strTABSEL, "Source Editor");
    const QString source = g_page->srcTEXT->text();
    EXPECT_EQ(source.count("name=\"author\"", Qt::CaseInsensitive), 1) << source.toStdString();
    EXPECT_TRUE(source.contains("content=\"Zed\"")) << source.toStdString();
    EXPECT_TRUE(g_page->blnDOCUNSAVED);

    keyboard(Qt::Key_F6);
    ASSERT_EQ(g_page->strTABSEL, "Page Editor");
    ASSERT_TRUE(ed().waitReady(30000));
    EXPECT_TRUE(ed().DocumentHTML().contains("content=\"Zed\"")) << ed().DocumentHTML().toStdString();

    // Typed in the page editor right before the dialog: the dialog's change comes on top.
    DomObject r = ed().DOM().body().createTextRange();
    ASSERT_TRUE(r.findText("Hello"));
    r.collapse(false);
    r.select();
    QTest::keyClicks(ed().view()->focusProxy(), "TYPED");
    ASSERT_TRUE(testenv::waitFor([] { return ed().DocumentHTML().contains("HelloTYPED"); }, 10000));
    pageProperties([&](frmPAGPROPS *d) {
        EXPECT_EQ(d->txtMETAAUTHOR->text(), "Zed");
        d->txtKEYADD->setText("alpha");
        d->btnAdd->click();
        d->btnOKfrmFILPRP->click();
    });
    ASSERT_TRUE(ed().waitReady(30000));
    const QString page = ed().DocumentHTML();
    EXPECT_TRUE(page.contains("HelloTYPED")) << page.toStdString();
    EXPECT_TRUE(page.contains("content=\"alpha\"")) << page.toStdString();
    keyboard(Qt::Key_F8);
    keyboard(Qt::Key_F7);
    EXPECT_TRUE(g_page->srcTEXT->text().contains("HelloTYPED"));
    EXPECT_TRUE(g_page->srcTEXT->text().contains("content=\"alpha\""));
    keyboard(Qt::Key_F6);
    ASSERT_TRUE(ed().waitReady(30000));
}

// The margins typed in the dialog are the margins the page shows: the Top and Left boxes give
// those sides, not the width and height boxes, which this browser applies to
// the same sides.
TEST_F(PagePropsOnThePage, TheMarginsTypedAreTheMarginsShown)
{
    auto margin = [](const char *side) {
        return testenv::scriptAnswer(ed().view()->page(),
                                     QString("getComputedStyle(document.body).margin%1").arg(side)).toString();
    };
    pageProperties([&](frmPAGPROPS *d) {
        d->lstOPTIONS->setCurrentRow(4);
        d->chkMARGINS->click();
        ASSERT_TRUE(d->chkMARGINS->isChecked());
        // a body with attributes and no margins: the other boxes read 0
        EXPECT_EQ(d->udnMARGINWIDTH->Text(), "0");
        EXPECT_EQ(d->udnMARGINHEIGHT->Text(), "0");
        d->udnTOPMARGIN->setText("7");
        d->udnLEFTMARGIN->setText("20");
        d->btnOKfrmFILPRP->click();
    });
    ASSERT_TRUE(ed().waitReady(30000));
    EXPECT_EQ(margin("Left"), "20px") << bodyTag(ed().DocumentHTML()).toStdString();
    EXPECT_EQ(margin("Top"), "7px");

    // Typed again over the page's own margins: the new ones show.
    pageProperties([&](frmPAGPROPS *d) {
        EXPECT_EQ(d->udnLEFTMARGIN->Text(), "20");
        d->udnLEFTMARGIN->setText("3");
        d->udnMARGINWIDTH->setText("30");
        d->btnOKfrmFILPRP->click();
    });
    ASSERT_TRUE(ed().waitReady(30000));
    EXPECT_EQ(margin("Left"), "3px") << bodyTag(ed().DocumentHTML()).toStdString();
    EXPECT_EQ(margin("Top"), "7px");
}

// F1 in the dialog opens the Help Center at the dialog's own page.
TEST_F(PagePropsOnThePage, F1OpensTheDialogsHelpPage)
{
    QString url;
    bool closed = false;
    ModalAnswerer answer({[&](QWidget *w) {
                              auto *d = qobject_cast<frmPAGPROPS *>(w);
                              ASSERT_NE(d, nullptr);
                              // The key comes from the dialog's own loop once this answer returns.
                              QTimer::singleShot(0, d, [d, &closed] {
                                  QTest::keyClick(d->txtBORDERMETATITLE, Qt::Key_F1);
                                  closed = true;
                                  d->btnCANCEL->click();
                              });
                          },
                          [&](QWidget *w) {
                              auto *help = qobject_cast<frmHELPDLOG *>(w);
                              ASSERT_NE(help, nullptr);
                              (void)testenv::waitFor([&] { return help->webWINDOW->LocationURL().endsWith("menufilepageproperties.html"); }, 20000);
                              url = help->webWINDOW->LocationURL();
                              help->close();
                          }});
    main()->Item("mnuFILEPAGEPROPS")->trigger();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(url.endsWith("/help/menufilepageproperties.html")) << url.toStdString();
    EXPECT_EQ(g_page->srcTEXT->text().count("Old title"), 1) << "F1 is no edit";
}
