#pragma once
// The text control a check runs through, reached as the check needs it: the whole text, the
// selection (0-based start and length, a line end counting one) and the selected text. A
// page's source box offers these as properties (text, SelStart, SelLength, SelText); a text
// window's box is a plain text editor.
#include <QObject>
#include <QPointer>
#include <QString>

class SpellText
{
public:
    explicit SpellText(QObject *control);

    bool valid() const { return m_control && (m_box || m_properties); }
    QObject *control() const { return m_control; }

    QString text() const;
    int selStart() const;
    int selLength() const;
    // Selects length characters from start (clamped to the text).
    void select(int start, int length);
    // Replaces the selection by the text; the caret then stands after it.
    void setSelText(const QString &text);
    void setFocus();

private:
    QPointer<QObject> m_control;
    class QPlainTextEdit *m_box = nullptr;
    bool m_properties = false;
};
