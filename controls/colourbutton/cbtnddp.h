/*
 * Declares a Qt widget that acts as a scriptable control: hosts drive it through properties,
 * setters and invokable methods, and hear back through signals. Plain members hold the stored
 * settings, m_face holds what the button face draws, including its pictures and fill colour, and
 * m_grid holds the palette layout. Input reaches the Qt event overrides, while separate private
 * handlers for the face and for the palette window take it as short button and shift values with
 * float coordinates. The active and selected colours are kept as PaletteCell values, so a colour
 * and its name travel together.
 */
#pragma once
// The colour drop-down button "ZAVControls.cbtnddp": a button face with a colour swatch and an
// optional picture that opens a palette window of computed colours under itself. The host
// handles its events and reads SelectedColor. Events are raised synchronously; arguments that
// a host may change are references, so connect with a direct connection.
#include "PaletteModel.h"
#include "cbtnddpFace.h"

#include "platform/activex/PropertyBag.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>

// These types appear below as pointers or as a friend, so forward declarations are enough here.
// Code that calls into them or deletes them needs their full definitions.
class QShortcut;
class cmCBTNDDP;
class cbtnddpPopup;
class lneh;

// QWidget has to stay the first base: moc requires the QObject-derived class to lead the list in
// multiple inheritance.
class cbtnddp : public QWidget, public platform::PersistentControl
{
    Q_OBJECT
public:
    // The numbers matter, not just the names: the value is held as an int in m_Palette and cast
    // back by Palette(), and setPaletteValue() accepts 0 to 11, so a new layout needs both its own
    // number and a wider range.
    enum enVESPERPalette {
        AP8X2 = 0, AP9X3 = 1, AP8X8 = 2, AP16X8 = 3, AP24X8 = 4, AP24X10 = 5,
        AP8X4X4 = 6, AP8X8X6 = 7, AP12X6X6 = 8, AP16X8X6 = 9, AP24X8X6 = 10, AP32X8X6 = 11
    };
    Q_ENUM(enVESPERPalette)

    enum ButtonTypes {
        // Numbering starts at 1, so a zeroed int matches no type. The default m_ButtonType of 1 is
        // CButton.
        CButton = 1, CButtonFlat = 2, ComboBox = 3, ComboBoxFlat = 4, Toolbar = 5, ToolbarChecked = 6,
        Hyperlink = 7, HyperlinkWhite = 8, SpinButton = 9, SpinButtonPressed = 10, WindowsXP = 11,
        ToolbarTabSelect = 12, WindowsXPPressed = 13, WindowsXPToolbar = 14
    };
    Q_ENUM(ButtonTypes)

    // Colours are OLE colours: 0x00BBGGRR, or 0x800000nn for system colour nn.
    Q_PROPERTY(int ActiveColor READ ActiveColor)
    Q_PROPERTY(QString ActiveText READ ActiveText)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool BackColorCUSTOM READ BackColorCUSTOM WRITE setBackColorCUSTOM)
    Q_PROPERTY(ButtonTypes ButtonType READ ButtonType WRITE setButtonType)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool CFm_MousePosnONOUT READ MousePosn WRITE setMousePosn)
    Q_PROPERTY(int DocColor READ DocColor WRITE setDocColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledProperty)
    Q_PROPERTY(bool FocusRect READ FocusRect WRITE setFocusRect)
    Q_PROPERTY(QFont Font READ Font WRITE setFontProperty)
    Q_PROPERTY(int ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(qlonglong hwnd READ hwnd)
    Q_PROPERTY(int MaskHLightColor READ MaskHLightColor WRITE setMaskHLightColor)
    Q_PROPERTY(bool MousePosn READ MousePosn WRITE setMousePosn)
    Q_PROPERTY(bool MousePosnONOUT READ MousePosn WRITE setMousePosn)
    Q_PROPERTY(enVESPERPalette Palette READ Palette WRITE setPalette)
    Q_PROPERTY(QImage Picture READ Picture WRITE setPicture)
    Q_PROPERTY(QImage PictureDisabled READ PictureDisabled WRITE setPictureDisabled)
    Q_PROPERTY(bool PictureVisible READ PictureVisible WRITE setPictureVisible)
    Q_PROPERTY(bool PopupEnabled READ PopupEnabled WRITE setPopupEnabled)
    Q_PROPERTY(int SelectedColor READ SelectedColor WRITE setSelectedColor)
    Q_PROPERTY(bool ShowButtonColor READ ShowButtonColor WRITE setShowButtonColor)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(QString ToolTip READ ToolTip WRITE setToolTip)

public:
    explicit cbtnddp(QWidget *parent = nullptr);
    ~cbtnddp() override;

    int ActiveColor() const { return celACTIVE.lngCOLOR; }
    QString ActiveText() const { return celACTIVE.strNAME; }
    int BackColor() const { return m_BackColor; }
    void setBackColor(int colour);
    bool BackColorCUSTOM() const { return m_BackColorCUSTOM; }
    void setBackColorCUSTOM(bool on);
    // The cast checks nothing, so whatever number m_ButtonType holds comes back as it is, even if
    // no enumerator has that value.
    ButtonTypes ButtonType() const { return ButtonTypes(m_ButtonType); }
    void setButtonType(ButtonTypes type) { setButtonTypeValue(int(type)); }
    void setButtonTypeValue(int type);
    QString Caption() const { return m_Caption; }
    void setCaption(const QString &caption);
    bool MousePosn() const { return blnMOUSEPOSN; }
    // Stores the flag and does nothing else: no repaint and no propertyChanged. Three property
    // names, CFm_MousePosnONOUT, MousePosn and MousePosnONOUT, share this one flag, so writing one
    // changes what the others read.
    void setMousePosn(bool on) { blnMOUSEPOSN = on; }
    // There is no member for this colour in the widget; the face's fill is the value itself, so
    // code that changes the fill also changes what DocColor reports.
    int DocColor() const { return m_face.shpCOLORFill; }
    void setDocColor(int colour);
    // Reads the control's own flag, not QWidget::isEnabled(). The property "Enabled" is likewise
    // distinct from Qt's inherited "enabled", as names are case-sensitive.
    bool Enabled() const { return m_Enabled; }
    void setEnabledProperty(bool on);
    bool FocusRect() const { return m_FocusRect; }
    void setFocusRect(bool on);
    QFont Font() const { return m_Font; }
    void setFontProperty(const QFont &font);
    int ForeColor() const { return m_ForeColor; }
    void setForeColor(int colour);
    // internalWinId() does not create a native window, so this returns 0 until one exists. Using
    // winId() instead would force its creation just by reading the property.
    qlonglong hwnd() const { return qlonglong(internalWinId()); }
    int MaskHLightColor() const { return m_MaskHLightColor; }
    void setMaskHLightColor(int colour);
    enVESPERPalette Palette() const { return enVESPERPalette(m_Palette); }
    // Declaring this name hides QWidget::setPalette(const QPalette &), which the using-declaration
    // below brings back; the argument type then picks the overload. For example,
    // setPalette(AP16X8) passes 3 to setPaletteValue().
    void setPalette(enVESPERPalette palette) { setPaletteValue(int(palette)); }
    using QWidget::setPalette;
    // A value outside 0 to 11 names no layout and is refused.
    void setPaletteValue(int palette);
    QImage Picture() const { return m_face.picBOX.picture; }
    void setPicture(const QImage &picture);
    QImage PictureDisabled() const { return m_face.picBOXdis.picture; }
    void setPictureDisabled(const QImage &picture);
    bool PictureVisible() const { return m_PictureVisible; }
    void setPictureVisible(bool on);
    bool PopupEnabled() const { return m_PopupEnabled; }
    void setPopupEnabled(bool on);
    // Not const, unlike the other property getters, so it cannot be called through a const
    // reference, and callers should not assume that reading it leaves the object untouched.
    int SelectedColor();
    void setSelectedColor(int colour);
    bool ShowButtonColor() const { return m_ShowButtonColor; }
    void setShowButtonColor(bool on);
    // Gives the name of the selected cell, not the Caption shown by the button's own property.
    QString text() const { return celSELECTED.strNAME; }
    QString ToolTip() const { return m_ToolTip; }
    void setToolTip(const QString &tip);

    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void RefreshItem();
    Q_INVOKABLE void SetColors();
    Q_INVOKABLE void ShowPopUp();
    Q_INVOKABLE void UserControl_Click();
    Q_INVOKABLE void UserControl_ExitFocus();
    void UserControlMouseOut(short &Button, short &Shift, float &X, float &Y);

    // Persisted settings with the host window.
    void InitProperties() override;
    void ReadProperties(const platform::PropertyBag &bag) override;
    void WriteProperties(platform::PropertyBag &bag) const override;

    // The container's ambient DisplayAsDefault: True while this is its window's default button.
    void setAmbientDisplayAsDefault(bool on);

    // The palette window and what it shows, for hosts that inspect it.
    QWidget *paletteWindow() const;
    // Returns a reference to the member, so it stays valid only as long as the widget lives and
    // shows later changes to the grid. Copy it to keep a snapshot.
    const zavddp::PaletteGrid &paletteGrid() const { return m_grid; }
    // The face as it is shown.
    QImage faceImage() const { return m_face.composite(); }

signals:
    void DblClick();
    // The non-const reference means the emitter must pass a named variable, and a directly
    // connected slot can change it before emit returns. This one carries the colour as a number,
    // while ChangeActiveCol and ChangeSelectedCol carry a string.
    void Change(int &ChangedColorVal);
    void ChangeActiveCol(QString &ChangedColorVal);
    void ChangeColor();
    void ChangeSelectedCol(QString &ChangedColorVal);
    void Click();
    void FocusHidden();
    void FocusLost();
    void KeyDown(short &KeyCode, short &Shift);
    void KeyPress(short &KeyAscii);
    void KeyUp(short &KeyCode, short &Shift);
    void MoreClick();
    void MouseDown(short &Button, short &Shift, float &X, float &Y);
    void MouseMove(short &Button, short &Shift, float &X, float &Y);
    void MouseOut(short &Button, short &Shift, float &X, float &Y);
    void MouseUp(short &Button, short &Shift, float &X, float &Y);
    void PopUp();

    // A setting that the host saves with its window changed ("BACKCOLOR", "TEXT", ...).
    void propertyChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    // Without mouse tracking, Qt delivers moves only while a button is held down.
    void mouseMoveEvent(QMouseEvent *e) override;
    // Qt sends the second press of a double click here instead of to mousePressEvent(), and a
    // release still follows, so press state must allow for that release.
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    // Gives the palette window access to the private picPOPUP_ handlers and to the shared state,
    // which keeps them out of the public interface.
    friend class cbtnddpPopup;

    void Initialize();
    void colourSet();
    void ButtonPaint(int state, bool force);
    void Relayout();
    void SwatchUpdate();
    void SwatchVisibleSet();
    void PictureVisibleSet();
    void HidePopUp();
    void ActiveColorSet(const zavddp::PaletteCell &cell);
    void SelectedColorSet(const zavddp::PaletteCell &cell);
    void SetAccessKey();
    void TipSetup();
    void PaletteSteps(int selectedColour);
    void PaletteWindowSize();
    // Directly connected slots run before this returns, so a new value must be stored first if the
    // host is to read it back from its handler.
    void notice(const QString &name) { emit propertyChanged(name); }
    void setFill(int colour);
    bool popupShown() const;
    void loseFocus();

    // The face's own input handling with the platform's button and shift values.
    void faceMouseDown(short Button, short Shift, float X, float Y);
    void faceMouseUp(short Button, short Shift, float X, float Y);
    void faceMouseMove(short Button, short Shift, float X, float Y);

    // The palette window's handlers.
    void picPOPUP_Paint(QPainter &p);
    void picPOPUP_MouseDown(short Button, short Shift, float X, float Y);
    void picPOPUP_MouseMove(short Button, short Shift, float X, float Y);
    void picPOPUP_MouseUp(short Button, short Shift, float X, float Y);
    void picPOPUP_KeyPress(const QString &text);
    void tmrHOVER_OnTimer();
    void moveHoverFrame(const zavddp::PaletteCell &cell);
    void rebuildDetailFrom(const zavddp::PaletteCell &cell);

    zavddp::cbtnddpFace m_face;
    zavddp::PaletteGrid m_grid;
    // This pointer and the two after it start null, so code that can run before they are assigned
    // must check them.
    cbtnddpPopup *picPOPUP = nullptr;
    cmCBTNDDP *tmrHOVER = nullptr;
    QShortcut *m_accessKey = nullptr;

    // Stored property values.
    int m_BackColor = int(0x8000000Fu);
    bool m_BackColorCUSTOM = false;
    int m_ButtonType = 1;
    QString m_Caption;
    bool m_Enabled = true;
    bool m_FocusRect = true;
    QFont m_Font;
    int m_ForeColor = 0;
    // The literal is above INT_MAX, so it is written unsigned and then converted: 0x8000000F,
    // system colour 15, is stored as -2147483633. System colours are therefore negative as ints,
    // and a test on the high bit has to allow for the sign.
    int m_MaskHLightColor = int(0x8000000Fu);
    // 3 is AP16X8. Palette() casts this without a check, so it must stay within 0 to 11.
    int m_Palette = 3;
    bool m_PictureVisible = false;
    bool m_PopupEnabled = true;
    bool m_ShowButtonColor = true;
    QString m_ToolTip;
    int m_surfaceForeColor = int(0x80000012u);
    bool m_displayAsDefault = false;
    bool m_pressOnFace = false;

    // Instance state.
    bool blnMOUSEPOSN = false;
    bool blnMOUSEDOWN = false;
    bool blnHASFOCUS = false;
    bool blnCAPTURED = false;
    bool blnTIPALLOWED = true;
    short intMOUSEBUTTON = 1;
    short intLASTKEY = 0;
    int lngLASTSTATE = 99;
    int lngPAINTSTATE = 99;
    QString strLASTCAPTION;
    // celACTIVE backs ActiveColor() and ActiveText(), and celSELECTED backs text(). Replace a cell
    // as a whole, or its colour and name can stop matching.
    zavddp::PaletteCell celACTIVE, celSELECTED, celHOVER, celDETAIL;
    QString strACTIVECOLOR;
    bool blnMOUSEMOVED = false;

    // The palette window's constituents, in its pixels.
    QRect lblCbtn1;
    lneh *lnehSEPBAR1 = nullptr;
    // Starts empty and above and left of the window's origin: with zero width, right() is -101 and
    // isEmpty() is true. The visible flag below starts true, so it is this rectangle, not the
    // flag, that marks no area at first.
    QRect shpBORDER{-100, -100, 0, 0};
    bool shpBORDERVisible = true;
};
