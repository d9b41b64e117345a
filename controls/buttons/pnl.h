#pragma once
// The strip along the bottom of a sizable dialog that holds its buttons and, when the dialog
// may be resized, a size grip in its bottom-right corner: diagonal stripes in the classic look,
// dots in the flat look. The grips only show that the window can be sized.
#include "controls/buttons/ButtonDraw.h"
#include "platform/activex/PropertyBag.h"

#include <QWidget>

// A size grip of the panel; classic draws nine diagonal lines, otherwise twelve dots.
class rszGrip : public QWidget, public platform::PersistentControl
{
    Q_OBJECT
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
public:
    enum Kind { Classic, XPStyle };
    rszGrip(Kind kind, QWidget *parent = nullptr);
    Kind kind() const { return m_kind; }
    zavctl::OLE_COLOR BackColor() const { return m_back; }
    void setBackColor(zavctl::OLE_COLOR c);
    Q_INVOKABLE void Refresh() { update(); }
    void ReadProperties(const platform::PropertyBag &bag) override;
    void WriteProperties(platform::PropertyBag &bag) const override;
    // The grip's DialogResize text, kept by the classic grip for the panel.
    QString Tag;

signals:
    void Click();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void propertyChanged(const QString &key);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    Kind m_kind;
    zavctl::OLE_COLOR m_back = 0x8000000F;
};

class pnl : public QWidget, public platform::PersistentControl
{
    Q_OBJECT
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool DialogResize READ DialogResize WRITE setDialogResize)
public:
    explicit pnl(QWidget *parent = nullptr);
    zavctl::OLE_COLOR BackColor() const { return m_back; }
    void setBackColor(zavctl::OLE_COLOR c);
    // The setting as the classic grip's tag holds it; an empty tag becomes "True".
    bool DialogResize();
    void setDialogResize(bool on);
    void ReadProperties(const platform::PropertyBag &bag) override;
    void WriteProperties(platform::PropertyBag &bag) const override;

    rszGrip *classicGrip() const { return rszCLASSIC; }
    rszGrip *xpGrip() const { return rszXPSTYLE; }
    // Which grip shows: 0 none, 1 the classic one, 2 the flat one. Only the exact text "True"
    // shows a grip.
    static int GripChoice(bool flatLook, const QString &tag);
    // A tag text read as a Boolean; false when it is not one.
    static bool TagValue(const QString &tag);

signals:
    void propertyChanged(const QString &key);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void GripSelect();

    zavctl::OLE_COLOR m_back = 0x8000000F;
    rszGrip *rszCLASSIC = nullptr;
    rszGrip *rszXPSTYLE = nullptr;
};
