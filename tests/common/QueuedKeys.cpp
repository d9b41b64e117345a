#include "QueuedKeys.h"
#include "common/TestEnv.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
const QEvent::Type DeliverKey = QEvent::Type(QEvent::User + 731);
}

QueuedKeys::QueuedKeys(std::function<bool()> inputHeld, QObject *parent)
    : QObject(parent), m_inputHeld(std::move(inputHeld))
{
}

void QueuedKeys::type(const QString &text)
{
    for (QChar c : text) {
        const char a = c.toLatin1();
        m_keys.push_back({true, 0, Qt::NoModifier, a});
        m_keys.push_back({false, 0, Qt::NoModifier, a});
    }
}

void QueuedKeys::press(int key, Qt::KeyboardModifiers modifiers)
{
    m_keys.push_back({true, key, modifiers, 0});
    m_keys.push_back({false, key, modifiers, 0});
}

bool QueuedKeys::deliver(int timeoutMs)
{
    postNext();
    return testenv::waitFor([this] { return m_keys.empty(); }, timeoutMs);
}

void QueuedKeys::postNext()
{
    if (m_posted || m_keys.empty())
        return;
    m_posted = true;
    QCoreApplication::postEvent(this, new QEvent(DeliverKey));
}

bool QueuedKeys::event(QEvent *e)
{
    if (e->type() != DeliverKey)
        return QObject::event(e);
    m_posted = false;
    // One pass of the event loop hands over every key that is waiting, as a window system's
    // queue does; a loop run inside a key's handler takes the rest there.
    while (!m_keys.empty()) {
        if (m_inputHeld && m_inputHeld()) {
            // Input waits for the loop that holds it back to end.
            QTimer::singleShot(1, this, [this] { postNext(); });
            return true;
        }
        const Key k = m_keys.front();
        m_keys.pop_front();
        postNext();
        if (m_toWindow) {
            if (QWindow *window = QGuiApplication::focusWindow())
                sendToWindow(window, k);
            continue;
        }
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        if (!to)
            continue;
        sendTo(to, k);
    }
    return true;
}

void QueuedKeys::sendToWindow(QWindow *window, const Key &k)
{
    // The toolkit's own way in for the window system's keys, as QTest's; without the pass of
    // the event loop QTest adds after each key, which would hand on the keys after it inside.
    const Qt::Key key = k.ascii ? QTest::asciiToKey(k.ascii) : Qt::Key(k.key);
    const char ascii = k.ascii ? k.ascii : QTest::keyToAscii(key);
    qt_handleKeyEvent(window, k.press ? QEvent::KeyPress : QEvent::KeyRelease, key, k.modifiers,
                      ascii ? QString(QChar::fromLatin1(ascii)) : QString());
}

void QueuedKeys::sendTo(QWidget *to, const Key &k)
{
    if (k.ascii) {
        if (k.press)
            QTest::keyPress(to, k.ascii, k.modifiers);
        else
            QTest::keyRelease(to, k.ascii, k.modifiers);
    } else if (k.press) {
        QTest::keyPress(to, Qt::Key(k.key), k.modifiers);
    } else {
        QTest::keyRelease(to, Qt::Key(k.key), k.modifiers);
    }
}
