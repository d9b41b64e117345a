#include "modICONS.h"

#include <QDir>
#include <QFileInfo>

static void initResources() { Q_INIT_RESOURCE(startupicons); }

namespace modICONS {

namespace {
struct Entry {
    int index;
    const char *theme; // a freedesktop icon name
    const char *own;   // our SVG when the theme has none
};
// The numbers the program's windows ask for, each with an icon of the same meaning.
const Entry table[] = {
    {3, "document-save", nullptr},            // save before closing
    {4, "folder-open", nullptr},              // a document or folder problem
    {13, "applications-internet", nullptr},   // the web, mail and updates
    {14, "web-browser", nullptr},             // the update check, the browser
    {15, "dialog-warning", nullptr},          // a limit reached
    {16, "printer", nullptr},                 // printing
    {17, "network-offline", nullptr},         // no connection
    {22, "tools-check-spelling", nullptr},    // spelling
    {31, "user-trash", nullptr},              // deleting
    {38, "preferences-desktop", nullptr},     // preferences: general
    {55, "edit-find", nullptr},               // find, go to, page clean
    {66, "drive-harddisk", nullptr},          // a location on disk
    {70, "dialog-information", nullptr},      // a notice
    {72, "text-x-generic", nullptr},          // page title
    {73, "preferences-desktop-font", nullptr},// fonts
    {110, "preferences-system", nullptr},     // preferences
    {133, nullptr, ":/pelorin/icons/rename.svg"}, // renaming
    {161, "applications-graphics", nullptr},  // colours
    {171, "accessories-text-editor", nullptr},// editing
    {205, "folder-new", nullptr},             // a new folder
    {220, "help-browser", nullptr},           // help
};

void themeSetup()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    initResources();
    // Without a desktop session Qt names no theme; the installed one serves then.
    if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == "hicolor")
        QIcon::setFallbackThemeName("Adwaita");
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor")
        QIcon::setThemeName("Adwaita");
}

const Entry *find(int index)
{
    for (const Entry &e : table)
        if (e.index == index)
            return &e;
    return nullptr;
}
} // namespace

bool IsSystemIconLibrary(const QString &FileName)
{
    QString name = FileName;
    name.replace('\\', '/');
    return QFileInfo(name).fileName().compare("shell32.dll", Qt::CaseInsensitive) == 0;
}

QString SystemIconName(int index)
{
    themeSetup();
    const Entry *e = find(index);
    if (!e)
        return {};
    if (e->theme && QIcon::hasThemeIcon(QString::fromLatin1(e->theme)))
        return QString::fromLatin1(e->theme);
    return QString::fromLatin1(e->own ? e->own : ":/pelorin/icons/generic.svg");
}

QIcon SystemIcon(int index)
{
    const QString name = SystemIconName(index);
    if (name.isEmpty())
        return {};
    return name.startsWith(':') ? QIcon(name) : QIcon::fromTheme(name);
}

} // namespace modICONS
