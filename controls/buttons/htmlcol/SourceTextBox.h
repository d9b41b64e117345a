#pragma once
// The text box inside the HTML source box: a plain-text editor whose characters carry the
// colours the source box keeps for them. It hands its keys, mouse and paint to its owner, which
// raises the events and puts the colours of the lines on show into their layouts.
#include <QPlainTextEdit>
#include <QTextBlock>

class HTMLCol;

class SourceTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit SourceTextBox(HTMLCol *owner);

    // The key handling of the plain editor, for keys the owner lets through.
    void baseKeyPress(QKeyEvent *e) { QPlainTextEdit::keyPressEvent(e); }
    // The blocks on show, first to last.
    template <class F>
    void forEachVisibleBlock(F f)
    {
        const QPointF offset = contentOffset();
        const qreal bottom = viewport()->height();
        for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
            if (blockBoundingGeometry(b).translated(offset).top() > bottom)
                break;
            f(b);
        }
    }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    HTMLCol *m_owner;
};
