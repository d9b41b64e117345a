// The once-per-user desktop entry and the hand-off's file test.
#include "common/FileTraps.h"
#include "common/TestEnv.h"
#include "platform/shell/LocalFile.h"
#include "platform/registry/Registry.h"
#include "startup/ProgramFolder.h"
#include "startup/modASSSET.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

using platform::Registry;

// The steps share one per-user registry key, one entry file and one mimeapps.list, and each builds
// on what the step before left there, so their order matters: a first registration, a repeated
// one, then a store with no default program.
TEST(Association, WrittenOncePerUserWithoutTouchingTheDefaultProgram)
{
    const QString mimeapps = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list";
    // text/html stands in two groups here. The value expected below, firefox-esr.desktop, is the
    // first name of the list under Default Applications; neither other.desktop from the added
    // associations nor the second name, chromium.desktop, may be taken.
    const QByteArray defaults = "[Added Associations]\ntext/html=other.desktop;\n\n[Default Applications]\ntext/plain=ed.desktop\n"
                                "text/html=firefox-esr.desktop;chromium.desktop;\n";
    ASSERT_TRUE(testenv::writeFile(mimeapps, defaults));
    // Key and entry file both go, so that the next call counts as a first start. With both left
    // from an earlier run it would return false, as the repeated call further down does.
    Registry::instance().deleteKey(Registry::HKEY_CURRENT_USER, modASSEXT::kAssocKey);
    QFile::remove(modASSEXT::DesktopEntryPath());

    EXPECT_TRUE(modASSEXT::AssociationRegister());
    EXPECT_EQ(modASSREG::RegistryDwordRead(Registry::HKEY_CURRENT_USER, modASSEXT::kAssocKey, "Stored"), 1u);
    EXPECT_EQ(modASSREG::RegistryStringRead(Registry::HKEY_CURRENT_USER, modASSEXT::kAssocKey, ".html"),
              "firefox-esr.desktop");
    const QByteArray entry = testenv::readFile(modASSEXT::DesktopEntryPath());
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nMimeType=text/html;application/xhtml+xml;\n"));
    EXPECT_TRUE(entry.contains("\n[Desktop Action edit-with]\nName=Edit with PelorinHTML\n"));
    // The theme has no icon of a program that is not installed: the shipped picture serves.
    const QString icon = ProgramFolder::shippedDataDir() + "/icons/pelorin-html.svg";
    // The entry only names a path, so the picture itself is checked as well; otherwise an Icon
    // line pointing at nothing would pass.
    EXPECT_TRUE(QFileInfo(icon).isFile()) << icon.toStdString();
    EXPECT_TRUE(entry.contains(("\nIcon=" + icon + "\n").toUtf8())) << entry.toStdString();
    // Compared byte for byte with what was written at the top: registering reads the user's
    // defaults but leaves them as they were.
    EXPECT_EQ(testenv::readFile(mimeapps), defaults);

    // Later starts write nothing, also when the entry was changed since.
    ASSERT_TRUE(testenv::writeFile(modASSEXT::DesktopEntryPath(), "changed by the user"));
    EXPECT_FALSE(modASSEXT::AssociationRegister());
    EXPECT_EQ(testenv::readFile(modASSEXT::DesktopEntryPath()), "changed by the user");

    // No default program: the value is left out.
    Registry::instance().deleteKey(Registry::HKEY_CURRENT_USER, modASSEXT::kAssocKey);
    QFile::remove(mimeapps);
    EXPECT_TRUE(modASSEXT::AssociationOriginalStore());
    // The mark is written even when there is no default to remember, so a missing .html value can
    // be told from a store that never ran.
    EXPECT_TRUE(Registry::instance().valueNames(Registry::HKEY_CURRENT_USER, modASSEXT::kAssocKey).contains("Stored"));
    EXPECT_FALSE(Registry::instance().valueNames(Registry::HKEY_CURRENT_USER, modASSEXT::kAssocKey).contains(".html"));
}

// Two layers of escaping meet in an Exec value. Inside the quotes a dollar sign, backtick, double
// quote or backslash gets a backslash, and the file format then doubles each backslash. So a$b is
// written with two backslashes before the dollar sign, and one backslash in the path becomes four.
// A percent sign is doubled because a single one starts a field code such as %f.
TEST(Association, TheProgramPathIsQuotedForTheExecLine)
{
    struct Row {
        QString path;
        QString exec; // "" when no entry can be written
    } rows[] = {
        {"/usr/bin/pelorinmain", "Exec=\"/usr/bin/pelorinmain\" %f"},
        {"/opt/My Apps/pelorinmain", "Exec=\"/opt/My Apps/pelorinmain\" %f"},
        {"/opt/a$b`c\"d/pelorinmain", "Exec=\"/opt/a\\\\$b\\\\`c\\\\\"d/pelorinmain\" %f"},
        {"/opt/back\\slash/100%/pelorinmain", "Exec=\"/opt/back\\\\\\\\slash/100%%/pelorinmain\" %f"},
        {"relative/pelorinmain", ""},
        {"/opt/line\nbreak/pelorinmain", ""},
    };
    for (const Row &r : rows) {
        const QString text = modASSEXT::DesktopEntryText(r.path);
        // For a path that cannot be written the whole text must be empty, not merely lack its Exec
        // line.
        if (r.exec.isEmpty()) {
            EXPECT_TRUE(text.isEmpty()) << r.path.toStdString();
            continue;
        }
        // The line is expected twice, for the entry itself and for its edit-with action. The added
        // line break makes the match reach the end of the line, so nothing may follow %f.
        EXPECT_EQ(text.count(r.exec + "\n"), 2) << r.path.toStdString() << "\n" << text.toStdString();
    }
}

// The answer is true only if the entry lies in share/applications beside the program's bin folder
// and that same folder is among the ones given. The last row fails on the first condition: the
// listed /usr folder has an entry, but it belongs to another prefix than /bare.
TEST(Association, NoUserEntryWhereTheInstalledOneIsInTheMenus)
{
    const QString root = testenv::freshDir("prefixes");
    const QString withEntry = root + "/usr";
    ASSERT_TRUE(testenv::writeFile(withEntry + "/share/applications/pelorin-html.desktop", "[Desktop Entry]\n"));
    QDir().mkpath(withEntry + "/bin");
    QDir().mkpath(root + "/bare/bin");
    QDir().mkpath(root + "/other/share/applications");
    const QString menus = withEntry + "/share/applications";
    struct Row {
        QString programFolder;
        QStringList applicationFolders;
        bool installed;
    } rows[] = {
        {withEntry + "/bin", {root + "/home/applications", menus}, true},
        {withEntry + "/bin", {menus + "/"}, true},
        {withEntry + "/bin/../bin", {withEntry + "/share/../share/applications"}, true},
        // Installed to a prefix the menus do not read: the user's own entry is the only one.
        {withEntry + "/bin", {root + "/other/share/applications"}, false},
        {withEntry + "/bin", {}, false},
        {root + "/bare/bin", {menus, root + "/bare/share/applications"}, false},
    };
    for (const Row &r : rows)
        EXPECT_EQ(modASSEXT::DesktopEntryInstalled(r.programFolder, r.applicationFolders), r.installed)
            << r.programFolder.toStdString() << " " << r.applicationFolders.join(':').toStdString();
}

// The text is taken as it comes from a command line, with blanks and quotes around the path
// allowed. Empty text names no file and passes.
TEST(Association, OpenableFilesForTheHandOff)
{
    const QString dir = testenv::freshDir("openable");
    const QString file = dir + "/my page.html";
    ASSERT_TRUE(testenv::writeFile(file, "x"));
    // Asked of these, an open for reading would block the start until someone writes to the
    // FIFO, or read without end.
    testenv::Fifo fifo(dir + "/pipe.html");
    ASSERT_TRUE(fifo.ok());
    const QString huge = dir + "/huge.html";
    // One byte past the limit, so the size alone is the reason for the refusal.
    ASSERT_TRUE(testenv::sparseFile(huge, platform::localfile::kMaxBytes + 1));
    struct Row {
        QString text;
        bool openable;
    } rows[] = {
        {"", true},
        {file, true},
        {"  \"" + file + "\"  ", true},
        {dir, false},
        {dir + "/", false},
        {dir + "/missing.html", false},
        {"\"" + dir + "/missing.html\"", false},
        {fifo.path(), false},
        {"\"" + fifo.path() + "\"", false},
        {"/dev/zero", false},
        {huge, false},
    };
    for (const Row &r : rows)
        EXPECT_EQ(modASSCFG::FileOpenable(r.text), r.openable) << r.text.toStdString();
    EXPECT_EQ(modASSEXT::StringUnquote("  \"a b\"  "), "a b");
    // A lone quote is first and last character at once; it is no pair and stays.
    EXPECT_EQ(modASSEXT::StringUnquote("\""), "\"");
    // Only the outermost pair goes, so the quotes between the two names remain in the result.
    EXPECT_EQ(modASSEXT::StringUnquote("\"a\" \"b\""), "a\" \"b");
}
