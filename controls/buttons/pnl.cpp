/*
 * Draws two kinds of size grip and the panel that holds one of each, and decides which of them
 * shows. The classic grip's Tag keeps the resize setting as text; GripSelect turns that text and
 * the current look into the visibility of both grips. It runs when the setting is assigned, when
 * properties are loaded and when the panel is resized, so a change of look shows at the next of
 * these. Grip shapes and positions are given in twips and converted for drawing, and mouse
 * positions go out in twips.
 */
#include "pnl.h"

#include "platform/activex/ControlEvents.h"
#include "platform/activex/ControlFactory.h"
#include "platform/controlsupport/ControlSupport.h"
#include "platform/shell/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

using namespace zavctl;

static platform::ControlRegistration pnlRegistration("ZAVControls.pnl", [](QWidget *p) -> QObject * { return new pnl(p); });

namespace {
// Rounds down: at 15 twips a pixel, 105 gives 7 and 100 gives 6.
int px(double twips) { return int(std::floor(twips / platform::twipsPerPixel())); }
int tw(int pixels) { return platform::pixelsToTwips(pixels); }
QColor colour(OLE_COLOR c) { return ToQColor(TranslateColor(c)); }
} // namespace

// ---- grips ----

rszGrip::rszGrip(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    const int side = platform::twipsToPixels(kind == Classic ? 420 : 450);
    resize(side, side);
}

void rszGrip::setBackColor(OLE_COLOR c)
{
    m_back = c;
    update();
    emit propertyChanged("BackColor");
}

void rszGrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colour(m_back));
    const OLE_COLOR hl = 0x80000014, sh = 0x80000010;
    if (m_kind == Classic) {
        // Three stripes of a highlight and two shadow lines, clipped by the grip's size.
        struct L { int x1, y1, x2, y2; OLE_COLOR c; };
        // At 15 twips a pixel the first line runs from (0, 40) to (40, 0) on a grip 28 pixels
        // wide, so only its middle part is seen.
        const L lines[] = {{0, 600, 600, 0, hl},    {15, 600, 615, 0, sh},   {15, 615, 615, 15, sh},
                           {45, 615, 645, 15, hl},  {60, 615, 660, 15, sh},  {60, 630, 660, 30, sh},
                           {75, 645, 675, 45, hl},  {90, 645, 690, 45, sh},  {90, 660, 690, 60, sh}};
        for (const L &l : lines) {
            p.setPen(colour(l.c));
            p.drawLine(px(l.x1), px(l.y1), px(l.x2), px(l.y2));
        }
    } else {
        // A triangle of dots; each shadow square lies over a highlight square 15 twips further
        // right and down.
        const QPoint dots[] = {{225, 360}, {285, 300}, {285, 360}, {345, 240}, {345, 300}, {345, 360}};
        const int side = std::max(1, platform::twipsToPixels(45));
        // Highlights go first. At 15 twips a pixel each is a 3-pixel square set off by one pixel,
        // and the shadow drawn over it leaves a light edge at the right and bottom.
        for (const QPoint &d : dots)
            p.fillRect(px(d.x() + 15), px(d.y() + 15), side, side, colour(hl));
        for (const QPoint &d : dots)
            p.fillRect(px(d.x()), px(d.y()), side, side, colour(sh));
    }
}

void rszGrip::mousePressEvent(QMouseEvent *e)
{
    emit MouseDown(platform::ButtonCode(e->button()), platform::ShiftCode(e->modifiers()), float(e->position().x() * platform::twipsPerPixel()),
                   float(e->position().y() * platform::twipsPerPixel()));
}

void rszGrip::mouseMoveEvent(QMouseEvent *e)
{
    // A move event has no single button that caused it, so the buttons held down are reported,
    // where press and release report the one that changed.
    emit MouseMove(platform::ButtonCode(e->buttons()), platform::ShiftCode(e->modifiers()), float(e->position().x() * platform::twipsPerPixel()),
                   float(e->position().y() * platform::twipsPerPixel()));
}

void rszGrip::mouseReleaseEvent(QMouseEvent *e)
{
    emit MouseUp(platform::ButtonCode(e->button()), platform::ShiftCode(e->modifiers()), float(e->position().x() * platform::twipsPerPixel()),
                 float(e->position().y() * platform::twipsPerPixel()));
    // Click follows MouseUp, for whichever button was released, and is left out when the pointer
    // has been dragged off the grip.
    if (rect().contains(e->position().toPoint()))
        emit Click();
}

void rszGrip::ReadProperties(const platform::PropertyBag &bag)
{
    m_back = bag.ReadProperty("BackColor", 0x8000000Fu).toUInt();
    update();
}

void rszGrip::WriteProperties(platform::PropertyBag &bag) const { bag.WriteProperty("BackColor", m_back, 0x8000000Fu); }

// ---- panel ----

pnl::pnl(QWidget *parent) : QWidget(parent)
{
    rszCLASSIC = new rszGrip(rszGrip::Classic, this);
    rszXPSTYLE = new rszGrip(rszGrip::XPStyle, this);
    rszCLASSIC->setObjectName("rszCLASSIC");
    rszXPSTYLE->setObjectName("rszXPSTYLE");
    // With an empty tag the first read of DialogResize would turn the setting to "True".
    rszCLASSIC->Tag = QStringLiteral("False");
    rszCLASSIC->hide();
    rszXPSTYLE->hide();
    resize(platform::twipsToPixels(5610), platform::twipsToPixels(525));
}

void pnl::setBackColor(OLE_COLOR c)
{
    m_back = c;
    // The grips fill their own background, so they need the panel's colour to blend in with it.
    rszCLASSIC->setBackColor(c);
    rszXPSTYLE->setBackColor(c);
    update();
    emit propertyChanged("BackColor");
}

bool pnl::TagValue(const QString &tag)
{
    const QString t = tag.trimmed();
    if (t.compare("true", Qt::CaseInsensitive) == 0)
        return true;
    bool isNumber = false;
    const double n = t.toDouble(&isNumber);
    // Numbers count as in Basic: "-1" and "0.5" are true, "0" is false, and so is a word such as
    // "yes".
    return isNumber && n != 0;
}

bool pnl::DialogResize()
{
    // Reading can change the tag, but a grip appears only when GripSelect next runs.
    if (rszCLASSIC->Tag.isEmpty())
        rszCLASSIC->Tag = QStringLiteral("True");
    return TagValue(rszCLASSIC->Tag);
}

void pnl::setDialogResize(bool on)
{
    rszCLASSIC->Tag = on ? QStringLiteral("True") : QStringLiteral("False");
    GripSelect();
}

int pnl::GripChoice(bool flatLook, const QString &tag)
{
    if (tag != QLatin1String("True"))
        return 0;
    return flatLook ? 2 : 1;
}

void pnl::GripSelect()
{
    const int choice = GripChoice(modTHEMES::FlatLook(), rszCLASSIC->Tag);
    rszCLASSIC->setVisible(choice == 1);
    rszXPSTYLE->setVisible(choice == 2);
}

void pnl::resizeEvent(QResizeEvent *)
{
    const int minimum = platform::twipsToPixels(525);
    // This resize brings another resize event; by then the height has reached the minimum, so it
    // does not repeat.
    if (height() < minimum)
        resize(width(), minimum);
    const int W = tw(width());
    // The grip overhangs the right edge by 40 twips: on a panel 5610 wide it starts at 5230 and
    // would end at 5650. Its top at 105 plus its height of 420 fills the minimum height of 525
    // exactly.
    rszCLASSIC->move(platform::twipsToPixels(W - 420 + 40), platform::twipsToPixels(105));
    rszXPSTYLE->move(platform::twipsToPixels(W - 450 + 40), platform::twipsToPixels(105));
    GripSelect();
}

void pnl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colour(m_back));
}

void pnl::ReadProperties(const platform::PropertyBag &bag)
{
    // The tag keeps the stored text as it is, so "TRUE" reads True but shows no grip.
    const QVariant v = bag.ReadProperty("DIALOGRESIZE");
    // A missing value means "False", and a stored Boolean becomes the exact text that GripChoice
    // compares with.
    if (!v.isValid())
        rszCLASSIC->Tag = QStringLiteral("False");
    else if (v.typeId() == QMetaType::Bool)
        rszCLASSIC->Tag = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    else
        rszCLASSIC->Tag = v.toString();
    GripSelect();
    const OLE_COLOR back = bag.ReadProperty("BackColor", 0x8000000Fu).toUInt();
    m_back = back;
    rszXPSTYLE->setBackColor(back);
    rszCLASSIC->setBackColor(back);
    update();
}

void pnl::WriteProperties(platform::PropertyBag &bag) const
{
    // Only "False" is written as a Boolean; other tags go out as their own text, so an unusual
    // spelling is not normalised by saving.
    if (rszCLASSIC->Tag == QLatin1String("False"))
        bag.WriteProperty("DIALOGRESIZE", false, false);
    else
        bag.WriteProperty("DIALOGRESIZE", rszCLASSIC->Tag);
    bag.WriteProperty("BackColor", m_back, 0x8000000Fu);
}
