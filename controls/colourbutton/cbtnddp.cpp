/*
 * The colour button as a widget: a face with caption, picture and colour swatch, and the palette
 * window it opens. Mouse, key and focus events lead to faceMouseDown, faceMouseMove, faceMouseUp
 * and UserControl_Click, which draw through ButtonPaint and open or close the palette. There a
 * drag previews cells as celACTIVE and the release stores celSELECTED, which the swatch shows once
 * the window is closed. lngLASTSTATE and lngPAINTSTATE decide whether a paint happens, so code
 * that changes the look sets them to 99. For a new layout the grid is built first, then the detail
 * panel, the window size and the selection.
 */
#include "cbtnddp.h"

#include "ColourMath.h"
#include "cbtnddpPopup.h"
#include "cmCBTNDDP.h"

#include "controls/buttons/Separators.h"
#include "controls/buttons/cbtn.h"
#include "controls/buttons/frmTOOLTIP.h"
#include "platform/activex/ControlEvents.h"
#include "platform/activex/ControlFactory.h"
#include "platform/controlsupport/ControlSupport.h"
#include "platform/shell/Twips.h"

#include <QBuffer>
#include <QCursor>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

using namespace zavddp;

// Constructed during static initialisation, this object hands over the control's name and a
// factory that makes a button under a given parent.
static platform::ControlRegistration registration("ZAVControls.cbtnddp",
                                                  [](QWidget *p) -> QObject * { return new cbtnddp(p); });

namespace {

// The high bit marks a system colour reference, so these are negative as int: 0x80000012 is
// -2147483630.
constexpr int SysButtonText = int(0x80000012u);
constexpr int SysButtonFace = int(0x8000000Fu);
constexpr int SysWindow = int(0x80000005u);
// The face colour that setBackColor stores in place of its argument while m_BackColorCUSTOM is on.
constexpr int CustomFace = 0xEDEFEF;

// 1440 twips make an inch, so 96 dots per inch give 15 twips per pixel; that is also the value
// without a screen or a usable resolution.
double twipsX(const QScreen *s) { return s && s->logicalDotsPerInchX() > 0 ? 1440.0 / s->logicalDotsPerInchX() : 15.0; }
double twipsY(const QScreen *s) { return s && s->logicalDotsPerInchY() > 0 ? 1440.0 / s->logicalDotsPerInchY() : 15.0; }

// Pictures are stored as the base64 text of a PNG; a null image becomes an empty text, which
// imageFromText turns back into a null image.
QString imageToText(const QImage &img)
{
    if (img.isNull())
        return QString();
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

QImage imageFromText(const QString &text)
{
    if (text.isEmpty())
        return QImage();
    return QImage::fromData(QByteArray::fromBase64(text.toLatin1()), "PNG");
}

} // namespace

// The palette window and its separator have to exist before Initialize, which sizes and places
// both in PaletteWindowSize.
cbtnddp::cbtnddp(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_Font = m_face.font;
    QWidget::setFont(m_Font);
    resize(76, 25);  // 1140 x 375 twips as designed
    picPOPUP = new cbtnddpPopup(this);
    lnehSEPBAR1 = new lneh(picPOPUP);
    Initialize();
}

cbtnddp::~cbtnddp()
{
    // Termination: the timer goes with the control, and a tip this button set up goes too.
    if (tmrHOVER)
        tmrHOVER->setEnabled(false);
    // existing() is asked rather than instance(), and the result tested, as there may be no tip
    // window to take down.
    if (zavctl::frmTOOLTIP *tip = zavctl::frmTOOLTIP::existing())
        tip->DestroyTip();
    // Deleted while m_grid and m_face, which picPOPUP_Paint reads, still exist. The null pointer
    // makes popupShown answer false from here on.
    delete picPOPUP;
    picPOPUP = nullptr;
}

QWidget *cbtnddp::paletteWindow() const { return picPOPUP; }

bool cbtnddp::popupShown() const { return picPOPUP && picPOPUP->isVisible(); }

void cbtnddp::setAmbientDisplayAsDefault(bool on)
{
    m_displayAsDefault = on;
    // A change of an ambient property repaints the last look and ends a press.
    ButtonPaint(lngLASTSTATE, true);
    // At rest, loseFocus sets lngPAINTSTATE to 99 and so redraws even where the call above stopped
    // because state 0 was already on the face.
    if (lngLASTSTATE == 0)
        loseFocus();
}

// Order matters: the grid is built before the window is sized from it and before the cell nearest
// to black can be looked up, and Relayout gives the face its size and first full paint. 99 is no
// drawable state, so a paint after it is not taken for a repetition.
void cbtnddp::Initialize()
{
    lngPAINTSTATE = 99;
    m_face.picBOX.Visible = false;
    m_face.framDISBOX.Visible = false;
    blnMOUSEDOWN = false;
    blnTIPALLOWED = true;
    TipSetup();
    intMOUSEBUTTON = 1;
    m_face.rctCAPTIONPRESSED.left = m_face.rctCAPTIONPRESSED.top = 2;
    SetColors();
    tmrHOVER = new cmCBTNDDP(this);
    tmrHOVER->setInterval(450);
    tmrHOVER->setEnabled(false);
    connect(tmrHOVER, &cmCBTNDDP::OnTimer, this, &cbtnddp::tmrHOVER_OnTimer);
    // A control that no host initialises still has the palette a new one starts with.
    m_grid.PaletteBuild(m_Palette);
    PaletteWindowSize();
    celSELECTED = m_grid.PaletteCellNearest(0);
    ButtonPaint(0, false);
    lngPAINTSTATE = 99;
    blnTIPALLOWED = true;
    SetColors();
    lngLASTSTATE = 99;
    Relayout();
    // Relayout has just cleared this. While it is set, faceMouseMove does not call
    // UserControlMouseOut, so moving the pointer brings no hover look.
    blnMOUSEDOWN = true;
}

// ---- painting -------------------------------------------------------------------------------

void cbtnddp::ButtonPaint(int state, bool force)
{
    // States are 0 at rest, 1 under the pointer and 2 pressed. Two tests can stop a paint: this
    // one, which force skips, and the one on lngPAINTSTATE, which force does not skip. A caller
    // that must see a redraw therefore sets lngPAINTSTATE to 99 first. Painting an enabled face
    // also raises events, MouseOut for state 0 and MouseDown for state 2, in addition to those the
    // input handlers raise.
    if (!force && state == lngLASTSTATE && m_Caption == strLASTCAPTION)
        return;
    if (m_face.H == 0)
        return;
    lngLASTSTATE = state;
    strLASTCAPTION = m_Caption;
    const bool hadFocus = blnHASFOCUS;
    // With FocusRect off the face is drawn as if it had no focus. The real flag is kept in
    // hadFocus and put back on both ways out below.
    if (blnHASFOCUS)
        blnHASFOCUS = m_FocusRect;
    if (state == lngPAINTSTATE) {
        blnHASFOCUS = hadFocus;
        return;
    }
    lngPAINTSTATE = state;

    zavddp::cbtnddpFace &f = m_face;
    f.ButtonType = m_ButtonType;
    f.Enabled = m_Enabled;
    f.FocusRect = m_FocusRect;
    f.PictureVisible = m_PictureVisible;
    f.blnHASFOCUS = blnHASFOCUS;
    f.DisplayAsDefault = m_displayAsDefault;
    f.BackColor = m_BackColor;
    f.BackColorCUSTOM = m_BackColorCUSTOM;
    f.Caption = m_Caption;
    f.ClearAndFill();
    if (m_Enabled) {
        f.textColor = f.lngTEXTCOLOR;
        short b = 1, s = 0;
        float x = 0, y = 0;
        switch (state) {
        case 0:
            f.DrawLook(0);
            emit MouseOut(b, s, x, y);
            blnMOUSEPOSN = false;
            break;
        case 1:
            f.DrawLook(1);
            break;
        case 2:
            blnMOUSEDOWN = true;
            f.DrawLook(2);
            emit MouseDown(b, s, x, y);
            break;
        default:
            break;
        }
    } else {
        // A disabled face has one look whatever the state, and raises no events.
        f.DrawDisabledLook();
        f.DisabledTail();
    }
    blnHASFOCUS = hadFocus;
    f.framDISBOXBackColor = f.surfaceBackColor;
    update();
}

void cbtnddp::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_face.composite());
}

void cbtnddp::resizeEvent(QResizeEvent *) { Relayout(); }

void cbtnddp::Relayout()
{
    // Any size or property change that moves parts of the face ends here. 99 and the 98 below let
    // the unforced ButtonPaint through both of its tests, so the face returns to its rest look,
    // and a press in progress is dropped. On an enabled face of non-zero height this also raises
    // MouseOut.
    lngPAINTSTATE = 99;
    const int W = width(), H = height();
    m_face.resize(W, H);
    zavddp::cbtnddpFace &f = m_face;
    f.rctCAPTION.right = f.rctCAPTIONPRESSED.right = W;
    f.rctCAPTION.bottom = f.rctCAPTIONPRESSED.bottom = H - 2;
    if (m_PictureVisible) {
        f.rctFOCUS = {4, 4, W - 4, H - 4};
        f.rctCAPTION.left = 18;
        // The picture fits with 4 pixels to spare on both sides; otherwise the focus rectangles
        // leave 7 or 8 pixels free at the right.
        if (W - 8 >= f.picBOX.Width) {
            f.rctPICFOCUS = {1, 1, W - 1, H - 7};
            f.rctPICFOCUSSHIFTED = {0, 1, W - 1, H - 7};
            f.rctPICFOCUSPRESSED = {0, 0, W - 1, H - 8};
            f.rctCAPTIONPRESSED.left = 20;
        } else {
            f.rctPICFOCUS = {0, 1, W - 7, H - 7};
            f.rctPICFOCUSSHIFTED = {1, 1, W - 7, H - 7};
            f.rctPICFOCUSPRESSED = {0, 0, W - 8, H - 8};
            f.rctCAPTIONPRESSED.left = 19;
        }
    } else {
        f.rctFOCUS = {2, 2, W - 2, H - 2};
        // 18 keeps the caption clear of the swatch; without a swatch it starts at 1. The pressed
        // caption sits 2 pixels further right, 20 or 3.
        f.rctCAPTION.left = m_ShowButtonColor ? 18 : 1;
        f.rctCAPTIONPRESSED.left = m_ShowButtonColor ? 20 : 3;
    }
    update();
    lngLASTSTATE = 98;
    ButtonPaint(0, false);
    blnMOUSEDOWN = false;
}

// Steps shared by SetColors and RefreshItem: the face's colour set from the system colours.
void cbtnddp::colourSet()
{
    // Only the derived colours are set here. textColor is left to the callers, which change it for
    // an enabled button only.
    m_surfaceForeColor = SysButtonText;
    const zavctl::ButtonColorSet set = zavctl::ButtonColorSetRead(zavctl::OLE_COLOR(m_BackColor), m_BackColorCUSTOM,
                                                                  zavctl::OLE_COLOR(m_ForeColor));
    m_face.lngFACECOLOR = int(set.face);
    m_face.surfaceBackColor = m_face.lngFACECOLOR;
    m_face.lngFRAMECOLOR = int(set.frame);
    m_face.lngSHADOWCOLOR = int(set.shadow);
    m_face.lngLIGHTCOLOR = int(set.light);
    m_face.lngDARKSHADOWCOLOR = int(set.dkShadow);
    m_face.lngHIGHLIGHTCOLOR = int(set.highlight);
    m_face.lngTEXTCOLOR = int(set.text);
}

void cbtnddp::SetColors()
{
    colourSet();
    if (m_Enabled)
        m_face.textColor = m_face.lngTEXTCOLOR;
    SwatchVisibleSet();
}

// Unlike ButtonPaint this draws picture and caption directly: it raises no events and leaves
// lngLASTSTATE and lngPAINTSTATE as they are.
void cbtnddp::RefreshItem()
{
    colourSet();
    m_face.PictureFaceNormal(m_face.picBOX);
    if (m_Enabled) {
        m_face.textColor = m_face.lngTEXTCOLOR;
        m_face.Caption = m_Caption;
        m_face.CaptionAtRest();
    }
    m_face.framDISBOX.Visible = !m_Enabled;
    SwatchVisibleSet();
    update();
}

void cbtnddp::Refresh() { SwatchUpdate(); }

// The plain swatch and the pair of disabled shapes exclude each other, and with ShowButtonColor
// off none of them shows.
void cbtnddp::SwatchVisibleSet()
{
    m_face.shpCOLOR.Visible = m_ShowButtonColor && m_Enabled;
    m_face.shpDISABLED.Visible = m_face.shpDISABLEDHL.Visible = m_ShowButtonColor && !m_Enabled;
    update();
}

void cbtnddp::PictureVisibleSet()
{
    m_face.picBOX.Visible = m_PictureVisible && m_Enabled;
    m_face.framDISBOX.Visible = m_PictureVisible && !m_Enabled;
    Relayout();
}

// Changes the swatch alone; celSELECTED and celACTIVE stay as they are.
void cbtnddp::setFill(int colour)
{
    m_face.shpCOLORFill = colour;
    update();
}

void cbtnddp::SwatchUpdate()
{
    // An open palette previews celACTIVE in the swatch, a closed one shows celSELECTED. Code that
    // wants the selection shown has to hide the window first.
    lngPAINTSTATE = 99;
    if (popupShown()) {
        if (m_face.shpCOLORFill != celACTIVE.lngCOLOR)
            setFill(celACTIVE.lngCOLOR);
    } else if (m_face.shpCOLORFill != celSELECTED.lngCOLOR) {
        setFill(celSELECTED.lngCOLOR);
    }
    const int sel = celSELECTED.lngCOLOR;
    // A non-negative number gets a leading space where the sign would stand: 255 becomes " 255".
    // The event is raised on every call, changed or not.
    QString text = (sel >= 0 ? QStringLiteral(" ") : QString()) + QString::number(sel);
    emit ChangeSelectedCol(text);
}

// ---- colours of the palette -----------------------------------------------------------------

void cbtnddp::ActiveColorSet(const PaletteCell &given)
{
    // The copy stays readable after celACTIVE has been assigned and event handlers have run, even
    // if given refers to a member they change. Only the RGB value decides whether anything is new.
    const PaletteCell cell = given;
    if (cell.lngCOLOR == celACTIVE.lngCOLOR)
        return;
    celACTIVE = cell;
    notice(QStringLiteral("ACTIVECOLOR"));
    notice(QStringLiteral("ACTIVETEXT"));
    emit Change(celACTIVE.lngCOLOR);
    SwatchUpdate();
    strACTIVECOLOR = QString::number(cell.lngCOLOR);
    emit ChangeActiveCol(strACTIVECOLOR);
}

void cbtnddp::SelectedColorSet(const PaletteCell &given)
{
    const PaletteCell cell = given;  // may be celSELECTED itself
    const bool changed = cell.lngCOLOR != celSELECTED.lngCOLOR;
    if (changed)
        celSELECTED = cell;
    // Nothing new and no preview to undo. If the selection is unchanged but celACTIVE differs, the
    // code goes on, so that SwatchUpdate can bring the selected colour back to the swatch.
    if (!changed && celSELECTED.lngCOLOR == celACTIVE.lngCOLOR)
        return;
    if (changed) {
        notice(QStringLiteral("SELECTEDCOLOR"));
        notice(QStringLiteral("TEXT"));
        if (m_face.shpCOLORFill != celSELECTED.lngCOLOR)
            setFill(celSELECTED.lngCOLOR);
        emit Click();
        emit ChangeColor();
    }
    SwatchUpdate();
    emit ChangeColor();
}

// Reading has a side effect: a swatch that shows some other fill is set back to the selection.
int cbtnddp::SelectedColor()
{
    if (m_face.shpCOLORFill != celSELECTED.lngCOLOR)
        setFill(celSELECTED.lngCOLOR);
    return celSELECTED.lngCOLOR;
}

void cbtnddp::setSelectedColor(int colour)
{
    // Black stands in for the button text reference. Of celSELECTED only colour and name are
    // replaced, and no event or notice is raised, unlike in SelectedColorSet.
    if (colour == SysButtonText)
        colour = 0;
    if (colour == celSELECTED.lngCOLOR)
        return;
    celSELECTED.lngCOLOR = colour;
    // The name follows only a colour that a cell of this palette has.
    const PaletteCell match = m_grid.PaletteCellNearest(colour);
    celSELECTED.strNAME = match.blnVALID && match.lngCOLOR == colour ? match.strNAME : QString();
    if (m_face.shpCOLORFill != colour)
        setFill(colour);
}

// ---- properties -----------------------------------------------------------------------------

void cbtnddp::setBackColor(int colour)
{
    // SetColors derives face, frame and shadows from m_BackColor, so it has to come after this
    // assignment. Relayout at the end does the repaint even if ButtonPaint stopped early.
    m_BackColor = m_BackColorCUSTOM ? CustomFace : colour;
    m_face.surfaceBackColor = m_BackColor;
    m_face.framDISBOXBackColor = m_BackColor;
    SetColors();
    ButtonPaint(0, true);
    SwatchUpdate();
    notice(QStringLiteral("BACKCOLOR"));
    Relayout();
}

// m_BackColor and the derived colours stay as they are; they take the flag into account at the
// next setBackColor or SetColors.
void cbtnddp::setBackColorCUSTOM(bool on)
{
    lngPAINTSTATE = 99;
    m_BackColorCUSTOM = on;
    ButtonPaint(0, true);
    notice(QStringLiteral("BACKCOLORCUST"));
    Relayout();
}

void cbtnddp::setButtonTypeValue(int type)
{
    lngPAINTSTATE = 99;
    m_ButtonType = type;
    Relayout();
    ButtonPaint(0, true);
    notice(QStringLiteral("BUTTONTYPE"));
    Relayout();
}

void cbtnddp::setCaption(const QString &caption)
{
    // The access key comes from the caption, so the shortcut is rebuilt with it.
    m_Caption = caption;
    SetAccessKey();
    notice(QStringLiteral("TEXT"));
    Relayout();
}

void cbtnddp::setDocColor(int colour)
{
    // This colours the swatch without selecting anything; the next SwatchUpdate or SelectedColor
    // puts the selection's colour back.
    setFill(colour);
    notice(QStringLiteral("FILLCOLOR"));
    Relayout();
}

void cbtnddp::setEnabledProperty(bool on)
{
    lngPAINTSTATE = 99;
    m_Enabled = on;
    QWidget::setEnabled(on);
    // Set regardless of the picture for the paint below; PictureVisibleSet then narrows it to
    // buttons that show one.
    m_face.framDISBOX.Visible = !on;
    SwatchVisibleSet();
    ButtonPaint(0, true);
    PictureVisibleSet();
    notice(QStringLiteral("ENABLED"));
}

void cbtnddp::setFocusRect(bool on)
{
    m_FocusRect = on;
    ButtonPaint(lngLASTSTATE, true);
    notice(QStringLiteral("FOCUSRECT"));
    Relayout();
}

void cbtnddp::setFontProperty(const QFont &font)
{
    m_Font = font;
    notice(QStringLiteral("FONT"));
    Relayout();
}

void cbtnddp::setForeColor(int colour)
{
    lngPAINTSTATE = 99;
    m_ForeColor = colour;
    SetColors();
    ButtonPaint(lngLASTSTATE, true);
    SwatchUpdate();
    notice(QStringLiteral("FORECOLOR"));
    Relayout();
}

void cbtnddp::setMaskHLightColor(int colour)
{
    m_MaskHLightColor = colour;
    notice(QStringLiteral("MASKHLIGHTCOLOR"));
    Relayout();
}

void cbtnddp::setPaletteValue(int palette)
{
    // An unknown layout is ignored, and the old grid stays in use.
    if (palette < 0 || palette >= zavddp::PaletteLayoutCount)
        return;
    m_Palette = palette;
    m_grid.PaletteBuild(palette);
    if (m_grid.blnDETAILPANEL()) {
        celDETAIL = m_grid.PaletteCellNearestHue(celSELECTED.lngCOLOR);
        m_grid.PaletteDetailBuild(celDETAIL);
    }
    // The window's width depends on the detail columns, so the detail build comes before this.
    PaletteWindowSize();
    // The selection snaps to a cell of the new layout and can change colour. SOFT RED of layout 5,
    // 255, 64, 64, reads as 0, 238, 150; layout 3 has luminances 180 and 120, both 32 away, and
    // the earlier one, LIGHT RED, wins.
    celSELECTED = m_grid.PaletteCellNearest(celSELECTED.lngCOLOR);
    // These two came from the old grid, so their rectangles no longer mean anything.
    celACTIVE.blnVALID = false;
    celHOVER.blnVALID = false;
    notice(QStringLiteral("Palette"));
    SwatchUpdate();
}

void cbtnddp::setPicture(const QImage &picture)
{
    lngPAINTSTATE = 99;
    m_face.lngKEYCOLOR1 = 0xFF00FF;
    m_face.lngNEWCOLOR1 = SysButtonFace;
    PictureBox &box = m_face.picBOX;
    // RGB32 drops transparency. picture is what WriteProperties saves, and image starts as a copy
    // of it.
    box.picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    box.image = box.picture;
    box.Width = box.picture.width();
    box.Height = box.picture.height();
    m_face.framDISBOX.Height = box.Height + 1;
    // The disabled holder's size in twips, by the width of the picture.
    const int tw = box.Width == 11 ? 410 : (box.Width == 18 ? 520 : 480);
    const int th = box.Width == 11 ? 320 : (box.Width == 18 ? 300 : 405);
    m_face.picBOXdis.Width = platform::twipsToPixels(tw);
    m_face.picBOXdis.Height = platform::twipsToPixels(th);
    m_face.framDISBOX.Width = m_face.picBOXdis.Width;
    m_face.PictureFaceNormal(box);
    notice(QStringLiteral("PICTURE"));
    Relayout();
}

void cbtnddp::setPictureDisabled(const QImage &picture)
{
    lngPAINTSTATE = 99;
    m_face.lngKEYCOLOR1 = 0xFF00FF;
    m_face.lngNEWCOLOR1 = SysButtonFace;
    PictureBox &box = m_face.picBOXdis;
    box.picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    box.image = box.picture;
    // The holder's size follows the normal picture's width, so setPicture has to run before this;
    // ReadProperties keeps that order.
    const bool narrow = m_face.picBOX.Width == 11;
    box.Width = platform::twipsToPixels(narrow ? 410 : 480);
    box.Height = platform::twipsToPixels(narrow ? 320 : 405);
    m_face.framDISBOX.Width = box.Width;
    m_face.PictureFaceDisabledInit(box);
    notice(QStringLiteral("PICTUREDISABLED"));
    Relayout();
}

void cbtnddp::setPictureVisible(bool on)
{
    lngPAINTSTATE = 99;
    m_PictureVisible = on;
    ButtonPaint(lngLASTSTATE, true);
    notice(QStringLiteral("PICTUREVisible"));
    PictureVisibleSet();
    Relayout();
}

void cbtnddp::setPopupEnabled(bool on)
{
    // When off, a click raises PopUp instead of opening the palette.
    m_PopupEnabled = on;
    notice(QStringLiteral("POPUPENABLED"));
}

void cbtnddp::setShowButtonColor(bool on)
{
    m_ShowButtonColor = on;
    SwatchVisibleSet();
    notice(QStringLiteral("ShowButtonCLR"));
    Relayout();
}

void cbtnddp::setToolTip(const QString &tip)
{
    m_ToolTip = tip;
    notice(QStringLiteral("TOOLTIP"));
    TipSetup();
}

void cbtnddp::SetAccessKey()
{
    // The old shortcut goes first; otherwise a caption without a key would leave the former one
    // working. m_accessKey is null whenever the caption has none.
    delete m_accessKey;
    m_accessKey = nullptr;
    const QChar key = zavctl::AccessKeyOf(m_Caption);
    if (key.isNull())
        return;
    m_accessKey = new QShortcut(QKeySequence(int(Qt::ALT) | int(key.toUpper().unicode())), this);
    // Works from anywhere in the active window, not just while the button has the focus.
    m_accessKey->setContext(Qt::WindowShortcut);
    connect(m_accessKey, &QShortcut::activated, this, &cbtnddp::UserControl_Click);
}

void cbtnddp::TipSetup()
{
    // Without a text, or while tips are held back, instance() is not called and the current tip is
    // left untouched.
    if (m_ToolTip.isEmpty() || !blnTIPALLOWED)
        return;
    zavctl::frmTOOLTIP &tip = zavctl::frmTOOLTIP::instance();
    tip.CreateTip(this);
    tip.settext(m_ToolTip);
}

// ---- the palette window ---------------------------------------------------------------------

void cbtnddp::PaletteWindowSize()
{
    // Layout 3 at 15 twips per pixel starts at 235 x 162 pixels, with the cells ending at 114.
    // With a separator 8 high, sepTop is 162 - 33 = 129 and the text starts at 137. A text 15 high
    // ends in time; one 25 high needs 137 + 25 + 6 = 168, so the window grows to 168.
    const QScreen *s = screen();
    const double tx = twipsX(s), ty = twipsY(s);
    const TwipsSize tw = PaletteWindowSizeTwips(m_grid, tx, ty);
    const int w = RoundEven(tw.width / tx), h = RoundEven(tw.height / ty);
    picPOPUP->resize(w, h);
    if (m_grid.blnDETAILPANEL()) {
        // No Custom row in the layouts with a detail panel: nothing lies below its top.
        lblCbtn1 = QRect(0, h, 0, 0);
        lnehSEPBAR1->hide();
        return;
    }
    // The separator and the Custom entry go below the last row of cells, never over it, and
    // the window grows where the font needs more room for them.
    const int cellsBottom = 6 + (m_grid.lngCELLSIZE() + m_grid.lngCELLGAP()) * m_grid.lngROWS() - m_grid.lngCELLGAP();
    const int sepHeight = lnehSEPBAR1->height();
    const int sepTop = qMax(h - (sepHeight + 25), cellsBottom + 2);
    const QFontMetrics metrics(m_face.font);
    const int textHeight = qMax(15, metrics.height());
    const int textWidth = qMax(80, metrics.horizontalAdvance(QStringLiteral("   Custom...")) + 4);
    const int textTop = qMax(h - (15 + 10), sepTop + sepHeight);
    const int height = qMax(h, textTop + textHeight + 6);
    if (height != h)
        picPOPUP->resize(w, height);
    lnehSEPBAR1->move(-12, sepTop);
    lnehSEPBAR1->setCaption(QStringLiteral(" "));
    // At w = 235 the bar reaches from -12 to 246, and the mask lets pixels 1 to 233 of the window
    // through.
    lnehSEPBAR1->resize(w + 24, sepHeight);
    // The window draws its frame on itself: the bar, wider than the window, leaves that line free.
    lnehSEPBAR1->setMask(QRegion(12 + 1, 0, w - 2, sepHeight));
    lnehSEPBAR1->show();
    lblCbtn1 = QRect((w - textWidth) / 2, textTop, textWidth, textHeight);
}

// The place is worked out relative to the button's own screen: global pixels minus that screen's
// corner, into twips for PopupPlace, back into pixels, limited, and the corner added again.
// Leaving out either step would put the window on the wrong monitor.
void cbtnddp::ShowPopUp()
{
    if (popupShown()) {
        picPOPUP->show();
        return;
    }
    const QScreen *s = screen();
    const QRect screenRect = s ? s->geometry() : QRect(0, 0, 1024, 768);
    const double tx = twipsX(s), ty = twipsY(s);
    const QPoint g = mapToGlobal(QPoint(0, 0)) - screenRect.topLeft();
    const CellRect R{g.x(), g.y(), g.x() + width(), g.y() + height()};
    // Taken from the window itself, which PaletteWindowSize may have made taller than
    // PaletteWindowSizeTwips asked for.
    const TwipsSize win{RoundEven(picPOPUP->width() * tx), RoundEven(picPOPUP->height() * ty)};
    const TwipsSize scr{RoundEven(screenRect.width() * tx), RoundEven(screenRect.height() * ty)};
    const TwipsPoint at = PopupPlace(R, win, scr, tx, ty);
    int left = RoundEven(at.left / tx), top = RoundEven(at.top / ty);
    // Kept on the screen: a palette with no room above or below starts at the screen's top,
    // and one wider than the room left of a button's right edge starts at the screen's left.
    top = qMax(0, qMin(top, screenRect.height() - picPOPUP->height()));
    left = qMax(0, qMin(left, screenRect.width() - picPOPUP->width()));
    picPOPUP->move(screenRect.topLeft() + QPoint(left, top));
    picPOPUP->raise();
    // Only the detail panel follows a resting pointer, so other layouts leave the timer off.
    if (m_grid.blnDETAILPANEL())
        tmrHOVER->setEnabled(true);
    picPOPUP->show();
    // focusOutEvent recognises this reason; with another one the button would take the palette's
    // opening for a loss of focus and close it at once.
    picPOPUP->setFocus(Qt::PopupFocusReason);
}

void cbtnddp::HidePopUp()
{
    // Raised even when the window is already hidden, so a host can get it more than once for one
    // closing.
    emit FocusHidden();
    if (popupShown()) {
        picPOPUP->hide();
        tmrHOVER->setEnabled(false);
    }
    blnMOUSEDOWN = false;
}

void cbtnddp::picPOPUP_Paint(QPainter &p)
{
    const QColor back = zavctl::modTHEMES::FlatLook() ? QColor(255, 255, 255) : toQColor(SysColor(COLOR_BTNFACE));
    const QRect all = picPOPUP->rect();
    p.fillRect(all, back);
    auto box = [&](const PaletteCell &c, int outline) {
        const CellRect &r = c.rctCELL;
        // QRect built from two points includes both corners, so a 10 pixel cell from 6 to 16 is
        // painted 11 wide: a filled outline, then the colour from 7 to 15 on top.
        p.fillRect(QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)), toQColor(outline));
        p.fillRect(QRect(QPoint(r.Left + 1, r.Top + 1), QPoint(r.Right - 1, r.Bottom - 1)), toQColor(c.lngCOLOR));
    };
    for (const PaletteCell &c : m_grid.celPALETTE())
        box(c, SysColor(COLOR_BTNSHADOW));
    if (m_grid.blnDETAILPANEL())
        for (const PaletteCell &c : m_grid.celPALETTEDETAIL())
            if (c.blnVALID)
                box(c, SysColor(COLOR_BTNFACE));
    // Only a change: setting it repaints the bar, which would paint the palette again and again.
    if (const auto colour = zavctl::OLE_COLOR(fromQColor(back)); lnehSEPBAR1->BackColor() != colour)
        lnehSEPBAR1->setBackColor(colour);
    if (!lblCbtn1.isEmpty()) {
        p.fillRect(lblCbtn1, back);
        p.setPen(toQColor(SysColor(COLOR_BTNTEXT)));
        p.setFont(m_face.font);
        p.drawText(lblCbtn1, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QStringLiteral("   Custom..."));
    }
    // Drawn after the cells, because the frame overlaps the neighbouring gaps; the window's own
    // border comes last and stays unbroken.
    if (shpBORDERVisible && shpBORDER.width() > 0) {
        QPen pen(QColor(255, 128, 0));
        pen.setWidth(2);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(shpBORDER.adjusted(0, 0, -1, -1));
    }
    p.setPen(toQColor(SysColor(COLOR_WINDOWFRAME)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(0, 0, -1, -1));
}

void cbtnddp::moveHoverFrame(const PaletteCell &cell)
{
    const CellRect &r = cell.rctCELL;
    // Two more than the cell's size: the cell is painted one pixel larger than its rectangle, and
    // drawRect below takes one off again.
    shpBORDER = QRect(r.Left, r.Top, r.Right - r.Left + 2, r.Bottom - r.Top + 2);
    picPOPUP->update();
}

void cbtnddp::rebuildDetailFrom(const PaletteCell &cell)
{
    celDETAIL = cell;
    m_grid.PaletteDetailBuild(celDETAIL);
    picPOPUP->update();
}

void cbtnddp::picPOPUP_MouseDown(short Button, short Shift, float X, float Y)
{
    Q_UNUSED(Button);
    const int x = RoundEven(X), y = RoundEven(Y);
    const int cw = picPOPUP->width(), ch = picPOPUP->height();
    if (x < 0 || y < 0 || x >= cw || y >= ch) {
        HidePopUp();
    } else {
        const PaletteCell cell = m_grid.PaletteCellHitTest(x, y, cw, ch);
        if (cell.blnVALID) {
            // Passed on as a drag with button 1, which previews the cell, moves the frame and
            // rebuilds the panel. The lines after it matter when the cell already has the active
            // colour, since picPOPUP_MouseMove then returns before doing any of that.
            picPOPUP_MouseMove(1, Shift, X, Y);
            celHOVER = cell;
            ActiveColorSet(cell);
            if (cell.blnPRIMARY && cell.hlsCOLOR.lngHUE != celDETAIL.hlsCOLOR.lngHUE && m_grid.blnDETAILPANEL())
                rebuildDetailFrom(cell);
        }
    }
    // The Custom entry counts from its top edge downwards, less a margin of 10 pixels at the sides
    // and bottom, where a press only closes the window. With a detail panel lblCbtn1 starts at the
    // window's height, so no point inside gets here.
    if (y > lblCbtn1.top()) {
        if (y + 10 <= ch && x + 10 <= cw && x >= 10) {
            HidePopUp();
            emit MoreClick();
        } else {
            HidePopUp();
        }
    }
}

void cbtnddp::picPOPUP_MouseMove(short Button, short Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    const PaletteCell cell = m_grid.PaletteCellHitTest(RoundEven(X), RoundEven(Y), picPOPUP->width(), picPOPUP->height());
    if (cell.blnVALID) {
        // On the colour already active nothing is recorded, not even the movement, so the timer
        // sees a pointer at rest.
        if (celACTIVE.lngCOLOR == cell.lngCOLOR)
            return;
        celHOVER = cell;
        // Without button 1 the cell is only remembered in celHOVER, for tmrHOVER_OnTimer to use.
        if (Button & 1) {
            ActiveColorSet(cell);
            moveHoverFrame(cell);
            if (cell.blnPRIMARY && cell.hlsCOLOR.lngHUE != celDETAIL.hlsCOLOR.lngHUE && m_grid.blnDETAILPANEL())
                rebuildDetailFrom(cell);
        }
    }
    blnMOUSEMOVED = true;
}

void cbtnddp::picPOPUP_MouseUp(short Button, short Shift, float X, float Y)
{
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    const int x = RoundEven(X), y = RoundEven(Y);
    const int cw = picPOPUP->width(), ch = picPOPUP->height();
    // Hidden before the selection is stored, so that SwatchUpdate shows celSELECTED and no longer
    // the preview.
    HidePopUp();
    if (x >= 0 && y >= 0 && x < cw && y < ch) {
        const PaletteCell cell = m_grid.PaletteCellHitTest(x, y, cw, ch);
        if (cell.blnVALID) {
            HidePopUp();
            SelectedColorSet(cell);
        }
    } else {
        // A release outside the window passes the old selection back in, which restores the swatch
        // if a drag had previewed another colour.
        SelectedColorSet(celSELECTED);
    }
}

// Any character key closes the palette; other keys do nothing in it.
void cbtnddp::picPOPUP_KeyPress(const QString &text)
{
    if (!text.isEmpty())
        HidePopUp();
}

void cbtnddp::tmrHOVER_OnTimer()
{
    if (!m_grid.blnDETAILPANEL())
        return;
    // A movement since the last tick blocks the rebuild once and is cleared below, so the panel
    // follows between one and two intervals after the pointer stops. Detail cells are left out, as
    // a rebuild around one would replace the panel under the pointer.
    if (!blnMOUSEMOVED && celHOVER.blnVALID && celHOVER.blnPRIMARY) {
        celDETAIL = celHOVER;
        m_grid.PaletteDetailBuild(celDETAIL);
        if (popupShown())
            picPOPUP->update();
    }
    blnMOUSEMOVED = false;
}

// ---- the face's input -----------------------------------------------------------------------

void cbtnddp::UserControl_Click()
{
    // Common end of a mouse click, the access key and the keyboard. intMOUSEBUTTON holds the last
    // button pressed on the face and has to be 1 for anything to open. A second click closes an
    // open palette. The repeated ButtonPaint calls cost little, as they stop at the lngPAINTSTATE
    // test once the rest look is drawn.
    blnHASFOCUS = true;
    if (intMOUSEBUTTON == 1 && m_Enabled) {
        if (m_PopupEnabled) {
            if (!popupShown()) {
                ShowPopUp();
                ButtonPaint(0, true);
            } else {
                HidePopUp();
            }
        } else {
            if (popupShown())
                HidePopUp();
            emit PopUp();
        }
        ButtonPaint(0, true);
        emit Click();
    }
    ButtonPaint(0, true);
    blnTIPALLOWED = true;
    blnMOUSEPOSN = true;
    update();
}

void cbtnddp::UserControl_ExitFocus()
{
    emit FocusLost();
    blnHASFOCUS = false;
    lngPAINTSTATE = 99;
    if (popupShown())
        HidePopUp();
    SwatchUpdate();
}

void cbtnddp::loseFocus()
{
    // Ends a press as well as the focus: the flag is cleared and the host gets a MouseUp with
    // button 1 at 0, 0. lngPAINTSTATE goes to 99 so that the same state is drawn again without
    // focus.
    emit FocusLost();
    lngPAINTSTATE = 99;
    blnHASFOCUS = false;
    blnMOUSEDOWN = false;
    short b = 1, s = 0;
    float x = 0, y = 0;
    emit MouseUp(b, s, x, y);
    ButtonPaint(lngLASTSTATE, true);
}

void cbtnddp::UserControlMouseOut(short &Button, short &Shift, float &X, float &Y)
{
    // Despite the name this handles both directions, and MouseOut is raised for both. Inside, it
    // draws the hover look and holds back the tip, so a tip shows once per entry; leaving allows
    // it again.
    if (X >= 0 && X <= width() && Y >= 0 && Y <= height()) {
        SetColors();
        blnTIPALLOWED = false;
        blnCAPTURED = true;
        ButtonPaint(1, true);
        blnMOUSEPOSN = true;
    } else {
        ButtonPaint(0, false);
        blnTIPALLOWED = true;
        blnMOUSEPOSN = false;
        blnCAPTURED = false;
    }
    emit MouseOut(Button, Shift, X, Y);
}

void cbtnddp::faceMouseDown(short Button, short Shift, float X, float Y)
{
    // Both states are reset, so the unforced paint below draws the pressed look even if it was the
    // last one.
    lngLASTSTATE = 99;
    lngPAINTSTATE = 99;
    blnHASFOCUS = true;
    intMOUSEBUTTON = Button;
    if (zavctl::frmTOOLTIP *tip = zavctl::frmTOOLTIP::existing())
        tip->DestroyTip();
    blnTIPALLOWED = false;
    blnMOUSEDOWN = true;
    // Button 2 gives no pressed look, and its press counts as over at once.
    if (Button == 2) {
        ButtonPaint(0, false);
        blnMOUSEDOWN = false;
    } else {
        ButtonPaint(2, false);
    }
    emit MouseDown(Button, Shift, X, Y);
}

void cbtnddp::faceMouseUp(short Button, short Shift, float X, float Y)
{
    if (Button != 2)
        ButtonPaint(0, false);
    blnMOUSEDOWN = false;
    emit MouseUp(Button, Shift, X, Y);
}

void cbtnddp::faceMouseMove(short Button, short Shift, float X, float Y)
{
    if (!popupShown()) {
        TipSetup();
        if (blnTIPALLOWED && !m_ToolTip.isEmpty())
            zavctl::frmTOOLTIP::instance().ShowTip();
    }
    emit MouseMove(Button, Shift, X, Y);
    if (Button >= 2) {
        shpBORDERVisible = false;
    } else if (X >= 0 && X <= m_face.W && Y >= 0 && Y <= m_face.H) {
        // Dragging with button 1 shows the pressed look inside the face and the rest look outside
        // it, as feedback on whether a release would click.
        if (Button == 1)
            ButtonPaint(2, false);
    } else {
        shpBORDERVisible = true;
        ButtonPaint(0, false);
    }
    if (!blnMOUSEDOWN)
        UserControlMouseOut(Button, Shift, X, Y);
}

void cbtnddp::mousePressEvent(QMouseEvent *e)
{
    m_pressOnFace = true;
    faceMouseDown(platform::ButtonCode(e->button()), platform::ShiftCode(e->modifiers()), float(e->position().x()), float(e->position().y()));
}

void cbtnddp::mouseReleaseEvent(QMouseEvent *e)
{
    const short button = platform::ButtonCode(e->button());
    faceMouseUp(button, platform::ShiftCode(e->modifiers()), float(e->position().x()), float(e->position().y()));
    // A release whose press closed the palette belongs to no click of the face.
    const bool pressed = m_pressOnFace;
    m_pressOnFace = false;
    // A click needs the press and the release on the face, both checked here; other buttons only
    // reach faceMouseUp.
    if (pressed && button == 1 && rect().contains(e->position().toPoint()))
        UserControl_Click();
}

void cbtnddp::mouseMoveEvent(QMouseEvent *e)
{
    faceMouseMove(platform::ButtonCode(e->buttons()), platform::ShiftCode(e->modifiers()), float(e->position().x()), float(e->position().y()));
}

void cbtnddp::mouseDoubleClickEvent(QMouseEvent *e)
{
    Q_UNUSED(e);
    emit DblClick();
    // Qt delivers this in place of the second press, so the pressed look is drawn from here.
    // m_pressOnFace stays false, and the release that follows makes no click.
    if (intMOUSEBUTTON == 1)
        faceMouseDown(1, 1, 1.0f, 1.0f);
}

void cbtnddp::leaveEvent(QEvent *e)
{
    // The move that leaves the face, as a held capture would have delivered it.
    QPointF at = mapFromGlobal(QCursor::pos());
    // The cursor can still lie within the rectangle, for example when another window covers it; a
    // point outside is passed instead so that the hover look ends.
    if (rect().contains(at.toPoint()))
        at = QPointF(-1, -1);
    faceMouseMove(platform::ButtonCode(QGuiApplication::mouseButtons()), platform::ShiftCode(QGuiApplication::keyboardModifiers()),
                  float(at.x()), float(at.y()));
    QWidget::leaveEvent(e);
}

void cbtnddp::keyPressEvent(QKeyEvent *e)
{
    short code = platform::KeyCode(e->key());
    short shift = platform::ShiftCode(e->modifiers());
    blnHASFOCUS = true;
    lngPAINTSTATE = 99;
    if ((code == 34 || code == 40) && shift == 0)
        UserControl_Click();
    else if (code == 77 && shift == 4)
        emit MoreClick();
    else if (code == 27)
        HidePopUp();
    emit KeyDown(code, shift);
    // keyReleaseEvent compares this, so that code 32 clicks only if it was also the last key
    // pressed here.
    intLASTKEY = code;
    if (code == 32)
        faceMouseDown(1, 1, 1.0f, 1.0f);
    else if (code == 37 || code == 38)
        focusNextPrevChild(false);
    // A character key closes the palette; no KeyPress reaches the host.
    const bool character = !e->text().isEmpty() && e->text().at(0) != QLatin1Char('\t')
                           && !(e->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    if (character)
        HidePopUp();
}

void cbtnddp::keyReleaseEvent(QKeyEvent *e)
{
    // A held key sends releases in between, which would click again and again.
    if (e->isAutoRepeat())
        return;
    short code = platform::KeyCode(e->key());
    short shift = platform::ShiftCode(e->modifiers());
    SetColors();
    TipSetup();
    if (blnTIPALLOWED && !m_ToolTip.isEmpty())
        zavctl::frmTOOLTIP::instance().ShowTip();
    emit KeyUp(code, shift);
    if (code == 32 && intLASTKEY == 32) {
        faceMouseUp(1, 1, 1.0f, 1.0f);
        // UserControl_Click tests this, and an earlier press of another button may have left a
        // different value.
        intMOUSEBUTTON = 1;
        UserControl_Click();
    }
    blnHASFOCUS = true;
    lngPAINTSTATE = 99;
    ButtonPaint(0, true);
}

void cbtnddp::focusInEvent(QFocusEvent *e)
{
    if (e->reason() != Qt::PopupFocusReason)
        blnHASFOCUS = true;
    QWidget::focusInEvent(e);
}

void cbtnddp::focusOutEvent(QFocusEvent *e)
{
    // The palette opening takes the keyboard for a while; the control keeps its focus.
    if (e->reason() != Qt::PopupFocusReason) {
        // The order counts: the press and the focus look end first, then the palette is closed and
        // the swatch refreshed.
        loseFocus();
        UserControl_ExitFocus();
    }
    QWidget::focusOutEvent(e);
}

// ---- persisted settings ---------------------------------------------------------------------

void cbtnddp::PaletteSteps(int selectedColour)
{
    // Same order as in setPaletteValue, but starting from a given colour, with active and hover
    // cells emptied and no notice sent.
    m_grid.PaletteBuild(m_Palette);
    if (m_grid.blnDETAILPANEL()) {
        celDETAIL = m_grid.PaletteCellNearestHue(selectedColour);
        m_grid.PaletteDetailBuild(celDETAIL);
    }
    PaletteWindowSize();
    celSELECTED = m_grid.PaletteCellNearest(selectedColour);
    celACTIVE = PaletteCell();
    celHOVER = PaletteCell();
}

void cbtnddp::InitProperties()
{
    lngPAINTSTATE = 99;
    m_face.picBOX.Visible = false;
    m_face.framDISBOX.Visible = false;
    blnTIPALLOWED = true;
    m_FocusRect = true;
    m_Font = m_face.font;
    m_ButtonType = 1;
    m_BackColor = SysColor(COLOR_BTNFACE);
    m_ForeColor = SysColor(COLOR_BTNTEXT);
    if (parentWidget())
        m_face.font = parentWidget()->font();
    m_Palette = 3;
    PaletteSteps(0);
    ButtonPaint(0, false);
    lngPAINTSTATE = 99;
    m_Enabled = true;
    // Taken again because m_face.font may have become the parent's font since the first
    // assignment.
    m_Font = m_face.font;
    m_BackColor = SysColor(COLOR_BTNFACE);
    m_ForeColor = SysColor(COLOR_BTNTEXT);
    blnMOUSEDOWN = true;
    lngLASTSTATE = 99;
    setPopupEnabled(true);
    setShowButtonColor(true);
    m_Caption = QStringLiteral("   Button");
    m_Enabled = true;
    ButtonPaint(0, false);
    // Replaces the fixed RGB value set above by the system reference, unless the custom colour is
    // on, and ends in a Relayout.
    setBackColor(SysButtonFace);
}

void cbtnddp::ReadProperties(const platform::PropertyBag &bag)
{
    auto readInt = [&](const char *key, int def, int current) {
        bool ok = false;
        const int v = bag.ReadProperty(QLatin1String(key), def).toInt(&ok);
        // A value that is no number leaves the setting as it was.
        return ok ? v : current;
    };
    auto readBool = [&](const char *key, bool def) { return bag.ReadProperty(QLatin1String(key), def).toBool(); };

    const QVariant font1 = bag.ReadProperty(QStringLiteral("FONT"));
    if (font1.canConvert<QFont>() && font1.isValid())
        setFontProperty(font1.value<QFont>());
    m_face.surfaceBackColor = readInt("BACKCOLOR", SysWindow, m_face.surfaceBackColor);
    m_surfaceForeColor = readInt("FORECOLOR", SysButtonText, m_surfaceForeColor);
    const int palette = readInt("Palette", 3, m_Palette);
    // A stored layout outside 0 to 11 is passed over, so PaletteBuild below gets the one already
    // set.
    if (palette >= 0 && palette < zavddp::PaletteLayoutCount)
        m_Palette = palette;
    m_PopupEnabled = readBool("POPUPENABLED", true);
    const int selected = readInt("SELECTEDCOLOR", 0, 0);
    m_grid.PaletteBuild(m_Palette);
    if (m_grid.blnDETAILPANEL()) {
        celDETAIL = m_grid.PaletteCellNearestHue(selected);
        m_grid.PaletteDetailBuild(celDETAIL);
    }
    PaletteWindowSize();
    m_BackColorCUSTOM = readBool("BACKCOLORCUST", false);
    // A stored colour without an exact cell loads as the nearest one.
    celSELECTED = m_grid.PaletteCellNearest(selected);
    celACTIVE = PaletteCell();
    celHOVER = PaletteCell();
    m_ShowButtonColor = readBool("ShowButtonCLR", true);
    setPicture(imageFromText(bag.ReadProperty(QStringLiteral("PICTURE"), QString()).toString()));
    setPictureDisabled(imageFromText(bag.ReadProperty(QStringLiteral("PICTUREDISABLED"), QString()).toString()));
    m_MaskHLightColor = readInt("MASKHLIGHTCOLOR", SysButtonFace, m_MaskHLightColor);
    m_ButtonType = short(readInt("BUTTONTYPE", 1, m_ButtonType));
    m_Caption = bag.ReadProperty(QStringLiteral("TEXT"), QStringLiteral("Button")).toString();
    m_ToolTip = bag.ReadProperty(QStringLiteral("TOOLTIP"), QString()).toString();
    TipSetup();
    m_Enabled = readBool("ENABLED", true);
    QWidget::setEnabled(m_Enabled);
    m_face.framDISBOX.Visible = !m_Enabled;
    const QVariant font2 = bag.ReadProperty(QStringLiteral("FONT"), m_face.font);
    if (font2.canConvert<QFont>())
        m_Font = font2.value<QFont>();
    m_FocusRect = readBool("FOCUSRECT", true);
    setPictureVisible(readBool("SHOWPICTURE", false));
    m_BackColor = readInt("BACKCOLOR", SysColor(COLOR_BTNFACE), m_BackColor);
    m_ForeColor = readInt("FORECOLOR", SysColor(COLOR_BTNTEXT), m_ForeColor);
    setFill(readInt("FILLCOLOR", SysColor(COLOR_WINDOW), m_face.shpCOLORFill));

    m_face.font = m_Font;
    // The colours were assigned directly, without their setters, so the derived set and the access
    // key are brought up to date here.
    SetColors();
    SetAccessKey();
    lngPAINTSTATE = 99;
    ButtonPaint(0, true);
    SwatchUpdate();
    ButtonPaint(0, false);
    blnTIPALLOWED = true;
    blnMOUSEPOSN = false;
    // The next ButtonPaint passes its first test even for the state and caption just drawn.
    lngLASTSTATE = 99;
}

// The keys and the defaults given here have to match those in ReadProperties, letter case
// included, as in Palette and ShowButtonCLR; a key changed on one side alone would lose its
// setting.
void cbtnddp::WriteProperties(platform::PropertyBag &bag) const
{
    bag.WriteProperty(QStringLiteral("FONT"), m_Font, QVariant());
    bag.WriteProperty(QStringLiteral("SELECTEDCOLOR"), celSELECTED.lngCOLOR, 0);
    bag.WriteProperty(QStringLiteral("BACKCOLOR"), m_face.surfaceBackColor, SysWindow);
    bag.WriteProperty(QStringLiteral("FORECOLOR"), m_surfaceForeColor, SysButtonText);
    bag.WriteProperty(QStringLiteral("ENABLED"), isEnabled(), true);
    bag.WriteProperty(QStringLiteral("Palette"), m_Palette, 3);
    bag.WriteProperty(QStringLiteral("POPUPENABLED"), m_PopupEnabled, true);
    bag.WriteProperty(QStringLiteral("MASKHLIGHTCOLOR"), m_MaskHLightColor, SysButtonFace);
    bag.WriteProperty(QStringLiteral("PICTURE"), imageToText(m_face.picBOX.picture), QString());
    bag.WriteProperty(QStringLiteral("PICTUREDISABLED"), imageToText(m_face.picBOXdis.picture), QString());
    bag.WriteProperty(QStringLiteral("BUTTONTYPE"), m_ButtonType);
    bag.WriteProperty(QStringLiteral("TOOLTIP"), m_ToolTip);
    bag.WriteProperty(QStringLiteral("TEXT"), m_Caption);
    bag.WriteProperty(QStringLiteral("ENABLED"), m_Enabled);
    bag.WriteProperty(QStringLiteral("FONT"), m_Font);
    bag.WriteProperty(QStringLiteral("FOCUSRECT"), m_FocusRect);
    bag.WriteProperty(QStringLiteral("SHOWPICTURE"), m_PictureVisible);
    bag.WriteProperty(QStringLiteral("BACKCOLOR"), m_BackColor);
    bag.WriteProperty(QStringLiteral("FORECOLOR"), m_ForeColor);
    bag.WriteProperty(QStringLiteral("FILLCOLOR"), m_face.shpCOLORFill);
    bag.WriteProperty(QStringLiteral("BACKCOLORCUST"), m_BackColorCUSTOM);
    bag.WriteProperty(QStringLiteral("ShowButtonCLR"), m_ShowButtonColor);
}
