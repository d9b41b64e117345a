#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// Answers modal windows for a test: it waits for the next modal window to appear and then
// presses the button whose text (without '&') matches, or runs a custom action on it.
// Production code has no test switch; this works from outside, on the event loop.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    // Press these buttons on the next modal windows, one per window, in order.
    explicit ModalAnswerer(QStringList buttons, QObject *parent = nullptr);
    // Run an action on each next modal window, in order.
    explicit ModalAnswerer(std::vector<std::function<void(QWidget *)>> actions, QObject *parent = nullptr);
    ~ModalAnswerer() override;

    // Number of windows answered so far.
    int answered() const { return m_answered; }
    // Texts of the windows answered, captured before they were closed (window title + labels).
    const QStringList &seenTexts() const { return m_seen; }
    // Class names of every modal window met so far, in order, the wait pauses among them.
    const QStringList &shownClasses() const { return m_shown; }

    // Presses the button whose text matches (ignoring '&'); true when one was found.
    static bool pressButton(QWidget *window, const QString &text);
    // All visible texts of a window: title, labels and buttons, for assertions.
    static QString windowText(QWidget *window);

private:
    void poll();
    std::vector<std::function<void(QWidget *)>> m_actions;
    QSet<QWidget *> m_done;
    int m_answered = 0;
    QStringList m_seen;
    QStringList m_shown;
    int m_timer = 0;
protected:
    void timerEvent(QTimerEvent *) override;
};

// Answers a file dialog with a path typed into its name box, as the user does; the dialog's
// own selectFile leaves a name box that has the focus alone.
std::function<void(QWidget *)> chooseFile(const QString &path);
