#pragma once
// The flex grid the grid control keeps its cells in: rows and columns numbered from 0 with no
// fixed rows or columns, a current cell (Row, Col) and the far corner of a selection (RowSel,
// ColSel). Every cell has a text and its own format (font, colours, alignment, picture); the
// Cell... members read and set the current cell's. Positions and sizes are twips relative to
// the grid's own top-left corner and follow its scrolling, which moves by whole rows and columns.
//
// Notifications are signals raised synchronously: LeaveCell before the current cell changes
// (also when Row or Col is set by code), then EnterCell and RowColChange; Scroll when the first
// shown row or column changes. Key and mouse arguments are references: a KeyDown handler that
// sets KeyCode to 0 stops the grid's own handling of the key.
#include <QAbstractScrollArea>
#include <QPixmap>
#include <QString>
#include <memory>
#include <vector>

namespace zavgrid {

struct CellFormat {
    QString fontName;     // empty: the grid's font
    double fontSize = 0;  // 0: the grid's font size
    bool bold = false;
    bool strikeThrough = false;
    quint32 foreColor = 0x80000008u; // OLE colours
    quint32 backColor = 0x80000005u;
    int alignment = 9; // 0-8 left/centre/right x top/centre/bottom, 9 general
    QPixmap picture;
};

class FlexGrid : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    // Counts. A count below 0, above the grid's bounds or beyond its cell limit is refused
    // (false) and the count stays.
    int Rows() const { return int(m_cells.size()); }
    bool setRows(int n);
    int Cols() const { return m_cols; }
    bool setCols(int n);

    // The current cell; false (nothing changes) outside the grid.
    int Row() const { return m_row; }
    bool setRow(int r);
    int Col() const { return m_col; }
    bool setCol(int c);
    int RowSel() const { return m_rowSel; }
    bool setRowSel(int r);
    int ColSel() const { return m_colSel; }
    bool setColSel(int c);
    bool cellExists(int r, int c) const { return r >= 0 && r < Rows() && c >= 0 && c < m_cols; }

    // Texts: of the current cell, and of any cell without moving the current one.
    QString Text() const { return TextMatrix(m_row, m_col); }
    bool setText(const QString &t) { return setTextMatrix(m_row, m_col, t); }
    QString TextMatrix(int r, int c) const;
    bool setTextMatrix(int r, int c, const QString &t);

    // Column and row geometry, twips.
    int ColWidth(int c) const;
    bool setColWidth(int c, int twips);
    int RowHeight(int r) const;
    int ColPos(int c) const;
    int RowPos(int r) const;
    int CellLeft() const { return ColPos(m_col); }
    int CellTop() const { return RowPos(m_row); }
    int CellWidth() const { return ColWidth(m_col); }
    int CellHeight() const { return RowHeight(m_row); }
    int TopRow() const { return m_topRow; }
    int LeftCol() const { return m_leftCol; }

    // The current cell's format; setters return false when there is no current cell.
    QString CellFontName() const;
    bool setCellFontName(const QString &name);
    double CellFontSize() const;
    bool setCellFontSize(double size);
    bool CellFontBold() const { return fmt().bold; }
    bool setCellFontBold(bool on);
    bool CellFontStrikeThrough() const { return fmt().strikeThrough; }
    bool setCellFontStrikeThrough(bool on);
    quint32 CellForeColor() const { return fmt().foreColor; }
    bool setCellForeColor(quint32 c);
    quint32 CellBackColor() const { return fmt().backColor; }
    bool setCellBackColor(quint32 c);
    int CellAlignment() const { return fmt().alignment; }
    bool setCellAlignment(int a);
    QPixmap CellPicture() const { return fmt().picture; }
    bool setCellPicture(const QPixmap &p);
    // Any cell's format, for readers that must not move the current cell, and for a loader
    // that gives many cells one format (cells share it until one of them changes).
    const CellFormat &formatAt(int r, int c) const;
    bool setFormatAt(int r, int c, const std::shared_ptr<CellFormat> &f);

    // Every cell's text and format emptied; the counts stay.
    void Clear();
    // A row inserted at index (0 to Rows), its cells filled from text split at tabs.
    bool AddItem(const QString &text, int index);
    bool RemoveItem(int index);
    // 1 ascending, 2 descending: the rows ordered by the columns Col to ColSel, numbers as
    // numbers and other texts without case; rows that compare equal keep their order.
    bool setSort(int setting);

    bool Redraw() const { return m_redraw; }
    void setRedraw(bool on);
    // Painting held off (nested) around bulk work without hiding the grid, so the keyboard
    // focus stays where it is.
    void freeze();
    void thaw();

    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }

    // The cell under a point of the viewport, or false.
    bool cellAt(const QPoint &viewportPos, int *r, int *c) const;
    // Scrolls so that the current cell is shown.
    void showCurrentCell();

signals:
    void KeyDown(short &KeyCode, short &Shift);
    void KeyPress(short &KeyAscii);
    void KeyUp(short &KeyCode, short &Shift);
    void MouseDown(short &Button, short &Shift, float &X, float &Y);
    void MouseUp(short &Button, short &Shift, float &X, float &Y);
    void Click();
    void DblClick();
    void LeaveCell();
    void EnterCell();
    void RowColChange();
    void Scroll();

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Cell {
        QString text;
        std::shared_ptr<CellFormat> format; // shared by cells of one format, copied on change
    };
    using RowCells = std::vector<Cell>;

    const CellFormat &fmt() const { return formatAt(m_row, m_col); }
    CellFormat *editFormat();
    bool moveTo(int r, int c, bool byUser);
    void navigate(int key, Qt::KeyboardModifiers mods);
    void updateScrollBars();
    void setTopLeft(int topRow, int leftCol);
    int visibleRows(int from) const;
    int visibleCols(int from) const;
    void mouseNotice(QMouseEvent *e, short *button, short *shift, float *x, float *y);
    void repaintIfShown();

    std::vector<RowCells> m_cells;
    std::vector<int> m_colWidths; // twips
    int m_cols = 0;
    int m_row = 0, m_col = 0, m_rowSel = 0, m_colSel = 0;
    int m_topRow = 0, m_leftCol = 0;
    int m_mouseRow = 0, m_mouseCol = 0;
    int m_rowHeight = 300; // twips
    bool m_redraw = true;
    int m_freeze = 0;
    bool m_syncingScroll = false;
    bool m_pressed = false;
    bool m_afterDoubleClick = false;
};

} // namespace zavgrid
