/*
 * Works out the number box's values without touching a widget. Typed and pasted characters meet in
 * KeyLock, which asks DecimalPointCheck before it lets a point through. NumberOf turns text into a
 * number and FormatStep turns a number back into text. UpDownLayout works on a record its caller
 * carries from run to run, so earlier places and heights count.
 */
#include "UpDownRules.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace zavspinner {

unsigned char KeyLock(int KeyAscii, bool Extra_Check, const QString &Extra_strText)
{
    if (KeyAscii == 46)
        return Extra_Check && DecimalPointCheck(Extra_strText) == 0 ? 46 : 0;
    if (KeyAscii == 8 || (KeyAscii >= 48 && KeyAscii <= 57))
        return static_cast<unsigned char>(KeyAscii);
    return 0;
}

int DecimalPointCheck(const QString &Number) { return Number.contains(QLatin1Char('.')) ? 1 : 0; }

QString FilterPasted(const QString &text, const QString &pasted, bool AllowDecPoint)
{
    // The growing copy also catches a second point within the paste itself: "2.3.4" pasted into
    // "1" keeps "2.34".
    QString grown = text;
    QString kept;
    for (const QChar c : pasted) {
        int code = c.unicode();
        if (code == 46 && !AllowDecPoint)
            code = 0;
        code = KeyLock(code, true, grown);
        if (code < 32)
            continue;
        grown += QChar(code);
        kept += QChar(code);
    }
    return kept;
}

bool NumberOf(const QString &text, double *out)
{
    bool ok = false;
    const double d = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(d))
        return false;
    *out = d;
    return true;
}

QString FormatStep(double value, bool oneDecimal)
{
    const int places = oneDecimal ? 1 : 0;
    // With one decimal, 0.15 becomes 1.5, rounds to 2 and prints "0.2"; -0.04 becomes -0.4, rounds
    // to -0 and prints "0.0".
    const double scale = oneDecimal ? 10.0 : 1.0;
    // Round at 15 significant digits first so that 0.15 counts as the half it was typed as.
    double scaled = QString::number(value * scale, 'g', 15).toDouble();
    scaled = std::round(scaled);
    if (scaled == 0)
        scaled = 0; // no "-0"
    return QString::number(scaled / scale, 'f', places);
}

int ShiftColor(int Color, int Value, bool IsXP)
{
    if (Color == 0)
        return 0;
    int red = Color & 255;
    int green = (Color / 256) % 256;
    int blue = (Color / 65536) % 256;
    red += Value;
    green += Value;
    // With IsXP, a blue of 96 and a Value of 48 give 96 + 96 * 48 / 192 = 120; a red of 96 becomes
    // 144, then 140.
    blue = IsXP ? blue + (blue * Value) / 192 : blue + Value;
    red = std::clamp(red, 0, 255);
    green = std::clamp(green, 0, 255);
    blue = std::clamp(blue, 0, 255);
    // A part already below 4 stays at 0 rather than borrowing from its neighbour.
    red = std::max(red - 4, 0);
    green = std::max(green - 4, 0);
    return red + 256 * green + 65536 * blue;
}

namespace {
void place(QRect &r, int left, int top, int width, int height)
{
    // The earlier rectangle stays: a flat box 50 wide leaves Picture1 as it was.
    if (width < 0 || height < 0)
        return;
    r = QRect(left, top, width, height);
}
} // namespace

void UpDownLayout(UpDownGeometry &g, bool flatLook, int W, int H, int inset)
{
    // The classic branch reads this top back; the flat branch replaces it with 30.
    g.txtUPDOWN.moveTop(inset);
    place(g.txtBORDER, 0, 0, W, H);
    if (flatLook) {
        place(g.Picture1, 30, 30, W - 60, H - 60);
        place(g.udnCTRL, 30, 0, W - 90, H - 60);
        g.txtUPDOWN = QRect(0, 30, 585, g.txtUPDOWN.height());
    } else {
        place(g.udnCTRL, 2 * inset, inset, W - 95, H - 2 * inset);
        g.txtUPDOWN = QRect(0, g.txtUPDOWN.top(), 585, g.txtUPDOWN.height());
    }
    g.lblBACK = QRect(0, 0, g.lblBACK.width(), 285);
}

} // namespace zavspinner
