/*
 * Holds the push button's properties, stored settings and input handling, and puts together the
 * image the widget shows. Qt events are turned into button, shift and key codes and passed to
 * mousePress, mouseRelease and UserControlMouseOut, which repaint through ButtonPaint and emit the
 * control's signals. Mouse, Space key, access key and click() all end in clickHandling, which
 * emits Click only while lngMOUSEBUTTON is 1 and the button is enabled. SetColors compares the
 * surface with the system face and rebuilds the look when they differ. paintEvent draws what
 * faceImage composes from the face and the pictures.
 */
#include "cbtn.h"

#include "controls/buttons/frmTOOLTIP.h"
#include "platform/activex/ControlEvents.h"
#include "platform/activex/ControlFactory.h"
#include "platform/shell/Twips.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <cmath>

using namespace zavctl;

static platform::ControlRegistration cbtnRegistration("ZAVControls.cbtn",
                                                      [](QWidget *p) -> QObject * { return new cbtn(p); });

namespace zavctl {

QString ButtonTypeName(int type)
{
    static const char *const names[] = {"CButton", "CButton Flat", "Combo Box", "Combo Box Flat", "Toolbar",
                                        "Toolbar Checked", "Hyperlink", "Hyperlink White", "Spin Button",
                                        "Spin Button Pressed", "Windows XP", "Toolbar Tab Select",
                                        "Windows XP Pressed", "Windows XP Toolbar"};
    // Types count from 1: 1 gives "CButton", 14 "Windows XP Toolbar", and 0 or 15 a null string.
    // The limit has to grow with the table.
    return type >= 1 && type <= 14 ? QString::fromLatin1(names[type - 1]) : QString();
}

// Gives the access key in lower case, or a null QChar for none. "&Save" gives s, and a "&" at the
// very end gives none. In "R&&D &Go" the pair is skipped and the next "&" gives g; a second pair
// ends the search with no key.
QChar AccessKeyOf(const QString &caption)
{
    if (caption.size() < 2)
        return {};
    const int p = caption.indexOf('&');
    if (p < 0 || p == caption.size() - 1)
        return {};
    if (caption[p + 1] != '&')
        return caption[p + 1].toLower();
    // "&&" is a literal ampersand: look at the next "&" only.
    const int q = caption.indexOf('&', p + 2);
    if (q < 0 || q == caption.size() - 1 || caption[q + 1] == '&')
        return {};
    return caption[q + 1].toLower();
}

} // namespace zavctl

cbtn::cbtn(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is held, and the hover look and the tip
    // depend on the others.
    setMouseTracking(true);
    // faceImage covers the whole widget, so Qt need not erase the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Only the interval is set here; ReadProperties starts the timer once the settings are loaded.
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &cbtn::SetColors);
    m_surfaceFont = QWidget::font();

    // What a new instance does before its host sets it up.
    reset();
    blnTIPREADY = true;
    TipSetup();
    lngMOUSEBUTTON = 1;
    SetColors();
    blnPRESSED = false;
    resize(platform::twipsToPixels(1125), platform::twipsToPixels(345));
}

cbtn::~cbtn()
{
    Timer1.stop();
    // existing() may return null, so a button can go away without a tip window being created just
    // to be destroyed.
    if (frmTOOLTIP *tip = frmTOOLTIP::existing())
        tip->DestroyTip();
}

// ---- properties ----

void cbtn::setBackColor(OLE_COLOR c)
{
    // With the custom flag on, the colour passed in is ignored and the fixed one is stored.
    m_BackColor = m_BackColorCUSTOM ? 0xEDEFEF : c;
    m_surfaceBack = m_BackColor;
    SetColors();
    ButtonPaint(0, true);
    ButtonPaint(lngSTATE, true);
    mark("BACKCOLOR");
}

void cbtn::setBackColorCUSTOM(bool on)
{
    reset();
    m_BackColorCUSTOM = on;
    ButtonPaint(0, true);
    mark("BACKCOLORCUST");
}

void cbtn::setButtonType(int type)
{
    reset();
    m_ButtonType = type;
    Resize();
    ButtonPaint(0, true);
    mark("BTYPE");
}

void cbtn::setCaption(const QString &text)
{
    m_Caption = text;
    SetAccessKey();
    ButtonPaint(0, true);
    mark("TEXT");
}

void cbtn::setEnabledProperty(bool on)
{
    reset();
    // Only the control's own flag changes, not QWidget's enabled state, so mouse and key events
    // still arrive and MouseDown is still emitted. clickHandling is what holds back Click.
    m_Enabled = on;
    m_framDisVisible = !on;
    m_picVisible = on;
    ButtonPaint(0, true);
    // Corrects the two flags set above for a button whose picture is switched off, then computes
    // the geometry again.
    PictureVisibilitySet();
    mark("ENABLED");
}

void cbtn::setFocusRect(bool on)
{
    m_FocusRect = on;
    ButtonPaint(lngSTATE, true);
    mark("FOCUSRECT");
}

void cbtn::setFontProperty(const QFont &f)
{
    reset();
    m_Font = f;
    m_surfaceFont = f;
    ButtonPaint(0, true);
    mark("FONT");
}

void cbtn::setForeColor(OLE_COLOR c)
{
    m_ForeColor = c;
    SetColors();
    ButtonPaint(lngSTATE, true);
    mark("FORECOLOR");
}

// effectiveWinId gives the nearest native ancestor's handle when this widget has none; winId()
// would force a native window on the button. Several controls in one window can therefore report
// the same value.
qulonglong cbtn::hwnd() const { return qulonglong(effectiveWinId()); }

void cbtn::setMaskHLightColor(OLE_COLOR c)
{
    m_MaskHLightColor = c;
    mark("MASKHLIGHTCOLOR");
}

void cbtn::setMouseIcon(const QImage &icon)
{
    m_mouseIcon = icon;
    applyPointer();
    mark("MouseIcon");
}

bool cbtn::setMousePointer(int pointer)
{
    if (!storeMousePointer(pointer))
        return false;
    mark("MousePointer");
    return true;
}

bool cbtn::storeMousePointer(int pointer)
{
    // 0 to 15 and 99 are accepted. Anything else, such as 16 or -1, returns false and leaves
    // pointer and cursor as they were.
    if (!((pointer >= 0 && pointer <= 15) || pointer == 99))
        return false;
    m_mousePointer = pointer;
    applyPointer();
    return true;
}

void cbtn::applyPointer()
{
    // Indexed by the pointer number, so 3 gives the I-beam. Entry 0 only keeps the numbering,
    // because 0 removes the cursor and lets the parent's show through. 99 uses the mouse icon, or
    // no cursor of its own while the icon is null.
    static const Qt::CursorShape shapes[] = {Qt::ArrowCursor,     Qt::ArrowCursor,     Qt::CrossCursor,
                                             Qt::IBeamCursor,     Qt::ArrowCursor,     Qt::SizeAllCursor,
                                             Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeFDiagCursor,
                                             Qt::SizeHorCursor,   Qt::UpArrowCursor,   Qt::WaitCursor,
                                             Qt::ForbiddenCursor, Qt::BusyCursor,      Qt::WhatsThisCursor,
                                             Qt::SizeAllCursor};
    if (m_mousePointer == 0)
        unsetCursor();
    else if (m_mousePointer == 99)
        m_mouseIcon.isNull() ? unsetCursor() : setCursor(QCursor(QPixmap::fromImage(m_mouseIcon)));
    else if (m_mousePointer > 0 && m_mousePointer <= 15)
        setCursor(shapes[m_mousePointer]);
}

void cbtn::setPicture(const QImage &pic)
{
    reset();
    // m_picture is the copy that is stored and measured, m_pictureShown the one faceImage draws.
    // The conversion drops any alpha channel, so see-through areas have to be marked by key
    // colours instead.
    m_picture = pic.convertToFormat(QImage::Format_RGB32);
    m_pictureShown = m_picture;
    sizeDisabledPicture();
    maskPicture(ButtonDraw::MaskFace());
    mark("PICTURE");
}

void cbtn::setPictureDisabled(const QImage &pic)
{
    reset();
    m_pictureDis = pic.convertToFormat(QImage::Format_RGB32);
    m_pictureDisShown = m_pictureDis;
    sizeDisabledPicture();
    maskDisabledPicture(ButtonDraw::MaskFaceShadow());
    mark("PICTUREDIS");
}

void cbtn::sizeDisabledPicture()
{
    // The width tested is that of the normal picture, even when the disabled one was just set. At
    // 15 twips per pixel the frame is 27 x 21 pixels beside an 11-pixel picture and 32 x 27
    // otherwise.
    const bool eleven = m_picture.width() == 11;
    m_picDisSize = QSize(platform::twipsToPixels(eleven ? 410 : 480), platform::twipsToPixels(eleven ? 320 : 405));
}

void cbtn::setPictureVisible(bool on)
{
    reset();
    m_PictureVisible = on;
    ButtonPaint(lngSTATE, true);
    mark("PICTUREVisible");
    PictureVisibilitySet();
}

void cbtn::setToolTipText(const QString &tip)
{
    m_ToolTip = tip;
    mark("TOOLTIP");
    // An empty text makes TipSetup return without touching the tip window; the places here that
    // show the tip test for an empty text themselves.
    TipSetup();
}

void cbtn::setAmbientDisplayAsDefault(bool on)
{
    m_displayAsDefault = on;
    ButtonPaint(lngSTATE, true);
}

// ---- private routines ----

void cbtn::SetAccessKey()
{
    const QChar key = AccessKeyOf(m_Caption);
    // Rebuilds in SetColors come through here with the same caption, so a key that is already
    // grabbed is kept.
    if (key == m_accessKey && (m_shortcutId != 0 || key.isNull()))
        return;
    // The old shortcut must be released first, or the former letter would go on reaching this
    // button.
    if (m_shortcutId != 0)
        releaseShortcut(m_shortcutId);
    m_shortcutId = 0;
    m_accessKey = key;
    // The mnemonic of "&s" is Alt+S. The id stays 0 when there is no key, and event() relies on
    // that.
    if (!key.isNull())
        m_shortcutId = grabShortcut(QKeySequence::mnemonic(QStringLiteral("&") + key));
}

void cbtn::TipSetup()
{
    // blnTIPREADY is cleared by a press and while the pointer is over the button, and set again
    // when the pointer leaves.
    if (m_ToolTip.isEmpty() || !blnTIPREADY)
        return;
    frmTOOLTIP &tip = frmTOOLTIP::instance();
    tip.CreateTip(this);
    tip.settext(m_ToolTip);
}

void cbtn::PictureVisibilitySet()
{
    // At most one of the two is on: the normal picture when enabled, the disabled one when not,
    // and neither while pictures are switched off.
    m_picVisible = m_PictureVisible && m_Enabled;
    m_framDisVisible = m_PictureVisible && !m_Enabled;
    Resize();
}

void cbtn::colorSetRead()
{
    m_colors = ButtonColorSetRead(m_BackColor, m_BackColorCUSTOM, m_ForeColor);
    // While the button is disabled the surface text colour keeps its last value.
    if (m_Enabled)
        m_surfaceText = m_colors.text;
}

void cbtn::Resize()
{
    reset();
    // The old geometry is passed in because its picture rectangles are carried over while no
    // picture shows.
    m_geo = ButtonGeometryCompute(width(), height(), m_PictureVisible, m_picture.width(), m_geo);
    clearMask();
    ButtonPaint(0, true);
}

void cbtn::SetColors()
{
    const OLE_COLOR sysFace = GetSysColor(COLOR_BTNFACE);
    // The comparison is with a plain RGB value, so a surface colour held as a system number such
    // as 0x8000000F counts as different and takes the rebuild path below.
    if (m_surfaceBack == sysFace) {
        m_surfaceFore = GetSysColor(COLOR_BTNTEXT);
        colorSetRead();
        return;
    }
    // The system face changed, or a host colour is shown: rebuild on the system colours.
    m_surfaceBack = sysFace;
    m_surfaceFore = GetSysColor(COLOR_BTNTEXT);
    colorSetRead();
    m_surfaceFont = m_Font;
    // This inner call returns early because m_surfaceBack was set to the system face above;
    // without that assignment it would recurse without end.
    SetColors();
    SetAccessKey();
    setCaption(m_Caption);
    // Replaced only after m_colors was read, so the colour set keeps the previous pair until the
    // next colorSetRead.
    m_BackColor = sysFace;
    m_ForeColor = GetSysColor(COLOR_BTNTEXT);
    blnPRESSED = false;
    reset();
    // Any value but 1 blocks clickHandling, so a rebuild in the middle of a press means its
    // release gives no Click.
    lngMOUSEBUTTON = 99;
    ButtonPaint(0, true);
}

void cbtn::UserControlMouseOut(int Button, int Shift, float X, float Y)
{
    // The far edges count as inside: on a button 100 pixels wide, X = 100 is still in.
    const bool inside = X >= 0 && X <= width() && Y >= 0 && Y <= height();
    if (inside) {
        SetColors();
        blnTIPREADY = false;
        // With the mouse grabbed, moves beyond the button still arrive here, which is how leaving
        // it is noticed and the grab released.
        grabMouseIfShown();
        ButtonPaint(1, true);
        m_mouseInside = true;
    } else {
        if (QWidget::mouseGrabber() == this)
            releaseMouse();
        ButtonPaint(0, false);
        blnTIPREADY = true;
        m_mouseInside = false;
    }
    emit MouseOut(Button, Shift, X, Y);
}

void cbtn::grabMouseIfShown()
{
    // Qt lets only a visible widget grab the mouse, and repeated moves inside must not grab it
    // again.
    if (isVisible() && QWidget::mouseGrabber() != this)
        grabMouse();
}

void cbtn::RefreshItem()
{
    m_surfaceBack = GetSysColor(COLOR_BTNFACE);
    m_surfaceFore = GetSysColor(COLOR_BTNTEXT);
    clearSurface();
    // The system face whatever BackColor and BackColorCUSTOM say.
    m_colors = ButtonColorSetRead(ShiftColor(GetSysColor(COLOR_BTNFACE), 0, true), false, m_ForeColor);
    // The colour set has to be read before this point, since the text colour below is taken from
    // it.
    maskPicture(ButtonDraw::MaskFace());
    if (m_Enabled) {
        m_surfaceText = m_colors.text;
        caption(false);
    }
}

void cbtn::click()
{
    // The last press may have been another button, or a rebuild may have left 99; either would
    // make clickHandling do nothing.
    lngMOUSEBUTTON = 1;
    clickHandling();
}

void cbtn::clickHandling()
{
    if (lngMOUSEBUTTON == 1 && m_Enabled) {
        ButtonPaint(0, true);
        emit Click();
    }
}

void cbtn::mousePress(int Button, int Shift, float X, float Y)
{
    reset();
    blnFOCUS = true;
    lngMOUSEBUTTON = Button;
    if (frmTOOLTIP *tip = frmTOOLTIP::existing())
        tip->DestroyTip();
    blnTIPREADY = false;
    blnPRESSED = true;
    // The right button (2) is reported but never leaves the face pressed. Other buttons are drawn
    // pressed, yet only button 1 can lead to a Click.
    if (Button == 2) {
        ButtonPaint(0, false);
        blnPRESSED = false;
    } else {
        ButtonPaint(2, false);
    }
    emit MouseDown(Button, Shift, X, Y);
}

void cbtn::mouseRelease(int Button, int Shift, float X, float Y)
{
    if (Button != 2)
        ButtonPaint(0, false);
    // Once this is cleared, mouseMoveEvent resumes the hover tracking it suspends during a press.
    blnPRESSED = false;
    emit MouseUp(Button, Shift, X, Y);
}

// ---- persisted settings ----

void cbtn::InitProperties()
{
    reset();
    // The members are written directly instead of through the setters, so the defaults are not
    // marked as changes.
    blnTIPREADY = true;
    m_Enabled = true;
    m_FocusRect = true;
    m_Font = m_surfaceFont;
    m_ButtonType = 1;
    m_Caption = "Button";
    SetAccessKey();
    m_BackColor = GetSysColor(COLOR_BTNFACE);
    m_ForeColor = GetSysColor(COLOR_BTNTEXT);
    blnPRESSED = false;
    // The colour set still holds what creation read before BackColor had a value (a black
    // face); read it again so the first face shows the colours just set.
    colorSetRead();
    ButtonPaint(0, true);
}

void cbtn::ReadProperties(const platform::PropertyBag &bag)
{
    using platform::PropertyBag;
    reset();
    // The pictures come first because the geometry computed later in this method depends on the
    // picture's width.
    setPicture(bag.ReadProperty("PICTURE", QImage()).value<QImage>());
    setPictureDisabled(bag.ReadProperty("PICTUREDIS", QImage()).value<QImage>());
    m_MaskHLightColor = bag.ReadProperty("MASKHLIGHTCOLOR", 0x8000000Fu).toUInt();
    m_ButtonType = bag.ReadProperty("BTYPE", 1).toInt();
    m_Caption = bag.ReadProperty("TEXT", QStringLiteral("Button")).toString();
    m_ToolTip = bag.ReadProperty("TOOLTIP", QString()).toString();
    TipSetup();
    m_Enabled = bag.ReadProperty("ENABLED", true).toBool();
    m_BackColorCUSTOM = bag.ReadProperty("BACKCOLORCUST", false).toBool();
    m_framDisVisible = !m_Enabled;
    const QVariant font = bag.ReadProperty("FONT", m_surfaceFont);
    if (font.canConvert<QFont>())
        m_Font = font.value<QFont>();
    m_FocusRect = bag.ReadProperty("FOCUSRECT", true).toBool();
    // Needs m_Enabled to be read already, because it decides between the normal and the disabled
    // picture.
    setPictureVisible(bag.ReadProperty("SHOWPICTURE", false).toBool());
    m_BackColor = bag.ReadProperty("BACKCOLOR", GetSysColor(COLOR_BTNFACE)).toUInt();
    m_ForeColor = bag.ReadProperty("FORECOLOR", GetSysColor(COLOR_BTNTEXT)).toUInt();
    // Makes SetColors compare the stored colour with the system face, and so rebuild when the two
    // differ.
    m_surfaceBack = m_BackColor;
    m_surfaceFont = m_Font;
    SetColors();
    SetAccessKey();
    ButtonPaint(0, true);
    Resize();
    setMouseIcon(bag.ReadProperty("MouseIcon", QImage()).value<QImage>());
    // Reading the pointer back is no change of it: only the icon is marked.
    storeMousePointer(bag.ReadProperty("MousePointer", 0).toInt());
    // From here SetColors runs once a second and picks up a changed system face without any event.
    Timer1.start();
}

void cbtn::WriteProperties(platform::PropertyBag &bag) const
{
    const_cast<cbtn *>(this)->reset();
    bag.WriteProperty("MASKHLIGHTCOLOR", m_MaskHLightColor, 0x8000000Fu);
    // The pictures as they were set are stored, not the recoloured copies, which depend on the
    // palette of the moment.
    bag.WriteProperty("PICTURE", m_picture, QImage());
    bag.WriteProperty("PICTUREDIS", m_pictureDis, QImage());
    bag.WriteProperty("BTYPE", m_ButtonType);
    bag.WriteProperty("TOOLTIP", m_ToolTip);
    bag.WriteProperty("TEXT", m_Caption);
    bag.WriteProperty("ENABLED", m_Enabled);
    bag.WriteProperty("BACKCOLORCUST", m_BackColorCUSTOM);
    bag.WriteProperty("FONT", m_Font);
    bag.WriteProperty("FOCUSRECT", m_FocusRect);
    bag.WriteProperty("SHOWPICTURE", m_PictureVisible);
    bag.WriteProperty("BACKCOLOR", m_BackColor);
    bag.WriteProperty("FORECOLOR", m_ForeColor);
    bag.WriteProperty("MouseIcon", m_mouseIcon, QImage());
    bag.WriteProperty("MousePointer", m_mousePointer, 0);
}

// ---- what the screen shows ----

QImage cbtn::faceImage() const
{
    // If the face does not match the widget's size, a plain image in the surface colour stands in.
    // It is at least 1 x 1, since a QImage without pixels cannot be painted on. Painting on the
    // copy leaves m_face unchanged.
    QImage img = m_face.size() == size() ? m_face : QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    if (m_face.size() != size())
        img.fill(ToQColor(TranslateColor(m_surfaceBack)));
    QPainter p(&img);
    if (m_picVisible && !m_pictureShown.isNull())
        p.drawImage(m_picPos, m_pictureShown);
    if (m_framDisVisible) {
        // The frame shows no more than the disabled picture, so it never covers the caption.
        const QRect frame(QPoint(3, 3), m_picDisSize.boundedTo(m_pictureDisShown.size()));
        // A 16 x 16 disabled picture in a 32 x 27 frame fills just 16 x 16 pixels from (3, 3); a
        // null picture makes the frame empty and nothing is filled.
        p.fillRect(frame, ToQColor(TranslateColor(m_BackColor)));
        if (!m_pictureDisShown.isNull()) {
            const QPoint at(platform::twipsToPixels(m_picDisPosTwips.x()), platform::twipsToPixels(m_picDisPosTwips.y()));
            // The picture may be offset within its frame, and the clip keeps it from spilling over
            // the face.
            p.setClipRect(frame);
            p.drawImage(frame.topLeft() + at, m_pictureDisShown);
        }
    }
    return img;
}

void cbtn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, faceImage());
}

void cbtn::resizeEvent(QResizeEvent *) { Resize(); }

void cbtn::mousePressEvent(QMouseEvent *e)
{
    const QPointF pos = e->position();
    mousePress(platform::ButtonCode(e->button()), platform::ShiftCode(e->modifiers()), float(pos.x()), float(pos.y()));
}

void cbtn::mouseMoveEvent(QMouseEvent *e)
{
    const int Button = platform::ButtonCode(e->buttons());
    const int Shift = platform::ShiftCode(e->modifiers());
    const float X = float(e->position().x()), Y = float(e->position().y());
    // The tip must be handled before UserControlMouseOut below, which clears blnTIPREADY for a
    // pointer inside; this way it is shown on the first move over the button and not on each one
    // after.
    TipSetup();
    if (blnTIPREADY && !m_ToolTip.isEmpty())
        frmTOOLTIP::instance().ShowTip();
    emit MouseMove(Button, Shift, X, Y);
    if (Button == 0 || Button == 1) {
        // With button 1 held, dragging off the button paints state 1 and coming back paints state
        // 2 again.
        if (X < 0 || Y < 0 || X > m_geo.width || Y > m_geo.height)
            ButtonPaint(1, false);
        else if (Button == 1)
            ButtonPaint(2, false);
    }
    if (!blnPRESSED)
        UserControlMouseOut(Button, Shift, X, Y);
}

void cbtn::mouseReleaseEvent(QMouseEvent *e)
{
    const QPointF pos = e->position();
    mouseRelease(platform::ButtonCode(e->button()), platform::ShiftCode(e->modifiers()), float(pos.x()), float(pos.y()));
    // The platform's click: a press and a release over the button; none after a double click.
    const bool afterDoubleClick = m_afterDoubleClick;
    // Cleared before the test, so a double click suppresses one Click only: press, release
    // (Click), double click, release (none).
    m_afterDoubleClick = false;
    if (!afterDoubleClick && rect().contains(pos.toPoint()))
        clickHandling();
}

void cbtn::mouseDoubleClickEvent(QMouseEvent *e)
{
    m_afterDoubleClick = true;
    // Qt sends this event in place of the second press, so the press is replayed, with fixed
    // arguments rather than the real position and modifiers.
    if (lngMOUSEBUTTON == 1 && e->button() == Qt::LeftButton)
        mousePress(1, 1, 1, 1);
}

void cbtn::keyPressEvent(QKeyEvent *e)
{
    int KeyCode = platform::KeyCode(e->key());
    int Shift = platform::ShiftCode(e->modifiers());
    reset();
    emit KeyDown(KeyCode, Shift);
    lngLASTKEY = KeyCode;
    switch (KeyCode) {
    // Space acts as a press of button 1. Right and down (39, 40) move the focus forward, left and
    // up (37, 38) move it back.
    case 32: mousePress(1, 1, 1, 1); break;
    case 39:
    case 40: focusNextChild(); break;
    case 37:
    case 38: focusPreviousChild(); break;
    default: break;
    }
    const QString text = e->text();
    if (!text.isEmpty()) {
        int KeyAscii = text.at(0).unicode();
        emit KeyPress(KeyAscii);
    }
    // The button does nothing with Escape: it goes on to the window, whose cancel button takes it.
    if (KeyCode == 27)
        e->ignore();
}

void cbtn::keyReleaseEvent(QKeyEvent *e)
{
    // Qt also sends releases while a key repeats; without this test, holding Space down would
    // click again and again.
    if (e->isAutoRepeat())
        return;
    int KeyCode = platform::KeyCode(e->key());
    int Shift = platform::ShiftCode(e->modifiers());
    SetColors();
    ButtonPaint(0, true);
    TipSetup();
    if (blnTIPREADY && !m_ToolTip.isEmpty())
        frmTOOLTIP::instance().ShowTip();
    emit KeyUp(KeyCode, Shift);
    // Space must also have been the last key pressed here. If it went down in another control, or
    // another key was pressed in between, its release gives no Click.
    if (KeyCode == 32 && lngLASTKEY == 32) {
        mouseRelease(1, 1, 1, 1);
        // Set again because the SetColors call above may have rebuilt the look and left 99.
        lngMOUSEBUTTON = 1;
        clickHandling();
    }
}

void cbtn::focusInEvent(QFocusEvent *)
{
    reset();
    blnFOCUS = true;
    ButtonPaint(lngSTATE, true);
}

void cbtn::focusOutEvent(QFocusEvent *)
{
    // The surface losing the focus, then the focus leaving the control.
    emit FocusLost();
    reset();
    blnFOCUS = false;
    // Ends a Space press whose release will go to another widget. MouseUp goes out on every loss
    // of focus, whether or not the button was pressed.
    blnPRESSED = false;
    emit MouseUp(1, 0, 0, 0);
    ButtonPaint(lngSTATE, true);
    reset();
    emit FocusLost();
}

void cbtn::hideEvent(QHideEvent *)
{
    // A hidden button must not keep the mouse.
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
}

void cbtn::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::PaletteChange) {
        // The refresh reads the face before it stores the new one; read again so that this
        // repaint already shows the new palette.
        SetColors();
        colorSetRead();
        reset();
        ButtonPaint(lngSTATE, true);
    }
    QWidget::changeEvent(e);
}

bool cbtn::event(QEvent *e)
{
    if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent *>(e)->shortcutId() == m_shortcutId
        && m_shortcutId != 0) {
        // The access key takes the focus and clicks in one step, without MouseDown or MouseUp.
        // Returning true ends the handling of the event here.
        setFocus(Qt::ShortcutFocusReason);
        lngMOUSEBUTTON = 1;
        clickHandling();
        return true;
    }
    return QWidget::event(e);
}
