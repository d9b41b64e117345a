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
