#pragma once
// UpDown: a small box for a number that the user types or steps with a pair of arrow
// buttons, the Up, Down, Page Up and Page Down keys. The value lives only as the text of the
// text box; a step reads it as a number, adds or subtracts Interval, writes it back in the
// step format ("0", or "0.0" with AllowDecPoint) and holds it within Min and Max. Typed and
// pasted characters pass the same filter: digits, backspace, and one "." when allowed.
//
// Colours are OLE colours (0x00BBGGRR, or 0x800000nn for a system colour). Events are the
// signals below, raised synchronously; KeyPress passes its character by reference, so a
// handler decides the character typed (0 types nothing). KeyDown and KeyUp are declared for
// hosts that connect them but are never raised: the box handles its keys itself.
#include "UpDownRules.h"
#include "platform/activex/PropertyBag.h"

#include <QClipboard>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class UpDownButtons;
class UpDownTextBox;

class UpDown : public QWidget, public platform::PersistentControl
{
    Q_OBJECT
    Q_PROPERTY(short Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(bool AllowArrowKeys READ AllowArrowKeys WRITE setAllowArrowKeys)
    Q_PROPERTY(bool AllowDecPoint READ AllowDecPoint WRITE setAllowDecPoint)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(short BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int BuddyAlignment READ BuddyAlignment WRITE setBuddyAlignment)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(double Interval READ Interval WRITE setInterval)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(bool SyncBuddy READ SyncBuddy WRITE setSyncBuddy)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool ThousandsSeparator READ ThousandsSeparator WRITE setThousandsSeparator)
public:
    explicit UpDown(QWidget *parent = nullptr);

    // Text alignment: 0 left, 1 right, 2 centre; other values are refused.
    short Alignment() const;
    void setAlignment(short v);
    bool AllowArrowKeys() const;
    void setAllowArrowKeys(bool v);
    bool AllowDecPoint() const { return m_AllowDecPoint; }
    void setAllowDecPoint(bool v);
    uint BackColor() const;
    void setBackColor(uint ole);
    // Border of the frame box: 0 none, 1 single; other values are refused.
    short BorderStyle() const;
    void setBorderStyle(short v);
    int BuddyAlignment() const;
    void setBuddyAlignment(int v);
    // Enabling gives the window background colour, disabling the button face colour,
    // whatever BackColor was. Hides QWidget::setEnabled so a host always gets the look.
    bool Enabled() const;
    void setEnabled(bool v);
    // The text box's font; reading and setting also bring the box's height in line.
    QFont Font();
    void setFont(const QFont &f);
    uint ForeColor() const;
    void setForeColor(uint ole);
    double Interval() const { return m_Interval; }
    void setInterval(double v);
    int Max() const;
    void setMax(int v);
    int MaxLength() const;
    void setMaxLength(int v);
    int Min() const;
    void setMin(int v);
    bool SyncBuddy() const;
    void setSyncBuddy(bool v);
    QString Text() const;
    // Any text, unchecked; a change raises Change.
    void setText(const QString &v);
    bool ThousandsSeparator() const;
    void setThousandsSeparator(bool v);

    Q_INVOKABLE int DecimalPointCheck(const QString &Number) const;
    Q_INVOKABLE int ShiftColor(int Color, int Value, bool IsXP) const;
    Q_INVOKABLE unsigned char KeyLock(int KeyAscii, bool Extra_Check, QString &Extra_strText) const;
    // Lays the box out again and repaints the buttons.
    Q_INVOKABLE void Refresh();
    // Brings the height reference in line with the text box's font and lays out.
    Q_INVOKABLE void RefreshFont();

    // The layout: the box's height follows its font, the constituents follow the look.
    void UserControl_Resize();

    void InitProperties() override;
    void ReadProperties(const platform::PropertyBag &bag) override;
    void WriteProperties(platform::PropertyBag &bag) const override;

    // The constituents' places, in twips, as the last layout left them.
    const zavspinner::UpDownGeometry &geometryTwips() const { return m_geo; }

signals:
    void Click();
    void Change();
    void DblClick();
    void KeyDown(short &KeyCode, short &Shift);
    void KeyPress(short &KeyAscii);
    void KeyUp(short &KeyCode, short &Shift);
    void MouseDown(short &Button, short &Shift, float &X, float &Y);
    void MouseMove(short &Button, short &Shift, float &X, float &Y);
    void MouseUp(short &Button, short &Shift, float &X, float &Y);
    void UpClick();
    void DownClick();
    // The container's notice that a setting changed (its stored copy is out of date).
    void settingChanged(const QString &key);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void StepUp();
    void StepDown();
    void step(bool up);
    void ButtonsFocusForward();
    bool textBoxKey(QKeyEvent *ke);
    void pasteFiltered(QClipboard::Mode mode);
    void mouseNotice(QEvent *e);
    void comboTakesTextFont();
    void applyGeometry();
    void giveEnabledState(bool v);

    QLineEdit *txtBORDER;
    QWidget *Picture1;
    UpDownButtons *udnCTRL;
    QLabel *lblBACK;
    UpDownTextBox *txtUPDOWN;
    QComboBox *cboHEIGHT;

    double m_Interval = 1;
    bool m_AllowDecPoint = false;
    zavspinner::UpDownGeometry m_geo;
    bool m_pressedInText = false;
};
