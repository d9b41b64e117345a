/*
 * Lets the user pick the folder for the rollover script and reports it to the open Mouse Over
 * Picture dialog. The base dialog supplies the tree and the buttons; the constructor replaces its
 * OK handler with ChoiceConfirm, and Load starts the tree at the location typed in the owner.
 * ChoiceConfirm asks about an existing script, then passes the folder and the answer to
 * ScriptFolderChosen before it closes.
 */
#include "frmPICMODLG.h"

#include "frmPICMOPIC.h"

#include "picexplorer/FolderTree.h"
#include "startup/Forms.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "status/clsSTATUS.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

frmPICMODLG::frmPICMODLG(QWidget *parent) : frmPICCMDLG(parent)
{
    setObjectName(QStringLiteral("frmPICMODLG"));
    setWindowTitle(QStringLiteral("Javascript Folder"));
    resize(396, 303);
    btnOK->setText(QStringLiteral(" OK "));
    btnCANCEL->setText(QStringLiteral(" Cancel "));
    // No source folder here: OK follows the tree alone, and the tree confirms nothing.
    disconnect(btnOK, nullptr, this, nullptr);
    disconnect(ftvFOLDERS, &FolderTree::FolderConfirmed, this, nullptr);
    connect(btnOK, &QPushButton::clicked, this, &frmPICMODLG::ChoiceConfirm);
    txtSELECTED->installEventFilter(this);
}

// cleanPath folds a doubled slash, so "/site" and "/site/" both give "/site/scripts.js".
QString frmPICMODLG::ScriptPath(const QString &folder) { return QDir::cleanPath(folder + QStringLiteral("/scripts.js")); }

void frmPICMODLG::Load()
{
    frmPICCMDLG::Load();
    frmPICMOPIC *owner = FormIfLoaded<frmPICMOPIC>();
    const QString location = owner ? owner->txtJAVALOCN->text().trimmed() : QString();
    ftvFOLDERS->SetSelectedFolder(location.isEmpty() ? ProgramFolder::path() : location);
    SelectedFolderUpdate();
}

bool frmPICMODLG::eventFilter(QObject *watched, QEvent *e)
{
    // Queued, because the box's own focus and mouse handling would undo an immediate selection.
    if (watched == txtSELECTED && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtSELECTED, &QLineEdit::selectAll);
    return frmPICCMDLG::eventFilter(watched, e);
}

void frmPICMODLG::ChoiceConfirm()
{
    const QString folder = ftvFOLDERS->SelectedFolder();
    if (folder.isEmpty())
        return;
    const QString script = ScriptPath(folder);
    bool replace = false;
    if (svc::clsFILEFOLDR && svc::clsFILEFOLDR->FileExists(script)) {
        // Without a message service nobody can agree, so this counts as a No.
        if (!svc::clsSTATUS || svc::clsSTATUS->MessageBoxQuestionOpen(3, script) != clsSTATUS::vbYes)
            return;
        replace = true;
    }
    if (frmPICMOPIC *owner = FormIfLoaded<frmPICMOPIC>())
        owner->ScriptFolderChosen(svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FileSlashCheck(folder) : folder + u'/', replace);
    accept();
}
