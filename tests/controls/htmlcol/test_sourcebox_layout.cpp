// The source box's lines when it is first shown, at the width it gets then: a big page put in
// while the box was hidden is not laid out again line by line. Every allocation the program
// makes with operator new is counted here, which is why these tests have an executable of
// their own.
#include "controls/buttons/htmlcol/HTMLCol.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

void *operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kLines = 30000;

// A page of short lines of source, as most of a big page is.
QString page()
{
    QString s;
    for (int i = 0; i < kLines; ++i)
        s += QStringLiteral("<tr><td class=\"c%1\" width=80>%1</td></tr>\n").arg(i);
    return s;
}

// A window holding the box beside another view, the box hidden as it is while the page editor
// shows, unwrapped as the source view starts.
struct Window {
    QWidget window;
    QWidget *other = new QWidget(&window);
    HTMLCol *col = new HTMLCol(&window);
    Window()
    {
        window.resize(1000, 700);
        other->setGeometry(0, 0, 1000, 700);
        col->setRightMargin(99999);
        col->hide();
        window.show();
    }
};

} // namespace

// The page goes in while the box is hidden; the box is then shown at its size, as F7 shows it.
TEST(SourceBoxLayout, APageShownAtItsWidthIsNotLaidOutLineByLine)
{
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    w.col->setText(page());
    w.col->ColorUpdate();
    w.col->setGeometry(0, 0, 1000, 700);
    ASSERT_EQ(w.col->box()->lineWrapMode(), QPlainTextEdit::NoWrap);

    const long before = g_allocations.load();
    w.other->hide();
    w.col->show();
    w.col->box()->viewport()->repaint();
    QApplication::processEvents();
    const long made = g_allocations.load() - before;
    // Drawing a screenful takes some; laying out every line takes two a line.
    EXPECT_LT(made, kLines / 2) << made << " allocations";
    ASSERT_EQ(w.col->box()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(w.col->box()->width(), 1000);
    EXPECT_EQ(w.col->box()->verticalScrollBar()->maximum() + w.col->box()->verticalScrollBar()->pageStep(), kLines + 1);
    // The lines on show are drawn, across the box's new width too.
    const QImage shown = w.col->box()->viewport()->grab().toImage();
    const QColor ground = w.col->box()->palette().color(QPalette::Base);
    const QRect line = w.col->box()->cursorRect(QTextCursor(w.col->box()->document()));
    int ink = 0, inkFarRight = 0;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = line.top(); y <= line.bottom(); ++y)
            if (shown.pixelColor(x, y) != ground)
                ++(x < 600 ? ink : inkFarRight);
    EXPECT_GT(ink, 100);
    EXPECT_EQ(inkFarRight, 0);
}
