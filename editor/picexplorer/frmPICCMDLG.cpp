/*
 * Asks for a target folder and copies or moves one picture there. PictureSet must run before the
 * dialog is used: it stores the picture's name in Tag, the source folder in the hidden
 * txtTEMPSTORE and the choice of move or copy in the window title. The tree's selection then
 * drives the folder text and the OK button, and btnOK_Click hands these values to PictureTransfer.
 * The outcome goes back to the caller through strFILESELECTED and the shared strPICTOPTION.
 */
#include "frmPICCMDLG.h"

#include "FolderTree.h"
#include "PictureExplorerRules.h"
#include "picinsert/clsPICTURES.h"
#include "platform/shell/Twips.h"
#include "profile/frmFLDRCNEW.h"
#include "picinsert/PictureWindows.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

using namespace PictureExplorerRules;

frmPICCMDLG::frmPICCMDLG(QWidget *parent)
    : DocumentDialog(parent, "frmPICCMDLG", QString(), Placement::PositionAndSize, Placement::PositionAndSize)
{
    // At 15 twips to the pixel this is 358 by 308 pixels.
    resize(platform::twipsToPixels(5370), platform::twipsToPixels(4620));
    // Sizeable down to 300 by 200 pixels, with the grip in its bottom corner.
    setMinimumSize(300, 200);
    setSizeGripEnabled(true);
    lblFOLDERS = new QLabel("&Folders:", this);
    lblFOLDERS->setObjectName("lblFOLDERS");
    ftvFOLDERS = new FolderTree(this);
    ftvFOLDERS->setObjectName("ftvFOLDERS");
    lblFOLDERS->setBuddy(ftvFOLDERS);
    // The toolbar's buttons, named by their keys.
    btnUP = new QToolButton(this);
    btnUP->setObjectName("UP");
    btnUP->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    btnUP->setToolTip("Up One Level");
    btnUP->setAutoRaise(true);
    btnNEW = new QToolButton(this);
    btnNEW->setObjectName("NEW");
    btnNEW->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    btnNEW->setToolTip("Create New Folder");
    btnNEW->setAutoRaise(true);
    lblFOLDERNAME = new QLabel("Folder &name:", this);
    lblFOLDERNAME->setObjectName("lblFOLDERNAME");
    txtSELECTED = new QLineEdit(this);
    txtSELECTED->setObjectName("txtSELECTED");
    lblFOLDERNAME->setBuddy(txtSELECTED);
    // Never shown: it holds the source folder that OKButtonCheck compares with and btnOK_Click
    // transfers from.
    txtTEMPSTORE = new QLineEdit(this);
    txtTEMPSTORE->setObjectName("txtTEMPSTORE");
    txtTEMPSTORE->hide();
    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnCANCEL = new QPushButton("Cancel", this);
    btnCANCEL->setObjectName("btnCANCEL");

    auto *grid = new QGridLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(lblFOLDERS);
    top->addStretch();
    top->addWidget(btnUP);
    top->addWidget(btnNEW);
    grid->addLayout(top, 0, 0, 1, 3);
    grid->addWidget(ftvFOLDERS, 1, 0, 1, 3);
    grid->addWidget(lblFOLDERNAME, 2, 0);
    grid->addWidget(txtSELECTED, 2, 1);
    grid->addWidget(btnOK, 2, 2);
    grid->addWidget(btnCANCEL, 3, 2);
    grid->setRowStretch(1, 1);

    connect(ftvFOLDERS, &FolderTree::SelectionChange, this, &frmPICCMDLG::SelectedFolderUpdate);
    connect(ftvFOLDERS, &FolderTree::FolderConfirmed, this, &frmPICCMDLG::btnOK_Click);
    connect(txtSELECTED, &QLineEdit::textChanged, this, &frmPICCMDLG::OKButtonCheck);
    connect(btnUP, &QToolButton::clicked, this, [this] { Toolbar1_ButtonClick("UP"); });
    connect(btnNEW, &QToolButton::clicked, this, [this] { Toolbar1_ButtonClick("NEW"); });
    connect(btnOK, &QPushButton::clicked, this, &frmPICCMDLG::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmPICCMDLG::btnCANCEL_Click);
}

void frmPICCMDLG::Load()
{
    modMETRICS::FormFontsSetup(this);
    txtSELECTED->selectAll();
}

void frmPICCMDLG::PictureSet(bool move, const QString &folder, const QString &name)
{
    Form_Load();
    setWindowTitle(QString(move ? "Move " : "Copy ") + u'"' + name + "\" to...");
    Tag = name;
    // Stored before the tree moves, because a selection change runs OKButtonCheck, which reads it.
    txtTEMPSTORE->setText(folder);
    ftvFOLDERS->SetSelectedFolder(folder);
    txtSELECTED->setText(svc::clsFILEFOLDR->FileSlashCheck(folder));
    txtSELECTED->selectAll();
    // Called directly, since textChanged stays silent when the text is already the same.
    OKButtonCheck();
}

// The title is the only record of the mode, so its first word must stay "Copy" for a copy; any
// other title counts as a move.
bool frmPICCMDLG::IsMove() const { return !windowTitle().startsWith("Copy"); }

void frmPICCMDLG::SelectedFolderUpdate()
{
    txtSELECTED->setText(svc::clsFILEFOLDR->FileSlashCheck(ftvFOLDERS->SelectedFolder()));
    OKButtonCheck();
}

void frmPICCMDLG::OKButtonCheck()
{
    // Cleaning both paths drops a trailing slash, so "C:/Pics/" and "C:/Pics" count as the same
    // folder and OK stays disabled for the picture's own folder.
    const QString f = QDir::cleanPath(ftvFOLDERS->SelectedFolder());
    const QString s = QDir::cleanPath(txtTEMPSTORE->text());
    btnOK->setEnabled(!f.isEmpty() && f != s);
}

void frmPICCMDLG::btnOK_Click()
{
    // Cleared first, so that a failed or declined transfer leaves no option from an earlier run.
    if (svc::clsPICTURES)
        svc::clsPICTURES->strPICTOPTION.clear();
    strFILESELECTED = Tag;
    const QString source = txtTEMPSTORE->text(), target = txtSELECTED->text();
    const bool move = IsMove();
    // The first try may not replace anything. If it reports NeedsReplace, the user is asked, and
    // only a yes repeats the call with replacing allowed; any other answer leaves the dialog open
    // for another folder.
    Transfer done = PictureTransfer(source, Tag, target, move, false);
    bool replaced = false;
    if (done == Transfer::NeedsReplace) {
        if (svc::clsSTATUS->MessageBoxQuestionOpen(3, target) != clsSTATUS::vbYes)
            return;
        replaced = true;
        done = PictureTransfer(source, Tag, target, move, true);
    }
    // Accepted with strPICTOPTION still empty, so the caller does not take it for a completed
    // move.
    if (done == Transfer::CopiedOnly) {
        // Both files are there: the list keeps the picture, and the user hears where the copy is.
        svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::PictureCopiedNotMovedMessage, target);
        accept();
        return;
    }
    if (done != Transfer::Done) {
        svc::clsSTATUS->MessageBoxOpen(31);
        return;
    }
    // A move is always reported, a copy only when it replaced a file; a plain new copy leaves the
    // option empty.
    if (svc::clsPICTURES) {
        if (move)
            svc::clsPICTURES->strPICTOPTION = modTEXTLIB::strMOVETO;
        else if (replaced)
            svc::clsPICTURES->strPICTOPTION = modTEXTLIB::strCOPYTO;
    }
    accept();
}

void frmPICCMDLG::btnCANCEL_Click() { reject(); }

void frmPICCMDLG::Toolbar1_ButtonClick(const QString &key)
{
    const QString folder = ftvFOLDERS->SelectedFolder();
    if (key == "UP") {
        // Cleaned first, because path() of "/a/b/" would give "/a/b" instead of "/a". At the root
        // the parent equals the folder, and the selection stays.
        const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
        if (!folder.isEmpty() && parent != folder)
            ftvFOLDERS->SetSelectedFolder(parent);
        SelectedFolderUpdate();
        if (isVisible())
            ftvFOLDERS->setFocus();
    } else if (key == "NEW") {
        FolderNew();
    }
}

void frmPICCMDLG::FolderNew()
{
    auto *dlg = new frmFLDRCNEW(this);
    // Tells the folder dialog which form opened it.
    dlg->setProperty("Tag", objectName());
    dlg->txtPREVIOUSFILENAME->setText(ftvFOLDERS->SelectedFolder());
    dlg->exec();
    // The dialog has this form as parent and would otherwise live on until the form is destroyed.
    delete dlg;
    // Refreshed before the selection, so that the tree can pick up the new folder first.
    ftvFOLDERS->Refresh();
    // Checked once: a folder made here (or one made earlier that is still there) is chosen.
    if (!strNEWFOLDERPATH.isEmpty() && svc::clsFILEFOLDR && svc::clsFILEFOLDR->FolderExists(strNEWFOLDERPATH))
        ftvFOLDERS->SetSelectedFolder(strNEWFOLDERPATH);
}

void frmPICCMDLG::HelpPressed() { PictureWindows::HelpIndexOpen(); }
