/*
 * Shows a check box inside a slightly larger frame and turns the box's events into the frame's own
 * signals. Keys and mouse actions pass through eventFilter before the box handles them, while a
 * press on the bare frame reaches mousePressEvent and goes through setState. Either way a new
 * state ends in the box's stateChanged, the source of Click. The key and mouse signals carry
 * references, so a receiver needs a direct connection to answer through them.
 */
#include "grdchk.h"

#include "controls/buttons/ButtonDraw.h"
#include "platform/activex/ControlEvents.h"
#include "platform/activex/PropertyRead.h"
#include "platform/shell/Twips.h"

#include <QCheckBox>
#include <QMouseEvent>

namespace {
// A click on the box clears a checked or grey box and checks a clear one.
class CheckBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    // Qt calls this on a user's click; its default would walk a tristate box through grey as well.
    // Here grey goes to clear, and dropping tristate leaves a plain two-state box.
    void nextCheckState() override
    {
        setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
        setTristate(false);
    }
};
} // namespace

grdchk::grdchk(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    resize(platform::twipsToPixels(330), platform::twipsToPixels(285));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    chkBOX = new CheckBox(this);
    chkBOX->setObjectName(QStringLiteral("chkBOX"));
    chkBOX->setAutoFillBackground(true);
    // The style's indicator may need more than the design's 195 twips.
    const QSize design(platform::twipsToPixels(195), platform::twipsToPixels(195));
    chkBOX->setGeometry(QRect(QPoint(platform::twipsToPixels(60), platform::twipsToPixels(15)),
                              chkBOX->sizeHint().expandedTo(design)));
    // The frame passes its focus to the box, so keys arrive there and the filter must sit on the
    // box to see them.
    chkBOX->installEventFilter(this);
    setFocusProxy(chkBOX);
    // The box reports a click whenever its state changes, by the user or by code.
    connect(chkBOX, &QCheckBox::stateChanged, this, [this] { emit Click(); });
    QPalette p = palette();
    p.setColor(QPalette::Window, zavctl::ToQColor(zavctl::TranslateColor(0x80000005u)));
    setPalette(p);
    setBoxBack(m_boxBack);
}

uint grdchk::BackColor() const { return m_boxBack; }

// Keeps the colour number as given, so BackColor returns 0x8000000F and not the colour it
// translates to. The frame's palette is left alone, so ReadProperties, which calls this directly,
// colours the box only.
void grdchk::setBoxBack(uint colour)
{
    m_boxBack = colour;
    QPalette p = chkBOX->palette();
    p.setColor(QPalette::Window, zavctl::ToQColor(zavctl::TranslateColor(colour)));
    p.setColor(QPalette::Button, zavctl::ToQColor(zavctl::TranslateColor(colour)));
    chkBOX->setPalette(p);
}

void grdchk::setBackColor(uint colour)
{
    setBoxBack(colour);
    QPalette p = palette();
    p.setColor(QPalette::Window, zavctl::ToQColor(zavctl::TranslateColor(colour)));
    setPalette(p);
    emit propertyChanged(QStringLiteral("BackColor"));
}

int grdchk::Value() const
{
    switch (chkBOX->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

// Values outside 0 to 2 leave the box as it is. Setting the state it already has sends no
// stateChanged, and so no Click.
void grdchk::setState(int v)
{
    if (v < 0 || v > 2)
        return;
    chkBOX->setTristate(v == 2);
    chkBOX->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void grdchk::setValue(int v)
{
    if (v >= -32768 && v <= 32767)
        setState(v);
    emit propertyChanged(QStringLiteral("Value"));
}

bool grdchk::BoxEnabled() const { return chkBOX->isEnabled(); }

void grdchk::setBoxEnabled(bool on)
{
    chkBOX->setEnabled(on);
    emit propertyChanged(QStringLiteral("ENABLED"));
}

void grdchk::mousePressEvent(QMouseEvent *e)
{
    // setBoxEnabled disables the box but not the frame, which still gets presses and so must ask
    // the box. The step matches nextCheckState: 1 or 2 becomes 0, and 0 becomes 1.
    if (e->button() == Qt::LeftButton && chkBOX->isEnabled())
        setState(Value() != 0 ? 0 : 1);
    QWidget::mousePressEvent(e);
}

bool grdchk::eventFilter(QObject *o, QEvent *e)
{
    if (o != chkBOX)
        return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto *ke = static_cast<QKeyEvent *>(e);
        short code = platform::KeyCode(ke->key()), shift = platform::ShiftCode(ke->modifiers());
        const short before = code;
        emit KeyDown(code, shift);
        // A receiver that sets the code to 0 swallows the key: the box does not see it and no
        // KeyPress follows. A key whose code was 0 from the start is not taken for swallowed.
        if (code == 0 && before != 0)
            return true;
        if (!ke->text().isEmpty()) {
            short ascii = short(ke->text().at(0).unicode());
            emit KeyPress(ascii);
            if (ascii == 0)
                return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        auto *ke = static_cast<QKeyEvent *>(e);
        short code = platform::KeyCode(ke->key()), shift = platform::ShiftCode(ke->modifiers());
        emit KeyUp(code, shift);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(e);
        const double t = platform::twipsPerPixel();
        // In a move event button() names no button, so the held buttons are taken instead.
        short button = platform::ButtonCode(e->type() == QEvent::MouseMove ? me->buttons() : Qt::MouseButtons(me->button()));
        short shift = platform::ShiftCode(me->modifiers());
        // Positions are in twips from the box's corner, not the frame's: at 15 twips a pixel, 4
        // pixels give 60.
        float x = float(me->position().x() * t), y = float(me->position().y() * t);
        if (e->type() == QEvent::MouseButtonPress)
            emit MouseDown(button, shift, x, y);
        else if (e->type() == QEvent::MouseMove)
            emit MouseMove(button, shift, x, y);
        else
            emit MouseUp(button, shift, x, y);
        return false;
    }
    default: return false;
    }
}

void grdchk::ReadProperties(const platform::PropertyBag &bag)
{
    bool enabled = true;
    if (platform::ReadBool(bag, QStringLiteral("ENABLED"), true, &enabled))
        chkBOX->setEnabled(enabled);
    short v = 0;
    if (platform::ReadInteger<short>(bag, QStringLiteral("VALUE"), 0, &v))
        setState(v);
    // When both spellings are read, this one decides. A state that differs from the box's present
    // one sends Click even while loading.
    if (platform::ReadInteger<short>(bag, QStringLiteral("Value"), 0, &v))
        setState(v);
    // The default is 2147483663, above the signed 32-bit limit of 2147483647, so it is read in 64
    // bits and then narrowed.
    qint64 back = 0x8000000F;
    if (platform::ReadInteger<qint64>(bag, QStringLiteral("BackColor"), 0x8000000F, &back))
        setBoxBack(uint(back));
}

void grdchk::WriteProperties(platform::PropertyBag &bag) const
{
    // The third arguments repeat the defaults in ReadProperties; change them together.
    bag.WriteProperty(QStringLiteral("ENABLED"), chkBOX->isEnabled(), true);
    bag.WriteProperty(QStringLiteral("VALUE"), Value(), 0);
    bag.WriteProperty(QStringLiteral("Value"), Value(), 0);
    bag.WriteProperty(QStringLiteral("BackColor"), m_boxBack, 0x8000000Fu);
}
