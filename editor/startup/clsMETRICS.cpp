#include "clsMETRICS.h"

#include "platform/shell/Twips.h"

#include <QApplication>
#include <QStyle>
#include <cmath>

double clsMETRICS::MetricsGet()
{
    const double tpp = platform::twipsPerPixel();
    const int scroll = QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 17;
    lngSCROLLBARWIDTH = std::lrint(scroll * tpp);
    lngSYSCOMBOWIDTH = std::lrint(340 * tpp);
    return double(lngSYSCOMBOWIDTH) / tpp - 315.0;
}
