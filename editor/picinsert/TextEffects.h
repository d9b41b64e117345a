#pragma once
// The looks of drawn text as lists of prints: each print is the caption drawn once, its
// top-left corner at a point, in one colour; later prints lie over earlier ones. The lists are
// pure (tested on their own); Render draws a list with QPainter onto a picture.
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>

namespace TextEffects {

struct Print {
    int x = 0, y = 0;
    qint32 colour = 0; // red in the low byte, blue in the high byte
    bool operator==(const Print &o) const { return x == o.x && y == o.y && colour == o.colour; }
};

// The three components of a colour value (red in the low byte).
struct Split {
    qint32 blue = 0, green = 0, red = 0;
};
Split ColorSplitRGB(qint32 colour);

// Distance + 1 copies stepping one pixel right and down, blending from the back colour to the
// fore colour (the front copy). Distance 0 gives the one copy in the fore colour; a negative
// Distance gives none.
QList<Print> Gradient(qint32 fore, qint32 back, int Distance, int left, int top);
// The shadow at the start point plus Distance on both axes, then the text at the start point.
QList<Print> DropShadow(qint32 text, qint32 shadow, int Distance, int left, int top);
// Rounds of nine copies in the glow colour around the start point, one round for each i from
// 0 to 2 x Distance, then the text at the start point.
QList<Print> OuterGlow(qint32 text, qint32 glow, int Distance, int left, int top);
// The one copy of the normal look.
QList<Print> Normal(qint32 text, int left, int top);

// The caption as a print draws it: one line, what follows its first line break left out.
QString FirstLine(const QString &caption);
// Draws each print of the caption in the font, on a transparent background.
void Render(QImage &picture, const QString &caption, const QFont &font, const QList<Print> &prints);

} // namespace TextEffects
