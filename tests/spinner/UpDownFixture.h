/*
 * Gives each number box test a fresh window and turns the signals of the box into lines of text
 * that can be compared as a list. SetUp builds the box, waits until the window is active, finds
 * the inner widgets by object name and connects the log. A test then calls start for each case,
 * drives the text box or the arrows, and compares the text and the events. One box serves all
 * cases of a test, so whatever start does not set carries over from one case to the next.
 */
#pragma once
// A shown, active host with one number box, and a log of the events the box raises.
#include "spinner/UpDown.h"
#include "spinner/UpDownButtons.h"
#include "spinner/UpDownTextBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

class UpDownFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.resize(200, 100);
        // The host owns the box and the box its parts, so the three pointers stay valid until the
        // fixture ends and must not be deleted by a test.
        box = new UpDown(&host);
        box->move(10, 10);
        host.show();
        // Keyboard focus counts only in an active window; without this the focus checks could fail
        // for reasons that have nothing to do with the box.
        QApplication::setActiveWindow(&host);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        text = box->findChild<UpDownTextBox *>("txtUPDOWN");
        buttons = box->findChild<UpDownButtons *>("udnCTRL");
        // A fatal failure here keeps the test body from running, so tests may use both pointers
        // without checking them.
        ASSERT_TRUE(text && buttons);
        auto add = [this](const QString &e) { events << e; };
        // The text is read at the moment of the signal, so a value that exists only until the
        // limit corrects it still appears in the log.
        QObject::connect(box, &UpDown::Change, [this, add] { add("Change:" + box->Text()); });
        QObject::connect(box, &UpDown::UpClick, [add] { add("UpClick"); });
        QObject::connect(box, &UpDown::DownClick, [add] { add("DownClick"); });
        QObject::connect(box, &UpDown::Click, [add] { add("Click"); });
        QObject::connect(box, &UpDown::DblClick, [add] { add("DblClick"); });
        QObject::connect(box, &UpDown::KeyPress, [add](short &k) { add("KeyPress:" + QString::number(k)); });
        QObject::connect(box, &UpDown::KeyDown, [add](short &, short &) { add("KeyDown"); });
        QObject::connect(box, &UpDown::KeyUp, [add](short &, short &) { add("KeyUp"); });
        QObject::connect(box, &UpDown::MouseDown, [add](short &b, short &, float &, float &) { add("MouseDown:" + QString::number(b)); });
        QObject::connect(box, &UpDown::MouseUp, [add](short &b, short &, float &, float &) { add("MouseUp:" + QString::number(b)); });
    }

    // Starts a case: settings, then the text with the caret at its end, and an empty log.
    void start(const QString &t, double interval, bool dec, int max, int min, int maxLength = 0)
    {
        box->setInterval(interval);
        box->setAllowDecPoint(dec);
        box->setMax(max);
        box->setMin(min);
        box->setMaxLength(maxLength);
        box->setText(t);
        text->setFocus();
        text->setCursorPosition(int(t.size()));
        // This comes last because setting the text can raise Change, which does not belong to the
        // case.
        events.clear();
    }

    QWidget host;
    UpDown *box = nullptr;
    UpDownTextBox *text = nullptr;
    UpDownButtons *buttons = nullptr;
    QStringList events;
};
