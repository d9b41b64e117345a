#pragma once
// What the insert tools' windows share to lay out their controls: places and sizes in twips,
// and named controls made in one line.
#include "platform/shell/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace ToolLayout {

inline int px(int twips) { return platform::twipsToPixels(twips); }

inline void Place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// A dialog of fixed size with a title and a close box only. The size the layout gives is the
// window's inside: the desktop's frame and title bar come around it.
inline void FixedSize(QWidget *window, int width, int height)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(px(width), px(height));
}

// A control of any kind, named and placed.
template <class T> T *Control(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    Place(w, left, top, width, height);
    return w;
}

inline QPushButton *Button(QWidget *parent, const char *name, const QString &caption, int left, int top,
                           int width = 1140, int height = 375)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    Place(b, left, top, width, height);
    return b;
}

inline QLabel *Label(QWidget *parent, const char *name, const QString &caption, int left, int top,
                     QWidget *buddy = nullptr)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    if (buddy)
        l->setBuddy(buddy);
    l->move(px(left), px(top));
    l->adjustSize();
    l->setProperty("toolLayoutFit", true);
    return l;
}

// After the window took its fonts: the labels made by Label() take the size of their text
// again, and the window grows where its controls would not fit. A bar that starts left of the
// window runs across it from edge to edge and asks for no room.
inline void FontsApplied(QWidget *window)
{
    for (QLabel *l : window->findChildren<QLabel *>())
        if (l->property("toolLayoutFit").toBool())
            l->adjustSize();
    QRect used;
    for (QWidget *w : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->isHidden() && w->x() >= 0)
            used |= w->geometry();
    // Only a control that would be cut off widens the window, and then with the usual margin.
    const int width = used.right() >= window->width() ? used.right() + px(135) : window->width();
    const int height = used.bottom() >= window->height() ? used.bottom() + px(135) : window->height();
    window->setFixedSize(width, height);
}

} // namespace ToolLayout
