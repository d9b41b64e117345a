/*
 * Wraps a QPlainTextEdit and translates between Qt's conventions and the string positions and
 * Windows codes that callers use. Text and selection are read from the inner box on each call, so
 * no second copy has to be kept in step. Keys and mouse buttons pass through eventFilter, which
 * emits them as signals before the box handles them. To select a range, setSelStart comes first
 * because it collapses the selection, and setSelLength then extends from there.
 */
#include "SourceBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

// Returns 0 for a key without a mapping; eventFilter relies on that to tell such a key from one a
// handler has cancelled.
int WindowsKeyCode(int k)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k; // same codes as the letters
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return k;
    // Qt numbers the function keys consecutively, so F5 gives 112 + 4 = 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Space: return 32;
    // Qt reports Shift+Tab as a key of its own; both give 9, and the shift mask tells them apart.
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Menu: return 93;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return 0;
    }
}

int WindowsShiftMask(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

SourceBox::SourceBox(QWidget *parent) : QWidget(parent), m_box(new QPlainTextEdit(this))
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_box);
    m_box->setFont(QFont("Courier New", 10));
    m_box->setFrameShape(QFrame::NoFrame);
    m_box->installEventFilter(this);
    // A scroll area receives its mouse events on the viewport, its keys on the box itself, so both
    // need the filter.
    m_box->viewport()->installEventFilter(this);
    connect(m_box, &QPlainTextEdit::textChanged, this, &SourceBox::Change);
    connect(m_box, &QPlainTextEdit::cursorPositionChanged, this, &SourceBox::SelChange);
    setFocusProxy(m_box);
}

QString SourceBox::Text() const
{
    // The raw text keeps non-breaking spaces, which toPlainText would turn into ordinary ones. The
    // separator is replaced one for one, so indexes into the result match cursor positions.
    QString t = m_box->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}

void SourceBox::setText(const QString &text) { m_box->setPlainText(text); }

QString SourceBox::SelText() const
{
    QString t = m_box->textCursor().selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}

// Replaces the selection, or inserts at the caret when nothing is selected.
void SourceBox::setSelText(const QString &text) { m_box->textCursor().insertText(text); }

QString SourceBox::SelStart() const
{
    const QTextCursor c = m_box->textCursor();
    // The anchor lies behind the caret after a backward selection: anchor 8 and position 3 give a
    // start of 3.
    return QString::number(qMin(c.anchor(), c.position()));
}

void SourceBox::setSelStart(const QString &start)
{
    bool ok = false;
    const int n = start.toInt(&ok);
    if (!ok)
        return;
    QTextCursor c = m_box->textCursor();
    // The count includes the final paragraph separator, so "abc" counts 4 and the last caret
    // position is 3. Moving without KeepAnchor also drops the selection.
    c.setPosition(qBound(0, n, m_box->document()->characterCount() - 1));
    m_box->setTextCursor(c);
}

QString SourceBox::SelLength() const
{
    const QTextCursor c = m_box->textCursor();
    return QString::number(qAbs(c.position() - c.anchor()));
}

void SourceBox::setSelLength(const QString &length)
{
    bool ok = false;
    const int n = length.toInt(&ok);
    if (!ok || n < 0)
        return;
    QTextCursor c = m_box->textCursor();
    const int start = qMin(c.anchor(), c.position());
    c.setPosition(start);
    // In "abcdef" with start 4 and length 10, the end is cut to 6 and two characters are selected.
    c.setPosition(qMin(start + n, m_box->document()->characterCount() - 1), QTextCursor::KeepAnchor);
    m_box->setTextCursor(c);
}

void SourceBox::setRightMargin(float twips)
{
    m_margin = twips;
    m_box->setLineWrapMode(twips == 0 ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void SourceBox::Refresh() { m_box->viewport()->update(); }

void SourceBox::ColorUpdate()
{
    // Colouring arrives with the control library's source box; this box only repaints.
    Refresh();
}

bool SourceBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        int code = WindowsKeyCode(ke->key());
        int shift = WindowsShiftMask(ke->modifiers());
        // Taken before the signal, as handlers change code through the reference. An unmapped key
        // such as Page Up already has code 0 and, without modifiers, shift 0; it must still reach
        // the box.
        const bool known = code != 0;
        emit KeyDown(code, shift);
        // Only 0 in both has an effect; after any other change the box still gets the original
        // key.
        if (known && code == 0 && shift == 0)
            return true;
    } else if (watched == m_box && event->type() == QEvent::KeyRelease) {
        auto *ke = static_cast<QKeyEvent *>(event);
        emit KeyUp(WindowsKeyCode(ke->key()), WindowsShiftMask(ke->modifiers()));
    } else if (watched == m_box->viewport()
               && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        auto *me = static_cast<QMouseEvent *>(event);
        const int button = me->button() == Qt::LeftButton ? 1 : me->button() == Qt::RightButton ? 2 : 4;
        const int shift = WindowsShiftMask(me->modifiers());
        const QPointF p = me->position();
        if (event->type() == QEvent::MouseButtonPress)
            emit MouseDown(button, shift, float(p.x()), float(p.y()));
        else
            emit MouseUp(button, shift, float(p.x()), float(p.y()));
    }
    return QWidget::eventFilter(watched, event);
}
