#pragma once
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

// Brings a document window forward in the main window, as a click on it does.
namespace {
inline void activate(QWidget *w)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->mdiArea()->setActiveSubWindow(sub);
}
}
