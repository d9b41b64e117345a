/*
 * Gives button tests a shown window to place buttons in and turns a button's signals into text
 * that can be compared as a list. Buttons made by the host are children of its window and are
 * deleted with it. A log hears just what is raised after its construction, so a test prepares the
 * button first and creates the log afterwards.
 */
#pragma once
// A shown window to place controls in, and a recorder of a button's events.
#include "controls/buttons/cbtn.h"

#include <QStringList>
#include <ostream>
#include <QTest>
#include <QWidget>

struct ButtonTestHost {
    QWidget window;
    ButtonTestHost()
    {
        window.resize(400, 300);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("test window not exposed");
    }
    // A button as a designer places it, at (x, y), 75 x 23 pixels.
    cbtn *button(int x = 20, int y = 20, int type = 1)
    {
        auto *b = new cbtn(&window);
        b->InitProperties();
        b->setButtonType(type);
        b->setGeometry(x, y, 75, 23);
        b->show();
        // Delivers what creating and showing the button queued, so that it does not turn up later
        // in a test's log.
        QCoreApplication::sendPostedEvents();
        return b;
    }
};

// Every event of a button as text, in the order raised.
struct EventLog {
    QStringList events;
    // Declared after events, so it is destroyed first and no handler can append to a list that is
    // gone.
    QObject context; // ends the connections with the log
    explicit EventLog(cbtn *b)
    {
        auto mouse = [this](const char *name) {
            return [this, name](int bt, int sh, float x, float y) {
                events << QString("%1(%2,%3,%4,%5)").arg(name).arg(bt).arg(sh).arg(x).arg(y);
            };
        };
        QObject::connect(b, &cbtn::Click, &context, [this] { events << "Click"; });
        QObject::connect(b, &cbtn::FocusLost, &context, [this] { events << "FocusLost"; });
        QObject::connect(b, &cbtn::KeyDown, &context,
                         [this](int &k, int &s) { events << QString("KeyDown(%1,%2)").arg(k).arg(s); });
        QObject::connect(b, &cbtn::KeyPress, &context, [this](int &k) { events << QString("KeyPress(%1)").arg(k); });
        QObject::connect(b, &cbtn::KeyUp, &context, [this](int &k, int &s) { events << QString("KeyUp(%1,%2)").arg(k).arg(s); });
        QObject::connect(b, &cbtn::MouseDown, &context, mouse("MouseDown"));
        QObject::connect(b, &cbtn::MouseMove, &context, mouse("MouseMove"));
        QObject::connect(b, &cbtn::MouseOut, &context, mouse("MouseOut"));
        QObject::connect(b, &cbtn::MouseUp, &context, mouse("MouseUp"));
    }
    // Empties the log, so the next comparison covers just the events raised after this call.
    QStringList take()
    {
        QStringList e = events;
        events.clear();
        return e;
    }
};

// These printers stand in the global namespace, where the Qt types live, so that GoogleTest finds
// them by argument-dependent lookup.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '[' << l.join(", ").toStdString() << ']'; }
inline void PrintTo(const QChar &c, std::ostream *os) { *os << (c.isNull() ? std::string("none") : QString(c).toStdString()); }
