/*
 * Converts colours between numbers, with red in the low byte, and HTML texts, with red first. The
 * text side goes through HexText and twoDigits, the way back through channel and HextoLongRGB. The
 * class keeps no state; only DropDownPaletteSize reaches outside, to the registry service for a
 * preference.
 */
#include "clsCOLRSTYLE.h"

#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modNUMBERS.h"
#include "startup/modTEXTLIB.h"

#include <QObject>
#include <QVariant>
#include <algorithm>

using modNUMBERS::HexText;

namespace {
// "F" becomes "0F", but an empty text becomes a single "0", which is how ColorSTRtoHTML arrives at
// "#000" when it is given no number.
QString twoDigits(const QString &part) { return part.size() < 2 ? "0" + part : part; }

// One channel of "&h" + two characters: a piece that starts with no hex digit reads 0.
qint32 channel(const QString &rest, int from)
{
    return qint32(modNUMBERS::LeadingNumber("&h" + rest.mid(from, 2)));
}
} // namespace

QString clsCOLRSTYLE::ColorDepthGet(const QString &FormatType)
{
    const double n = modNUMBERS::LeadingNumber(FormatType);
    if (n == 1)
        return "2 colors (1 bit)";
    if (n == 4)
        return "16 colors (4 bit)";
    if (n == 8)
        return "256 colors (8 bit)";
    return "16 million colors (24 bit)";
}

QString clsCOLRSTYLE::ColorRGBtoWeb(const QString &Red, const QString &Green, const QString &Blue)
{
    if (Red.isEmpty() || Green.isEmpty() || Blue.isEmpty())
        return QString();
    auto part = [](const QString &t) {
        qint32 v = 0;
        // "5" gives "05" and "255" gives "FF"; a text that does not convert goes in as it stands,
        // padded at most.
        return twoDigits(modNUMBERS::IntegerConvert(t, &v) ? HexText(v) : t);
    };
    return "#" + part(Red) + part(Green) + part(Blue);
}

QString clsCOLRSTYLE::ColorSTRtoHTML(const QString &NewColor)
{
    qint32 v = 0;
    QString r, g, b;
    // For "33023" the remainder by 256 is 255 (FF), the next byte is 128 (80) and the top one 0
    // (00), giving "#FF8000".
    if (modNUMBERS::IntegerConvert(NewColor, &v)) {
        // C++ division truncates toward zero and % keeps the dividend's sign, as the format needs
        r = HexText(v % 256);
        g = HexText((v / 256) % 256);
        b = HexText(v / 65536);
    }
    return "#" + twoDigits(r) + twoDigits(g) + twoDigits(b);
}

QString clsCOLRSTYLE::ColorWebtoStr(const QString &HTMLColor)
{
    const QString t = ColorSTRtoHTML(HTMLColor);
    return t.size() < 6 ? t : t.right(6);
}

void clsCOLRSTYLE::DropDownPaletteSize(QObject *BtnPaletteName)
{
    if (!BtnPaletteName || !svc::clsREGISTRY)
        return;
    // Where no preference is stored, "3" stands in and selects layout 3.
    PaletteSizeApply(BtnPaletteName, svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU,
        modTEXTLIB::strREGROOT + modTEXTLIB::strREGPREFERENCES + modTEXTLIB::strREGDETAILS,
        modTEXTLIB::strPALETTESIZE, "3"));
}

void clsCOLRSTYLE::PaletteSizeApply(QObject *BtnPaletteName, const QString &stored)
{
    qint32 n = 0;
    if (!BtnPaletteName || !modNUMBERS::IntegerConvert(stored, &n))
        return;
    // Indexed by the stored number itself, so entry 0 is only a filler; the range test below keeps
    // the index within the table.
    static const int layouts[] = {0, 1, 2, 3, 5};
    if (n < 1 || n > 4)
        return;
    // Only an object that has the property is changed; setProperty would add a dynamic one.
    if (BtnPaletteName->metaObject()->indexOfProperty("Palette") < 0)
        return;
    BtnPaletteName->setProperty("Palette", layouts[n]);
}

std::array<qint32, 3> clsCOLRSTYLE::HextoLongRGBSeparatePiece(const QString &HexNum)
{
    QString rest = HexNum;
    rest.remove('#');
    // Fixed positions, two characters per channel: "#FF8000" gives 255, 128 and 0, which
    // HextoLongRGB joins to 255 + 256 * 128 = 33023.
    return {channel(rest, 0), channel(rest, 2), channel(rest, 4)};
}

qint32 clsCOLRSTYLE::HextoLongRGB(const QString &HexNum)
{
    if (HexNum.isEmpty())
        return 0;
    const auto c = HextoLongRGBSeparatePiece(HexNum);
    return c[0] + 256 * c[1] + 65536 * c[2];
}

qint32 clsCOLRSTYLE::ShiftColor(qint32 Color, qint32 Value, bool ISXP)
{
    const qint64 blue0 = (Color / 65536) % 256;
    const qint64 green0 = (Color / 256) % 256;
    const qint64 red0 = Color & 255;
    // With ISXP a blue of 96 and a Value of 48 gives 96 + 96 * 48 / 192 = 120, against 144 without
    // it; a blue of 0 stays 0. The 64-bit arithmetic keeps the product from overflowing.
    const qint64 blue = ISXP ? blue0 + (blue0 * Value) / 192 : blue0 + Value;
    auto clamp = [](qint64 v) { return qint32(std::clamp<qint64>(v, 0, 255)); };
    // Each channel is clamped before joining, so none can carry into its neighbour.
    return clamp(red0 + Value) + 256 * clamp(green0 + Value) + 65536 * clamp(blue);
}
