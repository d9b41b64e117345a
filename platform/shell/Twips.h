#pragma once
// Window geometry is kept in twips, as the settings store keeps it: 1440 to the inch, so 15 to
// a pixel at 96 dpi. The conversion follows the primary screen's logical dpi.
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

inline double twipsPerPixel()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

inline int pixelsToTwips(double px) { return int(std::lrint(px * twipsPerPixel())); }
inline int twipsToPixels(double tw) { return int(std::lrint(tw / twipsPerPixel())); }

} // namespace platform
