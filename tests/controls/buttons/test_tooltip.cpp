#include "controls/buttons/frmTOOLTIP.h"
#include "controls/buttons/cbtn.h"

#include <QCursor>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using zavctl::frmTOOLTIP;

namespace {
QTimer *timer(QWidget *w, const char *name) { return w->findChild<QTimer *>(name); }
}

// One test: the tip's first DestroyTip changes how every later close behaves.
TEST(frmTOOLTIP, DelayPlacingHidingAndDestroying)
{
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget *owner = new QWidget(&window);
    owner->setGeometry(10, 10, 100, 40);
    owner->show();
    const QPoint inside = owner->mapToGlobal(QPoint(20, 10));
    QCursor::setPos(inside);
    ASSERT_EQ(QCursor::pos(), inside);

    frmTOOLTIP &tip = frmTOOLTIP::instance();
    tip.ShowTip();
    ASSERT_NE(tip.window(), nullptr);
    EXPECT_FALSE(timer(tip.window(), "tmrSTART")->isActive()) << "no text, no tip";

    tip.CreateTip(owner);
    tip.settext("Open a page");
    QWidget *w = tip.window();
    EXPECT_EQ(tip.Margin(), 3);
    EXPECT_EQ(timer(w, "tmrSTART")->interval(), 600);
    EXPECT_EQ(tip.ShowTime(), 4000);
    EXPECT_EQ(timer(w, "tmrPARENT")->interval(), 100);
    EXPECT_TRUE(timer(w, "tmrPARENT")->isActive());
    EXPECT_EQ(tip.ToolBackColor(), 0x80000018u);
    EXPECT_EQ(tip.ToolForeColor(), 0x80000017u);
    // At 15 twips a pixel: the pointer's x, 19 pixels below it, the text plus the margins.
    const QLabel *label = w->findChild<QLabel *>("lblTIP");
    EXPECT_EQ(w->geometry(), QRect(inside.x(), inside.y() + 19, label->width() + 6, label->height() + 6));

    tip.ShowTip();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(timer(w, "tmrSTART")->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), 10000);
    EXPECT_FALSE(timer(w, "tmrSTART")->isActive());

    // Shown: a second ShowTip neither moves it nor starts a new delay.
    const QRect shownAt = w->geometry();
    QCursor::setPos(inside + QPoint(5, 2));
    tip.ShowTip();
    EXPECT_EQ(w->geometry(), shownAt);
    EXPECT_FALSE(timer(w, "tmrSTART")->isActive());

    // The pointer leaves the owner: hidden, but the window stays while closing is refused.
    QCursor::setPos(owner->mapToGlobal(QPoint(250, 150)));
    QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 10000);
    EXPECT_EQ(tip.window(), w);
    EXPECT_EQ(tip.text(), "Open a page");

    // After the first DestroyTip every close destroys the window; the next use builds a new one
    // with the defaults.
    tip.setShowTime(1234);
    tip.setMargin(7);
    tip.DestroyTip();
    EXPECT_EQ(tip.window(), nullptr);
    tip.settext("Again");
    ASSERT_NE(tip.window(), nullptr);
    EXPECT_EQ(tip.Margin(), 3);
    EXPECT_EQ(tip.ShowTime(), 4000);
    QWidget *second = tip.window();
    QCursor::setPos(owner->mapToGlobal(QPoint(250, 150)));
    QTRY_VERIFY_WITH_TIMEOUT(tip.window() == nullptr, 10000);
    (void)second;
}

TEST(frmTOOLTIP, ButtonSetsUpItsTipOnTheFirstMoveAndClosesItOnAPress)
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    cbtn *b = new cbtn(&window);
    b->InitProperties();
    b->setGeometry(10, 10, 75, 23);
    b->show();
    b->setToolTipText("Save the page");
    QCursor::setPos(b->mapToGlobal(QPoint(5, 5)));
    QTest::mouseMove(b, QPoint(5, 5));
    frmTOOLTIP &tip = frmTOOLTIP::instance();
    ASSERT_NE(tip.window(), nullptr);
    EXPECT_EQ(tip.text(), "Save the page");
    EXPECT_TRUE(timer(tip.window(), "tmrSTART")->isActive());
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(tip.window(), nullptr);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
}
