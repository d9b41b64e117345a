/*
 * Reads and extends the style-sheet list in the settings store, and runs the file dialogs of the
 * style-sheet tools. Entries leaves the reading to the object service, while Append writes to the
 * store itself and then tells a loaded manager window, so that store and window stay in step.
 * SharedDialogAsk takes its start folder from FolderSetting, shows the dialog through
 * FileDialogRun and passes the chosen file to FolderSettingKeep. The services are global pointers,
 * tested before use because they can be null.
 */
#include "StyleSheetList.h"

#include "frmCSSMGR.h"

#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"

#include "platform/commondialog/CommonDialog.h"
#include "startup/Forms.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QListWidget>

#include <limits>

namespace StyleSheetList {

QStringList Entries()
{
    QStringList out;
    if (!svc::clsOBJECTS)
        return out;
    // The manager's own reading of the list, so both see the same entries.
    QListWidget list;
    // This widget is not shown: it only gives the object service something to fill, and the texts
    // are copied out before it is destroyed on return.
    svc::clsOBJECTS->ListLoad(&list, FormName);
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

bool Append(const QString &path)
{
    if (path.isEmpty() || !svc::clsREGISTRY)
        return false;
    const QString totalKey = modTEXTLIB::strREGROOT + FormName + modTEXTLIB::strREGITEMSTOTAL;
    bool number = false;
    const int n = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, totalKey, modTEXTLIB::strLISTTOTAL, QStringLiteral("0"))
                      .trimmed()
                      .toInt(&number);
    // A count that is no number is left as it is: an entry written under a guessed number
    // could overwrite one of the list.
    if (!number || n < 0 || n == std::numeric_limits<int>::max())
        return false;
    // The count is also the name of the last value: with "3" stored, the path goes in as value "4"
    // and the total becomes "4". An unset total reads as "0", so the first entry is "1".
    const QString next = QString::number(n + 1);
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, totalKey, modTEXTLIB::strLISTTOTAL, next);
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + FormName + modTEXTLIB::strREGDETAILS, next,
                                 path);
    if (frmCSSMGR *manager = FormIfLoaded<frmCSSMGR>())
        manager->EntryAppended(path);
    return true;
}

QString FolderSetting(const QString &name)
{
    const QString programFolder = ProgramFolder::path();
    return svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL,
                                                           name, programFolder)
                            : programFolder;
}

QString FolderSettingKeep(const QString &name, const QString &file)
{
    const QString folder = svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FolderPathFromFilename(file) : QString();
    // An empty folder is not stored, so the earlier setting survives, but the caller still gets
    // the empty text back.
    if (svc::clsREGISTRY && !folder.isEmpty())
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, name, folder);
    return folder;
}

bool FileDialogRun(platform::CommonDialog &dlg, bool save, QWidget *owner)
{
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookSetup();
    const bool chosen = save ? dlg.ShowSave(owner) : dlg.ShowOpen(owner);
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookClose();
    return chosen && !dlg.FileName.isEmpty();
}

QString SharedDialogAsk(QWidget *owner, const QString &title, bool save, const QString &proposed,
                        void (clsDOCUMENTS::*filter)())
{
    MainWindow *main = MainWindowIfLoaded();
    if (!main)
        return QString();
    const QString &setting = save ? modTEXTLIB::strCMDSAVEFOLDER : modTEXTLIB::strCMDOPENFOLDER;
    platform::CommonDialog &dlg = main->cdlDIALOG;
    dlg.DialogTitle = title;
    dlg.InitDir = FolderSetting(setting);
    // The proposed name may be a reference to this very FileName, as in the manager's export, so
    // the field must not be cleared or changed before this line.
    dlg.FileName = proposed;
    dlg.FileNames.clear();
    dlg.FilterIndex = 1;
    // Hide read-only, explorer style, long names; a save asks before it overwrites.
    dlg.Flags = save ? 0x280006 : 0x280004;
    // The filter is a member function run on the document service; without one the dialog keeps
    // the filter of its last use.
    if (svc::clsDOCUMENTS && filter)
        (svc::clsDOCUMENTS->*filter)();
    if (!FileDialogRun(dlg, save, owner ? owner : main))
        return QString();
    dlg.InitDir = FolderSettingKeep(setting, dlg.FileName);
    return dlg.FileName;
}

} // namespace StyleSheetList
