#pragma once
// One instance per user and the "Edit with" entry for HTML files.
//
// A second start hands its file to the running instance over the user's relay socket and ends;
// the running instance opens the file and comes to the front. Once per user the program writes
// a desktop entry for HTML files into the user's applications folder (the desktop's form of the
// "Edit with PelorinHTML" verb); it never touches the user's default program for HTML.
//
// Values under HKEY_CURRENT_USER "ZAVSoftware\Details\PLRAssoc": DWORD "Stored" (1 once the
// entry was written), ".html" (the user's default program for HTML at that time) and DWORD
// "hwnd" (the main window of the instance started last).
#include <QString>
#include <QStringList>

class QWidget;

namespace modASSREG {
// Plain value routines on a hive (HKEY_CURRENT_USER or HKEY_CLASSES_ROOT); an empty value name
// is the key's default value. Reads answer 0 or "" on any failure.
void RegistryValueDelete(int Hive, const QString &SubKey, const QString &ValueName);
quint32 RegistryDwordRead(int Hive, const QString &SubKey, const QString &ValueName);
QString RegistryStringRead(int Hive, const QString &SubKey, const QString &ValueName);
void RegistryDwordWrite(int Hive, const QString &SubKey, const QString &ValueName, quint32 Value);
// An empty Data deletes the value.
void RegistryStringWrite(int Hive, const QString &SubKey, const QString &ValueName, const QString &Data);
}

namespace modASSCFG {
// Whether Path (blanks and one pair of surrounding quotes removed, one trailing "/" dropped)
// names a regular file within the size bound that can be opened for reading; an empty text
// counts as openable. Never blocks: a FIFO, a device or a folder is not openable.
bool FileOpenable(const QString &Path);
}

namespace modASSEXT {
extern const char *const kAssocKey; // "ZAVSoftware\Details\PLRAssoc"

// Registers the entry once per user; true when it did so now.
bool AssociationRegister();
// Records the user's default program for HTML unless that was done before; true when now.
bool AssociationOriginalStore();
// Writes the desktop entry that starts ProgramPath on an HTML file; nothing when ProgramPath
// is empty. Description and ClassName name the file type, which the system's MIME database
// owns on this platform.
void AssociationEditVerbSet(const QString &ProgramPath, const QString &Description, const QString &ClassName);
// Blanks trimmed, then one pair of surrounding double quotes removed.
QString StringUnquote(const QString &Text);

// The desktop entry's text for a program path, "" for a path that cannot be written into one.
// Icon is an icon name of the theme or the path of a picture.
QString DesktopEntryText(const QString &ProgramPath, const QString &Icon = QStringLiteral("pelorin-html"));
// Whether the entry installed with the program (ProgramFolder/../share/applications) exists and
// stands in one of the folders the menus read (ApplicationFolders): then the user needs none.
bool DesktopEntryInstalled(const QString &ProgramFolder, const QStringList &ApplicationFolders);
// Where the entry goes: the user's applications folder + "pelorin-html.desktop".
QString DesktopEntryPath();
// The user's default program for text/html as the desktop records it (a desktop entry name),
// "" when none is set.
QString DefaultHtmlHandler();
}

namespace modASSSET {
// Run before the main window exists. Becomes the receiving instance, or, when another instance
// of this user runs, hands it the command line's file, also one that cannot be opened (the
// running instance says why). True when this start ends: the file was handed over, or it
// cannot be opened and no instance took it, which the user is told here.
bool InstanceHandoff(const QString &commandLine);
// The relay socket of the running instance, "" when none answers.
QString InstancePreviousWindow();
// Run once the main window stands: records its handle and starts opening handed-over files.
void InstanceWindowRegister(QWidget *mainWindow);
// The once-per-user desktop entry.
void AssociationSetup();
// Opens a handed-over path in the running instance ("" for a new untitled page) and brings the
// main window to the front.
void HandedFileOpen(const QString &path);
// Stops receiving (the relay socket is removed).
void InstanceRelayClose();
}
