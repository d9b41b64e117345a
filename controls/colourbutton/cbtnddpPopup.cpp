#include "cbtnddpPopup.h"

#include "cbtnddp.h"
#include "cmCBTNDDP.h"

#include "platform/activex/ControlEvents.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

cbtnddpPopup::cbtnddpPopup(cbtnddp *owner)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint), m_owner(owner)
{
    // A press on the button that closes the palette must not reach the button again and
    // reopen it.
    setAttribute(Qt::WA_NoMouseReplay);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void cbtnddpPopup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    m_owner->picPOPUP_Paint(p);
}

void cbtnddpPopup::mousePressEvent(QMouseEvent *e)
{
    m_owner->picPOPUP_MouseDown(platform::ButtonCode(e->button()), platform::ShiftCode(e->modifiers()), float(e->position().x()),
                                float(e->position().y()));
}

void cbtnddpPopup::mouseMoveEvent(QMouseEvent *e)
{
    m_owner->picPOPUP_MouseMove(platform::ButtonCode(e->buttons()), platform::ShiftCode(e->modifiers()), float(e->position().x()),
                                float(e->position().y()));
}

void cbtnddpPopup::mouseReleaseEvent(QMouseEvent *e)
{
    m_owner->picPOPUP_MouseUp(platform::ButtonCode(e->button()), platform::ShiftCode(e->modifiers()), float(e->position().x()),
                              float(e->position().y()));
}

void cbtnddpPopup::keyPressEvent(QKeyEvent *e) { m_owner->picPOPUP_KeyPress(e->text()); }

void cbtnddpPopup::hideEvent(QHideEvent *e)
{
    // The window system may close a popup on its own; the hover timer stops with it.
    if (m_owner->tmrHOVER)
        m_owner->tmrHOVER->setEnabled(false);
    QWidget::hideEvent(e);
}
