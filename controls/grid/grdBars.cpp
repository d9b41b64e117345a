// The grid control's header bar with its sort arrow, its summary bar and sorting by column.
#include "grd.h"

#include "platform/shell/Twips.h"

#include "GridText.h"
#include "SortArrow.h"

#include "controls/buttons/Separators.h"
#include "controls/buttons/cframe.h"

#include <QLabel>

using namespace zavgrid;

namespace {
constexpr int BarSlots = 21; // captions and summary cells serve columns 0 to 20
}

QWidget *grd::sortArrow() const { return framCTRL; }

std::array<QLine, 4> grd::sortArrowLines() const { return framCTRL->lines(); }

void grd::SummaryBarLayout()
{
    for (int i = 0; i < grdFlxgrdMAIN->Cols() && i < BarSlots; ++i) {
        cframe *cell = framcCframSUMMARYNO[size_t(i)];
        const QRect r = twipsRect(cell);
        // Leaves 30 twips free on each side of the column: a column of 1500 gets a cell of 1440. A
        // column of 60 or less keeps the cell's former width.
        const int w = grdFlxgrdMAIN->ColWidth(i) - 60;
        place(cell, grdFlxgrdMAIN->ColPos(i) + 30, r.top(), w > 0 ? w : r.width(), r.height());
    }
}

void grd::HeaderBarLayout()
{
    const int W = twipsRect(this).width();
    // The bar starts at 75, so a width of W - 150 leaves the same 75 on the right.
    if (W - 150 > 0) {
        const QRect bar = twipsRect(picTOPBAR);
        place(picTOPBAR, bar.left(), bar.top(), W - 150, bar.height());
    }
    // Converts grid positions to bar positions and sets the separator 30 twips left of the column
    // edge. With the border, a column at 1500 lies at 1530 in the control, and the separator at
    // 1500 - 75 + 75 = 1500. Without it the column lies at 1500 and the separator at 1500 - 105 +
    // 75 = 1470.
    const int shift = lngBORDERSTYLE == 1 ? 75 : 105;
    for (int i = 0; i < grdFlxgrdMAIN->Cols() && i < BarSlots; ++i) {
        if (i > 0) {
            placeAt(lnevSPACE[size_t(i)], grdFlxgrdMAIN->ColPos(i) - shift, 0);
            lnevSPACE[size_t(i)]->show();
        }
        QLabel *l = lblHBAR[size_t(i)];
        l->show();
        // The 200 twips kept free at the right end leave room for the sort arrow.
        const int w = grdFlxgrdMAIN->ColWidth(i) - 200;
        place(l, grdFlxgrdMAIN->ColPos(i), 0, w > 0 ? w : twipsRect(l).width(),
              platform::pixelsToTwips(l->sizeHint().height()));
        // Closes the last column on its right with the next separator: three columns use
        // separators 1, 2 and 3. With 21 columns no slot is left, so none is drawn.
        if (i + 1 == grdFlxgrdMAIN->Cols() && i + 1 < BarSlots) {
            placeAt(lnevSPACE[size_t(i + 1)], grdFlxgrdMAIN->ColPos(i) + grdFlxgrdMAIN->ColWidth(i) - shift, 0);
            lnevSPACE[size_t(i + 1)]->show();
        }
    }
}

QString grd::BarHeaderCaptionRead(int ColNo) const
{
    return ColNo >= 0 && ColNo < BarSlots ? lblHBAR[size_t(ColNo)]->text() : QString();
}

void grd::BarHeaderCaptionSet(int ColNo, const QString &strCaption)
{
    if (ColNo >= 0 && ColNo < BarSlots)
        lblHBAR[size_t(ColNo)]->setText(strCaption);
}

void grd::SortArrowAscending() { framCTRL->drawAscending(); }

void grd::SortArrowDescending() { framCTRL->drawDescending(); }

// ColNo is only checked for range; the arrow's place and the comparison with the last sort use the
// grid's current column, so callers make it current first, as BarHeaderSort does.
void grd::SortFlex(int ColNo)
{
    FlexGrid *g = grdFlxgrdMAIN;
    // Each sort leaves the flag reversed for the next one. Flipping it again on a change of column
    // cancels that, so the new column sorts in the direction last used, while a repeat on the same
    // column alternates.
    if (g->Col() != lngPREVIOUSCOLNO)
        blnGRIDORDER = !blnGRIDORDER;
    placeAt(framCTRL, g->CellLeft() + g->CellWidth() - 230, twipsRect(framCTRL).top());
    framCTRL->raise();
    if (ColNo >= 0 && ColNo < g->Cols()) {
        if (blnGRIDORDER) {
            g->setSort(1);
            SortArrowAscending();
            blnGRIDORDER = false;
        } else {
            g->setSort(2);
            SortArrowDescending();
            blnGRIDORDER = true;
        }
    }
    lngPREVIOUSCOLNO = g->Col();
}

void grd::BarHeaderSort()
{
    FlexGrid *g = grdFlxgrdMAIN;
    g->setRedraw(false);
    for (int i = 0; i < g->Cols(); ++i) {
        // CellLeft and CellWidth describe the current cell, so each column has to be made current
        // to be measured. Redraw is off meanwhile, which keeps this walk from showing.
        g->setCol(i);
        const int L = g->CellLeft(), Wc = g->CellWidth();
        if (L < lngHEADERCLICKX && lngHEADERCLICKX < L + Wc) {
            SortFlex(g->Col());
            break;
        }
        // A click that matched no column but lies left of the last column's right edge counts for
        // the last column; one beyond that edge sorts nothing.
        if (i == g->Cols() - 1 && lngHEADERCLICKX < L + Wc) {
            SortFlex(g->Col());
            break;
        }
    }
    g->setRedraw(true);
}

void grd::BarSummaryColCalc(int ColNo)
{
    FlexGrid *g = grdFlxgrdMAIN;
    g->setRedraw(false);
    const int n = RowsCurrent();
    double total = 0;
    for (int r = 0; r < n; ++r)
        total += LeadingNumber(CellTextRead(r, ColNo));
    BarSummaryColSet(ColNo, NumberText(total), 1, 0);
    g->setRedraw(true);
}

void grd::BarSummaryColSet(int ColNo, const QString &strCaption, int Alignment, uint oleForeColor)
{
    if (ColNo < 0 || ColNo >= BarSlots)
        return;
    cframe *cell = framcCframSUMMARYNO[size_t(ColNo)];
    cell->setCaption(FormatTwoDecimals(strCaption));
    cell->setForeColor(oleForeColor);
    // An alignment outside 0 to 2, such as the default 4, leaves the cell's alignment as it was;
    // caption and colour are still replaced.
    if (Alignment >= 0 && Alignment <= 2)
        cell->setAlignment(Alignment);
}

QString grd::BarSummaryColRead(int ColNo) const
{
    return ColNo >= 0 && ColNo < BarSlots ? framcCframSUMMARYNO[size_t(ColNo)]->Caption() : QString();
}

void grd::BarSummaryColVisible(int ColNo, bool blnVISIBLE)
{
    if (ColNo >= 0 && ColNo < BarSlots)
        framcCframSUMMARYNO[size_t(ColNo)]->setVisible(blnVISIBLE);
}
