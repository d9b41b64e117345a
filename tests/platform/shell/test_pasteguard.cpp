// A paste from a clipboard that holds nothing: Qt 6.4's text boxes end the program on it
// unless the guard keeps the paste from them.
#include "platform/shell/PasteGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

TEST(PasteGuard, AnEmptyClipboardPastesNothingAndAFullOneStillPastes)
{
    platform::pasteguard::Install(qApp);
    QPlainTextEdit plain("kept");
    QTextEdit rich;
    rich.setPlainText("kept");
    // What X11 hands out once the clipboard's owner is gone: data with no format at all.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    ASSERT_FALSE(platform::pasteguard::HasData());
    for (QWidget *box : {static_cast<QWidget *>(&plain), static_cast<QWidget *>(&rich)}) {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    }
    EXPECT_EQ(plain.toPlainText(), "kept");
    EXPECT_EQ(rich.toPlainText(), "kept");

    QGuiApplication::clipboard()->setText("+more");
    ASSERT_TRUE(platform::pasteguard::HasData());
    plain.moveCursor(QTextCursor::End);
    QTest::keyClick(&plain, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(plain.toPlainText(), "kept+more");
}
