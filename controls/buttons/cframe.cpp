/*
 * Draws a frame of up to eight coloured lines around a widget, with a caption label inside it, and
 * reports mouse activity as signals. Line positions are computed in twips by Layout, which runs on
 * every resize and again at the start of every paint, and become pixels only when drawn. The
 * property setters and ReadProperties fill the same colour and label state, but only the setters
 * emit propertyChanged. Mouse events on the frame and on the label meet in one handler, which
 * turns them into the control's signals.
 */
#include "cframe.h"

#include "platform/activex/ControlEvents.h"
#include "platform/activex/ControlFactory.h"
#include "platform/shell/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

using namespace zavctl;

// Constructing this static object hands over the control's name and a function that builds a
// cframe for a given parent.
static platform::ControlRegistration cframeRegistration("ZAVControls.cframe",
                                                        [](QWidget *p) -> QObject * { return new cframe(p); });

namespace {
constexpr int D = 25; // the inset, in twips, at every resolution
// At 15 twips a pixel a 100-pixel control is 1500 twips wide: W - h = 1488 falls on pixel 99, the
// last one, and W - D = 1475 on pixel 98, just inside it.
constexpr int h = 12; // half the inset

// Rounds down below zero as well: in a one-pixel control W - D is -10 twips, which gives pixel -1,
// outside the widget, where a plain cast would give 0.
int toPixel(double twips) { return int(std::floor(twips / platform::twipsPerPixel())); }
} // namespace

cframe::cframe(QWidget *parent) : QWidget(parent)
{
    // A new control shows a sunken border.
    const OLE_COLOR shadow = 0x80000010, highlight = 0x80000014;
    // Matched to the lines by position, so reordering LineId would recolour the border. The outer
    // top and left lines get the shadow and their inner ones the highlight; at the right and
    // bottom it is the other way round.
    const OLE_COLOR initial[LineCount] = {shadow, highlight, shadow, highlight, shadow, highlight, shadow, highlight};
    for (int i = 0; i < LineCount; ++i)
        m_lines[i].colour = initial[i];
    m_font = QFont("Tahoma");
    m_font.setPointSizeF(8.25);
    lblDESC = new QLabel(this);
    lblDESC->setObjectName("lblDESC");
    lblDESC->setAttribute(Qt::WA_TranslucentBackground);
    lblDESC->setFont(m_font);
    QPalette p = lblDESC->palette();
    p.setColor(QPalette::WindowText, ToQColor(TranslateColor(0x80000008)));
    lblDESC->setPalette(p);
    lblDESC->installEventFilter(this);
    lblDESC->setGeometry(platform::twipsToPixels(60), platform::twipsToPixels(30), 100, platform::twipsToPixels(195));
}

// The label itself holds the alignment. The mask drops the vertical bits that setAlignment adds,
// and whatever is neither right nor centred reads as 0.
int cframe::Alignment() const
{
    const Qt::Alignment a = lblDESC->alignment() & Qt::AlignHorizontal_Mask;
    return a & Qt::AlignRight ? 1 : a & Qt::AlignHCenter ? 2 : 0;
}

void cframe::setAlignment(int a)
{
    lblDESC->setAlignment((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    emit propertyChanged("ALIGNMENT");
}

void cframe::setBackColor(OLE_COLOR c)
{
    m_back = c;
    update();
    emit propertyChanged("BACKCOLOR");
}

QString cframe::Caption() const { return lblDESC->text(); }

void cframe::setCaption(const QString &text)
{
    lblDESC->setText(text);
    emit propertyChanged("CAPTION");
}

void cframe::setFontProperty(const QFont &f)
{
    m_font = f;
    lblDESC->setFont(f);
    emit propertyChanged("FONT");
}

void cframe::setForeColor(OLE_COLOR c)
{
    m_fore = c;
    emit propertyChanged("FORECOLOR");
}

// Shared by the eight colour setters. The test compares raw colour values, so a system colour and
// a plain colour that look alike on screen still count as different.
void cframe::setLineColour(LineId id, OLE_COLOR c, const char *key)
{
    m_lines[id].colour = c;
    // Only these three lines are hidden when they take the back colour.
    if (id == LeftHighlight || id == RightShadow || id == RightDarkShadow)
        m_lines[id].visible = c != m_back;
    update();
    emit propertyChanged(key);
}

void cframe::Layout(Line (&l)[LineCount], int W, int H, OLE_COLOR back)
{
    l[LeftHighlight].twips = QLine(0, 0, 0, H - h);
    l[LeftLightShadow].twips = QLine(15, 15, 15, H - D);
    l[TopHighlight].twips = QLine(0, 0, W, 0);
    // The inner top line reaches further when an outer side line has the back colour. With W =
    // 1500 at 15 twips a pixel its right end is pixel 99 in that case, otherwise 1463 twips, pixel
    // 97. The colours must therefore be set before Layout runs.
    l[TopLightShadow].twips = QLine(l[LeftHighlight].colour == back ? 15 : D, 15,
                                    l[RightDarkShadow].colour == back ? W - 15 : W - D - h, 15);
    l[RightShadow].twips = QLine(W - D, 15, W - D, H - D);
    l[RightDarkShadow].twips = QLine(W - h, 0, W - h, H - h);
    l[BottomShadow].twips = QLine(15, H - D, W - 15, H - D);
    l[BottomDarkShadow].twips = QLine(0, H - h, W, H - h);
}

void cframe::layoutControl()
{
    const int W = platform::pixelsToTwips(width()), H = platform::pixelsToTwips(height());
    // At 125 twips or less the label keeps its last width instead of getting a zero or negative
    // one.
    if (W - 125 > 0)
        lblDESC->resize(platform::twipsToPixels(W - 125), lblDESC->height());
    lblDESC->move(platform::twipsToPixels(60), platform::twipsToPixels(30));
    Layout(m_lines, W, H, m_back);
}

void cframe::paintEvent(QPaintEvent *)
{
    // A colour change can move the ends of the inner top line without any resize, so the layout is
    // redone here.
    layoutControl();
    QPainter p(this);
    p.fillRect(rect(), ToQColor(TranslateColor(m_back)));
    // Lines are drawn in LineId order, so where two meet at a corner the later one shows: the
    // sides cover the top, and the bottom covers the sides.
    for (const Line &l : m_lines) {
        if (!l.visible)
            continue;
        p.setPen(ToQColor(TranslateColor(l.colour)));
        p.drawLine(toPixel(l.twips.x1()), toPixel(l.twips.y1()), toPixel(l.twips.x2()), toPixel(l.twips.y2()));
    }
}

void cframe::resizeEvent(QResizeEvent *)
{
    layoutControl();
    update();
}

void cframe::mouseEvent(QMouseEvent *e, bool fromLabel)
{
    const double t = platform::twipsPerPixel();
    const QPointF pos = e->position();
    const int shift = platform::ShiftCode(e->modifiers());
    const float X = float(pos.x() * t), Y = float(pos.y() * t);
    // Qt reports no single button for a move, so the buttons held down are used instead.
    const int button = e->type() == QEvent::MouseMove ? platform::ButtonCode(e->buttons()) : platform::ButtonCode(e->button());
    switch (e->type()) {
    case QEvent::MouseButtonPress: emit MouseDown(button, shift, X, Y); break;
    case QEvent::MouseMove: emit MouseMove(button, shift, X, Y); break;
    case QEvent::MouseButtonRelease: {
        emit MouseUp(button, shift, X, Y);
        // Positions are relative to the widget that got the event, so the release is tested
        // against that widget's own rectangle. Click follows MouseUp, and only when the release is
        // inside.
        const QWidget *w = fromLabel ? static_cast<QWidget *>(lblDESC) : this;
        if (w->rect().contains(pos.toPoint()))
            emit Click();
        break;
    }
    case QEvent::MouseButtonDblClick:
        // A double-click on the label emits nothing here; the release after it still gives
        // MouseUp.
        if (!fromLabel)
            emit DblClick();
        break;
    default: break;
    }
}

void cframe::mousePressEvent(QMouseEvent *e) { mouseEvent(e, false); }
void cframe::mouseMoveEvent(QMouseEvent *e) { mouseEvent(e, false); }
void cframe::mouseReleaseEvent(QMouseEvent *e) { mouseEvent(e, false); }
void cframe::mouseDoubleClickEvent(QMouseEvent *e) { mouseEvent(e, false); }

bool cframe::eventFilter(QObject *o, QEvent *e)
{
    if (o == lblDESC) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            mouseEvent(static_cast<QMouseEvent *>(e), true);
            // Stops the event at the label. If it went on, a label that ignores it would let Qt
            // pass it to the frame, and it would be reported twice.
            return true;
        default: break;
        }
    }
    return QWidget::eventFilter(o, e);
}

void cframe::ReadProperties(const platform::PropertyBag &bag)
{
    auto colour = [&](const char *key, OLE_COLOR def) { return bag.ReadProperty(key, def).toUInt(); };
    const int a = bag.ReadProperty("ALIGNMENT", 0).toInt();
    lblDESC->setAlignment((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    lblDESC->setText(bag.ReadProperty("CAPTION", QStringLiteral("VBAR")).toString());
    m_fore = colour("FORECOLOR", 0x80000008);
    m_back = colour("BACKCOLOR", 0x8000000F);
    // The line defaults differ from the constructor's: with no stored colours the top and left
    // outer lines are highlights and the right and bottom ones dark shadows.
    m_lines[LeftHighlight].colour = colour("LEFTHIGHLIGHTCOLOR", 0x80000014);
    m_lines[LeftLightShadow].colour = colour("LEFTLIGHTSHADOWCOLOR", 0x80000016);
    m_lines[TopHighlight].colour = colour("TOPHIGHLIGHTCOLOR", 0x80000014);
    m_lines[TopLightShadow].colour = colour("TOPLIGHTSHADOWCOLOR", 0x80000016);
    m_lines[RightShadow].colour = colour("RIGHTSHADOWCOLOR", 0x80000010);
    m_lines[RightDarkShadow].colour = colour("RIGHTDARKSHADOWCOLOR", 0x80000015);
    m_lines[BottomShadow].colour = colour("BOTTOMSHADOWCOLOR", 0x80000010);
    // Judged against the back colour just loaded; the inner right line keeps its visibility.
    m_lines[LeftHighlight].visible = m_lines[LeftHighlight].colour != m_back;
    m_lines[RightDarkShadow].visible = m_lines[RightDarkShadow].colour != m_back;
    m_lines[BottomDarkShadow].colour = colour("BOTTOMDARKSHADOWCOLOR", 0x80000015);
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    const QVariant f = bag.ReadProperty("FONT", ambient);
    // A stored value that is no font leaves both m_font and the label as they were.
    if (f.canConvert<QFont>()) {
        m_font = f.value<QFont>();
        lblDESC->setFont(m_font);
    }
    update();
}

// The defaults must stay equal to those in ReadProperties, the parent's font included, or a
// property at its default may come back changed. Line visibility is not written; loading works it
// out again for two of the lines.
void cframe::WriteProperties(platform::PropertyBag &bag) const
{
    bag.WriteProperty("ALIGNMENT", Alignment(), 0);
    bag.WriteProperty("CAPTION", Caption(), QStringLiteral("VBAR"));
    bag.WriteProperty("FORECOLOR", m_fore, 0x80000008u);
    bag.WriteProperty("BACKCOLOR", m_back, 0x8000000Fu);
    bag.WriteProperty("LEFTHIGHLIGHTCOLOR", m_lines[LeftHighlight].colour, 0x80000014u);
    bag.WriteProperty("LEFTLIGHTSHADOWCOLOR", m_lines[LeftLightShadow].colour, 0x80000016u);
    bag.WriteProperty("TOPHIGHLIGHTCOLOR", m_lines[TopHighlight].colour, 0x80000014u);
    bag.WriteProperty("TOPLIGHTSHADOWCOLOR", m_lines[TopLightShadow].colour, 0x80000016u);
    bag.WriteProperty("RIGHTSHADOWCOLOR", m_lines[RightShadow].colour, 0x80000010u);
    bag.WriteProperty("RIGHTDARKSHADOWCOLOR", m_lines[RightDarkShadow].colour, 0x80000015u);
    bag.WriteProperty("BOTTOMSHADOWCOLOR", m_lines[BottomShadow].colour, 0x80000010u);
    bag.WriteProperty("BOTTOMDARKSHADOWCOLOR", m_lines[BottomDarkShadow].colour, 0x80000015u);
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    bag.WriteProperty("FONT", m_font, ambient);
}
