#pragma once
// The table-size picker that drops down under the standard toolbar's TABLE button: a grid of
// 16-pixel cells on which the user drags out a block of rows and columns; the grid grows so it
// always has a column and a row more than the block, and the strip below names the size.
// Releasing the left button puts a plain table of that size in place of the page editor's
// selection and closes the picker; Esc, another button or a second press of TABLE close it
// without a change.
#include <QWidget>

class QKeyEvent;
class QLabel;
class KeyedToolBar;

class frmTBLDDOWN : public QWidget
{
    Q_OBJECT
public:
    explicit frmTBLDDOWN(QWidget *parent = nullptr);

    // Cell side in pixels.
    static constexpr int kCell = 16;

    int lngGRIDCOLUMNS = 5;
    int lngGRIDROWS = 5;
    int lngTABLECOLUMNS = 0;
    int lngTABLEROWS = 0;
    QWidget *picINFO = nullptr;
    QLabel *lblINFO = nullptr;

    // The grid's size; the window fits it and the strip.
    void GridSizeSet(int columns, int rows);
    // The block follows the pointer at a point of the window (pixels): the cell under it, at
    // least the first, is the block's far corner.
    void Drag(const QPoint &at);
    // A release of that button: the left one inserts the block's table; every button closes
    // the picker. True when a table went in.
    bool Release(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    int gridHeight() const { return lngGRIDROWS * kCell + 1; }
    void infoLayout();
    bool m_dragging = false;
};

namespace modTBLDDWN {
// Shows the picker under the toolbar's button keyed "TABLE", at that button's left edge, with
// the keyboard focus.
void TableDropDownShow(KeyedToolBar *toolbar);
// Hides and unloads it.
void TableDropDownClose();
// The picker is shown.
bool Visible();
}
