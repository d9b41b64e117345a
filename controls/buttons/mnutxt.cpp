/*
 * Turns movement through one window's menus into caption reports. SubClass hands a cmMENUTEXT to
 * SubClassSet, which puts a MenuHook on the window; the hook's captions then travel through
 * MenuCaptionRaise and MENUCAPTION to the control's MENUTEXT signal. Hook and source sit in a slot
 * that belongs to the thread, so a second control on that thread takes the watch over from the
 * first. The window id must be set before SubClass, which copies it; a later change does not reach
 * a running watch.
 */
#include "mnutxt.h"

#include "platform/activex/ControlFactory.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

static platform::ControlRegistration mnutxtRegistration("ZAVControls.mnutxt",
                                                        [](QWidget *p) -> QObject * { return new mnutxt(p); });

void cmMENUTEXT::MenuCaptionRaise(const QString &text)
{
    if (text != QLatin1String("Nada"))
        emit MENUCAPTION(text);
}

namespace {

// Watches one window's menu bar and menus, and the menus added later.
class MenuHook : public QObject
{
public:
    // The window is the hook's parent, so the hook dies with the window and the slot's QPointer
    // then turns null.
    MenuHook(QWidget *window, cmMENUTEXT *source) : QObject(window), m_source(source)
    {
        window->installEventFilter(this);
        watchTree(window);
    }

private:
    void raise(const QString &text)
    {
        // The source can go before the hook: SubClass deletes the old source first, and only then
        // does SubClassSet remove the old hook.
        if (m_source)
            m_source->MenuCaptionRaise(text);
    }
    void watchTree(QObject *root)
    {
        for (QMenuBar *bar : root->findChildren<QMenuBar *>())
            watch(bar);
        for (QMenu *menu : root->findChildren<QMenu *>())
            watch(menu);
    }
    void watch(QWidget *w)
    {
        // A menu can be reached twice, by the child search and through its action. The set keeps
        // it from being connected twice and reporting each hover twice.
        if (!w || m_watched.contains(w))
            return;
        m_watched.insert(w);
        w->installEventFilter(this);
        // A later menu may be created at the same address; if the dead one stayed in the set, the
        // new one would be skipped.
        connect(w, &QObject::destroyed, this, [this, w] { m_watched.remove(w); });
        if (auto *menu = qobject_cast<QMenu *>(w))
            connect(menu, &QMenu::hovered, this, [this](QAction *a) { raise(modMENUTEXT::MenuItemTextRead(a)); });
        else if (auto *bar = qobject_cast<QMenuBar *>(w))
            connect(bar, &QMenuBar::hovered, this, [this](QAction *a) { raise(modMENUTEXT::MenuItemTextRead(a)); });
        // A submenu need not be a child of the widget that shows it, so submenus are followed
        // through the actions too, to any depth.
        for (QAction *a : w->actions())
            if (a->menu())
                watch(a->menu());
    }
    static bool hasMnemonic(const QMenu *menu, const QString &key)
    {
        // Both sides are compared as key sequences, so case does not matter: where Qt has
        // mnemonics, the key "f" and the item "&File" both give Alt+F.
        const QKeySequence wanted = QKeySequence::mnemonic(QStringLiteral("&") + key);
        for (const QAction *a : menu->actions())
            if (!a->isSeparator() && a->isVisible() && QKeySequence::mnemonic(a->text()) == wanted)
                return true;
        return false;
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        // ChildAdded can arrive while the child is still being constructed, when the casts below
        // do not yet recognise a menu. ChildPolished comes later, with the full type.
        case QEvent::ChildPolished:
        case QEvent::ChildAdded: {
            QObject *child = static_cast<QChildEvent *>(e)->child();
            if (qobject_cast<QMenu *>(child) || qobject_cast<QMenuBar *>(child))
                watch(static_cast<QWidget *>(child));
            break;
        }
        case QEvent::ActionAdded: {
            QAction *a = static_cast<QActionEvent *>(e)->action();
            if (a && a->menu())
                watch(a->menu());
            break;
        }
        case QEvent::MouseMove:
            if (auto *menu = qobject_cast<QMenu *>(o)) {
                QAction *a = menu->actionAt(static_cast<QMouseEvent *>(e)->position().toPoint());
                // Entering a separator reports "" once; further moves over the same one stay
                // silent. Leaving it clears m_lastSeparator, so coming back reports again.
                if (a && a->isSeparator() && a != m_lastSeparator)
                    raise(QString());
                m_lastSeparator = a && a->isSeparator() ? a : nullptr;
            }
            break;
        case QEvent::KeyPress:
            if (auto *menu = qobject_cast<QMenu *>(o)) {
                auto *k = static_cast<QKeyEvent *>(e);
                const QString text = k->text();
                const bool plainKey = !(k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
                if (plainKey && text.size() == 1 && text.at(0).isPrint() && !text.at(0).isSpace()
                    && !hasMnemonic(menu, text)) {
                    // A key that matches no item: reported as "" and discarded.
                    raise(QString());
                    return true;
                }
            }
            break;
        case QEvent::Hide:
            if (auto *menu = qobject_cast<QMenu *>(o)) {
                // While another popup is active, as when a submenu folds back into its parent,
                // nothing is reported.
                const QWidget *popup = QApplication::activePopupWidget();
                if (!popup || popup == menu)
                    raise(QString()); // the menus closed
            }
            break;
        default: break;
        }
        return false;
    }

    QPointer<cmMENUTEXT> m_source;
    QSet<QObject *> m_watched;
    QAction *m_lastSeparator = nullptr;
};

// Both pointers are weak, since the control owns the source and the window owns the hook; either
// can vanish while the slot remains.
struct Slot {
    QPointer<cmMENUTEXT> source;
    QPointer<MenuHook> hook;
};

Slot &slot()
{
    static thread_local Slot s;
    return s;
}

} // namespace

namespace modMENUTEXT {

void SubClassSet(cmMENUTEXT *source)
{
    SubClassRemove(); // one window at a time; never lose the first one's watch
    Slot &s = slot();
    s.source = source;
    // QWidget::find knows only the widgets of this process, so the id of a foreign window gives
    // null and Active() stays false.
    QWidget *window = source && source->hwnd() ? QWidget::find(WId(source->hwnd())) : nullptr;
    if (window)
        s.hook = new MenuHook(window, source);
}

void SubClassRemove()
{
    Slot &s = slot();
    // Deleting the hook is enough to stop watching, as Qt drops its event filters and connections
    // with it. With no hook this does nothing.
    delete s.hook.data();
    s.hook = nullptr;
    s.source = nullptr;
}

bool Active() { return !slot().hook.isNull(); }

QString MenuItemTextRead(const QAction *item)
{
    if (!item || item->isSeparator())
        return QString();
    QString text = item->text();
    // "&Open" with the shortcut Ctrl+O reads "&Open", a tab, "Ctrl+O". A text that already has a
    // tab is taken to carry its shortcut and gets no second one.
    if (!text.contains('\t') && !item->shortcut().isEmpty())
        text += '\t' + item->shortcut().toString(QKeySequence::NativeText);
    return text.left(99).trimmed();
}

} // namespace modMENUTEXT

mnutxt::mnutxt(QWidget *parent) : QWidget(parent)
{
    setFixedSize(32, 32);
}

mnutxt::~mnutxt()
{
    // A watch that outlives its control would report to nobody.
    if (cMENUTEXT)
        UnSubClass();
}

void mnutxt::sethwnd(qulonglong h)
{
    m_hwnd = h;
    emit propertyChanged("HWND");
}

void mnutxt::SubClass()
{
    if (!m_userMode)
        return;
    delete cMENUTEXT;
    cMENUTEXT = new cmMENUTEXT;
    cMENUTEXT->setParent(this);
    cMENUTEXT->sethwnd(m_hwnd);
    connect(cMENUTEXT, &cmMENUTEXT::MENUCAPTION, this, &mnutxt::MENUTEXT);
    modMENUTEXT::SubClassSet(cMENUTEXT);
}

void mnutxt::UnSubClass()
{
    if (!m_userMode)
        return;
    modMENUTEXT::SubClassRemove();
    delete cMENUTEXT;
    cMENUTEXT = nullptr;
}

void mnutxt::setAmbientUserMode(bool run)
{
    // The flag starts out true, so a control whose host never calls this can still watch menus.
    m_userMode = run;
    if (!run)
        QWidget::setVisible(true);
    else
        QWidget::setVisible(false);
}

void mnutxt::setVisible(bool visible)
{
    // Invisible at run time.
    QWidget::setVisible(visible && !m_userMode);
}

void mnutxt::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    p.setPen(palette().buttonText().color());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("M"));
}

// The field is set directly, so loading raises no propertyChanged.
void mnutxt::ReadProperties(const platform::PropertyBag &bag) { m_hwnd = bag.ReadProperty("HWND", 0ULL).toULongLong(); }

void mnutxt::WriteProperties(platform::PropertyBag &bag) const { bag.WriteProperty("HWND", m_hwnd, 0ULL); }
