// A wait for a page component holds the user's input back; once it ends, the event loop reads
// that input at once. Under X the held keys wait in the connection's own queue, which is read
// only when the loop wakes: a loop left asleep showed the keys typed during a page's load only
// at the next mouse move.
#include "platform/webbrowser/SyncWait.h"

#include <QAbstractEventDispatcher>
#include <QTimer>
#include <gtest/gtest.h>

TEST(SyncWait, TheEventLoopIsAwakeRightAfterAWait)
{
    int asked = 0;
    ASSERT_TRUE(platform::waitUntil([&] { return ++asked > 2; }, 10000));
    EXPECT_FALSE(platform::syncWaitInProgress());
    // Nothing else is due: a loop left asleep blocks here until the bound.
    bool bound = false;
    QTimer::singleShot(5000, [&] { bound = true; });
    QAbstractEventDispatcher::instance()->processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_FALSE(bound);
}
