/*
 * Converts pixel measures to twips and keeps them in two public fields, which stay 0 until
 * MetricsGet has run.
 */
#include "clsMETRICS.h"

#include "platform/controlsupport/ControlSupport.h"
#include "platform/shell/Twips.h"

#include <QApplication>
#include <cmath>

bool clsMETRICS::MetricsRefresh()
{
    zavctl::modMETRICS::NonClientMetricsRead();
    return QApplication::style() != nullptr;
}

long clsMETRICS::MetricsToTwips(long field, double tpp) { return std::lrint(field * tpp); }

double clsMETRICS::MetricsGet()
{
    const double tpp = platform::twipsPerPixel();
    MetricsRefresh();
    const zavctl::modMETRICS::NonClientMetrics &r = zavctl::modMETRICS::Record();
    lngSCROLLBARWIDTH = MetricsToTwips(r.iScrollHeight, tpp);
    MetricsRefresh();
    // At 15 twips per pixel 340 becomes 5100, and 5100 / 15 - 315 gives the 25 that is returned.
    lngSYSCOMBOWIDTH = MetricsToTwips(340, tpp);
    // The toolbar layout depends on this fixed 25, not on the screen.
    return double(lngSYSCOMBOWIDTH) / tpp - 315.0;
}
