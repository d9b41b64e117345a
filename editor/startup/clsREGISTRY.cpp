#include "clsREGISTRY.h"

#include "mainwindow/WindowPlacement.h"
#include "platform/registry/Registry.h"
#include "platform/shell/Twips.h"
#include "startup/ProgramFolder.h"
#include "startup/clsCOLRSTYLE.h"
#include "startup/modTEXTLIB.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>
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

// The primary screen's area that panels leave free, in pixels.
QRect screenArea()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    const QRect a = s ? s->availableGeometry() : QRect();
    return a.isValid() ? a : QRect(0, 0, 1024, 768);
}

bool framedWindow(const QWidget *w)
{
    return w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip
        && w->windowType() != Qt::SplashScreen && !(w->windowFlags() & Qt::FramelessWindowHint);
}

// The window a window without a stored place opens over: its owner's, else the main window.
const QWidget *ownerWindow(const QWidget *window)
{
    if (const QWidget *p = window->parentWidget(); p && p->window()->isVisible())
        return p->window();
    for (const QWidget *t : QApplication::topLevelWidgets())
        if (t != window && t->objectName() == QLatin1String("mdiPRGMAIN") && t->isVisible())
            return t;
    return nullptr;
}

// The frame around a window's client area. The desktop tells it only once the window is on
// the screen; until then a window of this program already on it gives the measure, as their
// title bars and borders are alike.
QMargins frameMargins(const QWidget *window)
{
    auto of = [](const QWidget *w) {
        const QRect f = w->frameGeometry(), g = w->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    if (window->isVisible())
        return of(window);
    const QWidget *ref = ownerWindow(window);
    if (!ref)
        for (const QWidget *t : QApplication::topLevelWidgets())
            if (t != window && t->isVisible() && framedWindow(t)) {
                ref = t;
                break;
            }
    return ref ? of(ref) : QMargins();
}

// Once the desktop has framed a window placed before it was shown, puts the frame where it was
// meant to be and keeps it whole inside the screen's free area, title bar included. The desktop
// places such a window by its client area and tells the size of the frame only once the window
// is on the screen, maybe after its first exposure, and maybe for a new native window: one that
// takes a page view gets its native window made again right after it is shown. So every event
// of the shown window is a chance to look, until the frame is known.
class FramePlaceKeeper : public QObject
{
public:
    FramePlaceKeeper(QWidget *window, const QPoint &frame) : QObject(window), m_window(window), m_frame(frame)
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Hide && watched == m_window) {
            deleteLater();
            return false;
        }
        if (m_done || !m_window->isVisible())
            return false;
        QWindow *w = m_window->windowHandle();
        if (w && w != m_watched) {
            // Exposures come to the native window, not to the widget.
            if (m_watched)
                m_watched->removeEventFilter(this);
            m_watched = w;
            w->installEventFilter(this);
        }
        const QMargins m = w ? w->frameMargins() : QMargins();
        if (!w || m.isNull())
            return false; // no frame known yet
        m_done = true;
        if (!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
            const QRect client = WindowPlacement::FrameInside(screenArea(), m_frame, m_window->size(), m,
                                                              m_window->minimumSize());
            if (client != m_window->geometry())
                m_window->setGeometry(client);
        }
        w->removeEventFilter(this);
        m_window->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    QWidget *m_window;
    QPoint m_frame;
    QPointer<QWindow> m_watched;
    bool m_done = false;
};

// Puts the window's frame (not its client area) at a point in pixels, as the saved Left and
// Top give it.
void framePlace(QWidget *window, const QPoint &frame)
{
    if (window->isVisible()) {
        window->move(frame);
        return;
    }
    const QMargins m = frameMargins(window);
    window->setGeometry(QRect(frame + QPoint(m.left(), m.top()), window->size()));
    if (framedWindow(window))
        new FramePlaceKeeper(window, frame);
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
    ok = ok && std::isfinite(v);                   // it also reads "nan" and "inf"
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
    // Every stored number is finite (NumberParse); anything else leaves the property as it is.
    auto load = [&](const QString &name, double current) {
        double v = current;
        NumberParse(StringLoad(hkcu, s, name, NumberText(current)), &v);
        return v;
    };
    const QMargins frame = frameMargins(window);
    // Places and sizes are kept to the free area of the screen, in twips; all the arithmetic is
    // done on doubles, so no stored number can overflow it.
    const QRect areaPx = screenArea();
    const double areaLeft = platform::pixelsToTwips(areaPx.left()), areaTop = platform::pixelsToTwips(areaPx.top());
    const double areaWidth = platform::pixelsToTwips(areaPx.width()), areaHeight = platform::pixelsToTwips(areaPx.height());

    if (blnRESIZE) {
        const int state = window->isMaximized() ? 2 : (window->isMinimized() ? 1 : 0);
        // A state is 0, 1 or 2; any other number is no state and leaves the window's own.
        const double stored = std::nearbyint(load("Window State", state));
        const int wanted = (stored == 0 || stored == 1 || stored == 2) ? int(stored) : state;
        if (wanted != 0) {
            // A stored minimised state opens maximised too; position and size stay as designed.
            window->setWindowState(Qt::WindowMaximized);
            return;
        }
        // The client area, with its frame, fits the free area; a size of 0 or less is no size.
        const double maxWidth = std::max(1, areaPx.width() - frame.left() - frame.right()) * platform::twipsPerPixel();
        const double maxHeight = std::max(1, areaPx.height() - frame.top() - frame.bottom()) * platform::twipsPerPixel();
        auto size = [&](const QString &name, int currentPx, double most) {
            const double current = platform::pixelsToTwips(currentPx);
            const double v = load(name, current);
            return std::min(v > 0 ? v : current, most);
        };
        const double height = size("Height", window->height(), maxHeight);
        const double width = size("Width", window->width(), maxWidth);
        window->resize(platform::twipsToPixels(width), platform::twipsToPixels(height));
    }
    // Left and Top are those of the frame; Width and Height those of the client area.
    const QSize framed = window->size().grownBy(frame);
    // A window moved before it is shown holds the place of its frame.
    QPoint current = window->pos();
    if (!window->testAttribute(Qt::WA_Moved) && !window->isVisible()) {
        // Never placed: over the middle of the window it belongs to.
        if (const QWidget *owner = ownerWindow(window))
            current = owner->frameGeometry().center() - QPoint(framed.width() / 2, framed.height() / 2);
    }
    const double width = platform::pixelsToTwips(framed.width());
    const double height = platform::pixelsToTwips(framed.height());
    // A window larger than the area is kept at its left or top edge, not pushed off it.
    const double cx = areaLeft + std::max(0.0, std::nearbyint((areaWidth - width) / 2.0));
    const double cy = areaTop + std::max(0.0, std::nearbyint((areaHeight - height) / 2.0));
    double left = load("Left", platform::pixelsToTwips(current.x()));
    double top = load("Top", platform::pixelsToTwips(current.y()));
    if (left < areaLeft || left + width > areaLeft + areaWidth)
        left = cx;
    if (top < areaTop || top + height > areaTop + areaHeight)
        top = cy;
    const QPoint place(platform::twipsToPixels(left), platform::twipsToPixels(top));
    // A window its caller has placed, with no place of its own stored, stays where it was put.
    const bool stored = !StringLoad(hkcu, s, "Left", QString()).isEmpty() || !StringLoad(hkcu, s, "Top", QString()).isEmpty();
    if (!stored && window->testAttribute(Qt::WA_Moved) && place == current) {
        window->move(place);
        return;
    }
    framePlace(window, place);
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
    clsCOLRSTYLE::PaletteSizeApply(BtnPaletteName,
        StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGPREFERENCES + modTEXTLIB::strREGDETAILS,
                   modTEXTLIB::strPALETTESIZE, "3"));
}
