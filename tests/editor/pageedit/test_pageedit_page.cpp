// The editing commands on the real page editor, from the toolbars and the menus of the main
// window, in one page window that all cases share.
#include "common/TestEnv.h"
#include "RealPageFixture.h"

#include "mainwindow/frmSTORE.h"
#include "pageedit/clsDOCEDIT.h"

#include <algorithm>

// Each format button changes the page and then shows itself pressed; Undo from the Edit menu
// and Redo from the standard toolbar step through the page editor's own history.
TEST_F(RealPageEditor, FormatButtonsChangeThePageLatchAndUndo)
{
    QApplication::clipboard()->setText("the user's");
    struct Case {
        const char *key;
        const char *body;  // the page afterwards
        bool latches;
    };
    const Case cases[] = {
        {"BOLD", "<P>one <B>two</B> three</P>", true},
        {"ITALIC", "<P>one <I>two</I> three</P>", true},
        {"UNDERLINE", "<P>one <U>two</U> three</P>", true},
        {"NUMBERING", "<OL><LI>one two three</LI></OL>", true},
        {"BULLETS", "<UL><LI>one two three</LI></UL>", true},
        {"ALIGNCENTER", "<P style=\"text-align: center;\">one two three</P>", true},
        {"ALIGNRIGHT", "<P style=\"text-align: right;\">one two three</P>", true},
        {"INDENTINCREASE", "<BLOCKQUOTE style=\"margin: 0 0 0 40px; border: none; padding: 0px;\"><P>one two three</P></BLOCKQUOTE>", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        page("<p>one two three</p>");
        select("two");
        ASSERT_TRUE(valueIs(c.key, 0));
        format(c.key);
        EXPECT_TRUE(bodyIs(c.body)) << body().toStdString();
        if (c.latches) {
            EXPECT_TRUE(valueIs(c.key, 1));
        }
        // The other views now take the page editor's text, and the document counts as changed.
        EXPECT_EQ(g_page->srcTEXT->property("Tag").toString(), "1");
        EXPECT_TRUE(testenv::waitFor([&] { return g_page->blnDOCUNSAVED; }, 10000));
        item("mnuEDITUNDO");
        EXPECT_TRUE(bodyIs("<P>one two three</P>")) << body().toStdString();
        EXPECT_TRUE(valueIs(c.key, 0));
        click(main()->tlbSTANDARD->Button("REDO"), "REDO");
        EXPECT_TRUE(bodyIs(c.body)) << body().toStdString();
        if (c.latches) {
            EXPECT_TRUE(valueIs(c.key, 1));
        }
        click(main()->tlbSTANDARD->Button("UNDO"), "UNDO");
        EXPECT_TRUE(bodyIs("<P>one two three</P>")) << body().toStdString();
    }
    EXPECT_EQ(QApplication::clipboard()->text(), "the user's");
}

// Text goes in at the caret without passing through the clipboard; the font boxes show the
// selection's font and size.
TEST_F(RealPageEditor, TextGoesInAtTheCaretAndTheFontBoxesFollow)
{
    QApplication::clipboard()->setText("keep me");
    page("<p>ab</p><p><font size=5>big</font></p>");
    DomObject r = ed().DOM().body().createTextRange();
    ASSERT_TRUE(r.findText("a"));
    r.collapse(false);
    r.select();
    g_page->blnDOCUNSAVED = false;
    EXPECT_TRUE(svc::clsPAGEEDIT->TextString("1 < 2\r\nthree"));
    EXPECT_EQ(body(), "<P>a1 &lt; 2<BR>threeb</P><P><FONT size=\"5\">big</FONT></P>");
    EXPECT_TRUE(g_page->blnDOCUNSAVED);
    EXPECT_EQ(g_page->strLASTEDITED, "PAGEEDIT");
    EXPECT_EQ(QApplication::clipboard()->text(), "keep me");
    // Nothing to insert changes nothing.
    EXPECT_FALSE(svc::clsPAGEEDIT->TextString(""));
    EXPECT_EQ(body(), "<P>a1 &lt; 2<BR>threeb</P><P><FONT size=\"5\">big</FONT></P>");

    select("big");
    EXPECT_TRUE(testenv::waitFor([] { return main()->cboFONTSIZE->currentText() == "5 (18 pt)"; }, 10000))
        << main()->cboFONTSIZE->currentText().toStdString();
    select("thr");
    EXPECT_TRUE(testenv::waitFor([] { return main()->cboFONTSIZE->currentText() == "3 (12 pt)"; }, 10000));
    item("mnuINSERTLINEBREAKCA");
    EXPECT_TRUE(bodyIs("<P>a1 &lt; 2<BR><BR clear=\"all\">eeb</P><P><FONT size=\"5\">big</FONT></P>")) << body().toStdString();
}

// Text given while a picture is selected goes in the picture's place.
TEST_F(RealPageEditor, TextTakesThePlaceOfASelectedPicture)
{
    page("<p>a<img id=pic width=40 height=30 style=\"border:1px solid black\">b</p>");
    ed().setFocus();
    QWidget *target = ed().view()->focusProxy();
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, pointIn("#pic"));
    ASSERT_TRUE(testenv::waitFor([] { return ed().QueryStatus(DECMD_MAKE_ABSOLUTE) == DECMDF_ENABLED; }, 10000));
    g_page->blnDOCUNSAVED = false;
    EXPECT_TRUE(svc::clsPAGEEDIT->TextString("x"));
    EXPECT_TRUE(bodyIs("<P>axb</P>")) << body().toStdString();
    EXPECT_TRUE(g_page->blnDOCUNSAVED);
}

// Arrange: an element is made absolute, brought in front of another positioned one and sent
// behind it, dragged onto the grid of Snap To Grid, and stays where it is once locked.
TEST_F(RealPageEditor, ArrangePositionsLayersLocksAndSnaps)
{
    page("<p style=\"margin:0\">text</p>"
         "<img id=pic width=40 height=30 style=\"border:1px solid black\">"
         "<div id=other style=\"position:absolute; left:400px; top:300px; z-index:2\">other</div>");
    ed().setFocus();
    QWidget *target = ed().view()->focusProxy();
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, pointIn("#pic"));
    // An object selection, not yet positioned: Object 3D Design makes it absolute.
    ASSERT_TRUE(testenv::waitFor([] { return ed().QueryStatus(DECMD_MAKE_ABSOLUTE) == DECMDF_ENABLED; }, 10000));
    // The context menus' z-order items are offered only for a positioned element.
    frmSTORE *store = Form<frmSTORE>();
    const QList<QAction *> layers = {store->mnuTABLEBRINGFRONT, store->mnuTABLESENDBACK, store->mnuPICTUREBRINGFRONT,
                                     store->mnuPICTURESENDBACK};
    const auto layersOffered = [&](bool on) {
        return testenv::waitFor([&] { return std::all_of(layers.begin(), layers.end(), [&](QAction *a) { return a->isEnabled() == on; }); },
                               10000);
    };
    EXPECT_TRUE(layersOffered(false));
    item("mnuVIEWOBJECT3D");
    EXPECT_TRUE(testenv::waitFor([] { return ed().QueryStatus(DECMD_MAKE_ABSOLUTE) == DECMDF_LATCHED; }, 10000));
    EXPECT_TRUE(layersOffered(true));
    EXPECT_TRUE(body().contains(QRegularExpression("<IMG id=\"pic\" [^>]*position: absolute;"))) << body().toStdString();
    // Front and back of the other layer.
    auto zIndex = [] {
        const QRegularExpressionMatch m = QRegularExpression("id=\"pic\"[^>]*z-index: (-?\\d+)").match(body());
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    item("mnuEDITFRONT");
    EXPECT_TRUE(testenv::waitFor([&] { return zIndex() > 2; }, 10000)) << body().toStdString();
    item("mnuEDITBACK");
    EXPECT_TRUE(testenv::waitFor([&] { return zIndex() < 2; }, 10000)) << body().toStdString();
    // The picture menu's pair does the same.
    click(store->mnuPICTUREBRINGFRONT, "picture Bring To Front");
    EXPECT_TRUE(testenv::waitFor([&] { return zIndex() > 2; }, 10000)) << body().toStdString();
    click(store->mnuPICTURESENDBACK, "picture Send To Back");
    EXPECT_TRUE(testenv::waitFor([&] { return zIndex() < 2; }, 10000)) << body().toStdString();

    // Snapped drags land on the 50-pixel grid.
    main()->Item("mnuARRANGESNAP")->setChecked(false);
    item("mnuARRANGESNAP");
    EXPECT_TRUE(ed().SnapToGrid());
    // A drag is over when the page editor reports the button's release.
    int releases = 0;
    const auto counting = QObject::connect(&ed(), &DHTMLEditInterface::onmouseup, [&] { ++releases; });
    auto drag = [&](QPoint by) {
        const int before = releases;
        const QPoint from = pointIn("#pic");
        QTest::mousePress(target, Qt::LeftButton, {}, from);
        QTest::mouseMove(target, from + by / 2);
        QTest::mouseMove(target, from + by);
        QTest::mouseRelease(target, Qt::LeftButton, {}, from + by);
        return testenv::waitFor([&] { return releases > before; }, 10000);
    };
    auto placed = [] {
        const QRegularExpressionMatch m = QRegularExpression("id=\"pic\"[^>]*left: (\\d+)px; top: (\\d+)px;").match(body());
        return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-1, -1);
    };
    ASSERT_TRUE(drag(QPoint(160, 130)));
    const QPoint snapped = placed();
    EXPECT_GE(snapped.x(), 100) << body().toStdString();
    EXPECT_EQ(snapped.x() % 50, 0);
    EXPECT_EQ(snapped.y() % 50, 0);
    // Locked, a drag moves it no more.
    QTest::mouseClick(target, Qt::LeftButton, {}, pointIn("#pic"));
    item("mnuARRANGELOCKELEMT");
    ASSERT_TRUE(drag(QPoint(100, 60)));
    EXPECT_EQ(placed(), snapped);
    QObject::disconnect(counting);
    item("mnuARRANGESNAP");
    EXPECT_FALSE(ed().SnapToGrid());
}

// The table menu's Bring To Front lifts a positioned table over another layer and leaves it in
// 3D design; a table in the flow is offered no layer command, and the command itself writes no
// z-index into it.
TEST_F(RealPageEditor, TableLayersOnlyForAPositionedTable)
{
    page("<table id=pos border=1 style=\"position:absolute; left:300px; top:200px\"><tr><td>layer</td></tr></table>"
         "<div id=other style=\"position:absolute; left:600px; top:200px; z-index:2\">other</div>"
         "<table id=flow border=1 cellspacing=30><tr><td>a</td><td>b</td></tr></table>");
    frmSTORE *store = Form<frmSTORE>();
    QAction *design3D = main()->Item("mnuVIEWOBJECT3D");
    QAction *design2D = main()->Item("mnuVIEWOBJECTLOCKED");

    clickOn("#pos td");
    ASSERT_TRUE(testenv::waitFor([] { return ed().QueryStatus(DECMD_MAKE_ABSOLUTE) == DECMDF_LATCHED; }, 10000));
    click(store->mnuTABLEBRINGFRONT, "table Bring To Front");
    EXPECT_TRUE(testenv::waitFor([] {
        const QRegularExpressionMatch m = QRegularExpression("id=\"pos\"[^>]*z-index: (-?\\d+)").match(body());
        return m.hasMatch() && m.captured(1).toInt() > 2;
    }, 10000)) << body().toStdString();
    EXPECT_TRUE(testenv::waitFor([&] { return design3D->isChecked() && !design2D->isChecked(); }, 10000));
    EXPECT_TRUE(design3D->isEnabled());
    EXPECT_TRUE(store->mnuTABLESENDBACK->isEnabled());

    clickOn("#flow");
    ASSERT_TRUE(testenv::waitFor([] { return ed().QueryStatus(DECMD_MAKE_ABSOLUTE) == DECMDF_ENABLED; }, 10000));
    EXPECT_TRUE(testenv::waitFor([&] {
        return !store->mnuTABLEBRINGFRONT->isEnabled() && !store->mnuTABLESENDBACK->isEnabled() &&
               !main()->Item("mnuEDITFRONT")->isEnabled() && design2D->isChecked() && !design3D->isChecked();
    }, 10000));
    const QString before = body();
    svc::clsDOCEDIT->EDITSENDFRONT();
    svc::clsDOCEDIT->EDITSENDBACK();
    EXPECT_EQ(body(), before);
    EXPECT_FALSE(before.contains(QRegularExpression("id=\"flow\"[^>]*z-index")));
}
