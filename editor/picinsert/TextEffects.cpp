/*
 * Works out where and in which colour a caption is drawn for each effect, then paints it. The
 * effect functions return lists of prints, and Render draws them in list order, so later prints
 * cover earlier ones and the text itself comes last. Colours are numbers with red in the lowest
 * byte, then green, then blue.
 */
#include "TextEffects.h"

#include "startup/modSYSCOLORS.h"

#include <QPainter>
#include <QRegularExpression>
#include <cmath>

namespace TextEffects {

namespace {

// Halves go to the even neighbour.
int even(double v) { return int(std::nearbyint(v)); }

// Parts are clamped so that none spills into its neighbour's byte: 255, 128, 0 gives 33023.
qint32 rgb(qint32 red, qint32 green, qint32 blue)
{
    auto clamp = [](qint32 c) { return std::clamp(c, 0, 255); };
    return clamp(red) | (clamp(green) << 8) | (clamp(blue) << 16);
}

} // namespace

// Undoes that packing: 33023 gives blue 0, green 128 and red 255.
Split ColorSplitRGB(qint32 colour)
{
    const double c = colour;
    Split s;
    s.blue = qint32(std::trunc(c / 256 / 256));
    const double rest = c - double(s.blue) * 256 * 256;
    s.green = qint32(std::trunc(rest / 256));
    s.red = qint32(std::trunc(rest - double(s.green) * 256));
    return s;
}

QList<Print> Gradient(qint32 fore, qint32 back, int Distance, int left, int top)
{
    QList<Print> out;
    // Answered early because blend divides by Distance.
    if (Distance == 0)
        return {{left, top, fore}};
    const Split b = ColorSplitRGB(back), f = ColorSplitRGB(fore);
    // Runs from the back colour at k = 0 to the fore colour at k = Distance. From 0 to 255 over 4
    // steps, k = 2 gives 127.5, rounded to 128.
    auto blend = [Distance](qint32 from, qint32 to, int k) { return even(double(to - from) / Distance * k + from); };
    for (int k = 0; k <= Distance; ++k)
        out << Print{left + k, top + k, rgb(blend(b.red, f.red, k), blend(b.green, f.green, k), blend(b.blue, f.blue, k))};
    return out;
}

QList<Print> DropShadow(qint32 text, qint32 shadow, int Distance, int left, int top)
{
    return {{left + Distance, top + Distance, shadow}, {left, top, text}};
}

QList<Print> OuterGlow(qint32 text, qint32 glow, int Distance, int left, int top)
{
    QList<Print> out;
    for (int i = 0; i <= 2 * Distance; ++i) {
        // Half steps round to even, so for Distance 2 d runs 0, 0, 1, 2, 2 while e runs from -2 to
        // 2.
        const int d = even(i * 0.5);
        const int e = i - 2;
        const int offsets[9][2] = {{0, d}, {-d, e}, {0, -d}, {-d, -e}, {d, 0}, {d, -e}, {d, e}, {-d, 0}, {-d, -e}};
        for (const auto &o : offsets)
            out << Print{left + o[0], top + o[1], glow};
    }
    out << Print{left, top, text};
    return out;
}

QList<Print> Normal(qint32 text, int left, int top) { return {{left, top, text}}; }

QString FirstLine(const QString &caption)
{
    const qsizetype end = caption.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? caption : caption.left(end);
}

void Render(QImage &picture, const QString &caption, const QFont &font, const QList<Print> &prints)
{
    const QString line = FirstLine(caption);
    if (picture.isNull() || line.isEmpty())
        return;
    QPainter p(&picture);
    p.setFont(font);
    p.setBackgroundMode(Qt::TransparentMode);
    // drawText places the baseline, so the ascent is added to make print.y the top of the text.
    const int ascent = p.fontMetrics().ascent();
    for (const Print &print : prints) {
        p.setPen(modSYSCOLORS::ToQColor(print.colour));
        p.drawText(QPoint(print.x, print.y + ascent), line);
    }
}

} // namespace TextEffects
