/*
 * Carries the system message font to the controls of a window in two stages. MessageLogFont
 * measures the font in pixels and LogFontToStdFont turns that into a name and a point size, which
 * startup stores in strUIFONTNAME and lngUIFONTSIZE. FormFontsSetup later reads those two globals,
 * so they must be filled before a window is set up; while they are empty or 0 the setters leave
 * face and size alone.
 */
#include "modMETRICS.h"

#include "platform/activex/PropertyBag.h"
#include "platform/shell/Twips.h"
#include "startup/modFONTS.h"
#include "startup/modGLOBALS.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMetaObject>
#include <QMetaProperty>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstdlib>

namespace modMETRICS {

namespace {
// a * b / c rounded to the nearest, halves away from zero, as the platform's MulDiv does.
long MulDiv(long a, long b, long c)
{
    // A zero divisor answers -1 instead of dividing.
    if (c == 0)
        return -1;
    const double v = double(a) * double(b) / double(c);
    return long(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

void setFace(QWidget *w, const QString &face)
{
    if (face.isEmpty())
        return;
    QFont f = w->font();
    f.setFamily(face);
    w->setFont(f);
}

void setSize(QWidget *w, long size)
{
    // Qt accepts only point sizes above 0, so an unset size keeps the control's own.
    if (size <= 0)
        return;
    QFont f = w->font();
    f.setPointSize(int(size));
    w->setFont(f);
}

// A control that paints with a Font object of its own (the library's bars) takes the name and
// size in that object as well.
void fontObjectSet(QWidget *w, const QString &face, long size)
{
    const QMetaObject *mo = w->metaObject();
    const int i = mo->indexOfProperty("Font");
    if (i < 0 || !mo->property(i).isWritable())
        return;
    // The property hands out a copy, so the changed font has to be written back below.
    QFont f = w->property("Font").value<QFont>();
    if (!face.isEmpty())
        f.setFamily(face);
    if (size > 0)
        f.setPointSize(int(size));
    w->setProperty("Font", f);
}

bool captionIsEllipsis(const QWidget *w)
{
    const auto *b = qobject_cast<const QAbstractButton *>(w);
    return b && b->text().trimmed() == "...";
}

// A control without the member is left as it is, silently.
void call(QWidget *w, const char *member)
{
    // Qt lists methods by signature, so "()" finds only a member that can be called without
    // arguments.
    if (w->metaObject()->indexOfMethod(QByteArray(member) + "()") >= 0)
        QMetaObject::invokeMethod(w, member, Qt::DirectConnection);
}

// A part of a hosted control (the text box of an up-down box, say) is the control's own: the
// window sets the control's font, and the control its parts.
bool insideControl(const QWidget *w, const QWidget *window)
{
    // Starts at the parent and stops before the window: a hosted control does not count as inside
    // itself, and a window that is such a control does not exclude its children.
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (dynamic_cast<const platform::PersistentControl *>(p))
            return true;
    return false;
}
} // namespace

void FormFontsSetup(QWidget *window)
{
    if (!window)
        return;
    // Fonts and substitutes must be registered before a control is given one of their names.
    modFONTS::ProgramFontsInstall();
    const QString face = strUIFONTNAME;
    const long size = lngUIFONTSIZE;
    // The search is recursive, so controls nested in frames are reached too.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith("qt_") || insideControl(w, window))
            continue; // the parts Qt builds inside a control are not controls of the window
        // Done ahead of the prefix tests, so "cbtn" controls and names with no known prefix lose
        // bold and italic as well.
        QFont plain = w->font();
        plain.setBold(false);
        plain.setItalic(false);
        w->setFont(plain);
        auto starts = [&name](const char *p) { return name.startsWith(QLatin1String(p), Qt::CaseSensitive); };
        // Must be tested before "txt", which also matches this name and would change the face.
        if (starts("txtBORDER")) {
            setSize(w, size);
        } else if (starts("txt")) {
            setFace(w, face);
            setSize(w, size);
        } else if (starts("sepbar")) {
            setFace(w, face);
            setSize(w, size);
            fontObjectSet(w, face, size);
        } else if (starts("lbl")) {
            const bool title = name == "lblTITLE";
            setFace(w, title ? QStringLiteral("Verdana") : face);
            setSize(w, title ? 10 : size);
        } else if (starts("cbtn")) {
            // the control library's own buttons keep their fonts
        } else if (starts("btn") || starts("opt")) {
            setFace(w, face);
            setSize(w, size);
            // Has to follow the general size, which would otherwise replace the 8.
            if (captionIsEllipsis(w))
                setSize(w, 8);
        } else if (starts("stb")) {
            setFace(w, face);
            setSize(w, size);
            call(w, "RedrawControl");
        } else if (starts("cbo") || starts("chk") || starts("lst") || starts("tvw") || starts("lsv") ||
                   starts("lneh") || starts("fram") || starts("Fram")) {
            setFace(w, face);
            setSize(w, size);
        } else if (starts("tab")) {
            // Tabs take the face but keep their own size.
            setFace(w, face);
        } else if (starts("udn")) {
            setFace(w, face);
            call(w, "Refresh");
            setSize(w, size);
            call(w, "RefreshFont");
            // The width stays; the height is fixed whatever the font. 315 twips, at 1440 to the
            // inch, are 21 pixels on a 96-pixel screen.
            w->resize(w->width(), platform::twipsToPixels(315));
        }
    }
}

long ScreenPixelsPerInchY()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    // Without a primary screen 96 pixels per inch are assumed.
    return s ? std::lrint(s->logicalDotsPerInchY()) : 96;
}

LOGFONT MessageLogFont()
{
    modFONTS::ProgramFontsInstall();
    const QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QFontInfo info(f);
    LOGFONT lf;
    // The size of the font actually matched comes first; the requested size serves when that is
    // not positive.
    const double pt = info.pointSizeF() > 0 ? info.pointSizeF() : f.pointSizeF();
    // A point is 1/72 inch, so 9 points at 96 pixels per inch give 12 pixels, stored as -12 to
    // mark a character height.
    lf.lfHeight = -qint32(std::lrint(pt * ScreenPixelsPerInchY() / 72.0));
    lf.lfWeight = info.bold() ? 700 : 400;
    lf.lfItalic = info.italic() ? 1 : 0;
    lf.lfUnderline = f.underline() ? 1 : 0;
    lf.lfStrikeOut = f.strikeOut() ? 1 : 0;
    // 31 bytes leave room for the NUL within the 32 a face name may take.
    lf.lfFaceName = info.family().toUtf8().left(31);
    return lf;
}

StdFont LogFontToStdFont(const LOGFONT &lf, long pixelsPerInch)
{
    StdFont f;
    // Takes at most 32 bytes and ends at the first NUL; a name without one is used up to that
    // limit.
    const QByteArray bytes = lf.lfFaceName.left(32);
    const qsizetype nul = bytes.indexOf('\0');
    f.Name = QString::fromUtf8(nul >= 0 ? bytes.left(nul) : bytes);
    f.Weight = lf.lfWeight;
    f.Italic = lf.lfItalic != 0;
    f.Strikethrough = lf.lfStrikeOut != 0;
    f.Underline = lf.lfUnderline != 0;
    // Undoes the pixel conversion: -12 at 96 gives 9. A 10-point font became -13, which is 9.75
    // points and rounds back to 10.
    f.Size = -MulDiv(lf.lfHeight, 72, pixelsPerInch);
    return f;
}

StdFont LogFontToStdFont(const LOGFONT &lf) { return LogFontToStdFont(lf, ScreenPixelsPerInchY()); }

QString MessageFontName() { return LogFontToStdFont(MessageLogFont()).Name; }

QString MessageFontSize()
{
    const long n = LogFontToStdFont(MessageLogFont()).Size;
    // Read back as a number, the empty text gives 0, which setSize ignores.
    return n == 0 ? QString() : QString::number(n);
}

} // namespace modMETRICS
