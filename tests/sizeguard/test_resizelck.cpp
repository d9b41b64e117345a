// The resize lock: its settings, its answer to the size query, and a host window that cannot
// be made smaller than the lock allows.
#include "platform/activex/ControlFactory.h"
#include "sizeguard/ResizeLck.h"
#include "sizeguard/modPRGMAIN.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace zavsizeguard;

namespace {
// The values go out to JSON and back, so ReadProperties sees what survives saving and not the
// variants exactly as the test wrote them.
platform::PropertyBag stored(std::initializer_list<std::pair<const char *, QVariant>> values)
{
    platform::PropertyBag bag;
    for (const auto &v : values)
        bag.WriteProperty(v.first, v.second);
    return platform::PropertyBag::fromJson(bag.toJson());
}
} // namespace

TEST(ResizeLck, AHostStoringOnlyAMinimumWidth)
{
    QWidget host;
    ResizeLck lock(&host);
    // The key is all lower case here, while the lock saves the same setting as MinWidth below;
    // reading must therefore ignore the case of names.
    lock.ReadProperties(stored({{"minwidth", 300}}));
    EXPECT_EQ(lock.MinWidth(), 300);
    EXPECT_EQ(lock.MinHeight(), 200);
    EXPECT_EQ(lock.MaxWidth(), ResizeLck::screenWidthTwips());
    EXPECT_EQ(lock.MaxHeight(), ResizeLck::screenHeightTwips());
    // The default maximum is the screen width in twips, but the window takes the limits as pixels.
    // A figure more than ten times the pixel width is out of reach for a window.
    EXPECT_GT(lock.MaxWidth(), QGuiApplication::primaryScreen()->size().width() * 10) << "no effective maximum";
    EXPECT_FALSE(lock.HasMaxSize());
    EXPECT_FALSE(lock.isVisibleTo(&host)) << "invisible at run time";
    EXPECT_EQ(lock.size(), QSize(32, 32));

    // Only the setting that differs from its default is saved. The minimum height of 200, the
    // unset HasMaxSize and the screen maxima leave no names in the bag.
    platform::PropertyBag saved;
    lock.WriteProperties(saved);
    EXPECT_EQ(saved.names(), QStringList{"MinWidth"});
}

TEST(ResizeLck, MaximaFollowHasMaxSize)
{
    ResizeLck lock;
    // The setters of the maxima take a reference and may write to it, so a variable is needed
    // where a literal would do for the minima.
    int v = 800;
    lock.setMaxWidth(v);
    EXPECT_EQ(lock.MaxWidth(), ResizeLck::screenWidthTwips()) << "ignored without HasMaxSize";

    lock.setHasMaxSize(true);
    EXPECT_EQ(lock.MaxWidth(), ResizeLck::screenWidthTwips()) << "the screen maxima stay until new ones are set";
    lock.setMinWidth(300);
    // 250 lies under the minimum of 300 set just before, so the setter raises it to that minimum
    // and does not refuse it.
    v = 250;
    lock.setMaxWidth(v);
    EXPECT_EQ(lock.MaxWidth(), 300);
    EXPECT_EQ(v, 300) << "the caller receives the raised value";
    int h = 500;
    lock.setMaxHeight(h);
    EXPECT_EQ(lock.MaxHeight(), 500);

    // With the flag off, MaxHeight reports the screen height again and no longer the 500 set
    // above.
    lock.setHasMaxSize(false);
    EXPECT_EQ(lock.MaxHeight(), ResizeLck::screenHeightTwips());
}

TEST(ResizeLck, StoredMaximaBelowTheMinimaAreRaised)
{
    QWidget host;
    ResizeLck lock(&host);
    // A stored maximum gets the same treatment as one set by code: 100 is under the minimum height
    // of 200 and reads as 200, while 640 clears the width minimum and stands.
    lock.ReadProperties(stored({{"HasMaxSize", true}, {"MaxHeight", 100}, {"MinHeight", 200}, {"MaxWidth", 640}, {"MinWidth", "x"}}));
    EXPECT_EQ(lock.MaxHeight(), 200);
    EXPECT_EQ(lock.MaxWidth(), 640);
    EXPECT_EQ(lock.MinWidth(), 200) << "a value that is no number leaves the setting";
}

TEST(ResizeLck, AnswersTheSizeQuery)
{
    QWidget host;
    ResizeLck lock(&host);
    lock.ReadProperties(stored({{"HasMaxSize", true}, {"MinWidth", 300}, {"MinHeight", 220}, {"MaxWidth", 900}, {"MaxHeight", 700}}));
    // The fields the lock has no business with get recognisable values, so that the checks below
    // can tell whether the answer left them alone and changed only the two track sizes.
    MINMAXINFO mmi;
    mmi.ptMaxSize = {1024, 768};
    mmi.ptMaxPosition = {-4, -4};
    mmi.ptReserved = {1, 2};
    // The message goes to the host, not to the lock, which answers for its parent. The structure's
    // address travels as the last argument, so the limits come back in mmi and the result itself
    // is just 0.
    EXPECT_EQ(SendMessage(&host, WM_GETMINMAXINFO, 0, reinterpret_cast<qintptr>(&mmi)), 0);
    EXPECT_EQ(mmi.ptMinTrackSize.x, 300);
    EXPECT_EQ(mmi.ptMinTrackSize.y, 220);
    EXPECT_EQ(mmi.ptMaxTrackSize.x, 900);
    EXPECT_EQ(mmi.ptMaxTrackSize.y, 700);
    EXPECT_EQ(mmi.ptMaxSize.x, 1024);
    EXPECT_EQ(mmi.ptMaxSize.y, 768);
    EXPECT_EQ(mmi.ptMaxPosition.x, -4);
    EXPECT_EQ(mmi.ptReserved.y, 2);
}

TEST(ResizeLck, KeepsTheWindowFromShrinkingBelowItsMinimum)
{
    QWidget host;
    host.resize(500, 400);
    // Creating the lock by its registered name covers the registration as well; the cast gives
    // null if the name yields nothing or a control of another type.
    auto *lock = qobject_cast<ResizeLck *>(platform::ControlFactory::create("prjRESIZELCK.ResizeLck", &host));
    ASSERT_NE(lock, nullptr);
    lock->ReadProperties(stored({{"minwidth", 300}}));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.resize(100, 100);
    // The correction may come from the event loop, so the size is polled for up to five seconds.
    // The height of 200 is the default minimum, as the bag stores only a width.
    QTRY_COMPARE_WITH_TIMEOUT(host.size(), QSize(300, 200), 5000);
    host.resize(350, 250);
    EXPECT_EQ(host.size(), QSize(350, 250)) << "sizes above the minimum are the user's";
    // Width and height are held separately: 250 is raised to 300, while 500 is above its minimum
    // and stays.
    host.resize(250, 500);
    EXPECT_EQ(host.size(), QSize(300, 500));
    EXPECT_GT(host.maximumWidth(), 10000) << "no effective maximum";

    delete lock; // the window is its own again
    QTRY_COMPARE_WITH_TIMEOUT(host.minimumSize(), QSize(0, 0), 5000);
    host.resize(100, 100);
    EXPECT_EQ(host.size(), QSize(100, 100));
}

TEST(ResizeLck, AnAlreadyShownWindowIsHeldToo)
{
    QWidget host;
    host.resize(150, 150);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ResizeLck lock(&host);
    // An empty bag leaves both minima at 200. Nobody resizes the window after this point, so the
    // lock itself has to make the 150 by 150 window grow.
    lock.ReadProperties(stored({}));
    QTRY_COMPARE_WITH_TIMEOUT(host.size(), QSize(200, 200), 5000);
}

TEST(ResizeLck, InTheDesignerItNeitherSubclassesNorLimits)
{
    QWidget host;
    ResizeLck lock(&host);
    // The mode is set before the properties are read, so the lock already knows that it is in the
    // designer when it takes its settings.
    lock.setAmbientUserMode(false);
    lock.ReadProperties(stored({{"MinWidth", 300}}));
    EXPECT_FALSE(modPRGMAIN::SubclassedWindows().contains(&host));
    EXPECT_TRUE(lock.isVisibleTo(&host)) << "it shows its icon";
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.resize(100, 100);
    // A correction still waiting in the event queue gets its chance to run here; without this the
    // size check could pass too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(host.size(), QSize(100, 100));
}

TEST(ResizeLck, AHostDestroyedWithItsLockLeavesNoEntry)
{
    auto *host = new QWidget;
    auto *lock = new ResizeLck(host);
    lock->ReadProperties(stored({}));
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host));
    // The lock is a child of the host and is deleted with it, so neither pointer may be used or
    // deleted after this line.
    delete host;
    QCoreApplication::processEvents(); // a pending size update for the gone window is dropped
    EXPECT_TRUE(modPRGMAIN::SubclassedWindows().isEmpty());
}
