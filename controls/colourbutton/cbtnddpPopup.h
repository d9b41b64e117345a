#pragma once
// The palette window of the colour drop-down button: a popup that floats over the other
// windows and hands its paint, mouse and key events to the button that owns it.
#include <QWidget>

class cbtnddp;

class cbtnddpPopup : public QWidget
{
    Q_OBJECT
public:
    explicit cbtnddpPopup(cbtnddp *owner);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    cbtnddp *m_owner;
};
