// The view tab strip on a host widget: layout, drawing, mouse and keys, and its events.
#include "common/TestEnv.h"
#include "QtPrinters.h"
#include "TestPalette.h"
#include "pagetabs/OleColor.h"
#include "pagetabs/TabLayout.h"
#include "pagetabs/cmMEMORY.h"
#include "pagetabs/cmTABS.h"

#include "platform/activex/ControlFactory.h"
#include "platform/shell/Twips.h"

#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The blanks belong to the captions and so to the keys and the tab widths. The handlers below trim
// them only to keep the log readable.
const char *const kViews[] = {"  Page Editor  ", "  Source Editor  ", " Page Preview  "};

// The result follows the application's palette at the time of the call, so compare it with
// pictures drawn under the same palette.
QRgb sys(qint32 ole) { return pagetabs::ColorFromRef(pagetabs::cmMEMORY::TranslateColor(ole)).rgb(); }

// A host that also sees the arrow keys, to show that the strip leaves them to it.
class Host : public QFrame
{
public:
    int arrows = 0;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        // The comparison yields 0 or 1, so each left or right key press that reaches the host
        // counts once before the frame class handles it as usual.
        arrows += e->key() == Qt::Key_Left || e->key() == Qt::Key_Right;
        QFrame::keyPressEvent(e);
    }
};

// True when every channel of p lies between those of a and b (an anti-aliased blend of them).
bool blendOf(QRgb p, QRgb a, QRgb b)
{
    // The margin of 2 allows for rounding while colours are mixed. Between 100 and 200, values
    // from 98 to 202 pass.
    auto between = [](int v, int x, int y) { return v >= std::min(x, y) - 2 && v <= std::max(x, y) + 2; };
    return between(qRed(p), qRed(a), qRed(b)) && between(qGreen(p), qGreen(a), qGreen(b)) &&
           between(qBlue(p), qBlue(a), qBlue(b));
}

// A document window's view strip: three tabs, the first active, on a shown host.
class Strip : public ::testing::Test
{
protected:
    void SetUp() override { build(400); }

    // Tests may call this again after SetUp to get a fresh strip. The old strip is released before
    // its host is replaced, and both logs start empty.
    void build(int width)
    {
        tabs.reset();
        log.clear();
        duringDeactivate.clear();
        host = std::make_unique<Host>();
        // The frame and the height of 40 are set so that LinkControl has something to change. Both
        // must be different afterwards.
        host->setFrameShape(QFrame::Box);
        host->resize(width, 40);
        tabs = std::make_unique<cmTABS>();
        tabs->LinkControl(host.get());
        QString key;
        // The key is emptied before each Add because Add writes the caption into it. Without this
        // the second call would pass "  Page Editor  " as its key, find it already there and add
        // nothing.
        for (const char *caption : kViews)
            tabs->TABS()->Add(caption, key = "");
        // Connected after the tabs were added and before the first activation, so the log begins
        // with the events of SetActive below.
        QObject::connect(tabs.get(), &cmTABS::TabDeactivated, [this](cmTAB *t) {
            log << "Deactivated:" + t->Caption().trimmed();
            cmTAB *still = tabs->TABS()->ActiveItem();
            // Records the collection's state during the event: which tab ActiveItem names and
            // whether the tab being left still has its flag, for example "Page Preview/0".
            duringDeactivate << QString("%1/%2").arg(still ? still->Caption().trimmed() : "-").arg(t->IsActive());
        });
        QObject::connect(tabs.get(), &cmTABS::TabActivated,
                         [this](cmTAB *t) { log << "Activated:" + t->Caption().trimmed(); });
        // The third tab is active at this point, being the last one added, so this raises one
        // deactivation and one activation.
        tabs->TABS()->Item(1)->SetActive();
        tabs->RebuildImage();
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    // Grabbing makes the host paint itself, so the picture shows what the strip copies out at this
    // moment. The fixed format makes pixels and whole pictures comparable.
    QImage picture() { return host->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    cmTAB *tab(int n) { return tabs->TABS()->Item(n); }
    // Positions count from 1, so 0 is free to mean that no tab is active.
    int active() { return tabs->TABS()->ActiveItem() ? tabs->TABS()->ActiveItem()->INDEX() : 0; }
    // A pixel inside a tab's body, clear of its caption and its outline.
    QPoint body(int n) { return QPoint(tab(n)->GetRect().left() + 1, 10); }
    // Makes tab n the active one, shown, with nothing logged.
    void start(int n)
    {
        // SetActiveFORCE raises no events but does not redraw either, hence the RebuildImage that
        // follows.
        tab(n)->SetActiveFORCE();
        tabs->RebuildImage();
        log.clear();
        duringDeactivate.clear();
    }

    // Members are destroyed in reverse order: the strip goes before its host, and the palette is
    // restored last, after everything that draws with it.
    TestPalette palette;
    std::unique_ptr<Host> host;
    std::unique_ptr<cmTABS> tabs;
    QStringList log;
    QStringList duringDeactivate;
};

TEST(TabLayout, TabsFollowTheirCaptionWidths)
{
    // Each tab ends at left + caption width + 18, plus 20 if it has an image, and the next one
    // starts one pixel later. In the first row 8 + 70 + 18 = 96, then 97 + 80 + 18 = 195. With an
    // image on the second tab that becomes 215.
    struct {
        int widths[3];
        bool image[3];
        int spans[3][2];
    } cases[] = {
        {{70, 80, 75}, {false, false, false}, {{8, 96}, {97, 195}, {196, 289}}},
        {{70, 80, 75}, {false, true, false}, {{8, 96}, {97, 215}, {216, 309}}},
        {{0, 1, 0}, {false, false, false}, {{8, 26}, {27, 46}, {47, 65}}},
    };
    for (const auto &c : cases) {
        // PlaceTab takes x by reference and moves it to the start of the next tab, so the calls
        // must run from left to right.
        int x = pagetabs::kFirstTabLeft;
        for (int i = 0; i < 3; ++i) {
            const pagetabs::TabSpan s = pagetabs::PlaceTab(x, c.widths[i], c.image[i]);
            EXPECT_EQ(s.Left, c.spans[i][0]) << i;
            EXPECT_EQ(s.Right, c.spans[i][1]) << i;
        }
        EXPECT_EQ(x, c.spans[2][1] + 1);
    }
}

TEST_F(Strip, LinkingStylesTheHostAndLaysTheTabsOut)
{
    EXPECT_EQ(host->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(host->height(), 22);
    EXPECT_EQ(picture().size(), QSize(400, 22));
    // The tabs touch without a gap or an overlap: each left edge is the previous right edge plus
    // one.
    int left = 8;
    for (int n = 1; n <= 3; ++n) {
        const QRect r = tab(n)->GetRect();
        EXPECT_EQ(r.left(), left) << n;
        EXPECT_EQ(r.top(), 2);
        EXPECT_EQ(r.bottom(), 19);
        // 18 pixels are the padding of a tab without an image. The other 20 can come only from a
        // measured caption, so this fails if the text width is taken as 0.
        EXPECT_GT(r.right() - r.left(), 18 + 20) << n; // a caption is there
        EXPECT_EQ(tab(n)->Top(), 2);
        EXPECT_EQ(tab(n)->Right(), r.right());
        left = r.right() + 1;
    }
    // "  Source Editor  " is the widest caption.
    EXPECT_GT(tab(2)->GetRect().width(), tab(1)->GetRect().width());
}

TEST_F(Strip, TheWindowsStartReportsTheLastTabLeftAndTheFirstActivated)
{
    // Starts over with the same steps as SetUp, so the log covers one complete start.
    build(400);
    EXPECT_EQ(log.join(' '), "Deactivated:Page Preview Activated:Page Editor");
    // While the old tab is left it is still the active item, its flag already down.
    EXPECT_EQ(duringDeactivate.join(' '), "Page Preview/0");
    EXPECT_EQ(active(), 1);
    // The active tab's body has the system colour with index 5, the other tabs have index 15. The
    // tests below use these two colours to tell from the picture which tab is shown as active.
    EXPECT_EQ(picture().pixel(body(1)), sys(qint32(0x80000005)));
    EXPECT_EQ(picture().pixel(body(2)), sys(qint32(0x8000000F)));
}

struct ClickCase {
    // The point is given relative to a tab's edge and not as a fixed x, because tab widths depend
    // on how wide the font draws the captions.
    const char *name;
    int from;   // active tab before the click
    int tabNo;  // the tab the point is measured from
    char edge;  // 'L', 'R' or 'C' (centre) of that tab
    int dx;     // added to that x
    int y;
    int expect; // active tab afterwards
    const char *events;
};

// Hits go by the tabs' rectangles, not by their drawn shape. Six pixels beyond Right the slanted
// side of tab 1 may be visible, but the point belongs to tab 2, and beyond the last tab it belongs
// to none. Only the rows 2 to 19 count.
const ClickCase clickCases[] = {
    {"centre of the second tab", 1, 2, 'C', 0, 10, 2, "Deactivated:Page Editor Activated:Source Editor"},
    {"centre of the third tab", 1, 3, 'C', 0, 10, 3, "Deactivated:Page Editor Activated:Page Preview"},
    {"back to the first tab", 3, 1, 'C', 0, 10, 1, "Deactivated:Page Preview Activated:Page Editor"},
    {"on Right of a tab", 2, 1, 'R', 0, 10, 1, "Deactivated:Source Editor Activated:Page Editor"},
    {"one past Right is the next tab", 1, 1, 'R', 1, 10, 2, "Deactivated:Page Editor Activated:Source Editor"},
    {"on Left of a tab", 1, 3, 'L', 0, 2, 3, "Deactivated:Page Editor Activated:Page Preview"},
    {"on the bottom edge", 1, 2, 'C', 0, 19, 2, "Deactivated:Page Editor Activated:Source Editor"},
    {"the slanted part beyond Right is the next tab", 2, 1, 'R', 6, 4, 2, ""},
    {"the slanted part beyond Right of the last tab", 1, 3, 'R', 6, 4, 1, ""},
    {"row 0", 1, 2, 'C', 0, 0, 1, ""},
    {"row 1", 1, 2, 'C', 0, 1, 1, ""},
    {"row 20", 1, 2, 'C', 0, 20, 1, ""},
    {"row 21", 1, 2, 'C', 0, 21, 1, ""},
    {"the active tab", 2, 2, 'C', 0, 10, 2, ""},
    {"left of every tab", 1, 1, 'L', -3, 10, 1, ""},
};

class StripClicks : public Strip, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(StripClicks, Click)
{
    const ClickCase &c = GetParam();
    start(c.from);
    const QRect r = tab(c.tabNo)->GetRect();
    const int x = (c.edge == 'L' ? r.left() : c.edge == 'R' ? r.right() : r.center().x()) + c.dx;
    // The click is sent to the host, as a user's would be. The strip learns of it through its link
    // to the host.
    QTest::mouseClick(host.get(), Qt::LeftButton, Qt::NoModifier, QPoint(x, c.y));
    EXPECT_EQ(active(), c.expect);
    EXPECT_EQ(log.join(' '), c.events);
    // Checks the picture as well as the collection. For rows where nothing changes, this shows
    // that the earlier tab is still drawn as active.
    EXPECT_EQ(picture().pixel(body(c.expect)), sys(qint32(0x80000005)));
}

INSTANTIATE_TEST_SUITE_P(Tabs, StripClicks, ::testing::ValuesIn(clickCases),
                         [](const ::testing::TestParamInfo<ClickCase> &info) {
                             std::string n = info.param.name;
                             for (char &ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST_F(Strip, AnyButtonAndShiftStateActivates)
{
    start(1);
    QTest::mouseClick(host.get(), Qt::RightButton, Qt::ShiftModifier, tab(3)->GetRect().center());
    EXPECT_EQ(active(), 3);
    // A double click delivers more than one mouse event, yet the log gets one pair for it, because
    // the later events find tab 2 already active.
    QTest::mouseDClick(host.get(), Qt::LeftButton, Qt::NoModifier, tab(2)->GetRect().center());
    EXPECT_EQ(active(), 2);
    EXPECT_EQ(log.join(' '), "Deactivated:Page Editor Activated:Page Preview "
                             "Deactivated:Page Preview Activated:Source Editor");
}

TEST_F(Strip, LeftAndRightKeysStepWithoutWrapping)
{
    // At either end the key does nothing instead of jumping to the other side, and other keys
    // leave the active tab alone.
    struct {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int expect;
        const char *events;
    } cases[] = {
        {1, Qt::Key_Right, Qt::NoModifier, 2, "Deactivated:Page Editor Activated:Source Editor"},
        {2, Qt::Key_Right, Qt::NoModifier, 3, "Deactivated:Source Editor Activated:Page Preview"},
        {3, Qt::Key_Left, Qt::NoModifier, 2, "Deactivated:Page Preview Activated:Source Editor"},
        {2, Qt::Key_Left, Qt::ShiftModifier, 1, "Deactivated:Source Editor Activated:Page Editor"},
        {1, Qt::Key_Left, Qt::NoModifier, 1, ""},
        {3, Qt::Key_Right, Qt::NoModifier, 3, ""},
        {2, Qt::Key_Up, Qt::NoModifier, 2, ""},
        {2, Qt::Key_Tab, Qt::NoModifier, 2, ""},
    };
    // The window must be active before the host can get the focus, and both happen asynchronously,
    // so each step is waited for.
    host->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    host->setFocus();
    ASSERT_TRUE(testenv::waitFor([&] { return host->hasFocus(); }, 5000));
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " key " << c.key);
        start(c.from);
        // The counter keeps growing over the cases, so each one compares with the value just
        // before its own key press.
        const int seen = host->arrows;
        QTest::keyClick(host.get(), c.key, c.mods);
        EXPECT_EQ(active(), c.expect);
        EXPECT_EQ(log.join(' '), c.events);
        if (c.key == Qt::Key_Left || c.key == Qt::Key_Right)
            EXPECT_EQ(host->arrows, seen + 1); // the key goes on to the host
    }
}

TEST_F(Strip, TabActivatedComesAfterTheRedraw)
{
    start(1);
    QRgb seen = 0;
    // The handler takes a picture during the event. If the event came before the redraw, the pixel
    // would still have the colour of an inactive tab.
    QObject::connect(tabs.get(), &cmTABS::TabActivated, [&](cmTAB *t) { seen = picture().pixel(body(t->INDEX())); });
    QTest::mouseClick(host.get(), Qt::LeftButton, Qt::NoModifier, tab(3)->GetRect().center());
    EXPECT_EQ(seen, sys(qint32(0x80000005)));
}

TEST_F(Strip, AHandlerMayActivateAnotherTab)
{
    start(1);
    bool once = false;
    // This handler is connected after the fixture's own, and slots run in the order they were
    // connected. "Activated:Source Editor" is therefore logged before the nested activation
    // starts.
    QObject::connect(tabs.get(), &cmTABS::TabActivated, [&](cmTAB *t) {
        if (t->INDEX() == 2 && !once) {
            once = true;
            // The nested call runs to its end, with both of its events, before this handler goes
            // on. That is why "resumed" comes last in the log.
            tab(3)->SetActive();
            log << "resumed";
        }
    });
    tab(2)->SetActive();
    EXPECT_EQ(log.join(' '), "Deactivated:Page Editor Activated:Source Editor "
                             "Deactivated:Source Editor Activated:Page Preview resumed");
    EXPECT_EQ(active(), 3);
}

TEST_F(Strip, TheActiveTabCoversTheEdgeLinesAndItsNeighbours)
{
    start(2);
    const QImage img = picture();
    const QPoint top2(tab(2)->GetRect().left() + 1, 0);
    // Over the active tab its fill replaces the two lines along the strip's top edge. Over an
    // inactive tab both lines stay visible, each in its own colour.
    EXPECT_EQ(img.pixel(top2), sys(qint32(0x80000005)));
    EXPECT_EQ(img.pixel(top2 + QPoint(0, 1)), sys(qint32(0x80000005)));
    const QPoint top3(tab(3)->GetRect().center().x(), 0); // clear of tab 2's slanted side
    EXPECT_EQ(img.pixel(top3), sys(qint32(0x80000016)));
    EXPECT_EQ(img.pixel(top3 + QPoint(0, 1)), sys(qint32(0x80000014)));
    // The first tab's slanted right side lies under the active tab's body.
    const QRect r1 = tab(1)->GetRect();
    // Four pixels past the first tab's right edge lies inside the second tab's rectangle. The fill
    // is found there because the active tab is drawn last, over the slanted side of its neighbour.
    EXPECT_EQ(img.pixel(r1.right() + 4, 12), sys(qint32(0x80000005)));
    // Captions: the inactive ones in the dark shadow colour, the active one in black.
    struct {
        int n;
        qint32 fill, ink;
    } captions[] = {{1, qint32(0x8000000F), qint32(0x80000015)},
                    {3, qint32(0x8000000F), qint32(0x80000015)},
                    {2, qint32(0x80000005), 0}};
    for (const auto &c : captions) {
        // Counting the pixels that differ from the fill guards the blend check, which an empty tab
        // without any caption would also pass.
        int inked = 0;
        const QRect r = tab(c.n)->GetRect();
        for (int y = 3; y < 19; ++y) {
            for (int x = r.left() + 12; x < r.right() - 12; ++x) { // clear of the active slant
                const QRgb p = img.pixel(x, y);
                inked += p != sys(c.fill);
                EXPECT_TRUE(blendOf(p, sys(c.fill), sys(c.ink))) << c.n << " at " << x << "," << y;
            }
        }
        EXPECT_GT(inked, 20) << c.n;
    }
}

// The top row of the active tab's caption.
int captionTop(const QImage &img, const QRect &r, QRgb fill)
{
    // Columns next to the left outline and near the slanted right side are left out, so the first
    // pixel that differs from the fill belongs to the caption. The result is -1 if there is none.
    for (int y = 0; y < 19; ++y)
        for (int x = r.left() + 1; x <= r.right() - 10; ++x)
            if (img.pixel(x, y) != fill)
                return y;
    return -1;
}

TEST_F(Strip, FocusMovesTheActiveCaptionFourPixelsDown)
{
    const QRgb fill = sys(qint32(0x80000005));
    const QRect r = tab(1)->GetRect();
    host->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    // The focus is removed first, so the starting position is known whatever the window gave the
    // host when it became active.
    host->clearFocus();
    ASSERT_TRUE(testenv::waitFor([&] { return !host->hasFocus(); }, 5000));
    const int unfocused = captionTop(picture(), r, fill);
    // Also rejects -1, the answer for a caption that was not found.
    ASSERT_GT(unfocused, 0);
    host->setFocus();
    ASSERT_TRUE(testenv::waitFor([&] { return host->hasFocus(); }, 5000));
    EXPECT_EQ(captionTop(picture(), r, fill), unfocused + 4);
    host->clearFocus();
    ASSERT_TRUE(testenv::waitFor([&] { return !host->hasFocus(); }, 5000));
    EXPECT_EQ(captionTop(picture(), r, fill), unfocused);
}

TEST_F(Strip, SetActiveFORCEShowsAtTheNextRedrawAndResizeAlwaysRedraws)
{
    start(1);
    log.clear();
    // The collection changes at once while the picture does not, so until the next redraw the
    // strip still shows tab 1 as active.
    tab(2)->SetActiveFORCE();
    EXPECT_EQ(active(), 2);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(picture().pixel(body(1)), sys(qint32(0x80000005)));
    EXPECT_EQ(picture().pixel(body(2)), sys(qint32(0x8000000F)));
    // The size is unchanged, so the new picture can come only from Resize redrawing in every case.
    tabs->Resize(host->width(), 22); // the same size
    EXPECT_EQ(picture().pixel(body(1)), sys(qint32(0x8000000F)));
    EXPECT_EQ(picture().pixel(body(2)), sys(qint32(0x80000005)));
}

TEST_F(Strip, AddingLaysOutWithoutRedrawing)
{
    const QImage before = picture();
    // The new tab gets its rectangle straight away, directly after the third, but the picture
    // stays as it was until RebuildImage.
    tabs->TABS()->Add("Extra");
    const QRect r4 = tab(4)->GetRect();
    EXPECT_EQ(r4.left(), tab(3)->Right() + 1);
    EXPECT_EQ(r4.top(), 2);
    EXPECT_EQ(picture(), before);
    tabs->RebuildImage();
    EXPECT_EQ(picture().pixel(r4.left(), 10), qRgb(0, 0, 0)); // its outline, now drawn
}

TEST_F(Strip, CaptionChangeLaysOutAndRedraws)
{
    const int oldRight = tab(1)->Right();
    const QImage before = picture();
    // Unlike adding, a new caption does both: the tabs after it move to the right and the picture
    // is drawn again without a call to RebuildImage.
    tab(1)->setCaption("  A much longer caption than before  ");
    EXPECT_GT(tab(1)->Right(), oldRight);
    EXPECT_EQ(tab(2)->GetRect().left(), tab(1)->Right() + 1);
    EXPECT_NE(picture(), before);
}

TEST_F(Strip, RemoveNeitherLaysOutNorRedraws)
{
    const QRect second = tab(2)->GetRect();
    const QImage before = picture();
    tabs->TABS()->Remove(1);
    // Position 1 now names the former second tab, which keeps its old rectangle, so the space of
    // the removed tab stays empty.
    EXPECT_EQ(tab(1)->GetRect(), second);
    EXPECT_EQ(picture(), before);
    tabs->TABS()->Clear();
    EXPECT_EQ(picture(), before);
}

TEST_F(Strip, PaintOnlyCopiesThePicture)
{
    const QImage before = picture();
    // Puts the collection out of step with the picture. If painting drew from the collection, the
    // third tab would now appear as active.
    tabs->TABS()->Item(3)->SetActiveFORCE();
    host->repaint();
    EXPECT_EQ(picture(), before);
}

TEST_F(Strip, NarrowStripCutsTheTabsOffAtItsRightEdge)
{
    const QImage wide = picture();
    // The right edge falls in the middle of the second tab, so one tab is cut through and the
    // third is wholly outside.
    const int narrowWidth = tab(2)->GetRect().center().x();
    host->resize(narrowWidth, 22);
    // The strip follows the host's new size through its events, so the test waits for the picture
    // to match.
    ASSERT_TRUE(testenv::waitFor([&] { return picture().width() == narrowWidth; }, 5000));
    const QImage narrow = picture();
    EXPECT_EQ(narrow, wide.copy(0, 0, narrowWidth, 22)); // no scrolling, no squeezing
    // A click where the third tab would be beyond the edge is off the host.
    start(1);
    // Two pixels inside the edge is still the visible half of the second tab, so that tab is
    // activated.
    QTest::mouseClick(host.get(), Qt::LeftButton, Qt::NoModifier, QPoint(narrowWidth - 2, 10));
    EXPECT_EQ(active(), 2);

    const QString dir = PAGETABS_PICTURE_DIR;
    // Saving a picture does not create missing folders. PAGETABS_PICTURE_DIR is a macro that the
    // build has to define as a string.
    QDir().mkpath(dir);
    const QString widePath = dir + "/pagetabs-strip-400.png";
    const QString narrowPath = dir + QString("/pagetabs-strip-%1.png").arg(narrowWidth);
    ASSERT_TRUE(wide.save(widePath));
    ASSERT_TRUE(narrow.save(narrowPath));
    std::printf("strip pictures: %s %s\n", qPrintable(widePath), qPrintable(narrowPath));
}

TEST_F(Strip, WithoutTabsOnlyTheBackgroundAndEdgeLines)
{
    // Clear leaves the old picture in place, so it takes the RebuildImage below to draw the empty
    // strip.
    tabs->TABS()->Clear();
    tabs->RebuildImage();
    const QImage img = picture();
    // Every seventh column is enough to notice a leftover outline or caption, and the rows are
    // checked in full.
    for (int x = 0; x < img.width(); x += 7) {
        EXPECT_EQ(img.pixel(x, 0), sys(qint32(0x80000016)));
        EXPECT_EQ(img.pixel(x, 1), sys(qint32(0x80000014)));
        for (int y = 2; y < 22; ++y)
            ASSERT_EQ(img.pixel(x, y), sys(qint32(0x8000000F))) << x << "," << y;
    }
    log.clear();
    // With no tabs there is nothing to hit and nothing to step to, so neither the click nor the
    // key may raise an event.
    QTest::mouseClick(host.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTest::keyClick(host.get(), Qt::Key_Right);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Strip, ReachableByMemberName)
{
    // The main window reaches the strip late-bound: TABS, Item with a 16-bit position,
    // SetActive, ActiveItem and Caption.
    log.clear();
    // These names are looked up at run time, so renaming a property or an invokable method would
    // still compile but break callers of this kind. This test notices it.
    auto *items = tabs->property("TABS").value<cmITEMS *>();
    ASSERT_EQ(items, tabs->TABS());
    cmTAB *second = nullptr;
    // The argument has to be passed as a QVariant, since the types are matched by name. The 16-bit
    // number inside must be taken as a position, just like an int.
    ASSERT_TRUE(QMetaObject::invokeMethod(items, "Item", Q_RETURN_ARG(cmTAB *, second),
                                          Q_ARG(QVariant, QVariant::fromValue<qint16>(2))));
    ASSERT_EQ(second, tab(2));
    ASSERT_TRUE(QMetaObject::invokeMethod(second, "SetActive"));
    auto *now = items->property("ActiveItem").value<cmTAB *>();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->property("Caption").toString(), "  Source Editor  ");
    EXPECT_EQ(log.join(' '), "Deactivated:Page Editor Activated:Source Editor");
}

TEST_F(Strip, EitherTheHostOrTheStripMayGoFirst)
{
    // The host outlives the strip here, so painting and clicking must no longer reach the
    // destroyed object.
    tabs.reset();
    host->repaint(); // paints without the strip
    QTest::mouseClick(host.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));

    build(300);
    // Now the host goes first. Activating a tab and redrawing must still work on the collection
    // although there is nowhere left to show the picture.
    host.reset();
    tab(2)->SetActive(); // draws unseen
    tabs->RebuildImage();
    EXPECT_EQ(active(), 2);
}

// An object that is no widget but has the style properties by name.
class FakeBox : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int borderstyle MEMBER borderStyle)
    Q_PROPERTY(int HEIGHT MEMBER height)
    Q_PROPERTY(int ScaleMode MEMBER scaleMode)
    Q_PROPERTY(double ScaleWidth MEMBER scaleWidth)

public:
    // The starting values differ from those LinkControl sets, so each check below proves a write:
    // 1 becomes 0, 0 becomes the height in twips, and 1 becomes 3.
    int borderStyle = 1;
    int height = 0;
    int scaleMode = 1;
    double scaleWidth = 123.5;
};

TEST(StripLink, AnObjectThatIsNoWidgetGetsItsStylePropertiesOnly)
{
    // Declared before the strip, so the strip is destroyed while the object it is linked to still
    // exists.
    FakeBox box;
    cmTABS tabs;
    tabs.LinkControl(&box);
    EXPECT_EQ(box.borderStyle, 0);
    // The height is written in twips, not pixels, so the expected value is 22 pixels converted.
    EXPECT_EQ(box.height, platform::pixelsToTwips(22));
    EXPECT_EQ(box.scaleMode, 3);
    QString key;
    tabs.TABS()->Add("A", key);
    tabs.RebuildImage(); // draws unseen
    // Only a widget gives the strip something to draw on, so there is no canvas here, and
    // RebuildImage above must cope with that.
    EXPECT_EQ(tabs.OCANVAS(), nullptr);
}

TEST(StripLink, CreatableByItsProgId)
{
    // Declared before the smart pointer, so the control is deleted first and takes itself off its
    // parent. In the other order the parent would delete it and the pointer would delete it again.
    QWidget parent;
    std::unique_ptr<QObject> o(platform::ControlFactory::create("prjpagetabs.cmtabs", &parent));
    EXPECT_NE(qobject_cast<cmTABS *>(o.get()), nullptr);
}

} // namespace

#include "test_cmTABS.moc"
