#pragma once
// Keys as a window system hands them over when the user types faster than the program answers:
// all of them wait in the queue at once, and one pass of the event loop delivers every waiting
// key in turn, each to the widget that has the focus at that moment. A key's handler that runs
// the event loop again therefore gets the following keys inside it, as under X; a wait that
// excludes user input (the predicate given) holds them back, as the X connection does.
#include <QObject>

class QWidget;
class QWindow;
#include <QString>
#include <deque>
#include <functional>

class QueuedKeys : public QObject
{
public:
    explicit QueuedKeys(std::function<bool()> inputHeld = {}, QObject *parent = nullptr);

    // Queues the characters of a text, each as a press and a release.
    void type(const QString &text);
    // Queues one key, pressed and released, with its modifiers.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Each key goes to the window with the focus, as the window system addresses it, rather than
    // to the focus widget: the shortcuts, a menu open, and a modal window that blocks the
    // window and drops its keys all act as they do on the user's keys.
    void addressWindows() { m_toWindow = true; }
    // Starts the delivery; true once every queued key was delivered within the time.
    bool deliver(int timeoutMs = 20000);
    // Keys not delivered yet.
    int pending() const { return int(m_keys.size()); }

protected:
    bool event(QEvent *e) override;

private:
    struct Key {
        bool press;
        int key;
        Qt::KeyboardModifiers modifiers;
        char ascii; // 0: a named key
    };
    void postNext();
    void sendTo(QWidget *to, const Key &k);
    void sendToWindow(QWindow *window, const Key &k);
    std::deque<Key> m_keys;
    std::function<bool()> m_inputHeld;
    bool m_posted = false;
    bool m_toWindow = false;
};
