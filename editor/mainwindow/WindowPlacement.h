#pragma once
// Where the main window and the document windows go when nothing else places them, as plain
// arithmetic in pixels so it can be checked without windows.
#include <QMargins>
#include <QRect>
#include <QSize>

namespace WindowPlacement {

// The share of the screen's free area that the main window takes at its first start.
constexpr double kFirstShare = 0.8;

// The main window's first placement: that share of the free area, centred in it.
QRect FirstMainWindow(const QRect &available);

// A document window's restored place in a document area: the wanted rectangle, made no larger
// than the area and moved so that it lies whole inside it.
QRect DocumentNormal(const QRect &area, const QRect &wanted);

// A framed window's client rectangle when its frame (the client grown by the frame's margins,
// title bar included) is wanted at frameTopLeft: the frame whole inside the area, pushed back
// from an edge it would cross, the client made smaller where the frame cannot fit, but not
// below `least`; a frame that still does not fit keeps its top and left edges inside.
QRect FrameInside(const QRect &area, const QPoint &frameTopLeft, const QSize &client, const QMargins &frame,
                  const QSize &least = QSize(0, 0));

}
