#pragma once
// Small services that the control libraries share: a registry reader that returns one text
// value, the system version text with the flat-look test built on it, and the non-client
// metrics with a pixel-to-twips conversion. Each control library links its own copy.
#include <QFont>
#include <QString>

namespace zavctl {

// Reads one text value; never fails to its caller.
class cmREGISTRY
{
public:
    // Key: the hive as decimal text ("-2147483646" is HKEY_LOCAL_MACHINE). The value's text, or
    // Default when there is no text value (missing key or value, another type).
    QString StringLoad(const QString &Key, const QString &SubKey, const QString &Item,
                       const QString &Default = QString());
};

namespace modTHEMES {
// The system's version text, "" when none is found.
QString WindowsVersion();
// The leading number of a version text: digits with at most one decimal point ("" reads 0).
double VersionNumber(const QString &text);
// The flat (current) look versus the classic etched look: a version above 4.99.
bool FlatLook();
} // namespace modTHEMES

namespace modMETRICS {
// The parts of the non-client metrics the controls use, in pixels and fonts.
struct NonClientMetrics {
    int cbSize = 0;
    int iBorderWidth = 0;
    int iScrollWidth = 0;
    int iScrollHeight = 0;
    int iCaptionWidth = 0;
    int iCaptionHeight = 0;
    QFont lfCaptionFont;
    int iSmCaptionWidth = 0;
    int iSmCaptionHeight = 0;
    QFont lfSmCaptionFont;
    int iMenuWidth = 0;
    int iMenuHeight = 0;
    QFont lfMenuFont;
    QFont lfStatusFont;
    QFont lfMessageFont;
};
// This thread's record; every field 0 until the first refresh.
NonClientMetrics &Record();
// Refreshes the record from the system.
void NonClientMetricsRead();
// Refreshes the record, then converts a horizontal count of screen pixels to twips (15 a pixel
// at 96 dpi), rounded to the nearest, halves to the even neighbour.
int PixelsToTwips(int Pixels);
} // namespace modMETRICS

} // namespace zavctl
