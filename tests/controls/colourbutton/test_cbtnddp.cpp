// The colour drop-down button as a host sees it: its interface, its colour events in order,
// the palette window by mouse and by keyboard, and its persisted settings.
#include "common/TestEnv.h"
#include "controls/colourbutton/cbtnddp.h"

#include "controls/buttons/Separators.h"
#include "controls/colourbutton/ColourMath.h"
#include "platform/activex/ControlFactory.h"
#include "platform/shell/Twips.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Records the events of one button as text, in the order they arrive.
struct EventLog {
    QStringList events;
    QObject context;  // the connections end with the log
    explicit EventLog(cbtnddp *b)
    {
        // Arguments arrive by reference because a host handler may change them; the log only reads
        // them, so it does not disturb what it records.
        QObject::connect(b, &cbtnddp::Change, &context, [this](int &v) { events << QString("Change %1").arg(v); });
        QObject::connect(b, &cbtnddp::ChangeActiveCol, &context, [this](QString &v) { events << "ChangeActiveCol " + v; });
        QObject::connect(b, &cbtnddp::ChangeColor, &context, [this] { events << "ChangeColor"; });
        // The brackets make a leading blank in the text visible: a selection of 0 is logged as
        // "ChangeSelectedCol[ 0]".
        QObject::connect(b, &cbtnddp::ChangeSelectedCol, &context, [this](QString &v) { events << "ChangeSelectedCol[" + v + "]"; });
        QObject::connect(b, &cbtnddp::Click, &context, [this] { events << "Click"; });
        QObject::connect(b, &cbtnddp::FocusHidden, &context, [this] { events << "FocusHidden"; });
        QObject::connect(b, &cbtnddp::MoreClick, &context, [this] { events << "MoreClick"; });
        QObject::connect(b, &cbtnddp::PopUp, &context, [this] { events << "PopUp"; });
        QObject::connect(b, &cbtnddp::KeyDown, &context, [this](short &k, short &s) { events << QString("KeyDown %1 %2").arg(k).arg(s); });
    }
    void clear() { events.clear(); }
};

// Gives each test a fresh button with default settings in an exposed window. The palette and its
// grid are read through the button, so popup() and cell() reflect whatever layout is set at the
// time of the call.
struct ButtonFixture : ::testing::Test {
    QWidget host;
    cbtnddp *button = nullptr;
    void SetUp() override
    {
        host.resize(400, 300);
        button = new cbtnddp(&host);
        button->move(20, 20);
        button->InitProperties();
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        button->setFocus();
    }
    QWidget *popup() const { return button->paletteWindow(); }
    // The reference points into the button's own grid, so copy what is needed before changing the
    // layout; at() requires an index inside it.
    const zavddp::PaletteCell &cell(int i) const { return button->paletteGrid().celPALETTE().at(i); }
    // Not the true middle but a point two pixels in from the cell's top left corner, in the
    // palette window's coordinates. That is enough to hit the cell whatever its size, as long as
    // it is more than two pixels wide and high.
    QPoint centre(int i) const
    {
        const auto &r = cell(i).rctCELL;
        return QPoint(r.Left + 2, r.Top + 2);
    }
};

} // namespace

TEST_F(ButtonFixture, CreatedByItsProgIdWithItsProperties)
{
    // The class part is in capitals although the class is cbtnddp, so creation must not depend on
    // the case of the name.
    QObject *o = platform::ControlFactory::create("zavcontrols.CBTNDDP", &host);
    ASSERT_NE(qobject_cast<cbtnddp *>(o), nullptr);
    delete o;

    EXPECT_TRUE(button->setProperty("Palette", 5));
    EXPECT_EQ(button->Palette(), cbtnddp::AP24X10);
    // 24 columns of 10 cells make 240, which shows that the grid is rebuilt when the property
    // changes.
    EXPECT_EQ(button->paletteGrid().celPALETTE().size(), 240);
    EXPECT_TRUE(button->setProperty("ButtonType", 14));
    EXPECT_EQ(button->ButtonType(), cbtnddp::WindowsXPToolbar);
    button->setPaletteValue(12);
    EXPECT_EQ(button->Palette(), cbtnddp::AP24X10) << "a value that names no layout is refused";

    // Setting the selected colour: the system button-text colour is black; another colour reads back.
    button->setSelectedColor(int(0x80000012u));
    EXPECT_EQ(button->SelectedColor(), 0);
    button->setSelectedColor(0x123456);
    EXPECT_EQ(button->SelectedColor(), 0x123456);
    // The swatch colour follows the selection without a call of its own.
    EXPECT_EQ(button->DocColor(), 0x123456);

    // BackColor under BackColorCUSTOM stores the custom face colour.
    button->setBackColorCUSTOM(true);
    button->setBackColor(0x00FF00);
    // The value just set, 0x00FF00, went to the custom colour, so the getter still returns the
    // ordinary face colour.
    EXPECT_EQ(button->BackColor(), 0xEDEFEF);
    button->setMousePosn(true);
    // One setter has to show through both property names.
    EXPECT_TRUE(button->property("CFm_MousePosnONOUT").toBool());
    EXPECT_TRUE(button->property("MousePosnONOUT").toBool());
}

TEST_F(ButtonFixture, AMousePickRaisesTheEventsInOrder)
{
    EventLog log(button);
    button->ShowPopUp();
    ASSERT_TRUE(popup()->isVisible());
    // Under the button, its right edge on the button's right edge.
    const QRect b(button->mapToGlobal(QPoint(0, 0)), button->size());
    // QRect::bottom() is the last row inside the rectangle, so a button with top 100 and height 20
    // has bottom 119 and the palette starts at 120, with no gap and no overlap.
    EXPECT_EQ(popup()->geometry().top(), b.bottom() + 1);
    // Cells are numbered down the columns. The default layout has 16 columns of 8, so index 8 is
    // column 1, row 0.
    const int picked = cell(8).lngCOLOR;  // first cell of the second column, at (20, 6)
    QTest::mousePress(popup(), Qt::LeftButton, {}, QPoint(20, 6));
    EXPECT_EQ(button->ActiveColor(), picked);
    EXPECT_TRUE(popup()->isVisible()) << "a press keeps the palette open";
    // The press activates the cell but does not select it: ChangeSelectedCol still carries the old
    // selection, 0, while the other two events carry the pressed colour.
    EXPECT_EQ(log.events, QStringList({QString("Change %1").arg(picked), "ChangeSelectedCol[ 0]",
                                       QString("ChangeActiveCol %1").arg(picked)}));
    log.clear();
    QTest::mouseRelease(popup(), Qt::LeftButton, {}, QPoint(20, 6));
    EXPECT_FALSE(popup()->isVisible());
    // The release commits the choice. FocusHidden and ChangeColor each come twice, and the second
    // ChangeColor follows the text of the new selection; the exact sequence is part of what a host
    // sees.
    EXPECT_EQ(log.events, QStringList({"FocusHidden", "FocusHidden", "Click", "ChangeColor",
                                       QString("ChangeSelectedCol[ %1]").arg(picked), "ChangeColor"}));
    EXPECT_EQ(button->SelectedColor(), picked);
    EXPECT_EQ(button->text(), cell(8).strNAME);
}

TEST_F(ButtonFixture, AHostHandlerChangesTheActiveColour)
{
    // Writing to the reference replaces the colour before the button stores it as active.
    QObject::connect(button, &cbtnddp::Change, [](int &v) { v = 0x0A0B0C; });
    QString activeText;
    QObject::connect(button, &cbtnddp::ChangeActiveCol, [&](QString &v) { activeText = v; });
    button->ShowPopUp();
    QTest::mousePress(popup(), Qt::LeftButton, {}, centre(3));  // RED
    EXPECT_EQ(button->ActiveColor(), 0x0A0B0C);
    // The text still names the pressed cell, not the handler's replacement: red is the low byte,
    // so pure red is 255. Unlike ChangeSelectedCol, it has no blank in front.
    EXPECT_EQ(activeText, "255") << "the decimal text carries no leading blank";
    QTest::mouseRelease(popup(), Qt::LeftButton, {}, centre(3));
}

TEST_F(ButtonFixture, ReleasesOnAGapOrOutsideAndTheCustomRow)
{
    EventLog log(button);
    button->ShowPopUp();
    // No press comes first, and x = 17 lies just before the second column. The palette closes, but
    // no colour event or Click may follow.
    QTest::mouseRelease(popup(), Qt::LeftButton, {}, QPoint(17, 6));  // a gap
    EXPECT_EQ(log.events, QStringList({"FocusHidden"}));
    EXPECT_FALSE(popup()->isVisible());

    // A press on a cell, then a release outside re-asserts the selection.
    button->ShowPopUp();
    QTest::mousePress(popup(), Qt::LeftButton, {}, centre(3));
    log.clear();
    // The press made red the active colour, but a release outside the window must not select it.
    // The events therefore report the old selection, 0, and there is no Click.
    QTest::mouseRelease(popup(), Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(log.events, QStringList({"FocusHidden", "ChangeSelectedCol[ 0]", "ChangeColor"}));
    EXPECT_EQ(button->SelectedColor(), 0);

    // The Custom row raises MoreClick 10 pixels inside the edges, and only closes nearer.
    const int w = popup()->width(), h = popup()->height();
    struct Case {
        QPoint at;
        bool more;
    };
    // The limits themselves count as inside. With a width of 100, x = 10 and x = 90 raise
    // MoreClick while 9 and 91 do not; at the foot, h - 10 does and h - 9 does not.
    for (const Case &c : {Case{{10, h - 12}, true}, Case{{9, h - 12}, false}, Case{{w - 10, h - 12}, true},
                          Case{{w - 9, h - 12}, false}, Case{{w / 2, h - 10}, true}, Case{{w / 2, h - 9}, false}}) {
        button->ShowPopUp();
        log.clear();
        // This row acts on the press, whereas a colour cell keeps the palette open until the
        // release. The release at the end of the loop therefore goes to a window that is already
        // hidden.
        QTest::mousePress(popup(), Qt::LeftButton, {}, c.at);
        EXPECT_FALSE(popup()->isVisible());
        EXPECT_EQ(log.events.contains("MoreClick"), c.more) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(log.events.first(), "FocusHidden");
        QTest::mouseRelease(popup(), Qt::LeftButton, {}, c.at);
    }
}

// Down and PageDown open the palette; in it any character key closes it and changes nothing,
// and keys that type no character do nothing.
TEST_F(ButtonFixture, TheKeyboardOpensAndACharacterKeyCloses)
{
    EventLog log(button);
    const quint32 selected = button->SelectedColor();
    struct {
        Qt::Key open, key;
        // Return, Space and Escape count as character keys too. None of them picks a colour:
        // Return does not accept the active cell.
        bool closes;
    } cases[] = {
        {Qt::Key_Down, Qt::Key_Up, false},     {Qt::Key_Down, Qt::Key_Left, false},
        {Qt::Key_PageDown, Qt::Key_A, true},   {Qt::Key_Down, Qt::Key_Return, true},
        {Qt::Key_Down, Qt::Key_Space, true},   {Qt::Key_PageDown, Qt::Key_Escape, true},
    };
    for (const auto &c : cases) {
        // The arrow keys leave the palette open, so the next row starts without its opening key.
        // Up and Left are sent to the same open palette and so is A; PageDown therefore opens it
        // only in the Escape row. Reordering the rows changes which opening keys get tested.
        if (!popup()->isVisible())
            QTest::keyClick(button, c.open);
        ASSERT_TRUE(popup()->isVisible());
        const quint32 active = button->ActiveColor();
        log.clear();
        QTest::keyClick(popup(), c.key);
        EXPECT_EQ(popup()->isVisible(), !c.closes) << int(c.key);
        // FocusHidden alone proves that no Click or colour event comes with the closing.
        EXPECT_EQ(log.events, c.closes ? QStringList({"FocusHidden"}) : QStringList()) << int(c.key);
        EXPECT_EQ(button->ActiveColor(), active) << int(c.key);
        EXPECT_EQ(button->SelectedColor(), selected) << int(c.key);
    }

    // Shift+Down does not open the palette; Alt+M raises MoreClick then KeyDown.
    QTest::keyClick(button, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_FALSE(popup()->isVisible());
    log.clear();
    // 77 is the key code of M and 4 the Alt bit of the shift argument. The comparison below starts
    // at MoreClick, which skips the earlier KeyDown of Alt.
    QTest::keyClick(button, Qt::Key_M, Qt::AltModifier);
    // The Alt key itself comes first as a KeyDown of its own.
    EXPECT_EQ(log.events.mid(log.events.indexOf("MoreClick")), QStringList({"MoreClick", "KeyDown 77 4"}));
    EXPECT_FALSE(popup()->isVisible());
}

TEST_F(ButtonFixture, WithoutPopupEnabledAClickRaisesPopUpThenClick)
{
    EventLog log(button);
    // With the built-in palette turned off, PopUp tells the host that one was asked for, and Click
    // follows it.
    button->setPopupEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(popup()->isVisible());
    // The anchors keep only entries that are exactly PopUp or Click, so KeyDown, MoreClick and the
    // colour events cannot blur the order.
    EXPECT_EQ(log.events.filter(QRegularExpression("^(PopUp|Click)$")), QStringList({"PopUp", "Click"}));
    button->setPopupEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(popup()->isVisible());
}

TEST_F(ButtonFixture, APaletteOnTheScreensFootOpensAbove)
{
    const QRect screen = button->screen()->geometry();
    // Leaves 60 pixels below the top of the host for the button and palette, and only 10 to the
    // left of it, so both directions are tight.
    host.move(screen.left() + 10, screen.bottom() - 60);
    QTest::qWait(20);
    button->ShowPopUp();
    const QRect b(button->mapToGlobal(QPoint(0, 0)), button->size());
    // The platform may place the host elsewhere than asked. Opening above is required only where
    // the palette would not fit below; staying on the screen is checked in both cases.
    if (b.bottom() + popup()->height() > screen.bottom()) {
        EXPECT_EQ(popup()->geometry().bottom(), b.top() - 1);
    }
    EXPECT_TRUE(screen.contains(popup()->geometry()))
        << "kept on the screen: " << popup()->geometry().top() << " " << popup()->geometry().bottom() << " button "
        << b.top() << " screen " << screen.top() << " " << screen.bottom();
}

// An open palette paints when it has to, not on and on: its paint must not make it paint again.
TEST_F(ButtonFixture, AnOpenPaletteComesToRest)
{
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            // Returning false lets the paint go on to the palette; the filter only counts.
            return false;
        }
    } count;
    // Installed before the palette is shown, so that the first paint is counted as well.
    popup()->installEventFilter(&count);
    button->ShowPopUp();
    ASSERT_TRUE(testenv::waitFor([&] { return count.paints > 0; }, 5000));
    // A paint that asks for another leaves an update pending after every pass of the loop.
    const auto passes = [] {
        // Twenty rounds let the paints caused by opening run out. The count is then taken, and
        // twenty more rounds must leave it unchanged; a palette that repaints itself would keep
        // adding to it.
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    passes();
    const int settled = count.paints;
    passes();
    EXPECT_EQ(count.paints, settled);
    popup()->removeEventFilter(&count);
}

TEST_F(ButtonFixture, PlainMovesOnlyRecordTheHoveredCell)
{
    button->ShowPopUp();
    QTest::mouseMove(popup(), centre(3));
    QTest::mouseMove(popup(), centre(11));
    // Both moves crossed coloured cells, index 3 in the first column and 11 = 8 + 3 in the second,
    // yet the active colour is still the initial 0.
    EXPECT_EQ(button->ActiveColor(), 0) << "moving without a button activates nothing";
    // A right-button press activates like a left one.
    QTest::mousePress(popup(), Qt::RightButton, {}, centre(11));
    EXPECT_EQ(button->ActiveColor(), cell(11).lngCOLOR);
    QTest::mouseRelease(popup(), Qt::RightButton, {}, centre(11));
    EXPECT_EQ(button->SelectedColor(), cell(11).lngCOLOR);
}

TEST_F(ButtonFixture, TheDetailPanelFollowsARestingPointer)
{
    button->setPaletteValue(7);  // one column of hues, a 6 x 8 panel
    // 255 is pure red, as red is the low byte. With it selected, the panel is expected to open on
    // the red hue.
    button->setSelectedColor(255);
    button->setPaletteValue(7);
    const auto &grid = button->paletteGrid();
    // Cell 3 of the panel bears the plain name of the hue, so reading it tells which hue the panel
    // is showing.
    ASSERT_EQ(grid.celPALETTEDETAIL().at(3).strNAME, "RED") << "the panel starts on the selection's hue";
    button->ShowPopUp();
    const int blue = 5;  // RED, ORANGE, YELLOW, GREEN, CYAN, BLUE
    QTest::mouseMove(popup(), centre(blue));
    // A move does not rebuild the panel at once, only after the pointer has rested, so this waits
    // for the change, for 10 seconds at most.
    EXPECT_TRUE(testenv::waitFor([&] { return grid.celPALETTEDETAIL().at(3).strNAME == "BLUE"; }, 10000));
    EXPECT_EQ(grid.celPALETTEDETAIL().at(0).strNAME, "PASTEL BLUE");
    EXPECT_FALSE(grid.celPALETTEDETAIL().at(0).blnPRIMARY);
    // Pressing another hue rebuilds the panel at once.
    QTest::mousePress(popup(), Qt::LeftButton, {}, centre(1));
    // Checked without waiting, since a press must not depend on the resting delay.
    EXPECT_EQ(grid.celPALETTEDETAIL().at(3).strNAME, "ORANGE");
    QTest::mouseRelease(popup(), Qt::LeftButton, {}, centre(1));
}

TEST_F(ButtonFixture, LeavingTheControlClosesThePalette)
{
    auto *other = new QWidget(&host);
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(200, 200, 20, 20);
    other->show();
    EventLog log(button);
    int lost = 0;
    QObject::connect(button, &cbtnddp::FocusLost, &log.context, [&] { ++lost; });
    QTest::keyClick(button, Qt::Key_Down);
    ASSERT_TRUE(popup()->isVisible());
    // Calls the handler directly instead of moving the focus to the other widget, so the result
    // does not depend on which window the platform has made active.
    button->UserControl_ExitFocus();
    EXPECT_FALSE(popup()->isVisible());
    // Closing the palette and leaving the control must add up to one FocusLost, not one for each.
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(log.events.contains("FocusHidden"));
}

TEST_F(ButtonFixture, SpaceActsAsAPressAndAClick)
{
    QStringList events;
    QObject ctx;
    // Builds one recorder for each mouse signal. The name is captured by value because the
    // returned lambda outlives this call, and the text reads name, button, shift, x, y.
    auto mouse = [&](const char *name) {
        return [&events, name](short &b, short &s, float &x, float &y) {
            events << QString("%1 %2 %3 %4 %5").arg(name).arg(b).arg(s).arg(x).arg(y);
        };
    };
    QObject::connect(button, &cbtnddp::MouseDown, &ctx, mouse("MouseDown"));
    QObject::connect(button, &cbtnddp::MouseUp, &ctx, mouse("MouseUp"));
    QObject::connect(button, &cbtnddp::MouseOut, &ctx, mouse("MouseOut"));
    QObject::connect(button, &cbtnddp::KeyDown, &ctx, [&](short &k, short &) { events << QString("KeyDown %1").arg(k); });
    QObject::connect(button, &cbtnddp::KeyUp, &ctx, [&](short &k, short &) { events << QString("KeyUp %1").arg(k); });
    QObject::connect(button, &cbtnddp::Click, &ctx, [&] { events << "Click"; });
    QTest::keyPress(button, Qt::Key_Space);
    // Pressing Space simulates a left press in two steps, first with zeros for shift and position
    // and then with ones. Only the first three events are compared.
    EXPECT_EQ(events.mid(0, 3), QStringList({"KeyDown 32", "MouseDown 1 0 0 0", "MouseDown 1 1 1 1"}));
    events.clear();
    QTest::keyRelease(button, Qt::Key_Space);
    // The key-up ends with a repaint of the normal look, which tells the host MouseOut once more.
    EXPECT_EQ(events, QStringList({"KeyUp 32", "MouseOut 1 0 0 0", "MouseUp 1 1 1 1", "Click", "MouseOut 1 0 0 0"}));
    // The click that Space produces opens the palette just as a click of the mouse does.
    EXPECT_TRUE(popup()->isVisible());
}

TEST_F(ButtonFixture, AHostKeyDownHandlerChangesTheKey)
{
    // A handler that turns the key into another one: Space no longer presses the face.
    QObject::connect(button, &cbtnddp::KeyDown, [](short &k, short &) {
        // Key code 32 is Space. Setting it to 0 in KeyDown must stop the press, so neither a
        // MouseDown nor the click that opens the palette may follow.
        if (k == 32)
            k = 0;
    });
    int downs = 0;
    QObject::connect(button, &cbtnddp::MouseDown, [&](short &, short &, float &, float &) { ++downs; });
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(downs, 0);
    EXPECT_FALSE(popup()->isVisible());
}

TEST(ButtonSettings, ANewButtonSavesAndReloadsItsDefaults)
{
    QWidget host;
    cbtnddp a(&host);
    a.InitProperties();
    platform::PropertyBag bag;
    a.WriteProperties(bag);
    EXPECT_FALSE(bag.contains("Palette")) << "defaults are not written";
    EXPECT_FALSE(bag.contains("POPUPENABLED"));
    EXPECT_FALSE(bag.contains("SELECTEDCOLOR"));
    // TEXT is the exception: it is written even for an untouched button.
    EXPECT_TRUE(bag.contains("TEXT"));

    // Through the host's own storage and back.
    const platform::PropertyBag stored =
        platform::PropertyBag::fromJson(QJsonDocument::fromJson(QJsonDocument(bag.toJson()).toJson()).object());
    cbtnddp b(&host);
    // Connected before ReadProperties, because the event is raised during loading. It must come
    // exactly once, even when the selection is still the default.
    int changes = 0;
    QObject::connect(&b, &cbtnddp::ChangeSelectedCol, [&](QString &) { ++changes; });
    b.ReadProperties(stored);
    EXPECT_EQ(b.Palette(), cbtnddp::AP16X8);
    EXPECT_TRUE(b.PopupEnabled());
    EXPECT_TRUE(b.ShowButtonColor());
    EXPECT_EQ(b.ButtonType(), cbtnddp::CButton);
    // The default caption loads with three blanks in front; StoredValuesLoad, with button type 14,
    // expects it without them.
    EXPECT_EQ(b.Caption(), "   Button");
    EXPECT_EQ(b.SelectedColor(), 0);
    EXPECT_EQ(b.text(), "BLACK");
    EXPECT_EQ(changes, 1);
}

TEST(ButtonSettings, StoredValuesLoad)
{
    QWidget host;
    platform::PropertyBag bag;
    // 16728064 is 0xFF4000, that is blue 255, green 64 and red 0 with red in the low byte.
    bag.WriteProperty("selectedcolor", 16728064);
    bag.WriteProperty("popupenabled", false);
    bag.WriteProperty("buttontype", 14);
    bag.WriteProperty("palette", 5);
    bag.WriteProperty("maskhlightcolor", 0x00FF00);
    cbtnddp b(&host);
    int changes = 0;
    QObject::connect(&b, &cbtnddp::ChangeSelectedCol, [&](QString &) { ++changes; });
    b.ReadProperties(bag);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(b.Palette(), cbtnddp::AP24X10);
    EXPECT_FALSE(b.PopupEnabled());
    EXPECT_EQ(b.ButtonType(), cbtnddp::WindowsXPToolbar);
    EXPECT_EQ(b.Caption(), "Button");
    // The stored colour snaps to the nearest cell of the layout.
    const zavddp::PaletteCell nearest = b.paletteGrid().PaletteCellNearest(16728064);
    // The expected cell comes from the button's own grid, so the test holds the rule and not one
    // particular cell.
    EXPECT_EQ(b.SelectedColor(), nearest.lngCOLOR);
    // Loading ends with the swatch showing the selection.
    EXPECT_EQ(b.DocColor(), nearest.lngCOLOR);

    platform::PropertyBag again;
    b.WriteProperties(again);
    cbtnddp c(&host);
    c.ReadProperties(again);
    // A second round trip carries values that are not defaults. The selection is already a cell's
    // colour by now, so snapping it again must not move it.
    EXPECT_EQ(c.MaskHLightColor(), 0x00FF00);
    EXPECT_EQ(c.Palette(), cbtnddp::AP24X10);
    EXPECT_EQ(c.SelectedColor(), nearest.lngCOLOR);
}

// Every layout's palette shows its last row of cells whole: the separator and the Custom entry
// lie below it, inside the window.
TEST_F(ButtonFixture, EveryPaletteShowsItsLastRowWhole)
{
    // Walks the layouts by number, so a new one is covered only if its value lies between these
    // two.
    for (int layout = cbtnddp::AP8X2; layout <= cbtnddp::AP32X8X6; ++layout) {
        SCOPED_TRACE(layout);
        // Closed before the layout changes, so that ShowPopUp opens the window afresh for each
        // one.
        popup()->hide();
        button->setProperty("Palette", layout);
        button->ShowPopUp();
        ASSERT_TRUE(popup()->isVisible());
        // Layouts with a detail panel are only checked for opening; the rule about the last row is
        // applied to the others.
        if (button->paletteGrid().blnDETAILPANEL())
            continue;
        int cellsBottom = 0;
        for (const auto &c : button->paletteGrid().celPALETTE())
            cellsBottom = qMax(cellsBottom, int(c.rctCELL.Bottom));
        EXPECT_LT(cellsBottom, popup()->height());
        // Only direct children, because y() is relative to the parent: a part nested deeper would
        // be measured from the wrong origin.
        for (QWidget *child : popup()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible())
                continue;
            EXPECT_GT(child->y(), cellsBottom) << "a part over the cells";
            EXPECT_LE(child->geometry().bottom(), popup()->height());
        }
    }
}

// The separator above the Custom entry shows its line, and the window's frame runs unbroken past it.
TEST_F(ButtonFixture, TheSeparatorShowsItsLineInsideTheWindowsFrame)
{
    const int layouts[] = {cbtnddp::AP8X2, cbtnddp::AP24X10};
    for (int layout : layouts) {
        SCOPED_TRACE(layout);
        popup()->hide();
        button->setProperty("Palette", layout);
        button->ShowPopUp();
        ASSERT_TRUE(popup()->isVisible());
        ASSERT_FALSE(button->paletteGrid().blnDETAILPANEL());
        // Renders the palette with its children into an image, so the colours below are those
        // really painted, including where the separator might cover the frame.
        const QImage image = popup()->grab().toImage();
        const lneh *bar = popup()->findChild<lneh *>();
        ASSERT_NE(bar, nullptr);
        const QColor frame = zavddp::toQColor(zavddp::SysColor(zavddp::COLOR_WINDOWFRAME));
        const int right = popup()->width() - 1;
        // Each row of the separator is tested at the first and last column of the window, so a bar
        // drawn one pixel too wide would break the frame and fail here.
        for (int y = bar->y(); y <= bar->geometry().bottom(); ++y) {
            EXPECT_EQ(image.pixelColor(0, y), frame) << "left edge at " << y;
            EXPECT_EQ(image.pixelColor(right, y), frame) << "right edge at " << y;
        }
        // The line's position is in twips relative to the bar. At 15 twips a pixel, a y of 20
        // gives 1.33, rounded down to 1, so the row looked at is one below the bar's top.
        const int row = bar->y() + int(std::floor(bar->shadowLine().y1() / platform::twipsPerPixel()));
        EXPECT_EQ(image.pixelColor(popup()->width() / 2, row),
                  zavctl::ToQColor(zavctl::TranslateColor(bar->lineColours().shadow)));
    }
}
