#pragma once
// The library's push button: it draws its own face in one of fourteen styles (ButtonTypes) and
// three states (normal, hot while the mouse is over it, pressed), follows the mouse by holding
// the mouse grab while the pointer is over it, shows its tip through the shared tip window,
// takes an access key from its caption, moves the focus with the arrow keys, clicks on Space
// and re-reads the system colours every second (and at once when the palette changes).
//
// Every repaint goes through ButtonPaint(state, force); the button remembers the state last
// painted, and resetting that memory (lngLASTSTATE = 99) is what makes the next paint draw.
// The host learns of everything through the signals; the key events pass KeyCode by reference
// so that a host handler on a direct connection can cancel the button's own handling with 0.
#include "controls/buttons/ButtonDraw.h"
#include "platform/activex/PropertyBag.h"

#include <QFont>
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace zavctl {

// Face styles of the push button and the colour drop-down button.
enum ButtonTypes : int {
    CButton = 1,
    CButtonFlat = 2,
    ComboBox = 3,
    ComboBoxFlat = 4,
    Toolbar = 5,
    ToolbarChecked = 6,
    Hyperlink = 7,
    HyperlinkWhite = 8,
    SpinButton = 9,
    SpinButtonPressed = 10,
    WindowsXP = 11,
    ToolbarTabSelect = 12,
    WindowsXPPressed = 13,
    WindowsXPToolbar = 14,
};
// The style's name as the type library gives it ("CButton Flat"); "" outside 1..14.
QString ButtonTypeName(int type);

// The access key of a caption: the lower-case character after the first single "&", looking
// past one "&&"; a null QChar when there is none.
QChar AccessKeyOf(const QString &caption);


} // namespace zavctl

class cbtn : public QWidget, public platform::PersistentControl
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "Caption")
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool BackColorCUSTOM READ BackColorCUSTOM WRITE setBackColorCUSTOM)
    Q_PROPERTY(int ButtonType READ ButtonType WRITE setButtonType)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool CFm_MousePosnONOUT READ MousePosnONOUT WRITE setMousePosnONOUT)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledProperty)
    Q_PROPERTY(bool FocusRect READ FocusRect WRITE setFocusRect)
    Q_PROPERTY(QFont Font READ Font WRITE setFontProperty)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(qulonglong hwnd READ hwnd)
    Q_PROPERTY(uint MaskHLightColor READ MaskHLightColor WRITE setMaskHLightColor)
    Q_PROPERTY(QImage MouseIcon READ MouseIcon WRITE setMouseIcon)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(bool MousePosn READ MousePosnONOUT WRITE setMousePosnONOUT)
    Q_PROPERTY(bool MousePosnONOUT READ MousePosnONOUT WRITE setMousePosnONOUT)
    Q_PROPERTY(QImage Picture READ Picture WRITE setPicture)
    Q_PROPERTY(QImage PictureDisabled READ PictureDisabled WRITE setPictureDisabled)
    Q_PROPERTY(bool PictureVisible READ PictureVisible WRITE setPictureVisible)
    Q_PROPERTY(QString ToolTip READ ToolTip WRITE setToolTipText)

public:
    using OLE_COLOR = zavctl::OLE_COLOR;

    explicit cbtn(QWidget *parent = nullptr);
    ~cbtn() override;

    OLE_COLOR BackColor() const { return m_BackColor; }
    void setBackColor(OLE_COLOR c);
    bool BackColorCUSTOM() const { return m_BackColorCUSTOM; }
    void setBackColorCUSTOM(bool on);
    int ButtonType() const { return m_ButtonType; }
    void setButtonType(int type);
    QString Caption() const { return m_Caption; }
    void setCaption(const QString &text);
    // True while the mouse is over the button (three property names, one value).
    bool MousePosnONOUT() const { return m_mouseInside; }
    void setMousePosnONOUT(bool on) { m_mouseInside = on; }
    bool Enabled() const { return m_Enabled; }
    // The button keeps taking the focus, the mouse and keys while disabled; only Click stops.
    void setEnabledProperty(bool on);
    bool FocusRect() const { return m_FocusRect; }
    void setFocusRect(bool on);
    QFont Font() const { return m_Font; }
    void setFontProperty(const QFont &f);
    OLE_COLOR ForeColor() const { return m_ForeColor; }
    void setForeColor(OLE_COLOR c);
    qulonglong hwnd() const;
    OLE_COLOR MaskHLightColor() const { return m_MaskHLightColor; }
    void setMaskHLightColor(OLE_COLOR c);
    QImage MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QImage &icon);
    int MousePointer() const { return m_mousePointer; }
    // 0 default, 1..15 the standard pointers, 99 the MouseIcon. False (and no change) for a
    // number the platform does not know.
    bool setMousePointer(int pointer);
    QImage Picture() const { return m_picture; }
    void setPicture(const QImage &pic);
    QImage PictureDisabled() const { return m_pictureDis; }
    void setPictureDisabled(const QImage &pic);
    bool PictureVisible() const { return m_PictureVisible; }
    void setPictureVisible(bool on);
    QString ToolTip() const { return m_ToolTip; }
    void setToolTipText(const QString &tip);

    // Re-reads the system colours; when the system face changed, rebuilds the whole button.
    Q_INVOKABLE void SetColors();
    // The hover test for one mouse position in pixels: entering grabs the mouse and paints hot,
    // leaving releases it and paints normal; raises MouseOut either way.
    Q_INVOKABLE void UserControlMouseOut(int Button, int Shift, float X, float Y);
    // Caption and picture over a plain face in the current system colours, without border.
    Q_INVOKABLE void RefreshItem();
    // A programmatic click, as the access key gives one.
    Q_INVOKABLE void click();

    // The host shows this button as its default button (an ambient property of the host).
    void setAmbientDisplayAsDefault(bool on);
    bool ambientDisplayAsDefault() const { return m_displayAsDefault; }

    void InitProperties() override;
    void ReadProperties(const platform::PropertyBag &bag) override;
    void WriteProperties(platform::PropertyBag &bag) const override;

    // The face as last painted, with the pictures over it (what the screen shows).
    QImage faceImage() const;
    // Paint bookkeeping, for hosts that force a repaint.
    int lastState() const { return lngLASTSTATE; }
    int paintedState() const { return lngSTATE; }
    QChar accessKey() const { return m_accessKey; }
    QTimer *colourTimer() { return &Timer1; }

signals:
    void Click();
    void FocusLost();
    void KeyDown(int &KeyCode, int &Shift);
    void KeyPress(int &KeyAscii);
    void KeyUp(int &KeyCode, int &Shift);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseOut(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    // A stored property changed; the host saves the bag again.
    void propertyChanged(const QString &key);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void keyReleaseEvent(QKeyEvent *) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;
    void hideEvent(QHideEvent *) override;
    void changeEvent(QEvent *) override;
    bool event(QEvent *) override;

private:
    enum class FocusKind { Raised, Sunken, XP, XPPressed, XPToolbar };

    void reset() { lngLASTSTATE = 99; }
    void mark(const QString &key) { emit propertyChanged(key); }
    void ButtonPaint(int state, bool force);
    void drawClassic(int state);
    void drawClassicDisabled();
    void drawXP(int state);
    void drawXPDisabled();
    void Resize();
    void SetAccessKey();
    void TipSetup();
    void PictureVisibilitySet();
    void colorSetRead();
    void sizeDisabledPicture();
    void applyPointer();
    bool storeMousePointer(int pointer);
    void mousePress(int Button, int Shift, float X, float Y);
    void mouseRelease(int Button, int Shift, float X, float Y);
    void clickHandling();
    void grabMouseIfShown();

    // Drawing helpers over the face image.
    void clearSurface();
    void fill(int l, int t, int r, int b, OLE_COLOR c);
    void outline(int l, int t, int r, int b, OLE_COLOR c);
    void line(int x1, int y1, int x2, int y2, OLE_COLOR c);
    void pixel(int x, int y, OLE_COLOR c);
    void caption(bool sunken);
    void embossedCaption();
    void focusDraw(FocusKind kind);
    void maskPicture(const zavctl::ButtonDraw::MaskKeys &keys);
    void maskDisabledPicture(const zavctl::ButtonDraw::MaskKeys &keys);
    void placePicture(int x, int y) { m_picPos = QPoint(x, y); }
    void xpEdge(OLE_COLOR c);
    void innerCorners(OLE_COLOR c);
    void cornerSet(OLE_COLOR a, OLE_COLOR b);
    void borderSet(int set, OLE_COLOR inner = 0);

    // Stored properties.
    QString m_Caption, m_ToolTip;
    int m_ButtonType = 0;
    bool m_Enabled = false, m_BackColorCUSTOM = false, m_FocusRect = false, m_PictureVisible = false;
    OLE_COLOR m_BackColor = 0, m_ForeColor = 0, m_MaskHLightColor = 0;
    QFont m_Font;

    // Mouse, keys and paint bookkeeping.
    bool m_mouseInside = false;
    int lngSTATE = 0, lngLASTSTATE = 99;
    QString strLASTCAPTION;
    bool blnFOCUS = false, blnPRESSED = false, blnTIPREADY = false;
    int lngMOUSEBUTTON = 0, lngLASTKEY = 0;
    bool m_afterDoubleClick = false;
    bool m_displayAsDefault = false;
    QChar m_accessKey;
    int m_shortcutId = 0;

    // Colours and geometry of the face.
    zavctl::ButtonColorSet m_colors;
    zavctl::ButtonGeometry m_geo;

    // The surface: its persistent image and the settings of its drawing context.
    QImage m_face;
    OLE_COLOR m_surfaceBack = zavctl::SystemColor(zavctl::COLOR_BTNFACE);
    OLE_COLOR m_surfaceFore = zavctl::SystemColor(zavctl::COLOR_BTNTEXT);
    OLE_COLOR m_surfaceText = 0;
    QFont m_surfaceFont;
    int m_mousePointer = 0;
    QImage m_mouseIcon;

    // The picture over the face, and the disabled picture inside its frame.
    QImage m_picture, m_pictureShown;
    QPoint m_picPos{3, 3};
    bool m_picVisible = false;
    QImage m_pictureDis, m_pictureDisShown;
    QSize m_picDisSize;        // pixels
    QPoint m_picDisPosTwips{3, 0};
    bool m_framDisVisible = false;

    QTimer Timer1;
};
