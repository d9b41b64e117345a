#pragma once
// "ZAVControls.grd": an editable grid for small tables. The cell texts live in a flex grid;
// around it the control lays one in-cell editor per column type, an optional header bar of
// column captions with a sort arrow, an optional summary bar of per-column totals, and saves
// and loads the whole grid as a text file. Rows and columns count from 0.
//
// Places and sizes are twips. Events are the signals below, raised synchronously; arguments
// that a host may change are references (connect directly). The events named like a method
// of the control carry "Event" after the name (ChangeEvent for the method Change), as hosts
// of such controls name them. A host that sorts on SortClick calls BarHeaderSort.
#include "FlexGrid.h"

#include "controls/buttons/ButtonDraw.h"
#include "platform/activex/PropertyBag.h"

#include <QWidget>
#include <array>

class cframe;
class grdchk;
class lnev;
class QLabel;

namespace zavgrid {
class DatePicker;
class GridCombo;
class GridTextBox;
class ImageCombo;
class SortArrow;
} // namespace zavgrid

class grd : public QWidget, public platform::PersistentControl
{
    Q_OBJECT
    Q_PROPERTY(qlonglong hwnd READ hwnd)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool BarSummary READ BarSummary WRITE setBarSummary)
    Q_PROPERTY(bool BarHeader READ BarHeader WRITE setBarHeader)
    Q_PROPERTY(bool AllowGridEdit READ AllowGridEditRead WRITE setAllowGridEdit)
    Q_PROPERTY(bool blnGRIDORDER MEMBER blnGRIDORDER)
    Q_PROPERTY(int lngPREVIOUSCOLNO MEMBER lngPREVIOUSCOLNO)

public:
    using OLE_COLOR = zavctl::OLE_COLOR;
    // Column types: the editor a column's cells open.
    enum enCOLTYPE { CTTEXT = 0, CTDATE = 1, CTIMGCOMBO = 2, CTCHECK = 3, CTCOMBO = 4 };
    Q_ENUM(enCOLTYPE)
    static constexpr int ColTypeCount = 10001; // column types exist for columns 0 to 10000

    explicit grd(QWidget *parent = nullptr);
    ~grd() override;

    // The flex grid's window handle; 0 when it has none of its own.
    qlonglong hwnd() const;
    // 1: a 30-twip inset inside the border (values above 1 are stored as 1); any other value
    // means no inset.
    int BorderStyle() const { return lngBORDERSTYLE; }
    void setBorderStyle(int v);
    bool BarSummary() const { return blnBARSUMMARY; }
    void setBarSummary(bool on);
    bool BarHeader() const { return blnBARHEADER; }
    void setBarHeader(bool on);
    // Whether Insert and Delete add and remove rows; set only (never stored with the host).
    void setAllowGridEdit(bool on);
    bool AllowGridEditRead() const { return blnALLOWGRIDEDIT; }

    // Public fields: the direction state of SortFlex and the column after the last sort.
    bool blnGRIDORDER = true;
    int lngPREVIOUSCOLNO = 0;

    Q_INVOKABLE void BarSummaryColCalc(int ColNo);
    Q_INVOKABLE void BarSummaryColSet(int ColNo, const QString &strCaption, int Alignment = 4, uint oleForeColor = 0);
    Q_INVOKABLE void BoxHide();
    Q_INVOKABLE void BoxSelect();
    Q_INVOKABLE void BoxShow();
    void cboCONTROL_KeyDown(short &KeyCode, short &Shift);
    void cboCONTROL_KeyUp(short &KeyCode, short &Shift);
    Q_INVOKABLE int CellLeft() const;
    // Reads a cell without moving the current cell; "" for a cell the grid lacks.
    Q_INVOKABLE QString CellTextRead(int RowNo, int ColNo) const;
    // Writes a cell and makes it current; a cell the grid lacks is not written.
    Q_INVOKABLE void CellTextSet(int RowNo, int ColNo, const QString &text);
    // Raises ChangeEvent, then totals the current column.
    Q_INVOKABLE void Change();
    // Raises ChangePostEvent, then repaints the grid.
    Q_INVOKABLE void ChangePost();
    Q_INVOKABLE void ColWidth(int ColNo, double ColWidthVal);
    Q_INVOKABLE void GridRefresh();
    Q_INVOKABLE void RowAdd(const QString &text, int RowNo);
    Q_INVOKABLE void RowDel(int RowNo);
    Q_INVOKABLE int RowsCurrent() const;
    Q_INVOKABLE void SortFlex(int ColNo);
    Q_INVOKABLE QString BarHeaderCaptionRead(int ColNo) const;
    Q_INVOKABLE void BarHeaderCaptionSet(int ColNo, const QString &strCaption);
    Q_INVOKABLE void BarHeaderSort();
    Q_INVOKABLE QString BarSummaryColRead(int ColNo) const;
    Q_INVOKABLE void BarSummaryColVisible(int ColNo, bool blnVISIBLE);
    Q_INVOKABLE void BtnBoxImgColor(uint Color);
    Q_INVOKABLE void CellChkSet(int Row, int Col, const QString &Value);
    // A cell's back colour, read without moving the current cell; 0 for a cell the grid lacks.
    Q_INVOKABLE uint CellColorRead(int RowNo, int ColNo);
    Q_INVOKABLE void CellColorSet(uint Color, int RowNo, int ColNo);
    Q_INVOKABLE int CellCurrentHeight() const;
    Q_INVOKABLE int CellCurrentLeft() const;
    Q_INVOKABLE int CellCurrentTop() const;
    Q_INVOKABLE int CellCurrentWidth() const;
    Q_INVOKABLE void CellFormatSet(int RowNo, int ColNo, const QString &strFont = QString(),
                                   const QString &Size = QString(), bool BOLD = false, bool STRIKETHRU = false,
                                   uint oleForeColor = 0, uint oleBackColor = 16777215);
    Q_INVOKABLE void CellLoadIMAGES(int columnNo, int RowNo, const QString &Celltext);
    Q_INVOKABLE int CelWidth() const;
    Q_INVOKABLE void ColAdd(double ColWidth);
    Q_INVOKABLE int ColCurrent() const;
    Q_INVOKABLE void ColDel();
    Q_INVOKABLE int ColsCurrent() const;
    Q_INVOKABLE void ColSetFocus(int ColNo);
    Q_INVOKABLE void ColsSet(int ColNo);
    Q_INVOKABLE QString ColTypeRead(int ColNo) const;
    Q_INVOKABLE void ColTypeSet(int ColNo, int ColTypeVal);
    Q_INVOKABLE void ComboAdd(const QString &Item, int Index = 0);
    Q_INVOKABLE void ComboClear();
    Q_INVOKABLE void ComboDel(int Index);
    Q_INVOKABLE void GridClear();
    // Replaces the grid by the file's contents and returns its header text. A file that
    // cannot be read or is no grid file leaves the grid as it was, raises FileError and
    // returns "".
    Q_INVOKABLE QString GridLoad(const QString &Path);
    Q_INVOKABLE void GridRedraw(bool Status);
    Q_INVOKABLE void GridReset();
    // Writes the grid text file; false, after FileError, when it could not be written whole
    // (the file that was there is then kept).
    Q_INVOKABLE bool GridSave(const QString &Path, const QString &Header);
    Q_INVOKABLE void GridSetFocus(int ColNo, int RowNo);
    Q_INVOKABLE void imgComboAdd(const QString &Item, int Index = 0, const QString &imgIndex = QString());
    Q_INVOKABLE void imgComboClear();
    Q_INVOKABLE void imgComboDel(int Index);
    Q_INVOKABLE int MouseCol() const;
    Q_INVOKABLE int MouseRow() const;
    Q_INVOKABLE int RowCurrent() const;
    Q_INVOKABLE void RowSetFocus(int RowNo);
    Q_INVOKABLE void RowsSet(int RowNo);

    void InitProperties() override;
    void ReadProperties(const platform::PropertyBag &bag) override;
    void WriteProperties(platform::PropertyBag &bag) const override;

    // The constituents, for hosts and tests that look at them.
    zavgrid::FlexGrid *flexGrid() const { return grdFlxgrdMAIN; }
    zavgrid::GridTextBox *textEditor() const { return txtCONTROL; }
    zavgrid::DatePicker *dateEditor() const { return dtpCONTROL; }
    zavgrid::ImageCombo *imageComboEditor() const { return imgcboCONTROL; }
    zavgrid::GridCombo *comboEditor() const { return cboCONTROL; }
    grdchk *checkEditor() const { return framGrdchkBOX; }
    QWidget *fillBox() const { return picFILLBOX; }
    cframe *headerFrame() const { return framcCframHEADER; }
    QWidget *headerBar() const { return picTOPBAR; }
    QLabel *headerLabel(int i) const { return i >= 0 && i <= 20 ? lblHBAR[size_t(i)] : nullptr; }
    lnev *headerSeparator(int i) const { return i >= 1 && i <= 20 ? lnevSPACE[size_t(i)] : nullptr; }
    QWidget *sortArrow() const;
    // The lines of the sort arrow as last drawn (twips inside its frame).
    std::array<QLine, 4> sortArrowLines() const;
    cframe *summaryFrame() const { return framcCframSUMMARY; }
    cframe *summaryCell(int i) const { return i >= 0 && i <= 20 ? framcCframSUMMARYNO[size_t(i)] : nullptr; }
    cframe *borderFrame() const { return framcLblBORDER; }
    // Where the control placed a constituent, in twips.
    static QRect twipsRect(const QWidget *w);

signals:
    void BtnBoxClick();
    void BtnBoxImgSelect();
    void CboBoxClick();
    void CboClick();
    void ChangeEvent();
    void ChangePostEvent();
    void Click();
    void DblClick();
    void KeyDown(short &KeyCode, short &Shift);
    void KeyPress(short &KeyAscii);
    void KeyUp(short &KeyCode, short &Shift);
    void MouseDown(short &Button, short &Shift, float &X, float &Y);
    void MouseUp(short &Button, short &Shift, float &X, float &Y);
    void SortClick();
    // GridSave or GridLoad failed; Message says what and why, for the host to show.
    void FileError(const QString &Path, const QString &Message);
    // A setting that the host saves with its window changed.
    void propertyChanged(const QString &key);

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Initialize();
    void Resize();
    void HeaderBarLayout();
    void SummaryBarLayout();
    void SortArrowAscending();
    void SortArrowDescending();
    void BoxBackspace();
    bool ComboAutoComplete(const QString &text, zavgrid::GridCombo *combo);
    void BoxKeyAdd(short KeyCode);
    int colType() const; // the current column's type; CTTEXT beyond the table
    int borderInset() const { return lngBORDERSTYLE == 1 ? 30 : 0; }
    void place(QWidget *w, int left, int top, int width, int height);
    void placeAt(QWidget *w, int left, int top);
    void hideEditor(QWidget *editor);
    void reportFileError(const QString &path, const QString &message);
    void flexHide() { grdFlxgrdMAIN->freeze(); }
    void flexShow() { grdFlxgrdMAIN->thaw(); }

    // The handlers of the constituents' notifications.
    void connectConstituents();
    void grid_KeyDown(short &KeyCode, short &Shift);
    void txtCONTROL_KeyDown(short &KeyCode, short &Shift);
    void txtCONTROL_KeyPress(short &KeyAscii);
    void chkBOX_KeyDown(short &KeyCode, short &Shift);
    // The rows of the editors' key tables they share: Ctrl alone, Insert, Enter, Tab, Shift;
    // true when the key is one of them.
    bool editorCommonKey(short KeyCode, short Shift, bool rowKeysAllowed);
    // Down and Up in the text and check editors; true for either.
    bool editorRowMove(short KeyCode);
    void listEditor_KeyDown(QWidget *editor, short &KeyCode, short &Shift);
    void dtpCONTROL_KeyPress(short &KeyAscii);
    bool listEditor_KeyPress(zavgrid::GridCombo *editor, short &KeyAscii);
    void editorLostFocus(QWidget *editor);
    void headerMouseDown(QWidget *part, short &Button, short &Shift, float &X, float &Y);
    void refuseCharacter(QWidget *editor, short &KeyAscii);
    bool editorKeyEvent(QWidget *editor, QKeyEvent *e);
    QWidget *editorOf(QObject *o) const;

    // Constituents.
    cframe *framcLblBORDER = nullptr;
    zavgrid::FlexGrid *grdFlxgrdMAIN = nullptr;
    QWidget *picFILLBOX = nullptr;
    zavgrid::GridTextBox *txtCONTROL = nullptr;
    zavgrid::DatePicker *dtpCONTROL = nullptr;
    zavgrid::ImageCombo *imgcboCONTROL = nullptr;
    zavgrid::GridCombo *cboCONTROL = nullptr;
    grdchk *framGrdchkBOX = nullptr;
    cframe *framcCframHEADER = nullptr;
    QWidget *picTOPBAR = nullptr;
    std::array<QLabel *, 21> lblHBAR{};
    std::array<lnev *, 21> lnevSPACE{}; // 1 to 20
    zavgrid::SortArrow *framCTRL = nullptr;
    cframe *framcCframSUMMARY = nullptr;
    std::array<cframe *, 21> framcCframSUMMARYNO{};

    // Instance state.
    bool blnROWCOLCHANGE = false;
    bool blnBOXSHOWN = false;
    bool blnALLOWGRIDEDIT = false;
    bool blnBARHEADER = false;
    bool blnBARSUMMARY = false;
    std::vector<int> lngCOLTYPE = std::vector<int>(ColTypeCount, 0);
    int lngBORDERSTYLE = 0;
    int lngSUMMARYCOL = 0;
    int lngHEADERCLICKX = 0;
    bool m_focusInside = false;
};
