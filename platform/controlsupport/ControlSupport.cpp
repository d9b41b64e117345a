/*
 * Derives a version number and the flat-look choice from registry text, and copies the Qt style's
 * measures and fonts into a record kept per thread. FlatLook reads the registry anew on each call,
 * through WindowsVersion and VersionNumber. PixelsToTwips refreshes the record too, but takes its
 * scale from the primary screen.
 */
#include "ControlSupport.h"

#include "platform/registry/Registry.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <cmath>

namespace zavctl {

QString cmREGISTRY::StringLoad(const QString &Key, const QString &SubKey, const QString &Item, const QString &Default)
{
    bool ok = false;
    // The hive comes as signed decimal text; text that is no number, or one outside 32 bits, gives
    // Default before the registry is asked.
    const long long hive = Key.trimmed().toLongLong(&ok);
    if (!ok || hive < INT32_MIN || hive > INT32_MAX)
        return Default;
    platform::RegValue v;
    if (!platform::Registry::instance().queryValue(int32_t(hive), SubKey, Item, &v))
        return Default;
    if (v.type != platform::RegType::Sz && v.type != platform::RegType::ExpandSz)
        return Default;
    // The value is read into a buffer of 255 bytes: a longer text, with its terminator, fails.
    if (v.text.toLocal8Bit().size() + 1 > 255)
        return Default;
    // The longest text that gets here has 254 bytes in the local encoding, so fewer characters fit
    // when some take several bytes.
    return v.text;
}

namespace modTHEMES {

QString WindowsVersion()
{
    cmREGISTRY reg;
    // An empty stored text counts as missing, so the second key is tried then as well.
    QString v = reg.StringLoad("-2147483646", "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION", "VersionNumber", "");
    if (v.isEmpty())
        v = reg.StringLoad("-2147483646", "SOFTWARE\\MICROSOFT\\WINDOWS NT\\CURRENTVERSION", "CurrentVersion", "");
    return v;
}

double VersionNumber(const QString &text)
{
    QString num;
    bool dot = false;
    // The second point ends the scan: "5.1.2600" reads 5.1. A text that starts with a letter or a
    // space reads 0.
    for (const QChar c : text) {
        if (c.isDigit())
            num += c;
        else if (c == '.' && !dot) {
            dot = true;
            num += c;
        } else
            break;
    }
    return num.isEmpty() ? 0.0 : num.toDouble();
}

// A version that cannot be found reads 0 and so gives the classic look.
bool FlatLook() { return VersionNumber(WindowsVersion()) > 4.99; }

} // namespace modTHEMES

namespace modMETRICS {

NonClientMetrics &Record()
{
    // Each thread has to refresh its own record; a refresh on one thread does not show on another.
    thread_local NonClientMetrics r;
    return r;
}

void NonClientMetricsRead()
{
    NonClientMetrics &r = Record();
    r.cbSize = 340;
    // Without a style only cbSize is set and the other fields keep their earlier values.
    const QStyle *s = QApplication::style();
    if (!s)
        return;
    r.iBorderWidth = s->pixelMetric(QStyle::PM_DefaultFrameWidth);
    r.iScrollWidth = s->pixelMetric(QStyle::PM_ScrollBarExtent);
    r.iScrollHeight = r.iScrollWidth;
    r.iCaptionHeight = s->pixelMetric(QStyle::PM_TitleBarHeight);
    r.iCaptionWidth = r.iCaptionHeight;
    r.iSmCaptionHeight = r.iCaptionHeight;
    r.iSmCaptionWidth = r.iCaptionHeight;
    r.iMenuHeight = s->pixelMetric(QStyle::PM_MenuBarItemSpacing) + QFontMetrics(QApplication::font("QMenu")).height();
    r.iMenuWidth = r.iMenuHeight;
    r.lfCaptionFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    r.lfSmCaptionFont = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
    r.lfMenuFont = QApplication::font("QMenu");
    r.lfStatusFont = QApplication::font("QStatusBar");
    r.lfMessageFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

int PixelsToTwips(int Pixels)
{
    // The conversion does not use the record; refreshing it is a side effect that callers of
    // Record on this thread will see.
    NonClientMetricsRead();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    if (dpi <= 0)
        return 0;
    // At 144 dpi a pixel is 10 twips, so 7 pixels give 70. At 192 dpi it is 7.5, so 1 pixel gives
    // 8 and 3 pixels (22.5) give 22.
    return int(std::nearbyint(Pixels * (1440.0 / dpi)));
}

} // namespace modMETRICS
} // namespace zavctl
