/*
 * Gives a spell check one way to read, select and replace text in two kinds of control. The
 * constructor settles which kind it holds; later calls go straight to a plain text editor or, for
 * other objects, through named properties. The guarded pointer is tested first because it turns
 * null when the control is destroyed, while the raw editor pointer does not.
 */
#include "SpellText.h"

#include <QPlainTextEdit>
#include <QVariant>

SpellText::SpellText(QObject *control) : m_control(control)
{
    if (!control)
        return;
    m_box = qobject_cast<QPlainTextEdit *>(control);
    if (!m_box)
        m_properties = control->property("SelStart").isValid() && control->property("text").isValid();
}

QString SpellText::text() const
{
    if (!m_control)
        return {};
    if (m_box)
        return m_box->toPlainText();
    return m_control->property("text").toString();
}

int SpellText::selStart() const
{
    if (!m_control)
        return 0;
    if (m_box)
        return m_box->textCursor().selectionStart();
    return m_control->property("SelStart").toString().toInt();
}

int SpellText::selLength() const
{
    if (!m_control)
        return 0;
    if (m_box) {
        const QTextCursor c = m_box->textCursor();
        return c.selectionEnd() - c.selectionStart();
    }
    return m_control->property("SelLength").toString().toInt();
}

void SpellText::select(int start, int length)
{
    if (!m_control)
        return;
    if (m_box) {
        QTextCursor c = m_box->textCursor();
        // The count includes the closing paragraph mark: an empty document gives 1, so its last
        // caret position is 0.
        const int end = m_box->document()->characterCount() - 1;
        c.setPosition(qBound(0, start, end));
        c.setPosition(qBound(0, start + length, end), QTextCursor::KeepAnchor);
        m_box->setTextCursor(c);
        return;
    }
    // The length drops to 0 first, so the old length is never paired with the new start.
    m_control->setProperty("SelLength", QStringLiteral("0"));
    m_control->setProperty("SelStart", QString::number(start));
    m_control->setProperty("SelLength", QString::number(length));
}

void SpellText::setSelText(const QString &text)
{
    if (!m_control)
        return;
    if (m_box) {
        QTextCursor c = m_box->textCursor();
        c.insertText(text);
        m_box->setTextCursor(c);
        return;
    }
    m_control->setProperty("SelText", text);
}

void SpellText::setFocus()
{
    if (auto *w = qobject_cast<QWidget *>(m_control.data()))
        w->setFocus(Qt::OtherFocusReason);
}
