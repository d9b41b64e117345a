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

// A dialog of fixed size with a title and a close box only, at the inner size of the outer
// size the layout gives (frame and title bar off).
inline void FixedOuterSize(QWidget *window, int width, int height)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(px(width - 90), px(height - 405));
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
// again, and the window grows where its controls would not fit.
inline void FontsApplied(QWidget *window)
{
    for (QLabel *l : window->findChildren<QLabel *>())
        if (l->property("toolLayoutFit").toBool())
            l->adjustSize();
    const QRect used = window->childrenRect();
    window->setFixedSize(window->size().expandedTo(QSize(used.right() + px(135), used.bottom() + px(135))));
}

} // namespace ToolLayout
