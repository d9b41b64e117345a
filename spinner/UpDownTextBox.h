#pragma once
// The number box's text box. Every way of pasting into it (the paste keys, its own context
// menu, the middle mouse button) is handed to the box as a paste request, so that pasted
// text goes through the same filter as typed text; dropped text is not accepted.
// MaxLength limits what the user enters, not what the program sets (0: no limit).
#include <QClipboard>
#include <QLineEdit>

class UpDownTextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit UpDownTextBox(QWidget *parent = nullptr);

    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int n) { m_maxLength = n; }
    // How many characters the user may still add in place of the selection.
    int room() const;

    // The standard menu with its paste entry turned into a paste request.
    QMenu *createContextMenu();

signals:
    void pasteRequested(QClipboard::Mode mode);

protected:
    void contextMenuEvent(QContextMenuEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    int m_maxLength = 0;
};
