// The grid control: its constituents, layout, life cycle, persisted settings and the members
// that work on rows and cell texts.
#include "grd.h"

#include "DropDownSize.h"
#include "GridEditors.h"
#include "SortArrow.h"
#include "grdchk.h"

#include "controls/buttons/Separators.h"
#include "controls/buttons/cframe.h"
#include "platform/activex/ControlFactory.h"
#include "platform/activex/PropertyRead.h"
#include "platform/controlsupport/ControlSupport.h"
#include "platform/shell/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <cmath>

using namespace zavgrid;

// The registration runs while static objects are constructed, so the name is known before a host
// asks for it. The parent handed to the factory owns the new grid through Qt's parent-child rule.
static platform::ControlRegistration grdRegistration("ZAVControls.grd",
                                                     [](QWidget *p) -> QObject * { return new grd(p); });

namespace {
// The high bit marks a system colour index instead of an RGB value. Such a value has to pass
// through TranslateColor before it can become a QColor, as fillWith does.
constexpr zavctl::OLE_COLOR ButtonFace = 0x8000000Fu, ButtonShadow = 0x80000010u, ButtonText = 0x80000012u,
                            Highlight3D = 0x80000014u, Light3D = 0x80000016u, DarkShadow3D = 0x80000015u,
                            WindowText = 0x80000008u;

// The edge scheme the header strip and the summary bar share.
void barEdges(cframe *f)
{
    f->setForeColor(ButtonText);
    f->setLeftHighlightColor(Highlight3D);
    f->setTopHighlightColor(Highlight3D);
    f->setLeftLightShadowColor(ButtonFace);
    f->setTopLightShadowColor(ButtonFace);
    f->setRightShadowColor(ButtonFace);
    f->setBottomShadowColor(ButtonFace);
    f->setRightDarkShadowColor(ButtonShadow);
    f->setBottomDarkShadowColor(ButtonShadow);
    f->setCaption(QString());
}

// Sets both palette roles because plain widgets paint their background with Window and text
// editors with Base. Without autoFillBackground a plain child widget would show its parent's
// background instead of the colour.
void fillWith(QWidget *w, zavctl::OLE_COLOR colour)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, zavctl::ToQColor(zavctl::TranslateColor(colour)));
    p.setColor(QPalette::Base, zavctl::ToQColor(zavctl::TranslateColor(colour)));
    w->setPalette(p);
}
} // namespace

grd::grd(QWidget *parent) : QWidget(parent)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    // Resizing a widget that is not yet visible only leaves a resize event pending, so Resize does
    // not run here while the constituent pointers are still null.
    resize(platform::twipsToPixels(7800), platform::twipsToPixels(4845));

    // Created from the bottom of the stacking order up.
    framcLblBORDER = new cframe(this);
    framcLblBORDER->setObjectName(QStringLiteral("framcLblBORDER"));
    framcLblBORDER->setCaption(QString());
    framcLblBORDER->setLeftHighlightColor(ButtonShadow);
    framcLblBORDER->setTopHighlightColor(ButtonShadow);
    framcLblBORDER->setLeftLightShadowColor(ButtonFace);
    framcLblBORDER->setTopLightShadowColor(ButtonFace);
    framcLblBORDER->setRightShadowColor(ButtonFace);
    framcLblBORDER->setRightDarkShadowColor(Highlight3D);
    framcLblBORDER->setBottomShadowColor(Light3D);
    framcLblBORDER->setBottomDarkShadowColor(Highlight3D);

    grdFlxgrdMAIN = new FlexGrid(this);
    grdFlxgrdMAIN->setObjectName(QStringLiteral("grdFlxgrdMAIN"));
    // This starting rectangle matters beyond the first layout: Resize keeps the previous width or
    // height whenever the control is too small to yield a positive one.
    place(grdFlxgrdMAIN, 45, 330, 5220, 1620);

    picFILLBOX = new QWidget(this);
    picFILLBOX->setObjectName(QStringLiteral("picFILLBOX"));
    picFILLBOX->setFocusPolicy(Qt::ClickFocus);
    fillWith(picFILLBOX, 0xFFFFFF);
    picFILLBOX->hide();

    txtCONTROL = new GridTextBox(this);
    txtCONTROL->setObjectName(QStringLiteral("txtCONTROL"));
    txtCONTROL->setFrame(false);
    fillWith(txtCONTROL, 0xFFFFFF);
    txtCONTROL->hide();

    dtpCONTROL = new DatePicker(this);
    dtpCONTROL->setObjectName(QStringLiteral("dtpCONTROL"));
    dtpCONTROL->setFont(f);
    dtpCONTROL->hide();

    imgcboCONTROL = new ImageCombo(this);
    imgcboCONTROL->setObjectName(QStringLiteral("imgcboCONTROL"));
    imgcboCONTROL->hide();

    cboCONTROL = new GridCombo(this);
    cboCONTROL->setObjectName(QStringLiteral("cboCONTROL"));
    fillWith(cboCONTROL, 0xFFFFFF);
    cboCONTROL->hide();

    framGrdchkBOX = new grdchk(this);
    framGrdchkBOX->setObjectName(QStringLiteral("framGrdchkBOX"));
    framGrdchkBOX->setBackColor(0xFFFFFF);
    // QRect::right() and bottom() name the last pixel inside the box, so the +3 leaves two pixels
    // free on the right and the +2 one pixel below. The frame never gets smaller than 315 by 255
    // twips.
    const QRect box = framGrdchkBOX->box()->geometry();
    place(framGrdchkBOX, 0, 0, qMax(315, platform::pixelsToTwips(box.right() + 3)),
          qMax(255, platform::pixelsToTwips(box.bottom() + 2)));
    framGrdchkBOX->hide();

    framcCframHEADER = new cframe(this);
    framcCframHEADER->setObjectName(QStringLiteral("framcCframHEADER"));
    barEdges(framcCframHEADER);
    place(framcCframHEADER, 45, 30, 5220, 285);

    picTOPBAR = new QWidget(this);
    picTOPBAR->setObjectName(QStringLiteral("picTOPBAR"));
    fillWith(picTOPBAR, ButtonFace);
    place(picTOPBAR, 75, 75, 5145, 210);
    // Captions use slots 0 to 20 but separators only 1 to 20, since a separator stands at the left
    // edge of its column and column 0 needs none. lnevSPACE[0] therefore stays null and must not
    // be dereferenced.
    for (int i = 0; i <= 20; ++i) {
        QLabel *l = new QLabel(picTOPBAR);
        l->setObjectName(QStringLiteral("lblHBAR%1").arg(i));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, zavctl::ToQColor(zavctl::TranslateColor(WindowText)));
        l->setPalette(p);
        l->setAttribute(Qt::WA_TranslucentBackground);
        // Sends the label's events through this control's eventFilter before the label handles
        // them.
        l->installEventFilter(this);
        l->hide();
        lblHBAR[size_t(i)] = l;
        if (i >= 1) {
            lnev *sep = new lnev(picTOPBAR);
            sep->setObjectName(QStringLiteral("lnevSPACE%1").arg(i));
            sep->InitProperties();
            place(sep, 0, 0, 75, 255);
            sep->hide();
            lnevSPACE[size_t(i)] = sep;
        }
    }

    framCTRL = new SortArrow(this);
    framCTRL->setObjectName(QStringLiteral("framCTRL"));
    // Parked left of the visible area instead of hidden; SortFlex moves the arrow into place and
    // Resize parks it again.
    place(framCTRL, -2000, 105, 225, 165);

    framcCframSUMMARY = new cframe(this);
    framcCframSUMMARY->setObjectName(QStringLiteral("framcCframSUMMARY"));
    barEdges(framcCframSUMMARY);
    place(framcCframSUMMARY, 45, 1920, 5205, 315);
    for (int i = 0; i <= 20; ++i) {
        cframe *cell = new cframe(framcCframSUMMARY);
        cell->setObjectName(QStringLiteral("framcCframSUMMARYNO%1").arg(i));
        cell->setCaption(QString());
        cell->setLeftHighlightColor(ButtonFace);
        cell->setLeftLightShadowColor(ButtonFace);
        cell->setTopHighlightColor(ButtonFace);
        cell->setTopLightShadowColor(ButtonFace);
        cell->setRightShadowColor(ButtonFace);
        cell->setRightDarkShadowColor(ButtonFace);
        cell->setBottomShadowColor(ButtonFace);
        cell->setBottomDarkShadowColor(ButtonFace);
        // The cells are children of the summary frame, so their places count from its corner. 30
        // above, 255 of cell and 30 below fill the strip's height of 315. SummaryBarLayout later
        // replaces left and width only.
        place(cell, 30, 30, 720, 255);
        cell->hide();
        framcCframSUMMARYNO[size_t(i)] = cell;
    }

    // These two come last because Initialize runs Resize, which uses the frames, labels,
    // separators and summary cells without testing them for null.
    connectConstituents();
    Initialize();
}

grd::~grd() = default;

// Prefers the exact twips that place stored, since pixel geometry is rounded and repeated layouts
// would drift. A widget without the property, such as the control itself in HeaderBarLayout, is
// converted from pixels. Moving a constituent with setGeometry alone would leave the stored
// rectangle out of date.
QRect grd::twipsRect(const QWidget *w)
{
    const QVariant v = w->property("twips");
    if (v.isValid())
        return v.toRect();
    const QRect g = w->geometry();
    return QRect(platform::pixelsToTwips(g.x()), platform::pixelsToTwips(g.y()), platform::pixelsToTwips(g.width()),
                 platform::pixelsToTwips(g.height()));
}

// Converts the right and bottom edges rather than the width and height, so neighbours meet without
// a gap or overlap. At 15 twips to a pixel, a widget at 10 with width 20 ends at 30, which is
// pixel 2, exactly where one placed at 30 begins.
void grd::place(QWidget *w, int left, int top, int width, int height)
{
    w->setProperty("twips", QRect(left, top, width, height));
    const int x = platform::twipsToPixels(left), y = platform::twipsToPixels(top);
    w->setGeometry(x, y, platform::twipsToPixels(left + width) - x, platform::twipsToPixels(top + height) - y);
}

void grd::placeAt(QWidget *w, int left, int top)
{
    const QRect r = twipsRect(w);
    place(w, left, top, r.width(), r.height());
}

void grd::Initialize()
{
    blnGRIDORDER = true;
    if (zavctl::modTHEMES::FlatLook()) {
        framcCframHEADER->setBottomShadowColor(ButtonFace);
        framcCframHEADER->setBottomDarkShadowColor(ButtonShadow);
    } else {
        framcCframHEADER->setBottomShadowColor(ButtonShadow);
        framcCframHEADER->setBottomDarkShadowColor(DarkShadow3D);
    }
    zavctl::modMETRICS::ComboDropDownSize(cboCONTROL, 18);
    zavctl::modMETRICS::ImageComboDropDownSize(imgcboCONTROL, 18);
    // A new instance starts with its flags and bars in agreement: header shown, summary hidden.
    blnBARHEADER = true;
    blnBARSUMMARY = false;
    framcCframSUMMARY->hide();
    // lngBORDERSTYLE is still 0 at this point, so the first layout has no inset; InitProperties or
    // ReadProperties brings in the border. The summary frame has to be hidden before this call
    // because Resize looks at the frames, not the flags.
    Resize();
    GridRefresh();
    dtpCONTROL->setToday();
}

// internalWinId only reports a handle, whereas winId would create a native window as a side
// effect.
qlonglong grd::hwnd() const { return qlonglong(grdFlxgrdMAIN->internalWinId()); }

void grd::setBorderStyle(int v)
{
    // Only values above 1 are folded; zero and negative values are stored as given, and
    // borderInset returns 0 for them.
    lngBORDERSTYLE = v > 1 ? 1 : v;
    emit propertyChanged(QStringLiteral("BorderStyle"));
    Resize();
}

void grd::setBarHeader(bool on)
{
    blnBARHEADER = on;
    // Has to precede Resize, which asks the frame whether it is hidden. picTOPBAR is a sibling of
    // the frame, not its child, so it must be switched separately.
    framcCframHEADER->setVisible(on);
    picTOPBAR->setVisible(on);
    Resize();
}

void grd::setBarSummary(bool on)
{
    blnBARSUMMARY = on;
    // The summary cells are children and vanish with the frame, but showing it does not reveal
    // them: the constructor hides each cell until BarSummaryColVisible shows it.
    framcCframSUMMARY->setVisible(on);
    Resize();
}

void grd::setAllowGridEdit(bool on)
{
    emit propertyChanged(QStringLiteral("AllowGridEdit"));
    blnALLOWGRIDEDIT = on;
    Resize();
}

void grd::InitProperties()
{
    setBorderStyle(1);
    setBarHeader(true);
    setBarSummary(false);
}

void grd::ReadProperties(const platform::PropertyBag &bag)
{
    int border = 1;
    // A setter runs only when its read reports success; otherwise the value the control already
    // holds stays in force.
    if (platform::ReadInteger<int>(bag, QStringLiteral("BorderStyle"), 1, &border))
        setBorderStyle(border);
    bool header = true;
    if (platform::ReadBool(bag, QStringLiteral("BarHeaderVal"), true, &header))
        setBarHeader(header);
    // Repeated outside the condition so that the widgets match the flag even when the setter was
    // skipped.
    framcCframHEADER->setVisible(blnBARHEADER);
    picTOPBAR->setVisible(blnBARHEADER);
    bool summary = false;
    if (platform::ReadBool(bag, QStringLiteral("BarSummaryVal"), false, &summary))
        setBarSummary(summary);
    framcCframSUMMARY->setVisible(blnBARSUMMARY);
    Resize();
    GridRefresh();
}

void grd::WriteProperties(platform::PropertyBag &bag) const
{
    // The last argument is the default and has to equal the one ReadProperties passes for the same
    // key, or a value left out as default would load as something else.
    bag.WriteProperty(QStringLiteral("BorderStyle"), lngBORDERSTYLE, 1);
    bag.WriteProperty(QStringLiteral("BarHeaderVal"), blnBARHEADER, true);
    bag.WriteProperty(QStringLiteral("BarSummaryVal"), blnBARSUMMARY, false);
}

// Stacks header, grid and summary inside the border inset, in twips. With an inset of 30, a height
// of 4845, a header of 285 and a summary of 315, the grid starts at 315 and is 4845 - 60 - 285 -
// 315 = 4185 high; the summary then runs from 4500 to 4815, leaving 30 for the border.
void grd::Resize()
{
    const int b = borderInset();
    const int W = platform::pixelsToTwips(width()), H = platform::pixelsToTwips(height());
    const int hH = twipsRect(framcCframHEADER).height(), sH = twipsRect(framcCframSUMMARY).height();
    // isHidden is true only for a widget hidden itself, while isVisible is also false under a
    // parent not yet shown. The layout is thus right before the window appears.
    const bool headerShown = !framcCframHEADER->isHidden(), summaryShown = !framcCframSUMMARY->isHidden();

    const QRect bar = twipsRect(picTOPBAR);
    place(picTOPBAR, bar.left(), b + 30, bar.width(), bar.height());
    place(framcLblBORDER, 0, 0, W, H);
    // The border frame covers the whole control, so it has to stay behind everything else.
    framcLblBORDER->lower();
    const QRect head = twipsRect(framcCframHEADER);
    place(framcCframHEADER, b, b, W - 2 * b > 0 ? W - 2 * b : head.width(), hH);

    QRect flex = twipsRect(grdFlxgrdMAIN);
    flex.moveLeft(b);
    int height = 0;
    if (headerShown) {
        flex.moveTop(hH + b);
        height = summaryShown ? H - 2 * b - hH - sH : H - 2 * b - hH;
    } else {
        height = summaryShown ? H - 2 * b - sH : H - 2 * b;
        flex.moveTop(b);
    }
    // In a control too small for its bars the grid keeps its former height: 500 high with both
    // bars and the inset gives 500 - 60 - 600 = -160, which is ignored.
    if (height > 0)
        flex.setHeight(height);
    if (W - 2 * b > 0)
        flex.setWidth(W - 2 * b);
    place(grdFlxgrdMAIN, flex.left(), flex.top(), flex.width(), flex.height());

    const QRect sum = twipsRect(framcCframSUMMARY);
    place(framcCframSUMMARY, b, flex.top() + flex.height(), W - 2 * b > 0 ? W - 2 * b : sum.width(), sH);

    grdFlxgrdMAIN->viewport()->update();
    // Both bar layouts take their column positions from the grid, so they follow its placement.
    SummaryBarLayout();
    HeaderBarLayout();
    // Redraw is on after each Resize, whatever it was before; a caller that wants it off has to
    // switch it off again.
    grdFlxgrdMAIN->setRedraw(true);
    // The column under the arrow may have moved, so the arrow leaves the view until the next sort
    // places it.
    placeAt(framCTRL, -3000, twipsRect(framCTRL).top());
}

void grd::resizeEvent(QResizeEvent *) { Resize(); }

void grd::showEvent(QShowEvent *)
{
    Resize();
    GridRefresh();
}

void grd::GridRefresh()
{
    // flexHide and flexShow must stay paired; a return between them would leave the grid frozen.
    flexHide();
    grdFlxgrdMAIN->setRedraw(false);
    Resize();
    grdFlxgrdMAIN->setRedraw(true);
    flexShow();
}

void grd::Change()
{
    emit ChangeEvent();
    // Col() is read after the signal, so a directly connected slot that moves the current cell
    // decides which column is totalled.
    BarSummaryColCalc(grdFlxgrdMAIN->Col());
}

void grd::ChangePost()
{
    emit ChangePostEvent();
    grdFlxgrdMAIN->viewport()->update();
}

int grd::CellLeft() const { return grdFlxgrdMAIN->CellLeft(); }

int grd::RowsCurrent() const { return grdFlxgrdMAIN->Rows(); }

QString grd::CellTextRead(int RowNo, int ColNo) const { return grdFlxgrdMAIN->TextMatrix(RowNo, ColNo); }

void grd::CellTextSet(int RowNo, int ColNo, const QString &text)
{
    // A cell the grid lacks is not written: a partial move would write another cell.
    if (!grdFlxgrdMAIN->cellExists(RowNo, ColNo))
        return;
    // The current cell stays moved afterwards; a caller that needs the old position must save it
    // first.
    grdFlxgrdMAIN->setCol(ColNo);
    grdFlxgrdMAIN->setRow(RowNo);
    grdFlxgrdMAIN->setTextMatrix(RowNo, ColNo, text);
}

void grd::ColWidth(int ColNo, double ColWidthVal)
{
    BoxHide();
    // Widths of 200 or less are ignored, and NaN fails both comparisons. The upper bound keeps the
    // conversion to int defined. Halves round to even in the default mode, so 250.5 becomes 250.
    // The editor has been closed by now even if the width is refused.
    if (ColWidthVal > 200 && ColWidthVal < double(INT_MAX))
        grdFlxgrdMAIN->setColWidth(ColNo, int(std::nearbyint(ColWidthVal)));
}

void grd::RowAdd(const QString &text, int RowNo)
{
    flexHide();
    // Forces the close of whatever editor is shown, open or not.
    blnBOXSHOWN = true;
    BoxHide();
    // Not redundant: for a check column with no visible editor the first call returns early,
    // before it hides the fill box. The flag is clear by now, so this call skips the switch and
    // reaches those last steps.
    BoxHide();
    grdFlxgrdMAIN->AddItem(text, RowNo);
    BoxHide();
    // The new row becomes current at column 0, so the Change below totals column 0 with the new
    // row included.
    grdFlxgrdMAIN->setCol(0);
    grdFlxgrdMAIN->setRow(RowNo);
    Change();
    flexShow();
}

void grd::RowDel(int RowNo)
{
    flexHide();
    // The open editor must write its value back before the rows shift, or the text would land in
    // another row.
    BoxHide();
    // The last remaining row is emptied instead of removed, whatever RowNo says, so this method
    // never takes the grid down to no rows.
    if (grdFlxgrdMAIN->Rows() == 1)
        grdFlxgrdMAIN->Clear();
    else
        grdFlxgrdMAIN->RemoveItem(RowNo);
    Change();
    flexShow();
}
