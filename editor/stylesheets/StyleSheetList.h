#pragma once
// The CSS Manager's remembered list of style sheets in the settings store, and the dialog
// folders the style-sheet tools share with the rest of the program.
//
// The list, under the settings root + "frmCSSMGR":
//   "\Items Total"  value "List Total"  the number of entries n
//   "\Details"      values "1" .. "n"   one full path each, "1" the top entry
// The manager reads and writes it whole; the style-sheet editor adds each file it writes.
#include <QString>
#include <QStringList>

class QWidget;
class clsDOCUMENTS;
namespace platform {
class CommonDialog;
}

namespace StyleSheetList {

// The form name the list is kept under.
inline const QString FormName = QStringLiteral("frmCSSMGR");

// The stored entries in list order; a count that is no number gives none.
QStringList Entries();
// Adds a path as one more entry at the end of the stored list, also when the list holds it
// already, and to the list of an open CSS Manager, so that the manager's next save keeps it.
// False, with nothing added, when the stored count is no number.
bool Append(const QString &path);

// A folder setting of "GLOBAL\Details" ("CMD Open Folder", "CMD Save Folder"), the program
// folder when it is not set.
QString FolderSetting(const QString &name);
// Keeps the folder of a chosen file in that setting; returns the folder.
QString FolderSettingKeep(const QString &name, const QString &file);

// Shows a file dialog centred, as the program shows every one; false when it was cancelled or
// named no file.
bool FileDialogRun(platform::CommonDialog &dlg, bool save, QWidget *owner);

// A file asked for on the main window's shared dialog, an open or a save dialog with the filter
// the document service sets: it starts in the folder of the last file opened ("CMD Open
// Folder") or saved ("CMD Save Folder") and keeps the chosen file's folder there. The full path,
// or "" when cancelled.
QString SharedDialogAsk(QWidget *owner, const QString &title, bool save, const QString &proposed,
                        void (clsDOCUMENTS::*filter)());

} // namespace StyleSheetList
