#pragma once
// The text box inside the HTML source box: a plain-text editor whose characters carry the
// colours the source box keeps for them. It hands its keys and mouse to its owner, which raises
// the events, and draws each character in its colour.
//
// The colours are not formats of the lines' layouts: a layout with a format range for every
// tag is shaped piece by piece and costs two to three times as much to lay out and draw as the
// plain line. The box lays its lines out plain, as any plain editor does, and draws their
// glyphs in the colours of their characters.
#include <QPlainTextEdit>

class HTMLCol;

class SourceTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit SourceTextBox(HTMLCol *owner);

    // The key handling of the plain editor, for keys the owner lets through.
    void baseKeyPress(QKeyEvent *e) { QPlainTextEdit::keyPressEvent(e); }

protected:
    bool event(QEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    bool layoutKeepsAtAnyWidth() const;

    HTMLCol *m_owner;
};
