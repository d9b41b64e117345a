/*
 * Stores the cells as a vector of rows, draws them and turns input into moves of the current cell.
 * Changes to cells or geometry end in repaintIfShown(), which only schedules a paint; changes of
 * counts or widths pass through updateScrollBars() first, so that the first shown row and column
 * stay in range. Keys go through navigate(), and keys and plain clicks end in moveTo(), which
 * raises the cell signals; setRow() and setCol() share that path. setTopLeft() is the one place
 * that writes the scroll position, whether a scroll bar, a resize or a move of the current cell
 * asks for it.
 */
#include "FlexGrid.h"

#include "GridText.h"

#include "controls/buttons/ButtonDraw.h"
#include "platform/activex/ControlEvents.h"
#include "platform/shell/Twips.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <numeric>

namespace zavgrid {

namespace {
constexpr int DefaultColWidth = 960; // twips
// Shared by every cell without a format of its own. Built on first use, because it holds a
// QPixmap, which needs the application object to exist.
const CellFormat &defaultFormat()
{
    static const CellFormat f;
    return f;
}

int px(int twips) { return platform::twipsToPixels(twips); }

// Sort keys: empty texts first, then numbers by value, then other texts without case.
int compareGeneric(const QString &a, const QString &b)
{
    // Texts such as "nan" and "inf" convert too, but NaN has no order and would break the sort, so
    // values that are not finite count as plain text.
    auto number = [](const QString &s, double *v) {
        bool ok = false;
        *v = s.trimmed().toDouble(&ok);
        return ok && std::isfinite(*v);
    };
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() == b.isEmpty() ? 0 : a.isEmpty() ? -1 : 1;
    double x = 0, y = 0;
    const bool nx = number(a, &x), ny = number(b, &y);
    // Compared by value, "9" comes before "10"; as texts the order would be the reverse.
    if (nx && ny)
        return x < y ? -1 : x > y ? 1 : 0;
    if (nx != ny)
        return nx ? -1 : 1;
    return a.compare(b, Qt::CaseInsensitive);
}
} // namespace

FlexGrid::FlexGrid(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Moves arrive without a button held too, so MouseRow and MouseCol follow the pointer.
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    setCols(2);
    setRows(2);
}

FlexGrid::~FlexGrid() = default;

bool FlexGrid::setRows(int n)
{
    // The product is taken in 64 bits so that it cannot overflow, and a grid without columns
    // counts as one column wide, which keeps the number of rows bounded there as well.
    if (n < 0 || qint64(n) * qint64(qMax(m_cols, 1)) > MaxCells)
        return false;
    const int old = Rows();
    // Shrinking drops rows from the end. Growing adds rows without cells, which the loop widens to
    // m_cols: every row must hold exactly that many, since other methods index it after checking
    // only the counts.
    m_cells.resize(size_t(n));
    for (int r = old; r < n; ++r)
        m_cells[size_t(r)].resize(size_t(m_cols));
    // Done before updateScrollBars(), which may raise Scroll: its handler must find the current
    // cell inside the new counts.
    m_row = qBound(0, m_row, qMax(0, n - 1));
    m_rowSel = qBound(0, m_rowSel, qMax(0, n - 1));
    updateScrollBars();
    repaintIfShown();
    return true;
}

bool FlexGrid::setCols(int n)
{
    // With no rows the product is 0, so the separate limit on columns is what bounds the width
    // list.
    if (n < 0 || n > MaxCols || qint64(n) * qint64(Rows()) > MaxCells)
        return false;
    m_cols = n;
    for (RowCells &row : m_cells)
        row.resize(size_t(n));
    // Columns that stay keep their widths; only new ones get the default.
    m_colWidths.resize(size_t(n), DefaultColWidth);
    m_col = qBound(0, m_col, qMax(0, n - 1));
    m_colSel = qBound(0, m_colSel, qMax(0, n - 1));
    updateScrollBars();
    repaintIfShown();
    return true;
}

bool FlexGrid::moveTo(int r, int c, bool byUser)
{
    // Moving to the cell that is already current only collapses the selection onto it and raises
    // no cell signals.
    if (r == m_row && c == m_col) {
        m_rowSel = r;
        m_colSel = c;
        repaintIfShown();
        return true;
    }
    emit LeaveCell();
    // A LeaveCell handler may have changed the grid under us.
    if (r < 0 || r >= qMax(1, Rows()) || c < 0 || c >= qMax(1, m_cols))
        return false;
    // Both pairs change together, so a move ends any selection, and EnterCell and RowColChange
    // handlers already see the new cell.
    m_row = m_rowSel = r;
    m_col = m_colSel = c;
    emit EnterCell();
    emit RowColChange();
    // Moves made by code leave the scroll position alone; only keys and clicks bring the cell into
    // view.
    if (byUser)
        showCurrentCell();
    repaintIfShown();
    return true;
}

bool FlexGrid::setRow(int r)
{
    if (r < 0 || r >= Rows())
        return false;
    return moveTo(r, m_col, false);
}

bool FlexGrid::setCol(int c)
{
    if (c < 0 || c >= m_cols)
        return false;
    return moveTo(m_row, c, false);
}

bool FlexGrid::setRowSel(int r)
{
    if (r < 0 || r >= Rows())
        return false;
    // Only the far corner of the selection moves. The current cell stays, so no cell signals are
    // raised.
    m_rowSel = r;
    repaintIfShown();
    return true;
}

bool FlexGrid::setColSel(int c)
{
    if (c < 0 || c >= m_cols)
        return false;
    m_colSel = c;
    repaintIfShown();
    return true;
}

QString FlexGrid::TextMatrix(int r, int c) const
{
    return cellExists(r, c) ? m_cells[size_t(r)][size_t(c)].text : QString();
}

bool FlexGrid::setTextMatrix(int r, int c, const QString &t)
{
    if (!cellExists(r, c))
        return false;
    m_cells[size_t(r)][size_t(c)].text = t;
    repaintIfShown();
    return true;
}

int FlexGrid::ColWidth(int c) const { return c >= 0 && c < m_cols ? m_colWidths[size_t(c)] : 0; }

bool FlexGrid::setColWidth(int c, int twips)
{
    // A width of 0 is accepted: the column takes up no room and cellAt() never finds it.
    if (c < 0 || c >= m_cols || twips < 0)
        return false;
    m_colWidths[size_t(c)] = twips;
    updateScrollBars();
    repaintIfShown();
    return true;
}

int FlexGrid::RowHeight(int r) const { return r >= 0 && r < Rows() ? m_rowHeight : 0; }

int FlexGrid::ColPos(int c) const
{
    if (c < 0 || c >= m_cols)
        return 0;
    // Relative to the first shown column, so columns scrolled off to the left are negative. With
    // widths of 960 and m_leftCol 2, column 4 is at 1920 and column 0 at -1920. The sum runs in 64
    // bits and is clamped, as many wide columns can exceed an int.
    long long pos = 0;
    if (c >= m_leftCol)
        pos = std::accumulate(m_colWidths.begin() + m_leftCol, m_colWidths.begin() + c, 0LL);
    else
        pos = -std::accumulate(m_colWidths.begin() + c, m_colWidths.begin() + m_leftCol, 0LL);
    return int(qBound<long long>((long long)INT_MIN, pos, (long long)INT_MAX));
}

int FlexGrid::RowPos(int r) const { return r >= 0 && r < Rows() ? (r - m_topRow) * m_rowHeight : 0; }

// The reference points into the cell's format or the shared default. Do not keep it across a
// change to the cell.
const CellFormat &FlexGrid::formatAt(int r, int c) const
{
    if (!cellExists(r, c))
        return defaultFormat();
    const Cell &cell = m_cells[size_t(r)][size_t(c)];
    return cell.format ? *cell.format : defaultFormat();
}

// Gives the current cell a format that no one else holds, so a setter can write to it: a missing
// one is created, a shared one is copied first. Without the copy, making one cell bold would
// change every cell that shares the format. Null when there is no current cell.
CellFormat *FlexGrid::editFormat()
{
    if (!cellExists(m_row, m_col))
        return nullptr;
    Cell &cell = m_cells[size_t(m_row)][size_t(m_col)];
    if (!cell.format)
        cell.format = std::make_shared<CellFormat>();
    else if (cell.format.use_count() > 1)
        cell.format = std::make_shared<CellFormat>(*cell.format);
    // Scheduled before the caller writes its value, which is enough: update() paints later from
    // the event loop, when the value is in place.
    repaintIfShown();
    return cell.format.get();
}

bool FlexGrid::setFormatAt(int r, int c, const std::shared_ptr<CellFormat> &f)
{
    if (!cellExists(r, c))
        return false;
    // The pointer itself is stored, not a copy, so a loader can pass the same format for many
    // cells. A null pointer returns the cell to the default look.
    m_cells[size_t(r)][size_t(c)].format = f;
    repaintIfShown();
    return true;
}

QString FlexGrid::CellFontName() const
{
    const QString n = fmt().fontName;
    return n.isEmpty() ? font().family() : n;
}

bool FlexGrid::setCellFontName(const QString &name)
{
    CellFormat *f = editFormat();
    if (f)
        f->fontName = name;
    return f;
}

double FlexGrid::CellFontSize() const
{
    const double s = fmt().fontSize;
    return s > 0 ? s : font().pointSizeF();
}

bool FlexGrid::setCellFontSize(double size)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(size > 0 && size <= 2048))
        return false;
    CellFormat *f = editFormat();
    if (f)
        f->fontSize = size;
    return f;
}

bool FlexGrid::setCellFontBold(bool on)
{
    CellFormat *f = editFormat();
    if (f)
        f->bold = on;
    return f;
}

bool FlexGrid::setCellFontStrikeThrough(bool on)
{
    CellFormat *f = editFormat();
    if (f)
        f->strikeThrough = on;
    return f;
}

bool FlexGrid::setCellForeColor(quint32 c)
{
    CellFormat *f = editFormat();
    if (f)
        f->foreColor = c;
    return f;
}

bool FlexGrid::setCellBackColor(quint32 c)
{
    CellFormat *f = editFormat();
    if (f)
        f->backColor = c;
    return f;
}

bool FlexGrid::setCellAlignment(int a)
{
    if (a < 0 || a > 9)
        return false;
    CellFormat *f = editFormat();
    if (f)
        f->alignment = a;
    return f;
}

bool FlexGrid::setCellPicture(const QPixmap &p)
{
    CellFormat *f = editFormat();
    if (f)
        f->picture = p;
    return f;
}

void FlexGrid::Clear()
{
    for (RowCells &row : m_cells)
        for (Cell &cell : row) {
            cell.text.clear();
            // Releases only this cell's share; a format held elsewhere lives on.
            cell.format.reset();
        }
    repaintIfShown();
}

bool FlexGrid::AddItem(const QString &text, int index)
{
    // An index equal to Rows() appends.
    if (index < 0 || index > Rows() || qint64(Rows() + 1) * qint64(qMax(m_cols, 1)) > MaxCells)
        return false;
    RowCells row;
    row.resize(size_t(m_cols));
    // Surplus parts are dropped and missing ones leave cells empty: in a grid of two columns
    // "a\tb\tc" fills a and b, while "a" fills only the first cell.
    const QStringList parts = text.split(u'\t');
    for (int c = 0; c < m_cols && c < parts.size(); ++c)
        row[size_t(c)].text = parts[c];
    m_cells.insert(m_cells.begin() + index, std::move(row));
    updateScrollBars();
    repaintIfShown();
    return true;
}

bool FlexGrid::RemoveItem(int index)
{
    if (index < 0 || index >= Rows())
        return false;
    m_cells.erase(m_cells.begin() + index);
    // The current row keeps its number, so it now names the row that moved up into the gap; only
    // when the last row was current does it step back by one.
    m_row = qBound(0, m_row, qMax(0, Rows() - 1));
    m_rowSel = qBound(0, m_rowSel, qMax(0, Rows() - 1));
    updateScrollBars();
    repaintIfShown();
    return true;
}

bool FlexGrid::setSort(int setting)
{
    if ((setting != 1 && setting != 2) || m_cols == 0)
        return false;
    // The selection may run leftwards, so the lower column comes first and is the primary key;
    // later columns only break ties.
    const int c0 = qMin(m_col, m_colSel), c1 = qMax(m_col, m_colSel);
    std::vector<int> order(m_cells.size());
    // Row numbers are sorted instead of rows, so the comparison reads cells that stay in place.
    // For the texts "b", "a", "c" in ascending order this gives 1, 0, 2.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int c = c0; c <= c1; ++c) {
            const int d = compareGeneric(m_cells[size_t(a)][size_t(c)].text, m_cells[size_t(b)][size_t(c)].text);
            // Descending flips the test rather than reversing the result, so equal rows still keep
            // their order. Empty texts then come last.
            if (d != 0)
                return setting == 1 ? d < 0 : d > 0;
        }
        return false;
    });
    std::vector<RowCells> sorted;
    sorted.reserve(m_cells.size());
    // Whole rows move, formats included. Row and Col keep their numbers and may hold other
    // contents afterwards.
    for (int i : order)
        sorted.push_back(std::move(m_cells[size_t(i)]));
    m_cells = std::move(sorted);
    repaintIfShown();
    return true;
}

void FlexGrid::setRedraw(bool on)
{
    m_redraw = on;
    repaintIfShown();
}

// Calls nest: after two freezes the first thaw still paints nothing. This count is separate from
// Redraw, and painting needs both to allow it.
void FlexGrid::freeze() { ++m_freeze; }

void FlexGrid::thaw()
{
    // A thaw without a freeze is ignored; a negative count would block painting for good.
    if (m_freeze > 0)
        --m_freeze;
    repaintIfShown();
}

void FlexGrid::repaintIfShown()
{
    if (m_redraw && m_freeze == 0)
        viewport()->update();
}

int FlexGrid::visibleRows(int from) const
{
    const int h = platform::pixelsToTwips(viewport()->height());
    // Counts only rows that fit completely, but at least 1, so that paging moves on even in a
    // window lower than one row.
    return qMax(1, qMin(Rows() - from, h / qMax(1, m_rowHeight)));
}

int FlexGrid::visibleCols(int from) const
{
    const int w = platform::pixelsToTwips(viewport()->width());
    int used = 0, n = 0;
    for (int c = from; c < m_cols; ++c) {
        used += m_colWidths[size_t(c)];
        // The first column counts even when it is wider than the window, so the result is at least
        // 1.
        if (used > w && n > 0)
            break;
        ++n;
    }
    return qMax(1, n);
}

void FlexGrid::updateScrollBars()
{
    const int h = platform::pixelsToTwips(viewport()->height());
    const int fitRows = qMax(1, h / qMax(1, m_rowHeight));
    // With 100 rows of which 10 fit, the last useful top row is 90, which leaves no blank space
    // below the final row.
    const int maxTop = qMax(0, Rows() - fitRows);
    // The first column from which every later column fits.
    const int w = platform::pixelsToTwips(viewport()->width());
    // Walks back from the last column while the widths still fit. For four columns of 960 in a
    // width of 2000 the sums are 960, 1920 and 2880; the third is too much, so the walk steps back
    // to column 2. If everything fits it ends at -1, which the clamp turns into 0.
    int maxLeft = m_cols > 0 ? m_cols - 1 : 0;
    for (int used = 0; maxLeft >= 0 && m_cols > 0; --maxLeft) {
        used += m_colWidths[size_t(maxLeft)];
        if (used > w) {
            ++maxLeft;
            break;
        }
    }
    maxLeft = qBound(0, maxLeft, qMax(0, m_cols - 1));
    // A new range can change a bar's value, which comes back through scrollContentsBy(). The flag
    // holds that off until both ranges are set and setTopLeft() applies the final position.
    m_syncingScroll = true;
    verticalScrollBar()->setRange(0, maxTop);
    verticalScrollBar()->setPageStep(fitRows);
    horizontalScrollBar()->setRange(0, maxLeft);
    horizontalScrollBar()->setPageStep(1);
    m_syncingScroll = false;
    setTopLeft(qMin(m_topRow, maxTop), qMin(m_leftCol, maxLeft));
}

void FlexGrid::setTopLeft(int topRow, int leftCol)
{
    const bool changed = topRow != m_topRow || leftCol != m_leftCol;
    m_topRow = qMax(0, topRow);
    m_leftCol = qMax(0, leftCol);
    // Without the flag, setting the vertical bar would call back here with the horizontal bar's
    // old value and undo the new left column.
    m_syncingScroll = true;
    verticalScrollBar()->setValue(m_topRow);
    horizontalScrollBar()->setValue(m_leftCol);
    m_syncingScroll = false;
    if (changed) {
        repaintIfShown();
        emit Scroll();
    }
}

void FlexGrid::scrollContentsBy(int, int)
{
    // The bars count rows and columns, not pixels, so the deltas are ignored and the grid is
    // repainted from the new position.
    if (!m_syncingScroll)
        setTopLeft(verticalScrollBar()->value(), horizontalScrollBar()->value());
}

void FlexGrid::showCurrentCell()
{
    int top = m_topRow, left = m_leftCol;
    // Scrolls no further than needed: a row above the window becomes the top row, one below it the
    // last row that fits. With top 0, 10 rows visible and row 12 current, top becomes 3.
    if (m_row < top)
        top = m_row;
    else if (m_row >= top + visibleRows(top))
        top = m_row - visibleRows(top) + 1;
    // Widths differ, so the left column advances one at a time until the current one fits. It
    // stops at the current column at the latest, as visibleCols() is at least 1.
    if (m_col < left)
        left = m_col;
    else
        while (left < m_col && m_col >= left + visibleCols(left))
            ++left;
    setTopLeft(qBound(0, top, verticalScrollBar()->maximum()), qBound(0, left, qMax(left, m_col)));
}

bool FlexGrid::cellAt(const QPoint &p, int *r, int *c) const
{
    const int y = platform::pixelsToTwips(p.y()), x = platform::pixelsToTwips(p.x());
    // Integer division rounds towards zero, so a point just above the grid would otherwise count
    // as the top row.
    if (y < 0 || x < 0)
        return false;
    // With top row 3 and rows of 300, a point at 700 lies in row 3 + 2 = 5.
    const int row = m_topRow + y / qMax(1, m_rowHeight);
    int col = -1;
    // A column without width adds nothing to left, so the test cannot stop at it.
    for (int i = m_leftCol, left = 0; i < m_cols; ++i) {
        left += m_colWidths[size_t(i)];
        if (x < left) {
            col = i;
            break;
        }
    }
    // The outputs are written only on success; callers keep their own values for a point outside
    // the cells.
    if (row >= Rows() || col < 0)
        return false;
    *r = row;
    *c = col;
    return true;
}

void FlexGrid::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
}

void FlexGrid::paintEvent(QPaintEvent *)
{
    // Needed besides the test in repaintIfShown(), because the window system can ask for a paint
    // at any time.
    if (!m_redraw || m_freeze > 0)
        return;
    QPainter p(viewport());
    const QPalette pal = palette();
    p.fillRect(viewport()->rect(), pal.color(QPalette::Base));
    const int vw = viewport()->width(), vh = viewport()->height();
    const int r0 = qMin(m_row, m_rowSel), r1 = qMax(m_row, m_rowSel);
    const int c0 = qMin(m_col, m_colSel), c1 = qMax(m_col, m_colSel);
    const QColor gridLine = pal.color(QPalette::Mid);
    for (int r = m_topRow; r < Rows(); ++r) {
        // Both edges are converted from twips, rather than adding a rounded height to the top, so
        // neighbouring rows share an edge and rounding errors do not add up. Columns do the same
        // with leftTw.
        const int y = px(RowPos(r)), y2 = px(RowPos(r) + m_rowHeight);
        if (y >= vh)
            break;
        int leftTw = 0;
        for (int c = m_leftCol; c < m_cols; ++c) {
            const int x = px(leftTw), x2 = px(leftTw + m_colWidths[size_t(c)]);
            leftTw += m_colWidths[size_t(c)];
            if (x >= vw)
                break;
            const QRect cell(x, y, x2 - x, y2 - y);
            const CellFormat &f = formatAt(r, c);
            // The current cell keeps its own colours inside a selection, which shows where the
            // selection started.
            const bool selected = (r != m_row || c != m_col) && r >= r0 && r <= r1 && c >= c0 && c <= c1;
            p.fillRect(cell, selected ? pal.color(QPalette::Highlight)
                                      : zavctl::ToQColor(zavctl::TranslateColor(f.backColor)));
            QRect inner = cell.adjusted(2, 0, -2, 0);
            // The picture sits at the left edge, centred vertically, and the text area starts
            // after it.
            if (!f.picture.isNull()) {
                p.drawPixmap(cell.left() + 1, cell.top() + (cell.height() - f.picture.height()) / 2, f.picture);
                inner.setLeft(inner.left() + f.picture.width());
            }
            const QString &text = m_cells[size_t(r)][size_t(c)].text;
            if (!text.isEmpty()) {
                QFont font = this->font();
                QString shown = text;
                if (!f.fontName.isEmpty())
                    font.setFamily(f.fontName);
                if (f.fontSize > 0)
                    font.setPointSizeF(f.fontSize);
                font.setBold(f.bold);
                font.setStrikeOut(f.strikeThrough);
                // Without the symbol font its check-mark letter is drawn as a check mark.
                if (f.fontName.compare(QLatin1String("Marlett"), Qt::CaseInsensitive) == 0
                    && QFontInfo(font).family().compare(QLatin1String("Marlett"), Qt::CaseInsensitive) != 0) {
                    // Starting again from the grid's font also drops the cell's size, bold and
                    // strike-through.
                    font = this->font();
                    shown.replace(u'a', QChar(0x2713));
                }
                p.setFont(font);
                p.setPen(selected ? pal.color(QPalette::HighlightedText)
                                  : zavctl::ToQColor(zavctl::TranslateColor(f.foreColor)));
                int a = f.alignment;
                if (a == 9) { // general: numbers right, text left
                    bool num = false;
                    text.trimmed().toDouble(&num);
                    a = num ? 7 : 1;
                }
                // The code combines two digits of base 3, the quotient for the horizontal place
                // and the remainder for the vertical. 7 gives 2 and 1, right and centred; 1 gives
                // 0 and 1, left and centred.
                const Qt::Alignment h = a / 3 == 0 ? Qt::AlignLeft : a / 3 == 1 ? Qt::AlignHCenter : Qt::AlignRight;
                const Qt::Alignment v = a % 3 == 0 ? Qt::AlignTop : a % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
                p.drawText(inner, int(h | v | Qt::TextSingleLine), shown);
            }
            // Drawn after fill, picture and text so that they cannot cover the lines. Each cell
            // draws only its right and bottom edges, so neighbours do not double them.
            p.setPen(gridLine);
            p.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
            p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
            if (r == m_row && c == m_col) {
                QPen pen(pal.color(QPalette::WindowText));
                pen.setStyle(hasFocus() ? Qt::DotLine : Qt::SolidLine);
                p.setPen(pen);
                p.drawRect(cell.adjusted(0, 0, -1, -1));
            }
        }
    }
}

bool FlexGrid::event(QEvent *e)
{
    // Tab and Shift+Tab are keys of the grid, not moves to the next control.
    if (e->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(e);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
            keyPressEvent(ke);
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void FlexGrid::keyPressEvent(QKeyEvent *e)
{
    short code = platform::KeyCode(e->key());
    short shift = platform::ShiftCode(e->modifiers());
    // The handler gets the code by reference. Setting it to 0 or to any other value skips
    // navigate(), which works from the event's own key and not from a replaced code.
    const short original = code;
    emit KeyDown(code, shift);
    if (code != 0 && code == original)
        navigate(e->key(), e->modifiers());
    // Raised after navigation, so a handler finds the new cell already current. It comes even when
    // KeyDown cancelled the key.
    const QString text = e->text();
    if (!text.isEmpty()) {
        short ascii = short(text.at(0).unicode());
        emit KeyPress(ascii);
    }
    e->accept();
}

void FlexGrid::keyReleaseEvent(QKeyEvent *e)
{
    // A held key can repeat its releases; dropping them gives one KeyUp for the real release.
    if (e->isAutoRepeat())
        return;
    short code = platform::KeyCode(e->key());
    short shift = platform::ShiftCode(e->modifiers());
    emit KeyUp(code, shift);
}

void FlexGrid::navigate(int key, Qt::KeyboardModifiers mods)
{
    const bool ctrl = mods & Qt::ControlModifier;
    // Shift+Tab arrives as Backtab with Shift held, where Shift belongs to the key and must not
    // extend the selection.
    const bool extend = (mods & Qt::ShiftModifier) && key != Qt::Key_Backtab;
    if (Rows() == 0 || m_cols == 0)
        return;
    // Extending moves the far corner and leaves the current cell: Shift+Down with Row and RowSel
    // at 2 gives RowSel 3 and Row 2.
    int r = extend ? m_rowSel : m_row, c = extend ? m_colSel : m_col;
    const int page = visibleRows(m_topRow);
    switch (key) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= page; break;
    case Qt::Key_PageDown: r += page; break;
    case Qt::Key_Home: c = 0; if (ctrl) r = 0; break;
    case Qt::Key_End: c = m_cols - 1; if (ctrl) r = Rows() - 1; break;
    case Qt::Key_Tab:
        if (mods != Qt::NoModifier)
            return;
        // Tab stays within the row; from the last column it hands the focus to the next control,
        // and Shift+Tab mirrors this at column 0.
        if (c >= m_cols - 1) {
            focusNextChild();
            return;
        }
        ++c;
        break;
    case Qt::Key_Backtab:
        if (mods != Qt::ShiftModifier)
            return;
        if (c == 0) {
            focusPreviousChild();
            return;
        }
        --c;
        break;
    default: return;
    }
    // Steps and pages may overshoot: page down by 10 from row 95 of 100 gives 105, which becomes
    // 99.
    r = qBound(0, r, Rows() - 1);
    c = qBound(0, c, m_cols - 1);
    if (extend) {
        m_rowSel = r;
        m_colSel = c;
        repaintIfShown();
    } else
        moveTo(r, c, true);
}

// Turns a mouse event into the signals' arguments, with positions in twips. A move has no button
// of its own, so the buttons held down are reported instead.
void FlexGrid::mouseNotice(QMouseEvent *e, short *button, short *shift, float *x, float *y)
{
    const double t = platform::twipsPerPixel();
    *button = platform::ButtonCode(e->type() == QEvent::MouseMove ? e->buttons() : Qt::MouseButtons(e->button()));
    *shift = platform::ShiftCode(e->modifiers());
    *x = float(e->position().x() * t);
    *y = float(e->position().y() * t);
    // Outside the cells, MouseRow and MouseCol keep the last cell the pointer was over.
    int r = 0, c = 0;
    if (cellAt(e->position().toPoint(), &r, &c)) {
        m_mouseRow = r;
        m_mouseCol = c;
    }
}

void FlexGrid::mousePressEvent(QMouseEvent *e)
{
    short b, s;
    float x, y;
    mouseNotice(e, &b, &s, &x, &y);
    m_pressed = true;
    m_afterDoubleClick = false;
    int r = 0, c = 0;
    // The cell changes before MouseDown is raised, so its handler sees the clicked cell as
    // current. Other buttons leave the current cell alone.
    if (e->button() == Qt::LeftButton && cellAt(e->position().toPoint(), &r, &c)) {
        if (e->modifiers() & Qt::ShiftModifier) {
            m_rowSel = r;
            m_colSel = c;
            repaintIfShown();
        } else
            moveTo(r, c, true);
    }
    emit MouseDown(b, s, x, y);
}

void FlexGrid::mouseMoveEvent(QMouseEvent *e)
{
    short b, s;
    float x, y;
    mouseNotice(e, &b, &s, &x, &y);
    int r = 0, c = 0;
    // Dragging stretches the selection from the current cell. Requiring a press seen here keeps
    // out drags begun elsewhere, and the last test avoids a repaint for moves within one cell.
    if ((e->buttons() & Qt::LeftButton) && m_pressed && cellAt(e->position().toPoint(), &r, &c)
        && (r != m_rowSel || c != m_colSel)) {
        m_rowSel = r;
        m_colSel = c;
        repaintIfShown();
    }
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *e)
{
    short b, s;
    float x, y;
    mouseNotice(e, &b, &s, &x, &y);
    // A click needs its press here and its release inside the viewport. The flags are cleared
    // before the signals, as a handler may run its own event loop and receive new mouse events.
    const bool click = m_pressed && !m_afterDoubleClick && viewport()->rect().contains(e->position().toPoint());
    m_pressed = false;
    m_afterDoubleClick = false;
    emit MouseUp(b, s, x, y);
    if (click)
        emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *e)
{
    short b, s;
    float x, y;
    mouseNotice(e, &b, &s, &x, &y);
    m_pressed = true;
    // The release that follows must not count as another click. A double click thus raises
    // MouseDown, MouseUp, Click, DblClick, MouseUp.
    m_afterDoubleClick = true;
    emit DblClick();
}

} // namespace zavgrid
