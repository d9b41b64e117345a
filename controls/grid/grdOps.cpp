// The grid control's cell, row, column and list operations.
#include "grd.h"

#include "platform/shell/Twips.h"

#include "GridEditors.h"
#include "GridText.h"

#include <cmath>

using namespace zavgrid;

// This and the getters below that read the cell or its row and column answer for the grid's
// current cell, so their results change with each move.
int grd::CellCurrentHeight() const { return grdFlxgrdMAIN->CellHeight(); }
int grd::CellCurrentLeft() const { return grdFlxgrdMAIN->CellLeft(); }
int grd::CellCurrentTop() const { return grdFlxgrdMAIN->CellTop(); }
int grd::CellCurrentWidth() const { return grdFlxgrdMAIN->CellWidth(); }
int grd::CelWidth() const { return grdFlxgrdMAIN->CellWidth(); }
int grd::ColCurrent() const { return grdFlxgrdMAIN->Col(); }
int grd::ColsCurrent() const { return grdFlxgrdMAIN->Cols(); }
int grd::MouseCol() const { return grdFlxgrdMAIN->MouseCol(); }
int grd::MouseRow() const { return grdFlxgrdMAIN->MouseRow(); }
int grd::RowCurrent() const { return grdFlxgrdMAIN->Row(); }

void grd::ColSetFocus(int ColNo) { grdFlxgrdMAIN->setCol(ColNo); }

void grd::RowSetFocus(int RowNo) { grdFlxgrdMAIN->setRow(RowNo); }

// ColNo is the new number of columns, not an index; RowNo in RowsSet is likewise a count.
void grd::ColsSet(int ColNo) { grdFlxgrdMAIN->setCols(ColNo); }

void grd::RowsSet(int RowNo)
{
    grdFlxgrdMAIN->setRows(RowNo);
    // Called after the resize, so whatever reacts to it reads the new row count.
    Change();
}

void grd::GridRedraw(bool Status) { grdFlxgrdMAIN->setRedraw(Status); }

void grd::GridSetFocus(int ColNo, int RowNo)
{
    // Closes the editor on the cell it was opened for, before the current cell moves; BoxShow at
    // the end opens the one for the new cell.
    BoxHide();
    grdFlxgrdMAIN->setCol(ColNo);
    grdFlxgrdMAIN->setRow(RowNo);
    grdFlxgrdMAIN->setFocus(Qt::OtherFocusReason);
    BoxShow();
}

void grd::CellChkSet(int Row, int Col, const QString &Value)
{
    // Checked is stored as "a", which the Marlett font draws as a tick, and unchecked as empty
    // text. "a", "True" in any case and a leading number of 1 check the cell; "0", "A" and empty
    // text clear it.
    const bool set = Value == QLatin1String("a") || Value.toUpper() == QLatin1String("TRUE") || LeadingNumber(Value) == 1;
    CellTextSet(Row, Col, set ? QStringLiteral("a") : QString());
}

// The colour is read at the current cell, so the cell read becomes the current one.
uint grd::CellColorRead(int RowNo, int ColNo)
{
    // Tested before the moves, so a missing cell leaves the current one where it was. The 0
    // returned then is also the code for black.
    if (!grdFlxgrdMAIN->cellExists(RowNo, ColNo))
        return 0;
    grdFlxgrdMAIN->setRow(RowNo);
    grdFlxgrdMAIN->setCol(ColNo);
    return grdFlxgrdMAIN->CellBackColor();
}

void grd::CellColorSet(uint Color, int RowNo, int ColNo)
{
    if (!grdFlxgrdMAIN->cellExists(RowNo, ColNo))
        return;
    // The coloured cell stays the current one afterwards.
    grdFlxgrdMAIN->setRow(RowNo);
    grdFlxgrdMAIN->setCol(ColNo);
    grdFlxgrdMAIN->setCellBackColor(Color);
}

void grd::CellFormatSet(int RowNo, int ColNo, const QString &strFont, const QString &Size, bool BOLD, bool STRIKETHRU,
                        uint oleForeColor, uint oleBackColor)
{
    // A cell the grid lacks is not formatted: a partial move would format another cell.
    FlexGrid *g = grdFlxgrdMAIN;
    if (!g->cellExists(RowNo, ColNo))
        return;
    g->setRow(RowNo);
    g->setCol(ColNo);
    g->setCellFontName(strFont);
    bool ok = false;
    // Read with a point as the decimal sign in every locale: "8.5" sets the size, while "8,5" or
    // an empty text leaves the cell's size alone.
    const double size = Size.trimmed().toDouble(&ok);
    if (ok)
        g->setCellFontSize(double(float(size)));
    g->setCellFontBold(BOLD);
    g->setCellFontStrikeThrough(STRIKETHRU);
    g->setCellForeColor(oleForeColor);
    g->setCellBackColor(oleBackColor);
}

void grd::CellLoadIMAGES(int columnNo, int RowNo, const QString &Celltext)
{
    FlexGrid *g = grdFlxgrdMAIN;
    g->setRowSel(RowNo);
    g->setColSel(columnNo);
    g->setCellPicture(QPixmap());
    // Without a text of its own, the cell takes the picture named by the image combo's present
    // text.
    const QString key = Celltext.isEmpty() ? imgcboCONTROL->Text() : Celltext;
    g->setCellPicture(ImageList2().Picture(key));
}

void grd::ColAdd(double ColWidth)
{
    BoxHide();
    FlexGrid *g = grdFlxgrdMAIN;
    if (!g->setCols(g->Cols() + 1))
        return;
    // A negative, too large or NaN width fails this test, and the new column keeps the width the
    // grid gave it. Halves round to the even number: 100.5 gives 100.
    if (ColWidth >= 0 && ColWidth < double(INT_MAX))
        g->setColWidth(g->Cols() - 1, int(std::nearbyint(ColWidth)));
}

void grd::ColDel()
{
    FlexGrid *g = grdFlxgrdMAIN;
    flexHide();
    BoxHide();
    // The column removed is the last one, whichever is current. A single remaining column is
    // emptied instead, so the grid never drops to none here.
    if (g->Cols() == 1)
        g->Clear();
    else if (g->Cols() > 1)
        g->setCols(g->Cols() - 1);
    flexShow();
}

QString grd::ColTypeRead(int ColNo) const
{
    // Empty text means the column is outside the type table, which a type number cannot be
    // mistaken for.
    return ColNo >= 0 && ColNo < ColTypeCount ? QString::number(lngCOLTYPE[size_t(ColNo)]) : QString();
}

void grd::ColTypeSet(int ColNo, int ColTypeVal)
{
    if (ColNo >= 0 && ColNo < ColTypeCount)
        lngCOLTYPE[size_t(ColNo)] = ColTypeVal;
}

void grd::GridClear()
{
    flexHide();
    grdFlxgrdMAIN->Clear();
    flexShow();
}

void grd::GridReset()
{
    FlexGrid *g = grdFlxgrdMAIN;
    flexHide();
    g->setRedraw(false);
    // Cleared before the rows are cut, so the one row that stays is empty too. The number of
    // columns does not change.
    g->Clear();
    g->setRows(1);
    g->setCol(0);
    g->setRow(0);
    g->setRedraw(true);
    flexShow();
}

// The list updates leave an open editor open: its list changes under it.
void grd::ComboAdd(const QString &Item, int Index)
{
    // An index equal to the count appends; one beyond it, or a negative one, is ignored.
    if (Index >= 0 && Index <= cboCONTROL->count())
        cboCONTROL->insertEntry(Index, Item);
}

void grd::ComboClear() { cboCONTROL->clear(); }

void grd::ComboDel(int Index)
{
    if (Index >= 0 && Index <= 32767 && Index < cboCONTROL->count())
        cboCONTROL->removeItem(Index);
}

void grd::imgComboAdd(const QString &Item, int Index, const QString &imgIndex)
{
    // The second argument joins text and index, so the same text at two places differs: "Red" at 2
    // gives "RedM2".
    imgcboCONTROL->ItemAdd(Index, Item + u'M' + QString::number(Index), Item, imgIndex);
}

void grd::imgComboClear() { imgcboCONTROL->ItemsClear(); }

void grd::imgComboDel(int Index) { imgcboCONTROL->ItemRemove(Index); }

void grd::BtnBoxImgColor(uint Color) { Q_UNUSED(Color); }
