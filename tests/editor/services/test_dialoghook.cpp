/*
 * Checks the centring of dialogs twice: first the arithmetic on fixed sizes, then the watch that a
 * hook object starts, on real widgets. The second test gets its expected position from the same
 * CentrePosition, so it shows which window is moved and relies on the first for the formula.
 */
#include "startup/clsDLGHOOK.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

TEST(DialogCentring, Formula)
{
    struct Case {
        int sw, sh, w, h;
        double tpp;
        int x, y;
    } cases[] = {
        {1024, 768, 400, 300, 15, 312, 234},
        {1024, 768, 400, 300, 12, 312, 234},
        {1024, 768, 401, 301, 15, 312, 234}, // 311.5 and 233.5 round to the even neighbour
        {1024, 768, 403, 303, 15, 310, 232}, // 310.5 and 232.5 likewise
        {1024, 768, 1200, 900, 15, 0, 0},    // larger than the screen: kept on it
        {800, 600, 800, 600, 15, 0, 0},
    };
    // Both outputs start at -1, a value no row expects, so a coordinate left unwritten fails. For
    // 400 x 300 on 1024 x 768, x is (1024 - 400) / 2 = 312 and y is (768 - 300) / 2 = 234.
    for (const Case &c : cases) {
        int x = -1, y = -1;
        ModDLGHOOK::CentrePosition(c.sw, c.sh, c.w, c.h, c.tpp, &x, &y);
        EXPECT_EQ(x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(y, c.y) << c.w << "x" << c.h;
    }
}

TEST(DialogCentring, OnlyTheFirstDialogAfterSetupIsCentred)
{
    clsDLGHOOK hook;
    hook.DialogHookClose(); // without a setup: nothing happens
    EXPECT_FALSE(ModDLGHOOK::HookInstalled());

    QWidget notADialog;
    QDialog first, second;
    for (QWidget *w : {static_cast<QWidget *>(&notADialog), static_cast<QWidget *>(&first),
                       static_cast<QWidget *>(&second)}) {
        w->setFixedSize(300, 200);
        w->move(7, 9);
    }
    hook.DialogHookSetup();
    EXPECT_TRUE(ModDLGHOOK::HookInstalled());
    notADialog.show();
    EXPECT_EQ(notADialog.pos(), QPoint(7, 9)) << "an ordinary window is not a dialog";
    first.show();
    second.show();
    EXPECT_FALSE(ModDLGHOOK::HookInstalled()) << "the watch ends with the first dialog";
    hook.DialogHookClose();

    const QRect screen = first.screen()->geometry();
    int x = 0, y = 0;
    const QSize outer = first.frameGeometry().size(); // the window as the desktop frames it
    // 1440 twips an inch over the dots an inch gives twips a pixel: 15 at 96 dpi.
    ModDLGHOOK::CentrePosition(screen.width(), screen.height(), outer.width(), outer.height(),
                               1440.0 / first.screen()->logicalDotsPerInchX(), &x, &y);
    EXPECT_EQ(first.pos(), screen.topLeft() + QPoint(x, y));
    EXPECT_EQ(first.size(), QSize(300, 200)) << "the dialog keeps its size";
    EXPECT_EQ(second.pos(), QPoint(7, 9)) << "a later dialog opens where it would";
}
