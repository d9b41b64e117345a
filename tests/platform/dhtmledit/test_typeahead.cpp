// Where a key goes that the window system addressed to a window the program no longer shows:
// keys typed on while a dialog closes go to the window that has the focus now.
#include "common/TestEnv.h"
#include "platform/dhtmledit/TypeAhead.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

using platform::TypeAheadTarget;

TEST(TypeAhead, AKeyForAWindowGoneGoesToTheWindowWithTheFocus)
{
    QWindow main;
    main.resize(200, 100);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.requestActivate();
    ASSERT_TRUE(testenv::waitFor([&] { return QGuiApplication::focusWindow() == &main; }, 5000));

    auto dialog = std::make_unique<QWindow>();
    dialog->setTransientParent(&main);
    dialog->resize(100, 50);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const quintptr dialogId = dialog->winId();

    // keys for a window in sight stay with it
    EXPECT_EQ(TypeAheadTarget(main.winId()), nullptr);
    EXPECT_EQ(TypeAheadTarget(dialogId), nullptr);

    // the dialog hidden, then gone
    dialog->hide();
    main.requestActivate();
    ASSERT_TRUE(testenv::waitFor([&] { return QGuiApplication::focusWindow() == &main; }, 5000));
    EXPECT_EQ(TypeAheadTarget(dialogId), &main);
    dialog.reset();
    EXPECT_EQ(TypeAheadTarget(dialogId), &main);

    // nowhere to go: every window hidden
    QWindow other;
    other.setTransientParent(&main);
    other.resize(100, 50);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const quintptr otherId = other.winId();
    other.hide();
    main.hide();
    EXPECT_EQ(TypeAheadTarget(otherId), nullptr);
}

// A dialog whose OK took a while is gone by the time the keys typed after OK are read, and the
// window manager may not have given any window the focus yet: they go to the window the dialog
// belonged to.
TEST(TypeAhead, AKeyForAWindowGoneBeforeAnyHasTheFocusGoesToItsOwner)
{
    platform::TypeAheadInstall();
    QWindow main;
    main.resize(200, 100);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    auto dialog = std::make_unique<QWindow>();
    dialog->setTransientParent(&main);
    dialog->resize(100, 50);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->requestActivate();
    ASSERT_TRUE(testenv::waitFor([&] { return QGuiApplication::focusWindow() == dialog.get(); }, 5000));
    const quintptr dialogId = dialog->winId();
    dialog.reset();
    ASSERT_NE(QGuiApplication::focusWindow(), &main);
    EXPECT_EQ(TypeAheadTarget(dialogId), &main);
}

// Keys typed into a window before the modal dialog it opened came up go to the dialog: the
// window they were addressed to is blocked and would drop them. A window of the dialog's own
// (transient to it) keeps its keys.
TEST(TypeAhead, AKeyForAWindowAModalDialogBlocksGoesToTheDialog)
{
    QWindow main;
    main.resize(200, 100);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    QWindow dialog;
    dialog.setTransientParent(&main);
    dialog.setModality(Qt::ApplicationModal);
    dialog.resize(100, 50);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(TypeAheadTarget(main.winId()), &dialog);
    EXPECT_EQ(TypeAheadTarget(dialog.winId()), nullptr);

    QWindow own;
    own.setTransientParent(&dialog);
    own.resize(50, 50);
    own.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    EXPECT_EQ(TypeAheadTarget(own.winId()), nullptr);

    dialog.hide();
    EXPECT_EQ(TypeAheadTarget(main.winId()), nullptr);
}
