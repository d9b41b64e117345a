// Where the main window and the document windows go, as arithmetic.
#include "mainwindow/WindowPlacement.h"

#include <gtest/gtest.h>

TEST(WindowPlacement, TheFirstMainWindowTakesMostOfTheScreenCentredWhole)
{
    struct Case {
        QRect available, expected;
    } cases[] = {
        {QRect(0, 0, 1400, 950), QRect(140, 95, 1120, 760)},
        {QRect(0, 0, 1024, 768), QRect(102, 77, 819, 614)},
        // A panel along the top: the window keeps clear of it.
        {QRect(0, 30, 1920, 1050), QRect(192, 135, 1536, 840)},
    };
    for (const Case &c : cases) {
        const QRect r = WindowPlacement::FirstMainWindow(c.available);
        EXPECT_EQ(r, c.expected) << c.available.width() << "x" << c.available.height();
        EXPECT_TRUE(c.available.contains(r));
    }
}

TEST(WindowPlacement, ARestoredDocumentWindowLiesWholeInItsArea)
{
    const QRect area(0, 0, 800, 500);
    struct Case {
        QRect wanted, expected;
    } cases[] = {
        {QRect(0, 0, 610, 430), QRect(0, 0, 610, 430)},      // the design size fits as it is
        {QRect(300, 200, 610, 430), QRect(190, 70, 610, 430)}, // pushed back inside
        {QRect(0, 0, 1200, 900), QRect(0, 0, 800, 500)},     // no larger than the area
        {QRect(-40, -10, 300, 200), QRect(0, 0, 300, 200)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowPlacement::DocumentNormal(area, c.wanted), c.expected);
}

// The frame the desktop adds (here a 20-pixel title bar and borders of 1 and 5) lies whole in
// the free area: larger windows are made smaller, misplaced ones pushed back; a window that may
// not shrink far enough keeps its title bar on the screen.
TEST(WindowPlacement, TheWholeFrameTitleBarIncludedLiesInsideTheArea)
{
    const QRect area(0, 30, 1024, 738); // a panel along the top
    const QMargins frame(1, 20, 1, 5);
    struct Case {
        const char *name;
        QPoint frameTopLeft;
        QSize client, least;
        QRect expected; // the client rectangle
    } cases[] = {
        {"fits as it is", {100, 100}, {600, 400}, {0, 0}, QRect(101, 120, 600, 400)},
        {"at the area's corner", {0, 30}, {600, 400}, {0, 0}, QRect(1, 50, 600, 400)},
        {"above the area", {0, 0}, {600, 400}, {0, 0}, QRect(1, 50, 600, 400)},
        {"the area's own size", {0, 30}, {1024, 738}, {0, 0}, QRect(1, 50, 1022, 713)},
        {"larger than the screen", {-5, -5}, {3000, 3000}, {0, 0}, QRect(1, 50, 1022, 713)},
        {"past the right and bottom", {900, 700}, {300, 200}, {0, 0}, QRect(723, 563, 300, 200)},
        {"cannot shrink enough", {0, 0}, {3000, 3000}, {1100, 800}, QRect(1, 50, 1100, 800)},
    };
    for (const Case &c : cases) {
        const QRect client = WindowPlacement::FrameInside(area, c.frameTopLeft, c.client, frame, c.least);
        EXPECT_EQ(client, c.expected) << c.name;
        if (c.least.isNull())
            EXPECT_TRUE(area.contains(client.marginsAdded(frame))) << c.name;
        else
            EXPECT_EQ(client.marginsAdded(frame).topLeft(), area.topLeft()) << c.name;
    }
}
