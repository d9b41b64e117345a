/*
 * Gives each grid test a fresh control in a window that has the keyboard focus, and turns the
 * control's signals into lines of text. SetUp connects the signals before the window is shown, and
 * fill() then sets up known content and empties the log, so a test compares events with just what
 * its own actions caused. Cell texts are read back through column().
 */
#pragma once
// One grid control on a shown, active host window, with its events recorded as text.
#include "controls/grid/grd.h"

#include <QTest>
#include <gtest/gtest.h>

struct GridFixture : ::testing::Test {
    QWidget host;
    grd *g = nullptr;
    QStringList events;

    void SetUp() override
    {
        host.resize(700, 420);
        // The host is the parent and deletes the grid, so the fixture has no clean-up of its own.
        g = new grd(&host);
        g->move(10, 10);
        g->InitProperties();
        QObject::connect(g, &grd::ChangeEvent, &host, [this] { events << "Change:" + g->flexGrid()->Text(); });
        QObject::connect(g, &grd::ChangePostEvent, &host, [this] { events << "ChangePost:" + g->flexGrid()->Text(); });
        QObject::connect(g, &grd::CboBoxClick, &host, [this] { events << "CboBoxClick"; });
        QObject::connect(g, &grd::KeyDown, &host, [this](short &k, short &s) { events << QString("KeyDown %1 %2").arg(k).arg(s); });
        QObject::connect(g, &grd::KeyPress, &host, [this](short &a) { events << QString("KeyPress %1").arg(a); });
        QObject::connect(g, &grd::KeyUp, &host, [this](short &k, short &) { events << QString("KeyUp %1").arg(k); });
        QObject::connect(g, &grd::FileError, &host, [this](const QString &, const QString &m) { events << "FileError:" + m; });
        host.show();
        host.activateWindow();
        // Keyboard focus needs an active window, so the wait comes before setFocus().
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        g->flexGrid()->setFocus();
    }

    // A grid of rows x cols, cell texts "r<row>c<col>".
    void fill(int rows, int cols)
    {
        g->ColsSet(cols);
        g->RowsSet(rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                g->flexGrid()->setTextMatrix(r, c, QString("r%1c%2").arg(r).arg(c));
        // Drops whatever the resizing and filling recorded.
        events.clear();
    }

    QStringList column(int c) const
    {
        QStringList t;
        for (int r = 0; r < g->RowsCurrent(); ++r)
            t << g->CellTextRead(r, c);
        return t;
    }
};
