// The once-per-user desktop entry for HTML files.
#include "modASSSET.h"

#include "platform/registry/Registry.h"
#include "startup/ProgramFolder.h"
#include "startup/modASSCHK.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

using platform::Registry;

namespace modASSEXT {

// Holds the "Stored" mark and the earlier ".html" handler; InstanceWindowRegister keeps "hwnd"
// under the same key.
const char *const kAssocKey = "ZAVSoftware\\Details\\PLRAssoc";

namespace {

// A program path as one argument of an Exec line: quoted, with the characters that quoting
// leaves special escaped, then escaped once more as a desktop-entry string; "%" doubled.
QString execArgument(const QString &path)
{
    // For /opt/a$b the loop gives "/opt/a\$b" and the final replace "/opt/a\\$b". A backslash in
    // the path ends up as four. The doubling must come last, as it also has to cover the
    // backslashes added by the loop.
    QString quoted = "\"";
    for (const QChar c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%') {
            quoted += "%%";
            continue;
        }
        quoted += c;
    }
    quoted += '"';
    quoted.replace("\\", "\\\\");
    return quoted;
}

} // namespace

// True means that this call made the first-time record, not that an entry was written:
// AssociationEditVerbSet can still return without writing one.
bool AssociationRegister()
{
    if (modASSCHK::InDevelopmentEnvironment())
        return false;
    if (!AssociationOriginalStore())
        return false;
    const QString program = modASSCHK::PathAddBackslash(QCoreApplication::applicationDirPath())
                            + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // PathShortName gives "" for a program file that does not exist, and AssociationEditVerbSet
    // then does nothing.
    AssociationEditVerbSet(modASSCHK::PathShortName(program), "HTML Document", "htmlfile");
    return true;
}

bool AssociationOriginalStore()
{
    // A missing value or one of another type reads as 0, so both count as not yet stored.
    if (modASSREG::RegistryDwordRead(Registry::HKEY_CURRENT_USER, kAssocKey, "Stored") == 1)
        return false;
    // With no default handler the text is empty, and RegistryStringWrite then deletes the value
    // instead of storing "".
    modASSREG::RegistryStringWrite(Registry::HKEY_CURRENT_USER, kAssocKey, ".html", DefaultHtmlHandler());
    modASSREG::RegistryDwordWrite(Registry::HKEY_CURRENT_USER, kAssocKey, "Stored", 1);
    return true;
}

void AssociationEditVerbSet(const QString &ProgramPath, const QString &, const QString &)
{
    if (ProgramPath.isEmpty())
        return;
    // An installed program's own entry is in the menus already; a second one of the same name
    // in the user's folder would hide it and outlive the program when it is removed.
    if (DesktopEntryInstalled(QCoreApplication::applicationDirPath(),
                              QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)))
        return;
    // The menus find the theme's icon only where the program is installed for them.
    const QString picture = ProgramFolder::shippedDataDir() + "/icons/pelorin-html.svg";
    // The icon is either the full path of the shipped picture or, when that file is absent, a name
    // for the icon theme to look up.
    const QString text = DesktopEntryText(ProgramPath, QFileInfo::exists(picture) ? picture : "text-html");
    const QString file = DesktopEntryPath();
    if (text.isEmpty() || file.isEmpty())
        return;
    // QSaveFile does not create folders, and a new user may not have this one yet.
    QDir().mkpath(QFileInfo(file).path());
    // The text goes to a temporary file that replaces the entry only on commit, so a failed write
    // leaves an existing entry whole.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(text.toUtf8());
    if (out.commit())
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

// Strips spaces outside the quotes, then one pair of quotes; spaces inside them stay, as they may
// belong to the path. A lone quote mark is kept because the size must be at least 2.
QString StringUnquote(const QString &Text)
{
    QString t = Text;
    while (t.startsWith(' '))
        t.remove(0, 1);
    while (t.endsWith(' '))
        t.chop(1);
    if (t.size() >= 2 && t.startsWith('"') && t.endsWith('"'))
        t = t.mid(1, t.size() - 2);
    return t;
}

QString DesktopEntryText(const QString &ProgramPath, const QString &Icon)
{
    // The format is line by line, so a line break in the path would end the Exec value early. The
    // empty result tells the caller to write nothing.
    for (const QChar c : ProgramPath)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QString();
    if (!ProgramPath.startsWith('/'))
        return QString();
    // The field code is added after execArgument, outside the quotes; passed through it, the "%"
    // would be doubled and no file name filled in.
    const QString exec = execArgument(ProgramPath) + " %f";
    // Both texts go into one arg call, which fills the places in a single pass. With chained
    // calls, a "%2" inside the program path would be taken for the icon's place.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.0\n"
                          "Name=Pelorin HTML\n"
                          "GenericName=HTML Editor\n"
                          "Comment=Edit web pages\n"
                          "Exec=%1\n"
                          "Icon=%2\n"
                          "Terminal=false\n"
                          "Categories=Development;WebDevelopment;\n"
                          "MimeType=text/html;application/xhtml+xml;\n"
                          "Actions=edit-with;\n"
                          "\n"
                          "[Desktop Action edit-with]\n"
                          "Name=Edit with PelorinHTML\n"
                          "Exec=%1\n")
        .arg(exec, Icon);
}

// For a program in /usr/bin this looks in /usr/share/applications. The entry counts only if that
// folder is among those the menus read; otherwise the user still needs an own entry.
bool DesktopEntryInstalled(const QString &ProgramFolder, const QStringList &ApplicationFolders)
{
    const QFileInfo installed(ProgramFolder + "/../share/applications/pelorin-html.desktop");
    if (!installed.isFile())
        return false;
    // Canonical paths resolve the ".." and symbolic links, so two spellings of one folder compare
    // equal. A folder that does not exist gives "", which cannot equal this one.
    const QString folder = QFileInfo(installed.absolutePath()).canonicalFilePath();
    for (const QString &f : ApplicationFolders)
        if (!f.isEmpty() && QFileInfo(f).canonicalFilePath() == folder)
            return true;
    return false;
}

QString DesktopEntryPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    return folder.isEmpty() ? QString() : folder + "/pelorin-html.desktop";
}

QString DefaultHtmlHandler()
{
    // The first mimeapps.list that names a default wins, as the desktop reads them.
    QStringList lists;
    // The configuration folders go before the application folders, and the order of this list
    // decides which default is found first.
    for (const QString &d : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << d + "/mimeapps.list";
    for (const QString &d : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        lists << d + "/mimeapps.list";
    for (const QString &path : lists) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&f);
        bool defaults = false;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.startsWith('[')) {
                // Other groups, such as the added associations, can hold text/html lines too; only
                // those in this group name the default.
                defaults = line == "[Default Applications]";
                continue;
            }
            if (defaults && line.startsWith("text/html=")) {
                // The key with its "=" is 10 characters long. From
                // "text/html=a.desktop;b.desktop;" this takes a.desktop; an empty first entry lets
                // the search go on.
                const QString first = line.mid(10).section(';', 0, 0).trimmed();
                if (!first.isEmpty())
                    return first;
            }
        }
    }
    return QString();
}

} // namespace modASSEXT
