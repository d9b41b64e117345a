#pragma once
// The rules of the Print Preview window that need no window: which page buttons are enabled,
// the six zoom steps, where the page picture goes for a zoom, and the scroll bars' ranges.
// All lengths are twips.
#include <QString>
#include <QStringList>

namespace PreviewRules {

// The zoom entries in list order; "75 %" is the default.
const QStringList &ZoomEntries();
QString DefaultZoom();
// The percentage an entry's leading digits give (0 for a text without any).
double ZoomPercent(const QString &text);
// The next entry in or out, or "" at either end and for a text that is no entry.
QString ZoomInStep(const QString &text);
QString ZoomOutStep(const QString &text);
// A stored zoom that is one of the entries, else the default, so a preview always shows a page.
QString ZoomRestored(const QString &stored);

struct PageButtons {
    bool first = false, previous = false, next = false, last = false;
    bool operator==(const PageButtons &o) const
    {
        return first == o.first && previous == o.previous && next == o.next && last == o.last;
    }
};
// The states of First, Previous, Next and Last for n pages and the page box's text.
PageButtons PageButtonStates(int pages, const QString &pageText);

// The page text a move writes into the page box, or "" when the move writes nothing.
enum class Move { Start, Previous, Next, End };
QString PageMove(Move move, int pages, const QString &pageText);

struct ZoomButtons {
    bool known = false; // false: the buttons keep their states
    bool zoomIn = false, zoomOut = false;
};
ZoomButtons ZoomButtonStates(const QString &zoomText);

struct Area {
    int width = 0, height = 0; // the preview area
    int bar = 0;               // the scroll bars' thickness
};
struct PictureSize {
    int width = 0, height = 0;
};
// The picture's size at a zoom: the page's size scaled by the percentage.
PictureSize PictureAt(int pageWidth, int pageHeight, double percent);
// Where the picture goes: centred with a 45-twip allowance where it fits, else at 0.
int PictureLeft(const Area &a, const PictureSize &p);
int PictureTop(const Area &a, const PictureSize &p);

struct Bars {
    bool verticalEnabled = false, horizontalEnabled = false;
    int verticalMax = 0, horizontalMax = 0; // may come out negative when the picture fits
};
Bars ScrollBars(const Area &a, const PictureSize &p);
// The picture's edge for a bar's value.
inline int PictureEdge(int barValue) { return -barValue - 15; }

} // namespace PreviewRules
