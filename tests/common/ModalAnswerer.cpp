/*
 * A 20 ms timer drives the answering: each tick looks at the active modal window, and one not met
 * before is recorded and handed to the next action in the list. Because a modal dialog runs its
 * own event loop, the ticks go on while the code that opened it is blocked. Captions become
 * actions that call the button search, so both constructors fill the same queue.
 */
#include "ModalAnswerer.h"
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimerEvent>
#include <QWidget>

#include <gtest/gtest.h>

ModalAnswerer::ModalAnswerer(QStringList buttons, QObject *parent) : QObject(parent)
{
    for (const QString &b : buttons)
        m_actions.push_back([b](QWidget *w) { pressButton(w, b); });
    m_timer = startTimer(20);
}

ModalAnswerer::ModalAnswerer(std::vector<std::function<void(QWidget *)>> actions, QObject *parent)
    : QObject(parent), m_actions(std::move(actions))
{
    m_timer = startTimer(20);
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::timerEvent(QTimerEvent *) { poll(); }

void ModalAnswerer::poll()
{
    // m_answered is both the count of windows answered and the index of the next action; once it
    // reaches the list's size, later windows are left alone.
    if (m_answered >= int(m_actions.size()))
        return;
    QWidget *w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || m_done.contains(w))
        return;
    // Marked before the action runs: an action may turn the event loop, and the next tick must not
    // answer the same window again.
    m_done.insert(w);
    // A window made later at the same address (a dialog on the stack, shown twice) is new.
    connect(w, &QObject::destroyed, this, [this, w] { m_done.remove(w); });
    m_shown << QString::fromLatin1(w->metaObject()->className());
    // The wait pause asks nothing and closes itself: it is no window to answer.
    if (w->objectName() == QLatin1String("frmPLSEWAIT"))
        return;
    m_seen << windowText(w);
    auto action = m_actions[size_t(m_answered)];
    ++m_answered;
    action(w);
}

static QString plain(QString s) { return s.remove('&'); }

bool ModalAnswerer::pressButton(QWidget *window, const QString &text)
{
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : buttons) {
        // Both captions lose their '&', so "&Yes" answers to "yes"; a disabled match is passed
        // over and the search goes on.
        if (plain(b->text()).trimmed().compare(plain(text), Qt::CaseInsensitive) == 0 && b->isEnabled()) {
            b->click();
            return true;
        }
    }
    // Controls that are not QAbstractButtons (owner-drawn buttons) expose a "Caption".
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *c : widgets) {
        const QVariant cap = c->property("Caption");
        if (cap.isValid() && plain(cap.toString()).trimmed().compare(plain(text), Qt::CaseInsensitive) == 0
            && c->metaObject()->indexOfMethod("click()") >= 0) {
            QMetaObject::invokeMethod(c, "click");
            return true;
        }
    }
    return false;
}

QString ModalAnswerer::windowText(QWidget *window)
{
    QStringList parts{window->windowTitle()};
    for (QLabel *l : window->findChildren<QLabel *>())
        if (!l->text().isEmpty())
            parts << l->text();
    return parts.join('\n');
}

std::function<void(QWidget *)> chooseFile(const QString &path)
{
    return [path](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_TRUE(d);
        auto *name = d->findChild<QLineEdit *>("fileNameEdit");
        ASSERT_TRUE(name);
        name->setText(path);
        // QFileDialog::accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(d, "accept");
    };
}
