#pragma once
// "ZAVControls.grdchk": the grid control's check-box cell editor, a check box in a small frame.
// It keeps no state of its own: Value, the enabled state and the background are the box's.
// A click on the frame beside the box toggles it. The box's events are passed on with their
// arguments by reference, so a host's change goes back to the box. The library does not offer
// it to hosts: only the grid control places one.
#include "platform/activex/PropertyBag.h"

#include <QWidget>

class QCheckBox;

class grdchk : public QWidget, public platform::PersistentControl
{
    Q_OBJECT
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int Value READ Value WRITE setValue)
public:
    explicit grdchk(QWidget *parent = nullptr);

    // OLE colour of the box; setting it colours the box and then the frame.
    uint BackColor() const;
    void setBackColor(uint colour);
    // 0 clear, 1 checked, 2 grey; a value outside the 16-bit range is not taken.
    int Value() const;
    void setValue(int v);
    bool BoxEnabled() const;
    void setBoxEnabled(bool on);

    void ReadProperties(const platform::PropertyBag &bag) override;
    void WriteProperties(platform::PropertyBag &bag) const override;

    QCheckBox *box() const { return chkBOX; }

signals:
    void Click();
    void KeyDown(short &KeyCode, short &Shift);
    void KeyPress(short &KeyAscii);
    void KeyUp(short &KeyCode, short &Shift);
    void MouseDown(short &Button, short &Shift, float &X, float &Y);
    void MouseMove(short &Button, short &Shift, float &X, float &Y);
    void MouseUp(short &Button, short &Shift, float &X, float &Y);
    void propertyChanged(const QString &key);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void setState(int v);
    void setBoxBack(uint colour);

    QCheckBox *chkBOX;
    uint m_boxBack = 0x8000000Fu;
};
