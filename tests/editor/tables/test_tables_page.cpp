// The table tools on the real page editor, as the user reaches them: Insert Table and the size
// picker, rows, columns, merge and split from the Table menu, Rows Or Columns, Table Properties
// from a double click, Auto Fill and Table Paint. One page window serves every case.
#include "common/ModalAnswerer.h"
#include "common/PagePoints.h"
#include "common/PageWindow.h"
#include "common/TestEnv.h"

#include "docwindows/frmDOCHTML.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/frmSTORE.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "pageedit/clsPAGEEDIT.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "spinner/UpDown.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"
#include "tables/frmTBLCOLROW.h"
#include "tables/frmTBLCRNEW.h"
#include "tables/frmTBLDDOWN.h"
#include "tables/frmTBLPAINT.h"
#include "tables/frmTBLPROPS.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace platform;

namespace {

frmDOCHTML *g_page = nullptr;

class TablesOnThePage : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { g_page = testenv::PageWindowOpen("tablespage", "<html><body><p>start</p></body></html>"); }
    static void TearDownTestSuite()
    {
        for (auto unload : {+[] { FormUnload<frmTBLCRNEW>(); }, +[] { FormUnload<frmTBLPROPS>(); },
                            +[] { FormUnload<frmTBLPAINT>(); }})
            unload();
        testenv::PageWindowClose(g_page);
        g_page = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(g_page, nullptr);
        ASSERT_TRUE(ed().waitReady(30000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main()));
        g_page->blnDOCUNSAVED = false;
    }
    static mdiPRGMAIN *main() { return Form<mdiPRGMAIN>(); }
    static DHTMLEdit &ed() { return *qobject_cast<DHTMLEdit *>(g_page->dhtmlEDITOR); }
    static QWidget *target() { return ed().view()->focusProxy(); }
    static void page(const QString &body)
    {
        ed().setDocumentHTML("<html><head></head><body style=\"margin:8px\">" + body + "</body></html>");
        QCoreApplication::processEvents();
    }
    static QString body() { return ed().FilterSourceCode(ed().DOM().body().innerHTML()); }
    static bool bodyIs(const QString &html)
    {
        return testenv::waitFor([&] { return body() == html; }, 10000);
    }
    static void select(const QString &text, int grow = 0)
    {
        DomObject r = ed().DOM().body().createTextRange();
        ASSERT_TRUE(r.findText(text));
        if (grow)
            r.moveEnd("character", grow);
        r.select();
    }
    static void click(QAction *a, const char *what)
    {
        ASSERT_NE(a, nullptr) << what;
        ASSERT_TRUE(testenv::waitFor([&] { return a->isEnabled(); }, 10000)) << what << " is not offered";
        a->trigger();
    }
    static void item(const char *name) { click(main()->Item(name), name); }
    static int count(const QString &html, const char *pattern)
    {
        return int(html.count(QRegularExpression(QString::fromLatin1(pattern))));
    }
    // A point of the page: dx, dy pixels from the top left of the element's box.
    static QPoint at(const QString &selector, int dx, int dy)
    {
        const QPoint corner = testenv::pointIn(ed().view(), selector, 0, 0);
        return corner + QPoint(dx, dy);
    }
};

} // namespace

// The dialog's 3 x 4 table replaces the selection, keeps to the flow of the page, has its empty
// cells filled, marks the document and goes with one Undo.
TEST_F(TablesOnThePage, InsertTableFromTheDialog)
{
    page("<p>one two three</p>");
    select("two");
    item("mnuTABLEINSERTNEWTABLE");
    frmTBLCRNEW *d = FormIfLoaded<frmTBLCRNEW>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    d->udnROWS->setText("3");
    d->udnCOLS->setText("4");
    d->btnINSERT->click();
    const QString b = body();
    EXPECT_EQ(count(b, "<TABLE border=\"0\" cellspacing=\"1\" cellpadding=\"1\" width=\"100%\">"), 1) << b.toStdString();
    EXPECT_EQ(count(b, "<TR>"), 3);
    EXPECT_EQ(count(b, "<TD width=\"25%\" valign=\"Top\" align=\"Left\">&nbsp;</TD>"), 12);
    EXPECT_FALSE(b.contains("two"));
    EXPECT_FALSE(b.contains("position"));
    EXPECT_TRUE(g_page->blnDOCUNSAVED);
    EXPECT_TRUE(d->isVisible());
    item("mnuEDITUNDO");
    EXPECT_TRUE(bodyIs("<P>one two three</P>")) << body().toStdString();
    d->btnCLosetable->click();
    EXPECT_FALSE(FormLoaded<frmTBLCRNEW>());
}

// A new table never stands inside a paragraph: at the paragraph's end it follows it, at its
// start it goes before it, in its middle it splits it; a reload leaves the page as it is. The
// first text typed into a new cell takes the place of its filling space.
TEST_F(TablesOnThePage, InsertTableBesideTheParagraph)
{
    const char *plain = "<p>First line.</p><p>Last line.</p>", *bold = "<p>First line.</p><p><b>Last li</b>ne.</p>";
    const struct {
        const char *page, *find;
        bool atEnd;
        const char *result;
    } cases[] = {
        {plain, "Last line.", true, "<P>First line.</P><P>Last line.</P>[T]"},
        {plain, "Last", true, "<P>First line.</P><P>Last</P>[T]<P> line.</P>"},
        {plain, "Last", false, "<P>First line.</P>[T]<P>Last line.</P>"},
        {bold, "Last line.", true, "<P>First line.</P><P><B>Last li</B>ne.</P>[T]"},
        {bold, "Last", true, "<P>First line.</P><P><B>Last</B></P>[T]<P><B> li</B>ne.</P>"},
    };
    for (const auto &c : cases) {
        page(c.page);
        DomObject r = ed().DOM().body().createTextRange();
        ASSERT_TRUE(r.findText(c.find));
        r.collapse(!c.atEnd);
        r.select();
        item("mnuTABLEINSERTNEWTABLE");
        frmTBLCRNEW *d = FormIfLoaded<frmTBLCRNEW>();
        ASSERT_NE(d, nullptr);
        d->udnROWS->setText("1");
        d->udnCOLS->setText("2");
        d->btnINSERT->click();
        QString b = body();
        EXPECT_EQ(count(b, "<TD[^>]*>&nbsp;</TD>"), 2) << b.toStdString();
        b.replace(QRegularExpression("<TABLE.*</TABLE>"), "[T]");
        EXPECT_EQ(b, c.result) << c.find;
        const QString before = body();
        ed().setDocumentHTML(ed().DocumentHTML());
        QCoreApplication::processEvents();
        EXPECT_EQ(body(), before);
    }

    // Typing in the new table's first cell.
    page("<p>Last line.</p>");
    select("Last line.");
    DomObject r = ed().DOM().selection().createRange();
    r.collapse(false);
    r.select();
    item("mnuTABLEINSERTNEWTABLE");
    frmTBLCRNEW *d = FormIfLoaded<frmTBLCRNEW>();
    ASSERT_NE(d, nullptr);
    d->btnINSERT->click();
    const QString filled = body();
    d->btnCLosetable->click();
    ASSERT_EQ(count(filled, "<TD[^>]*>&nbsp;</TD>"), 2) << filled.toStdString();
    ed().setFocus();
    QTest::keyClicks(target(), "y1");
    EXPECT_TRUE(testenv::waitFor([&] { return count(body(), "<TD[^>]*>y1</TD>") == 1; }, 10000)) << body().toStdString();
    EXPECT_EQ(count(body(), "&nbsp;"), 1) << body().toStdString();
    // Typing on after the first text, and the typing goes with one Undo.
    QTest::keyClicks(target(), " z");
    EXPECT_TRUE(testenv::waitFor([&] { return count(body(), "<TD[^>]*>y1 z</TD>") == 1; }, 10000)) << body().toStdString();
    item("mnuEDITUNDO");
    EXPECT_TRUE(bodyIs(filled)) << body().toStdString();
}

// A drag over the picker under the TABLE button inserts a table of the dragged size; a second
// press of the button closes an open picker.
TEST_F(TablesOnThePage, SizePickerInsertsADraggedTable)
{
    page("<p>here</p>");
    select("here");
    QAction *button = main()->tlbSTANDARD->Button("TABLE");
    click(button, "TABLE");
    ASSERT_TRUE(modTBLDDWN::Visible());
    click(button, "TABLE");
    ASSERT_TRUE(testenv::waitFor([] { return !modTBLDDWN::Visible(); }, 5000));
    click(button, "TABLE");
    frmTBLDDOWN *picker = FormIfLoaded<frmTBLDDOWN>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->lngGRIDCOLUMNS, 5);
    const int c = frmTBLDDOWN::kCell;
    QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(c / 2, c / 2));
    QTest::mouseMove(picker, QPoint(4 * c + c / 2, c + c / 2));
    EXPECT_EQ(picker->lngGRIDCOLUMNS, 6);  // a column more than the block
    QTest::mouseMove(picker, QPoint(2 * c + c / 2, c + c / 2));
    EXPECT_EQ(picker->lngGRIDCOLUMNS, 6);  // it never shrinks
    EXPECT_EQ(picker->lblINFO->text(), "2 by 3 Table.");
    QTest::mouseRelease(picker, Qt::LeftButton, {}, QPoint(2 * c + c / 2, c + c / 2));
    EXPECT_FALSE(modTBLDDWN::Visible());
    const QString b = body();
    EXPECT_EQ(count(b, "<TABLE cellspacing=\"0\" cellpadding=\"0\" width=\" 100%\" border=\"0\">"), 1) << b.toStdString();
    EXPECT_EQ(count(b, "<TR valign=\"top\" align=\"left\">"), 2);
    EXPECT_EQ(count(b, "<TD valign=\"top\" align=\"left\">&nbsp;</TD>"), 6);
    EXPECT_FALSE(b.contains("here"));
    EXPECT_TRUE(g_page->blnDOCUNSAVED);

    // The right button closes it and changes nothing.
    click(button, "TABLE");
    picker = FormIfLoaded<frmTBLDDOWN>();
    ASSERT_NE(picker, nullptr);
    QTest::mousePress(picker, Qt::RightButton, {}, QPoint(c / 2, c / 2));
    QTest::mouseRelease(picker, Qt::RightButton, {}, QPoint(c / 2, c / 2));
    EXPECT_FALSE(modTBLDDWN::Visible());
    EXPECT_EQ(body(), b);

    // A left click on the info strip starts no drag: no table goes in, yet the release marks
    // the document as every left release does.
    page("<p>here</p>");
    g_page->blnDOCUNSAVED = false;
    click(button, "TABLE");
    picker = FormIfLoaded<frmTBLDDOWN>();
    ASSERT_NE(picker, nullptr);
    const QPoint strip = picker->picINFO->geometry().center();
    QTest::mousePress(picker, Qt::LeftButton, {}, strip);
    QTest::mouseRelease(picker, Qt::LeftButton, {}, strip);
    EXPECT_FALSE(modTBLDDWN::Visible());
    EXPECT_EQ(body(), "<P>here</P>");
    EXPECT_TRUE(g_page->blnDOCUNSAVED);
}

// Rows and columns from the Table menu and from Rows Or Columns (one Undo for all it inserts),
// then merging two cells and splitting them again.
TEST_F(TablesOnThePage, RowsColumnsMergeAndSplit)
{
    page("<table border=1><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>");
    select("a");
    item("mnuTABLEINSERTROW");
    item("mnuTABLEINSERTCOLUMN");
    QString b = body();
    EXPECT_EQ(count(b, "<TR>"), 3) << b.toStdString();
    EXPECT_EQ(count(b, "<TD"), 9);
    // The new cells stand as tall as a cell with a line of text in it.
    const QString shortest = "(function () { const t = document.querySelector('table'), hs = [];"
                             " for (const c of t.querySelectorAll('td')) hs.push(c.getBoundingClientRect().height);"
                             " return [Math.min.apply(null, hs), Math.max.apply(null, hs)]; })()";
    const QVariantList heights = testenv::scriptAnswer(ed().view()->page(), shortest).toList();
    ASSERT_EQ(heights.size(), 2);
    EXPECT_GT(heights[0].toDouble(), 10);
    EXPECT_EQ(heights[0].toDouble(), heights[1].toDouble());
    ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[](QWidget *w) {
        auto *d = qobject_cast<frmTBLCOLROW *>(w);
        ASSERT_NE(d, nullptr);
        d->udnROWS->setText("2");
        d->udnCOLS->setText("1");
        d->btnINSERT->click();
    }});
    item("mnuTABLEINSERTROWSCOLS");
    EXPECT_EQ(answer.answered(), 1);
    b = body();
    EXPECT_EQ(count(b, "<TR>"), 5) << b.toStdString();
    EXPECT_EQ(count(b, "<TD"), 20);
    item("mnuEDITUNDO");
    EXPECT_TRUE(testenv::waitFor([] { return count(body(), "<TD") == 9; }, 10000)) << body().toStdString();

    page("<table border=1><tr><td>a</td><td>b</td></tr></table>");
    select("a", 2);  // "a", the blank between the cells, "b"
    item("mnuTABLEMERGECELLS");
    EXPECT_TRUE(bodyIs("<TABLE border=\"1\"><TBODY><TR><TD colspan=\"2\">ab</TD></TR></TBODY></TABLE>")) << body().toStdString();
    select("ab");
    item("mnuTABLESPLITCELL");
    EXPECT_TRUE(bodyIs("<TABLE border=\"1\"><TBODY><TR><TD>ab</TD><TD></TD></TR></TBODY></TABLE>")) << body().toStdString();
    select("ab");
    item("mnuTABLEDELETECOLUMNS");
    EXPECT_TRUE(bodyIs("<TABLE border=\"1\"><TBODY><TR><TD></TD></TR></TBODY></TABLE>")) << body().toStdString();
}

// A double click on a table opens Table Properties with the table's settings; OK changes only
// what the dialog knows, in the table as it stands then, as one Undo: the table's id, class and
// style stay, as do the edits made in it while the dialog was open, and a nested table with the
// same start tag is left alone.
TEST_F(TablesOnThePage, TablePropertiesKeepsWhatItDoesNotKnow)
{
    page("<table id=\"keep\" class=\"fancy\" style=\"margin: 4px\" cellspacing=\"10\" cellpadding=\"3\" width=\"80%\" border=\"1\">"
         "<tr><td>a</td><td>b <table cellspacing=\"10\" cellpadding=\"3\" width=\"80%\" border=\"1\"><tr><td>in</td></tr></table></td></tr>"
         "</table>");
    const QString before = body();
    testenv::doubleClick(target(), at("#keep", 5, 20));
    ASSERT_TRUE(testenv::waitFor([] { return FormLoaded<frmTBLPROPS>() && FormIfLoaded<frmTBLPROPS>()->isVisible(); }, 10000));
    frmTBLPROPS *d = FormIfLoaded<frmTBLPROPS>();
    EXPECT_TRUE(d->optPERCENTAGE->isChecked());
    EXPECT_EQ(d->udnSIZE->Text(), "80");
    EXPECT_EQ(d->udnCELLSPACE->Text(), "10");
    EXPECT_EQ(d->udnCELLPAD->Text(), "3");
    EXPECT_EQ(d->udnBORDERSIZE->Text(), "1");
    EXPECT_FALSE(d->chkBACKCOL->isChecked());

    // Meanwhile the user edits the table; the dialog is modeless.
    select("a");
    EXPECT_TRUE(svc::clsPAGEEDIT->TextString("A2"));
    d->udnCELLPAD->setText("5");
    d->chkBACKCOL->setChecked(true);
    d->rowBACK->SetColour(0x0000FF);
    g_page->blnDOCUNSAVED = false;
    d->btnOK->click();
    EXPECT_FALSE(FormLoaded<frmTBLPROPS>());
    const QString b = body();
    EXPECT_TRUE(b.startsWith("<TABLE id=\"keep\" class=\"fancy\" style=\"margin: 4px\" cellspacing=\"10\" cellpadding=\"5\" "
                             "width=\"80%\" border=\"1\" bgcolor=\"#FF0000\"><TBODY><TR><TD>A2</TD>"))
        << b.toStdString();
    EXPECT_TRUE(b.contains("<TABLE cellspacing=\"10\" cellpadding=\"3\" width=\"80%\" border=\"1\"><TBODY><TR><TD>in"));
    EXPECT_TRUE(g_page->blnDOCUNSAVED);
    item("mnuEDITUNDO");
    EXPECT_TRUE(testenv::waitFor([&] { return body() == QString(before).replace("<TD>a</TD>", "<TD>A2</TD>"); }, 10000))
        << body().toStdString();
}

// The user's typing in the number boxes goes out as numbers: Ctrl+A then a digit replaces the
// old value, leading zeros go, and a value beyond the box's limit is held to it.
TEST_F(TablesOnThePage, TablePropertiesWritesTheTypedNumbers)
{
    page("<table cellspacing=\"10\" cellpadding=\"1\" width=\"80%\" border=\"0\"><tr><td>a</td></tr></table>");
    testenv::doubleClick(target(), at("table", 4, 4));
    ASSERT_TRUE(testenv::waitFor([] { return FormLoaded<frmTBLPROPS>() && FormIfLoaded<frmTBLPROPS>()->isVisible(); }, 10000));
    frmTBLPROPS *d = FormIfLoaded<frmTBLPROPS>();
    QApplication::setActiveWindow(d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    QLineEdit *typing = nullptr;
    auto type = [&](UpDown *u, const char *keys) {
        typing = u->findChild<QLineEdit *>("txtUPDOWN");
        ASSERT_NE(typing, nullptr);
        typing->setFocus();
        ASSERT_TRUE(testenv::waitFor([&] { return typing->hasFocus(); }, 5000));
        QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(typing, keys);
    };
    type(d->udnCELLPAD, "4");
    type(d->udnCELLSPACE, "25");
    type(d->udnSIZE, "75");
    type(d->udnBORDERSIZE, "2");
    g_page->blnDOCUNSAVED = false;
    QTest::keyClick(typing, Qt::Key_Return); // the default button, OK
    ASSERT_TRUE(testenv::waitFor([] { return !FormLoaded<frmTBLPROPS>(); }, 10000));
    EXPECT_TRUE(testenv::waitFor([] {
        return body().startsWith("<TABLE cellspacing=\"25\" cellpadding=\"4\" width=\"75%\" border=\"2\">");
    }, 10000)) << body().toStdString();
    EXPECT_TRUE(g_page->blnDOCUNSAVED);
}

// OK on an untouched Table Properties changes nothing in the table and marks the document.
TEST_F(TablesOnThePage, TablePropertiesOkWithNoChangeMarksTheDocument)
{
    page("<table cellspacing=\"10\" cellpadding=\"1\" width=\"80%\" border=\"1\"><tr><td>a</td></tr></table>");
    const QString before = body();
    testenv::doubleClick(target(), at("table", 4, 4));
    ASSERT_TRUE(testenv::waitFor([] { return FormLoaded<frmTBLPROPS>() && FormIfLoaded<frmTBLPROPS>()->isVisible(); }, 10000));
    g_page->blnDOCUNSAVED = false;
    FormIfLoaded<frmTBLPROPS>()->btnOK->click();
    ASSERT_TRUE(testenv::waitFor([] { return !FormLoaded<frmTBLPROPS>(); }, 10000));
    EXPECT_EQ(body(), before);
    EXPECT_TRUE(g_page->blnDOCUNSAVED);
}

// A table that left the page while the dialog was open is not written to: a message says so.
TEST_F(TablesOnThePage, TablePropertiesOnATableNoLongerThere)
{
    page("<table id=\"gone\" cellspacing=\"10\" border=\"1\"><tr><td>a</td></tr></table>");
    testenv::doubleClick(target(), at("#gone", 4, 4));
    ASSERT_TRUE(testenv::waitFor([] { return FormLoaded<frmTBLPROPS>() && FormIfLoaded<frmTBLPROPS>()->isVisible(); }, 10000));
    page("<p>another page</p>");
    g_page->blnDOCUNSAVED = false;
    ModalAnswerer answer({"Close"});
    FormIfLoaded<frmTBLPROPS>()->btnOK->click();
    ASSERT_EQ(answer.answered(), 1);
    EXPECT_TRUE(answer.seenTexts().value(0).contains("The table cannot be changed from here."))
        << answer.seenTexts().value(0).toStdString();
    EXPECT_FALSE(FormLoaded<frmTBLPROPS>());
    EXPECT_EQ(body(), "<P>another page</P>");
    EXPECT_FALSE(g_page->blnDOCUNSAVED);
}

// The table's context menu opens Table Properties modally, on the table selected.
TEST_F(TablesOnThePage, TheContextMenuOpensTablePropertiesModally)
{
    page("<table id=\"m\" cellspacing=\"10\" cellpadding=\"2\" border=\"3\"><tr><td>x</td></tr></table>");
    QTest::mouseClick(target(), Qt::LeftButton, {}, at("#m", 4, 4));
    ASSERT_TRUE(testenv::waitFor([] { return strTABLESELECTED.startsWith("<TABLE id=m"); }, 10000)) << strTABLESELECTED.toStdString();
    ASSERT_TRUE(frmSTORE::TablePropertiesShow);
    QString seen;
    ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[&](QWidget *w) {
        auto *d = qobject_cast<frmTBLPROPS *>(w);
        ASSERT_NE(d, nullptr);
        seen = d->udnBORDERSIZE->Text() + " " + d->udnCELLPAD->Text() + " " + d->udnCELLSPACE->Text();
        d->udnBORDERSIZE->setText("0");
        QTimer::singleShot(0, d->btnOK, &QPushButton::click);
    }, [&](QWidget *w) { ADD_FAILURE() << ModalAnswerer::windowText(w).toStdString(); w->close(); }});
    frmSTORE::TablePropertiesShow(main());
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_EQ(seen, "3 2 10");
    EXPECT_TRUE(body().startsWith("<TABLE id=\"m\" cellspacing=\"10\" cellpadding=\"2\" border=\"0\" width=\"100%\">"))
        << body().toStdString();
}

// Auto Fill puts a space into the empty cells alone, keeps the selection and goes with one Undo.
TEST_F(TablesOnThePage, AutoFillFillsOnlyEmptyCells)
{
    const QString table = "<TABLE><TBODY><TR><TD></TD><TD><B>x</B></TD><TD> </TD><TD>y</TD></TR>"
                          "<TR><TD></TD><TD></TD><TD>z</TD><TD>w</TD></TR></TBODY></TABLE><P>tail</P>";
    page(table);
    select("tail");
    item("mnuTABLEFILLSPACES");
    QString filled = table;
    filled.replace("<TD></TD>", "<TD>&nbsp;</TD>");
    EXPECT_TRUE(bodyIs(filled)) << body().toStdString();
    EXPECT_EQ(ed().DOM().selection().createRange().text(), "tail");
    item("mnuTABLEFILLSPACES");
    EXPECT_EQ(body(), filled);
    item("mnuEDITUNDO");
    EXPECT_TRUE(bodyIs(table)) << body().toStdString();
}

// While Table Paint is open, a click on a table's border paints it, a click in a cell does not;
// Remove color takes the colour away again.
TEST_F(TablesOnThePage, TablePaintPaintsTheClickedTable)
{
    page("<p>x</p><table id=\"p\" cellspacing=\"10\" border=\"1\"><tr><td id=\"c\">cell</td></tr></table>");
    item("mnuFORMATPALPAINT");
    frmTBLPAINT *d = FormIfLoaded<frmTBLPAINT>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    d->chkBACKCOLOR->setChecked(true);
    EXPECT_TRUE(d->rowBACKGROUND->btn->isEnabled());
    d->rowBACKGROUND->SetColour(0x00FF00);
    const QString plain = body();
    const QString painted = "<TABLE id=\"p\" cellspacing=\"10\" border=\"1\" bgcolor=\"#00FF00\">";
    QTest::mouseClick(target(), Qt::LeftButton, {}, testenv::pointIn(ed().view(), "#c"));
    QTest::mouseClick(target(), Qt::LeftButton, {}, at("#p", 4, 4));
    EXPECT_TRUE(testenv::waitFor([&] { return body().contains(painted); }, 10000)) << body().toStdString();
    EXPECT_TRUE(g_page->blnDOCUNSAVED);
    // One Undo takes it all back: the click in the cell changed nothing.
    item("mnuEDITUNDO");
    EXPECT_TRUE(bodyIs(plain)) << body().toStdString();
    QTest::mouseClick(target(), Qt::LeftButton, {}, at("#p", 4, 4));
    EXPECT_TRUE(testenv::waitFor([&] { return body().contains(painted); }, 10000)) << body().toStdString();
    d->optREMOVECOLOR->setChecked(true);
    QTest::mouseClick(target(), Qt::LeftButton, {}, at("#p", 4, 30));
    EXPECT_TRUE(bodyIs(plain)) << body().toStdString();
    // Clicks are no double click: Table Properties stays closed.
    EXPECT_FALSE(FormLoaded<frmTBLPROPS>());
    d->btnCLOSE->click();
    EXPECT_FALSE(frmTBLPAINT::Painting());
}
