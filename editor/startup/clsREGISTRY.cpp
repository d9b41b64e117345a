#include "clsREGISTRY.h"

#include "platform/registry/Registry.h"
#include "platform/shell/Twips.h"
#include "startup/ProgramFolder.h"
#include "startup/modTEXTLIB.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <cmath>

using platform::Registry;
using platform::RegType;
using platform::RegValue;

namespace {
bool hiveFromText(const QString &key, int32_t *hive)
{
    bool ok = false;
    const long long v = key.trimmed().toLongLong(&ok);
    if (!ok || v < INT32_MIN || v > INT32_MAX)
        return false;
    *hive = int32_t(v);
    return true;
}

QString windowKey(const QWidget *w)
{
    return modTEXTLIB::strREGROOT + w->objectName() + "\\Window";
}

QSize screenTwips()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    const QRect g = s ? s->geometry() : QRect(0, 0, 1024, 768);
    return {platform::pixelsToTwips(g.width()), platform::pixelsToTwips(g.height())};
}
} // namespace

QString clsREGISTRY::NumberText(double v)
{
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

bool clsREGISTRY::NumberParse(const QString &text, double *out)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok); // QString::toDouble always reads a dot
    if (ok && out)
        *out = v;
    return ok;
}

QString clsREGISTRY::StringLoad(const QString &Key, const QString &SubKey, const QString &Item, const QString &Default)
{
    int32_t hive = 0;
    if (!hiveFromText(Key, &hive))
        return Default;
    RegValue v;
    if (!Registry::instance().queryValue(hive, SubKey, Item, &v))
        return Default;
    if (v.type != RegType::Sz && v.type != RegType::ExpandSz)
        return Default;
    return v.text;
}

bool clsREGISTRY::StringSave(const QString &Key, const QString &SubKey, const QString &Item, const QString &data)
{
    int32_t hive = 0;
    if (!hiveFromText(Key, &hive))
        return false;
    return Registry::instance().setValue(hive, SubKey, Item, RegValue::sz(data));
}

void clsREGISTRY::FormDimensionsSetup(QWidget *window, bool blnRESIZE)
{
    if (!window)
        return;
    const QString hkcu = modTEXTLIB::strHKCU;
    const QString s = windowKey(window);
    auto load = [&](const QString &name, double current) {
        double v = current;
        NumberParse(StringLoad(hkcu, s, name, NumberText(current)), &v);
        return v;
    };
    int left = platform::pixelsToTwips(window->x());
    int top = platform::pixelsToTwips(window->y());
    int width = platform::pixelsToTwips(window->width());
    int height = platform::pixelsToTwips(window->height());

    if (blnRESIZE) {
        const int state = window->isMaximized() ? 2 : (window->isMinimized() ? 1 : 0);
        const double stored = load("Window State", state);
        if (stored != 0) {
            // A stored minimised state opens maximised too; position and size stay as designed.
            window->setWindowState(Qt::WindowMaximized);
            return;
        }
        height = int(std::lrint(load("Height", height)));
        width = int(std::lrint(load("Width", width)));
    }
    const QSize screen = screenTwips();
    // A window larger than the screen is kept at its left or top edge, not pushed off it.
    const int cx = std::max(0, int(std::lrint((screen.width() - width) / 2.0)));
    const int cy = std::max(0, int(std::lrint((screen.height() - height) / 2.0)));
    left = int(std::lrint(load("Left", left)));
    top = int(std::lrint(load("Top", top)));
    if (left < 0)
        left = cx;
    if (top < 0)
        top = cy;
    if (left + width > screen.width())
        left = cx;
    if (top + height > screen.height())
        top = cy;
    if (blnRESIZE)
        window->resize(platform::twipsToPixels(width), platform::twipsToPixels(height));
    window->move(platform::twipsToPixels(left), platform::twipsToPixels(top));
}

void clsREGISTRY::FormDimensionsSave(QWidget *window, bool blnRESIZE)
{
    if (!window)
        return;
    const QString hkcu = modTEXTLIB::strHKCU;
    const QString s = windowKey(window);
    const QString left = NumberText(platform::pixelsToTwips(window->x()));
    const QString top = NumberText(platform::pixelsToTwips(window->y()));
    if (!blnRESIZE) {
        StringSave(hkcu, s, "Left", left);
        StringSave(hkcu, s, "Top", top);
        return;
    }
    if (window->isMinimized())
        return;
    if (window->isMaximized()) {
        StringSave(hkcu, s, "Window State", "2");
        return;
    }
    StringSave(hkcu, s, "Window State", "0");
    StringSave(hkcu, s, "Left", left);
    StringSave(hkcu, s, "Top", top);
    StringSave(hkcu, s, "Width", NumberText(platform::pixelsToTwips(window->width())));
    StringSave(hkcu, s, "Height", NumberText(platform::pixelsToTwips(window->height())));
}

QString clsREGISTRY::SpecialFLDRWindows(long FOLDERVALNAME)
{
    switch (FOLDERVALNAME) {
    case 0:  // the desktop itself
    case 16: // its folder
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case 5: // the user's documents
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case 37: // the system folder: where the shared icons live here
        return QFileInfo::exists("/usr/share/icons") ? QStringLiteral("/usr/share/icons") : QString();
    default:
        return {};
    }
}

QString clsREGISTRY::SpecialFLDRDesktop()
{
    const QString f = SpecialFLDRWindows(16);
    return !f.isEmpty() && QFileInfo(f).isDir() ? f : ProgramFolder::path();
}

QString clsREGISTRY::SpecialFLDRMyDocuments()
{
    const QString f = SpecialFLDRWindows(5);
    return !f.isEmpty() && QFileInfo(f).isDir() ? f : ProgramFolder::path();
}

QString clsREGISTRY::SpecialFLDRSystem()
{
    const QString f = SpecialFLDRWindows(37);
    return !f.isEmpty() && QFileInfo(f).isDir() ? f : ProgramFolder::path();
}

QString clsREGISTRY::WindowsVersion()
{
    const QString v = StringLoad(modTEXTLIB::strHKLM, modTEXTLIB::strREGWINNT, "CurrentVersion", "");
    if (!v.isEmpty())
        return v;
    return StringLoad(modTEXTLIB::strHKLM, modTEXTLIB::strREGWIN, "VersionNumber", "");
}

QString clsREGISTRY::CompanyName()
{
    const QString v = StringLoad(modTEXTLIB::strHKLM, modTEXTLIB::strREGWIN, "RegisteredOwner", "");
    if (!v.isEmpty())
        return v;
    return StringLoad(modTEXTLIB::strHKLM, modTEXTLIB::strREGWINNT, "RegisteredOwner", "");
}

void clsREGISTRY::DropDownPaletteSize(QObject *BtnPaletteName)
{
    if (!BtnPaletteName)
        return;
    const QString t = StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + "frmPREFRNCE\\Details", "Palette Size", "3");
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    if (!ok)
        return;
    static const int layouts[] = {0, 1, 2, 3, 5};
    if (n < 1 || n > 4)
        return;
    BtnPaletteName->setProperty("Palette", layouts[n]);
}
