#pragma once
// Reports, while the user moves through the menus of a window, the caption of the menu item
// under the highlight: MENUTEXT carries it, "" over a separator, when a key matches no item
// and when the menus close. The host sets hwnd to its window, calls SubClass once it exists
// and UnSubClass before it goes. One window per thread is watched at a time; watching is an
// event filter on the window and its menus, which lets every other event through untouched.
#include "platform/activex/PropertyBag.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class QAction;

// Carries the watched window and raises MENUCAPTION; "Nada" is never reported.
class cmMENUTEXT : public QObject
{
    Q_OBJECT
public:
    qulonglong hwnd() const { return m_hwnd; }
    void sethwnd(qulonglong h) { m_hwnd = h; }
    void MenuCaptionRaise(const QString &text);
signals:
    void MENUCAPTION(const QString &text);
private:
    qulonglong m_hwnd = 0;
};

namespace modMENUTEXT {
// Fills the thread's one slot with the source and starts watching its window; a window that
// does not exist is not watched. A slot still in use is emptied first.
void SubClassSet(cmMENUTEXT *source);
// Stops watching and empties the slot.
void SubClassRemove();
// The caption a menu item shows: its text with "&" markers and any shortcut after a tab, at
// most 99 characters, blanks removed at both ends; "" for a separator or no item.
QString MenuItemTextRead(const QAction *item);
// True while a window is watched.
bool Active();
} // namespace modMENUTEXT

class mnutxt : public QWidget, public platform::PersistentControl
{
    Q_OBJECT
    Q_PROPERTY(qulonglong hwnd READ hwnd WRITE sethwnd)
public:
    explicit mnutxt(QWidget *parent = nullptr);
    ~mnutxt() override;

    // The window to watch, as its window id (QWidget::winId()).
    qulonglong hwnd() const { return m_hwnd; }
    void sethwnd(qulonglong h);
    Q_INVOKABLE void SubClass();
    Q_INVOKABLE void UnSubClass();

    // The host's run mode; in a form designer the control watches nothing and shows itself.
    void setAmbientUserMode(bool run);
    void setVisible(bool visible) override;

    void InitProperties() override { m_hwnd = 0; }
    void ReadProperties(const platform::PropertyBag &bag) override;
    void WriteProperties(platform::PropertyBag &bag) const override;

signals:
    void MENUTEXT(const QString &MENUTEXT);
    void propertyChanged(const QString &key);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    qulonglong m_hwnd = 0;
    cmMENUTEXT *cMENUTEXT = nullptr;
    bool m_userMode = true;
};
