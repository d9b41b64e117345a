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

// The window's inner size from the outer size the layout gives (frame and title bar off).
inline void FixedOuterSize(QWidget *window, int width, int height)
{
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

// The labels made by Label() take the size of their text again, after a change of font.
inline void LabelsFit(QWidget *window)
{
    for (QLabel *l : window->findChildren<QLabel *>())
        if (l->property("toolLayoutFit").toBool())
            l->adjustSize();
}

} // namespace ToolLayout
