#include "SourceTextBox.h"

#include "HTMLCol.h"

#include <QMimeData>

SourceTextBox::SourceTextBox(HTMLCol *owner) : QPlainTextEdit(owner), m_owner(owner) {}

void SourceTextBox::keyPressEvent(QKeyEvent *e) { m_owner->boxKeyPress(e); }
void SourceTextBox::keyReleaseEvent(QKeyEvent *e)
{
    if (m_owner->boxKeyRelease(e))
        QPlainTextEdit::keyReleaseEvent(e);
}

void SourceTextBox::mousePressEvent(QMouseEvent *e)
{
    m_owner->boxMouse(HTMLCol::MouseDownEvent, e);
    QPlainTextEdit::mousePressEvent(e);
}

void SourceTextBox::mouseMoveEvent(QMouseEvent *e)
{
    m_owner->boxMouse(HTMLCol::MouseMoveEvent, e);
    QPlainTextEdit::mouseMoveEvent(e);
}

void SourceTextBox::mouseReleaseEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    m_owner->boxMouse(HTMLCol::MouseUpEvent, e);
}

void SourceTextBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseDoubleClickEvent(e);
    m_owner->boxMouse(HTMLCol::DblClickEvent, e);
}

void SourceTextBox::paintEvent(QPaintEvent *e)
{
    m_owner->applyVisibleColours();
    QPlainTextEdit::paintEvent(e);
}

// Qt 6.4 reads the first format of what is pasted without looking whether there is one, and
// crashes on an empty clipboard; with nothing to paste there is nothing to do.
void SourceTextBox::insertFromMimeData(const QMimeData *source)
{
    if (source && !source->formats().isEmpty())
        QPlainTextEdit::insertFromMimeData(source);
}
