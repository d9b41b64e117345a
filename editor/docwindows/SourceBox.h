#pragma once
// The page window's source editor: a plain-text box with the members the window and the
// other subsystems reach by name (Text, SelText, SelStart, SelLength, TextRTF, RightMargin,
// Tag, Refresh, ColorUpdate) and its events as signals. Keys reach KeyDown before the box;
// a handler that sets both KeyCode and Shift to 0 keeps the key from it.
#include <QWidget>

class QPlainTextEdit;

class SourceBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString text READ Text WRITE setText)
    Q_PROPERTY(QString TextRTF READ TextRTF WRITE setTextRTF)
    Q_PROPERTY(QString SelText READ SelText WRITE setSelText)
    Q_PROPERTY(QString SelStart READ SelStart WRITE setSelStart)
    Q_PROPERTY(QString SelLength READ SelLength WRITE setSelLength)
    Q_PROPERTY(float RightMargin READ RightMargin WRITE setRightMargin)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)

public:
    explicit SourceBox(QWidget *parent = nullptr);

    QString Text() const;
    void setText(const QString &text);
    // The snapshot form of the text; the colouring is redone from the text on the way back.
    QString TextRTF() const { return Text(); }
    void setTextRTF(const QString &rtf) { setText(rtf); }
    QString SelText() const;
    void setSelText(const QString &text);
    QString SelStart() const;
    void setSelStart(const QString &start);
    QString SelLength() const;
    void setSelLength(const QString &length);
    // 0 wraps at the box's width; any other margin keeps lines whole.
    float RightMargin() const { return m_margin; }
    void setRightMargin(float twips);
    QString Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void ColorUpdate();
    // The inner text box (caret line counting, focus).
    QPlainTextEdit *Box() const { return m_box; }

signals:
    void Change();
    void KeyDown(int &KeyCode, int &Shift);
    void KeyUp(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void SelChange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *m_box;
    float m_margin = 0;
    QString m_tag;
};

// The Windows key code and shift mask of a key event (Shift 1, Ctrl 2, Alt 4).
int WindowsKeyCode(int qtKey);
int WindowsShiftMask(Qt::KeyboardModifiers mods);
