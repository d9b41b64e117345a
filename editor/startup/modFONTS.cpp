/*
 * Makes nine Windows font names usable in Qt by changing two process-wide stores, the font
 * database and the substitution table. ProgramFontsInstall walks the table once, loading a Wine
 * file where one is listed and substituting a free family where the name is still absent.
 * ResolvedFamily runs that step itself before it asks Qt for the match.
 */
#include "modFONTS.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidget>

namespace modFONTS {

namespace {
struct ProgramFont {
    const char *name;
    const char *wineFile; // in the Wine fonts folder, or nullptr
    const char *fallback; // a metric-compatible family of fonts-liberation2 / fonts-dejavu-core
};
const ProgramFont programFonts[] = {
    {"Tahoma", "tahoma.ttf", "DejaVu Sans"},
    {"Arial", nullptr, "Liberation Sans"},
    {"Courier New", nullptr, "Liberation Mono"},
    {"Times New Roman", nullptr, "Liberation Serif"},
    {"Verdana", nullptr, "DejaVu Sans"},
    {"Symbol", "symbol.ttf", "DejaVu Sans"},
    {"Wingdings", "wingding.ttf", "DejaVu Sans"},
    {"Webdings", "webdings.ttf", "DejaVu Sans"},
    {"Marlett", "marlett.ttf", "DejaVu Sans"},
};
// Searched in this order; the first folder whose file loads ends the search.
const char *const wineFolders[] = {"/usr/share/wine/fonts", "/usr/lib/wine/fonts", "/opt/wine/fonts"};

// Sees real families only: a substitution does not make a name count as installed.
bool installed(const QString &family) { return QFontDatabase::families().contains(family, Qt::CaseInsensitive); }
} // namespace

void ProgramFontsInstall()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const ProgramFont &f : programFonts) {
        const QString name = QString::fromLatin1(f.name);
        if (f.wineFile && !installed(name)) {
            for (const char *dir : wineFolders) {
                const QString file = QDir(QString::fromLatin1(dir)).filePath(QString::fromLatin1(f.wineFile));
                // A negative id means Qt could not load the file, so the next folder is tried.
                if (QFileInfo::exists(file) && QFontDatabase::addApplicationFont(file) >= 0)
                    break;
            }
            if (name == "Tahoma") { // its bold face lives in a file of its own
                for (const char *dir : wineFolders) {
                    const QString bold = QDir(QString::fromLatin1(dir)).filePath("tahomabd.ttf");
                    if (QFileInfo::exists(bold) && QFontDatabase::addApplicationFont(bold) >= 0)
                        break;
                }
            }
        }
        // Asked again because a Wine file may have supplied the name just now. Arial lists no
        // file, so it comes straight here and gets Liberation Sans unless it is installed.
        if (!installed(name))
            QFont::insertSubstitution(name, QString::fromLatin1(f.fallback));
    }
}

QStringList ProgramFontNames()
{
    QStringList names;
    for (const ProgramFont &f : programFonts)
        names << QString::fromLatin1(f.name);
    return names;
}

QString ResolvedFamily(const QString &name)
{
    ProgramFontsInstall();
    return QFontInfo(QFont(name)).family();
}

bool FontEnumCallback(const QString &faceName, QObject *listControl)
{
    // A name without a NUL is added whole.
    const qsizetype nul = faceName.indexOf(QChar(0));
    const QString face = nul >= 0 ? faceName.left(nul) : faceName;
    if (auto *combo = qobject_cast<QComboBox *>(listControl))
        combo->addItem(face);
    else if (auto *list = qobject_cast<QListWidget *>(listControl))
        list->addItem(face);
    return true;
}

} // namespace modFONTS
