// The hover timer runs on the event loop: enabling returns at once and ticks arrive later.
#include "common/TestEnv.h"
#include "controls/colourbutton/cmCBTNDDP.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

TEST(HoverTimer, TicksArriveThroughTheEventLoop)
{
    cmCBTNDDP t;
    EXPECT_EQ(t.interval(), 450);
    EXPECT_FALSE(t.isEnabled());
    int ticks = 0;
    qint64 firstTick = -1;
    QElapsedTimer clock;
    QObject::connect(&t, &cmCBTNDDP::OnTimer, [&] {
        if (++ticks == 1)
            firstTick = clock.elapsed();
    });
    t.setInterval(40);
    clock.start();
    t.setEnabled(true);
    EXPECT_EQ(ticks, 0) << "enabling returns before the first tick";
    EXPECT_TRUE(testenv::waitFor([&] { return ticks >= 2; }, 10000));
    EXPECT_GE(firstTick, 39) << "no tick before one interval";
}

TEST(HoverTimer, StoppedByTheHandlerAndByAZeroInterval)
{
    cmCBTNDDP t;
    int ticks = 0;
    QObject::connect(&t, &cmCBTNDDP::OnTimer, [&] {
        ++ticks;
        t.setEnabled(false);
    });
    t.setInterval(20);
    t.setEnabled(true);
    ASSERT_TRUE(testenv::waitFor([&] { return ticks == 1; }, 10000));
    QTest::qWait(150);
    EXPECT_EQ(ticks, 1) << "disabled from inside its handler";

    cmCBTNDDP z;
    z.setEnabled(true);
    z.setInterval(0);
    EXPECT_FALSE(z.isEnabled());
    EXPECT_EQ(z.interval(), 0);
    int zt = 0;
    QObject::connect(&z, &cmCBTNDDP::OnTimer, [&] { ++zt; });
    QTest::qWait(50);
    EXPECT_EQ(zt, 0);
    // Enabled again with interval 0 it ticks at every pass of the loop.
    z.setEnabled(true);
    EXPECT_TRUE(testenv::waitFor([&] { return zt >= 3; }, 10000));
}

TEST(HoverTimer, EnablingAgainRestartsThePeriod)
{
    cmCBTNDDP t;
    QElapsedTimer clock;
    clock.start();
    qint64 lastEnable = 0;
    qint64 shortest = -1;
    QObject::connect(&t, &cmCBTNDDP::OnTimer, [&] {
        const qint64 since = clock.elapsed() - lastEnable;
        if (shortest < 0 || since < shortest)
            shortest = since;
    });
    t.setInterval(200);
    // Every re-enabling starts a new period: no tick comes sooner than one interval after it.
    for (int i = 0; i < 8; ++i) {
        lastEnable = clock.elapsed();
        t.setEnabled(true);
        QTest::qWait(60);
    }
    EXPECT_TRUE(testenv::waitFor([&] { return shortest >= 0; }, 10000));
    EXPECT_GE(shortest, 195);
}
