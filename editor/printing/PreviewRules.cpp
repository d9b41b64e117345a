/*
 * Works out the preview's button states, zoom steps and picture position from plain numbers and
 * texts, without keeping any state. The zoom functions share the list of ZoomEntries and look a
 * text up by exact match, while PictureAt supplies the size that the placing and scroll bar
 * functions take.
 */
#include "PreviewRules.h"

#include "startup/modNUMBERS.h"

#include <cmath>

namespace PreviewRules {

const QStringList &ZoomEntries()
{
    static const QStringList entries = {"25 %", "50 %", "75 %", "100 %", "150 %", "200 %"};
    return entries;
}

QString DefaultZoom() { return QStringLiteral("75 %"); }

double ZoomPercent(const QString &text)
{
    int digits = 0;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    return digits ? text.left(digits).toDouble() : 0;
}

QString ZoomInStep(const QString &text)
{
    const int i = int(ZoomEntries().indexOf(text));
    return i >= 0 && i + 1 < ZoomEntries().size() ? ZoomEntries()[i + 1] : QString();
}

QString ZoomOutStep(const QString &text)
{
    const int i = int(ZoomEntries().indexOf(text));
    return i > 0 ? ZoomEntries()[i - 1] : QString();
}

QString ZoomRestored(const QString &stored) { return ZoomEntries().contains(stored) ? stored : DefaultZoom(); }

PageButtons PageButtonStates(int pages, const QString &pageText)
{
    if (pages < 2)
        return PageButtons{};
    // A number that is neither the first nor the last page leaves all four buttons enabled, even
    // one beyond the page count.
    const double p = modNUMBERS::LeadingNumber(pageText);
    if (p == 1)
        return PageButtons{false, false, true, true};
    if (p == pages)
        return PageButtons{true, true, false, false};
    return PageButtons{true, true, true, true};
}

QString PageMove(Move move, int pages, const QString &pageText)
{
    if (pages <= 1)
        return QString();
    const int p = int(modNUMBERS::LeadingNumber(pageText));
    switch (move) {
    case Move::Start: return QStringLiteral("1");
    case Move::End: return QString::number(pages);
    case Move::Next: return p < pages ? QString::number(p + 1) : QString();
    case Move::Previous: return p > 1 ? QString::number(p - 1) : QString();
    }
    return QString();
}

ZoomButtons ZoomButtonStates(const QString &zoomText)
{
    const int i = int(ZoomEntries().indexOf(zoomText));
    if (i < 0)
        return ZoomButtons{};
    return ZoomButtons{true, i < ZoomEntries().size() - 1, i > 0};
}

PictureSize PictureAt(int pageWidth, int pageHeight, double percent)
{
    // A page 12240 wide at 75 percent becomes 9180.
    return PictureSize{int(std::lround(pageWidth / 100.0 * percent)), int(std::lround(pageHeight / 100.0 * percent))};
}

int PictureLeft(const Area &a, const PictureSize &p)
{
    // With an area 10000 wide, a bar of 255 and a picture of 9180, the left edge is (10000 - 9180
    // - 255 - 45) / 2 = 260.
    if (a.width - a.bar > p.width)
        return int(std::lround((a.width - p.width - a.bar - 45) / 2.0));
    return 0;
}

int PictureTop(const Area &a, const PictureSize &p)
{
    if (a.height - a.bar > p.height)
        return int(std::lround((a.height - p.height - a.bar - 45) / 2.0));
    return 0;
}

Bars ScrollBars(const Area &a, const PictureSize &p)
{
    Bars b;
    // Mirrors the fit test of PictureTop. When picture and bar fill the area exactly, the bar
    // stays disabled and the picture sits at 0.
    b.verticalEnabled = p.height + a.bar > a.height;
    b.horizontalEnabled = p.width + a.bar > a.width;
    // A picture 15840 high in an area of 9000 with a bar of 255 gives 7105. PictureEdge then puts
    // its top at -7120 and its bottom at 8720, just inside 9000 - 255 = 8745.
    b.verticalMax = p.height - a.height - a.bar + 520;
    b.horizontalMax = p.width - a.width - a.bar + 505;
    return b;
}

} // namespace PreviewRules
