/*
 * Draws the lines and captions of four separator controls. lnev and lneh keep line positions (in
 * twips) and colours as members: layoutLines computes them in the constructor and on every resize,
 * and paintEvent only converts them to pixels and draws. sepbar and sepvbar keep no layout and
 * work out their lines at each paint. The setters store a value before they emit propertyChanged,
 * so a listener that reads the property back gets the new one.
 */
#include "Separators.h"

#include "platform/activex/ControlFactory.h"
#include "platform/controlsupport/ControlSupport.h"
#include "platform/shell/Twips.h"

#include <QLabel>
#include <QPainter>
#include <cmath>

using namespace zavctl;

// Static initialisation runs before a QApplication exists, when no widget may be built, so only a
// function that creates the control is handed over here.
static platform::ControlRegistration sepbarRegistration("ZAVControls.sepbar",
                                                        [](QWidget *p) -> QObject * { return new sepbar(p); });
static platform::ControlRegistration sepvbarRegistration("ZAVControls.sepvbar",
                                                         [](QWidget *p) -> QObject * { return new sepvbar(p); });

namespace {
double tpp() { return platform::twipsPerPixel(); }
// Rounds down rather than towards zero, so positions left of the edge stay left of it: at 15 twips
// per pixel, 44 twips is pixel 2 and -10 twips is pixel -1.
int px(double twips) { return int(std::floor(twips / tpp())); }
int tw(int pixels) { return platform::pixelsToTwips(pixels); }
QColor colour(OLE_COLOR c) { return ToQColor(TranslateColor(c)); }

QFont tahoma()
{
    QFont f("Tahoma");
    // The fractional size needs setPointSizeF; 8.25 points are 11 pixels at 96 dpi.
    f.setPointSizeF(8.25);
    return f;
}

// The line is given in twips but width in pixels. The flat cap keeps a two-pixel line from
// reaching past its ends.
void drawLine(QPainter &p, const QLineF &twips, OLE_COLOR c, int width = 1)
{
    p.setPen(QPen(colour(c), width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(px(twips.x1()), px(twips.y1()), px(twips.x2()), px(twips.y2()));
}
} // namespace

namespace zavctl {

SeparatorColours SeparatorLineColours(bool flat, int step, OLE_COLOR backColor)
{
    if (flat)
        return {ShiftColor(GetSysColor(COLOR_BTNFACE), step, true), backColor};
    // System colours 16 and 20, button shadow and button highlight. They are translated only when
    // painted, while the flat shadow above is an RGB value fixed at layout time.
    return {0x80000010, 0x80000014};
}

// Trimming first makes this repeatable: a caption that already ends in the two blanks comes back
// unchanged. An empty text becomes two blanks, not an empty string.
QString SeparatorCaption(const QString &text) { return text.trimmed() + QStringLiteral("  "); }

int SeparatorInset(int metricsTwips, double twipsPerPixel)
{
    // Integer division of whole numbers, the divisor rounded half to even first.
    const int t = int(std::nearbyint(twipsPerPixel));
    // With 5100 twips at 15 per pixel: 5100 / 15 - 315 = 25. A scale of 11.25 is rounded to 11, so
    // 3825 twips give 347 - 315 = 32. A divisor that rounds to 0 or less gives no inset.
    return t > 0 ? metricsTwips / t - 315 : 0;
}

} // namespace zavctl

// ---- lnev ----

lnev::lnev(QWidget *parent) : QWidget(parent)
{
    resize(platform::twipsToPixels(90), platform::twipsToPixels(2100));
    // Qt holds back the resize event of a widget that is not shown yet, so the first layout is
    // made here.
    layoutLines();
}

void lnev::setBackColor(OLE_COLOR c)
{
    m_back = c;
    // The classic pair in either look; the next layout gives the look's colours.
    m_colours = {0x80000010, 0x80000014};
    update();
    emit propertyChanged("BACKCOLOR");
}

void lnev::layoutLines()
{
    const double W = width() * tpp(), H = height() * tpp();
    // For the initial width of 90 twips the shadow is at 20 and the highlight at 35, which are the
    // neighbouring pixels 1 and 2 at 15 twips per pixel.
    const double x = W * 0.5 - 25;
    m_shadow = QLineF(x, 0, x, H);
    m_highlight = QLineF(x + 15, 0, x + 15, H);
    m_colours = SeparatorLineColours(modTHEMES::FlatLook(), -25, m_back);
    update();
}

void lnev::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colour(m_back));
    drawLine(p, m_shadow, m_colours.shadow);
    drawLine(p, m_highlight, m_colours.highlight);
}

void lnev::ReadProperties(const platform::PropertyBag &bag)
{
    // The default must match the one in WriteProperties. A value that does not convert to a number
    // reads as 0, which is black.
    m_back = bag.ReadProperty("BACKCOLOR", 0x8000000Fu).toUInt();
    update();
}

void lnev::WriteProperties(platform::PropertyBag &bag) const { bag.WriteProperty("BACKCOLOR", m_back, 0x8000000Fu); }

// ---- lneh ----

lneh::lneh(QWidget *parent) : QWidget(parent)
{
    m_font = tahoma();
    lblCAPTION = new QLabel(this);
    lblCAPTION->setObjectName("lblCAPTION");
    lblCAPTION->setTextFormat(Qt::PlainText); // "&" shows as it is
    // The label paints over its parent, so its filled background hides the start of the lines,
    // which run from near the left edge beneath it. The blanks after the caption leave the gap
    // before the visible part.
    lblCAPTION->setAutoFillBackground(true);
    lblCAPTION->setFont(m_font);
    lblCAPTION->move(1, 0);
    applyBack();
    resize(platform::twipsToPixels(3000), platform::twipsToPixels(375));
    // Set directly on the label, so no propertyChanged is emitted during construction. The label
    // must have its final size before layoutLines centres it.
    lblCAPTION->setText(SeparatorCaption("Frame 1 this is a test"));
    lblCAPTION->adjustSize();
    layoutLines();
    FrameFit();
}

// The label's palette holds translated colours, not system colour numbers, so this has to run
// again after each change of m_back.
void lneh::applyBack()
{
    QPalette p = lblCAPTION->palette();
    p.setColor(QPalette::Window, colour(m_back));
    p.setColor(QPalette::WindowText, colour(0x80000008));
    lblCAPTION->setPalette(p);
    update();
}

void lneh::setBackColor(OLE_COLOR c)
{
    m_back = c;
    applyBack();
    emit propertyChanged("BACKCOLOR");
    // In the flat look this fixed shadow holds until the next layoutLines derives one from the
    // button face. The update() in applyBack only queues a repaint, so colours set after it are
    // still the ones drawn.
    m_colours = modTHEMES::FlatLook() ? SeparatorColours{0xBFD0D0, c} : SeparatorColours{0x80000010, 0x80000014};
}

// ReadProperties puts the stored text into the label as it is, so the blanks are added here too: a
// stored "A" reads back as "A" and two blanks.
QString lneh::Caption() const { return SeparatorCaption(lblCAPTION->text()); }

void lneh::setCaption(const QString &text)
{
    lblCAPTION->setText(SeparatorCaption(text));
    lblCAPTION->adjustSize();
    emit propertyChanged("CAPTION");
    layoutLines();
}

// Not a plain getter: it also measures the label again and queues a repaint.
QFont lneh::Font()
{
    FrameFit();
    return m_font;
}

void lneh::setFontProperty(const QFont &f)
{
    m_font = f;
    emit propertyChanged("FONT");
    lblCAPTION->setFont(f);
    lblCAPTION->adjustSize();
    FrameFit();
    layoutLines();
}

void lneh::FrameFit()
{
    // At 15 twips per pixel a label of 100 x 13 pixels gives 1635 x 135 twips.
    m_framNameSize = QSize(tw(lblCAPTION->width()) + 135, tw(lblCAPTION->height()) - 60);
    update();
}

// Centres the label and places the lines by its middle, so the label must already be sized. With a
// height of 375 twips, a 13-pixel label and E = 25 at 15 twips per pixel: labelTop is 90, m is
// 197.5 rounded to 198, the highlight lies at 200.5 (pixel 13) and the shadow at 188 (pixel 12).
void lneh::layoutLines()
{
    const int E = SeparatorInset(modMETRICS::PixelsToTwips(340), tpp());
    FrameFit();
    const int W = tw(width()), H = tw(height());
    const int labelH = tw(lblCAPTION->height());
    const int labelTop = (H - labelH) / 2;
    lblCAPTION->move(1, platform::twipsToPixels(labelTop));
    const int m = int(std::nearbyint(labelTop + labelH / 2.0 + 10));
    const double hy = E / 2.0 + m - 10;
    m_highlight = QLineF(90 + E / 2.0, hy, W - 2 * E, hy);
    m_shadow = QLineF(90, hy - E / 2.0, W - 2 * E, hy - E / 2.0);
    m_colours = SeparatorLineColours(modTHEMES::FlatLook(), -30, m_back);
    update();
}

void lneh::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colour(m_back));
    // The wide highlight lies under the shadow line it half covers, so both show.
    drawLine(p, m_highlight, m_colours.highlight, 2);
    drawLine(p, m_shadow, m_colours.shadow);
}

void lneh::ReadProperties(const platform::PropertyBag &bag)
{
    const QVariant f = bag.ReadProperty("FONT", lblCAPTION->font());
    // A stored value that is no font leaves the current font in place.
    if (f.canConvert<QFont>()) {
        m_font = f.value<QFont>();
        lblCAPTION->setFont(m_font);
    }
    lblCAPTION->setText(bag.ReadProperty("CAPTION", QStringLiteral("TEXT SEPARATOR")).toString());
    lblCAPTION->adjustSize();
    layoutLines();
    m_back = bag.ReadProperty("BACKCOLOR", 0x8000000Fu).toUInt();
    applyBack();
    FrameFit();
    // Laid out again because the first pass ran before m_back was read, and the flat look takes
    // its highlight from that colour.
    layoutLines();
}

void lneh::WriteProperties(platform::PropertyBag &bag) const
{
    bag.WriteProperty("CAPTION", lblCAPTION->text(), QStringLiteral("TEXT SEPARATOR"));
    bag.WriteProperty("BACKCOLOR", m_back, 0x8000000Fu);
    bag.WriteProperty("FONT", m_font, lblCAPTION->font());
}

// ---- sepbar ----

sepbar::sepbar(QWidget *parent) : QWidget(parent)
{
    m_font = tahoma();
    resize(platform::twipsToPixels(3045), platform::twipsToPixels(225));
}

void sepbar::setBackColor(OLE_COLOR c)
{
    m_back = c;
    update();
    emit propertyChanged("BACKCOLOR");
}

void sepbar::setCaption(const QString &text)
{
    m_caption = SeparatorCaption(text);
    update();
    emit propertyChanged("CAPTION");
}

void sepbar::setFontProperty(const QFont &f)
{
    m_font = f;
    update();
    emit propertyChanged("FONT");
}

void sepbar::paintEvent(QPaintEvent *)
{
    // A frame whose left part lies under a plain box: only its caption and the top edge to
    // the right of it show.
    QPainter p(this);
    p.fillRect(rect(), colour(m_back));
    p.setFont(m_font);
    const QFontMetrics fm(m_font);
    const int frameLeft = platform::twipsToPixels(135);
    const int boxRight = platform::twipsToPixels(240);
    // Half the text height puts the line pair level with the middle of the caption.
    const int y = fm.height() / 2;
    p.setPen(colour(0x80000010));
    p.drawLine(boxRight, y, width(), y);
    p.setPen(colour(0x80000014));
    p.drawLine(boxRight, y + 1, width(), y + 1);
    if (!m_caption.isEmpty()) {
        // At 15 twips per pixel the line starts at pixel 16 and the caption at 9 + 8 = 17, so
        // filling this box cuts a gap into the lines. The width is measured with any "&" included,
        // though a single one is drawn as an underline.
        const QRect text(frameLeft + 8, 0, fm.horizontalAdvance(m_caption), fm.height());
        p.fillRect(text, colour(m_back));
        p.setPen(colour(0x80000012));
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, m_caption);
    }
}

void sepbar::ReadProperties(const platform::PropertyBag &bag)
{
    const QVariant f = bag.ReadProperty("FONT", m_font);
    if (f.canConvert<QFont>())
        m_font = f.value<QFont>();
    // Taken without SeparatorCaption, so a missing caption stays empty and the lines run on
    // unbroken.
    m_caption = bag.ReadProperty("CAPTION", QString()).toString();
    m_back = bag.ReadProperty("BACKCOLOR", 0x8000000Fu).toUInt();
    update();
}

void sepbar::WriteProperties(platform::PropertyBag &bag) const
{
    bag.WriteProperty("CAPTION", m_caption, QString());
    bag.WriteProperty("BACKCOLOR", m_back, 0x8000000Fu);
    bag.WriteProperty("FONT", m_font, m_font);
}

// ---- sepvbar ----

sepvbar::sepvbar(QWidget *parent) : QWidget(parent)
{
    resize(platform::twipsToPixels(150), platform::twipsToPixels(2520));
}

void sepvbar::paintEvent(QPaintEvent *)
{
    // Only the left edge of a tall frame lies inside the control: an etched vertical line.
    QPainter p(this);
    // 45 twips are pixel 3 at 15 twips per pixel; the highlight follows one pixel to the right.
    const int x = platform::twipsToPixels(45);
    p.setPen(colour(0x80000010));
    p.drawLine(x, 0, x, height());
    p.setPen(colour(0x80000014));
    p.drawLine(x + 1, 0, x + 1, height());
}
