#pragma once
// The colour service: conversions between colour values (red in the low byte), HTML colour
// texts ("#FF8000") and component texts, the name of a colour depth, the palette layout of the
// colour drop-downs and the lightening or darkening of a colour. System colours are never
// resolved here: callers pass ordinary colours. Nothing fails to the caller.
#include <QString>
#include <array>

class QObject;

class clsCOLRSTYLE
{
public:
    virtual ~clsCOLRSTYLE() = default;

    // "2 colors (1 bit)", "16 colors (4 bit)", "256 colors (8 bit)", else "16 million colors (24 bit)".
    QString ColorDepthGet(const QString &FormatType);
    // "#" + two hex digits per component text; "" when any text is empty. Not clamped.
    QString ColorRGBtoWeb(const QString &Red, const QString &Green, const QString &Blue);
    // A decimal colour value as HTML colour text ("255" gives "#FF0000"); "#000" for no number.
    QString ColorSTRtoHTML(const QString &NewColor);
    // The same without the "#" ("33023" gives "FF8000").
    QString ColorWebtoStr(const QString &HTMLColor);
    // Sets a colour drop-down's Palette from the "Palette Size" preference.
    void DropDownPaletteSize(QObject *BtnPaletteName);
    // The layout a stored "Palette Size" names ("1" to "4" give 1, 2, 3, 5), set on an object that
    // has a Palette property; any other text changes nothing. The settings store's routine of
    // the same name uses it too.
    static void PaletteSizeApply(QObject *BtnPaletteName, const QString &stored);
    // An HTML colour text, with or without "#", as a colour value; "" gives 0.
    qint32 HextoLongRGB(const QString &HexNum);
    // Its red, green and blue.
    std::array<qint32, 3> HextoLongRGBSeparatePiece(const QString &HexNum);
    // Moves each channel by Value (blue in proportion to itself when ISXP), clamped to 0..255.
    qint32 ShiftColor(qint32 Color, qint32 Value, bool ISXP);
};
