/*
 * Lays two arrows along the right edge and turns mouse presses into signals. An arrow's clicks go
 * out as steps, a press that no child takes as a focus notice. A resize places the arrows again,
 * but a moved buddy needs its own call to placeArrows.
 */
#include "UpDownButtons.h"

#include "platform/shell/Twips.h"

#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>

UpDownButtons::UpDownButtons(QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    for (QToolButton *b : {m_up, m_down}) {
        b->setFocusPolicy(Qt::NoFocus); // the caret stays in the text box
        b->setAutoRepeat(true);
        b->setAutoRaise(false);
    }
    m_up->setObjectName("upArrow");
    m_down->setObjectName("downArrow");
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, &UpDownButtons::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDownButtons::stepDown);
}

void UpDownButtons::placeArrows()
{
    const int left = m_buddy ? m_buddy->geometry().right() + 1 : 0;
    // The width stops at 0 when the buddy leaves no room: in a widget 100 wide with the buddy's
    // right() at 96, the arrows get 3.
    const int width = std::clamp(this->width() - left, 0, platform::twipsToPixels(255));
    const int top = height() / 2;
    m_up->setGeometry(this->width() - width, 0, width, top);
    m_down->setGeometry(this->width() - width, top, width, height() - top);
    // Siblings created later would otherwise cover the arrows.
    m_up->raise();
    m_down->raise();
}

void UpDownButtons::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeArrows();
}

void UpDownButtons::mousePressEvent(QMouseEvent *e)
{
    emit focusForward();
    QWidget::mousePressEvent(e);
}
