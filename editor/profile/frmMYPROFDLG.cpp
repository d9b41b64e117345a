/*
 * Picks one folder, with the tree's selected folder as the state the other controls follow. The
 * constructor builds the controls and calls Form_Load, and connects the tree only afterwards, so
 * the starting selection is in place before a change can switch Select on. From then on a folder
 * change refreshes the name box and compares the tree's folder with the start kept in
 * txtTEMPSTORE. Select turns the tree's folder into a path and accepts; done() puts the starting
 * folder back for other results, so FolderPath() can be read after either ending.
 */
#include "frmMYPROFDLG.h"

#include "FolderTreeview.h"
#include "frmFLDRCNEW.h"

#include "platform/shell/Twips.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modASSCHK.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"
#include "status/StatusDialogs.h"

#include <QAction>
#include <QEvent>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace {
int px(int twips) { return platform::twipsToPixels(twips); }

// Without the file service the text comes back as it went in, so the ending "/" depends on that
// service being there.
QString slashed(const QString &folder)
{
    return svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FileSlashCheck(folder) : folder;
}
QString desktopFolder() { return svc::clsREGISTRY ? svc::clsREGISTRY->SpecialFLDRDesktop() : QString(); }
QString documentsFolder() { return svc::clsREGISTRY ? svc::clsREGISTRY->SpecialFLDRMyDocuments() : QString(); }
} // namespace

frmMYPROFDLG::frmMYPROFDLG(const QString &folderPath, QWidget *owner) : QDialog(owner), strFOLDERPATH(folderPath)
{
    setObjectName(QStringLiteral("frmMYPROFDLG"));
    setWindowTitle(QStringLiteral("Select Folder"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setMinimumSize(300, 200);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    QAction *up = Toolbar1->addAction(QIcon::fromTheme(QStringLiteral("go-up")), QString());
    up->setObjectName(QStringLiteral("UP"));
    up->setToolTip(QStringLiteral("Up One Level"));
    QAction *newFolder = Toolbar1->addAction(QIcon::fromTheme(QStringLiteral("folder-new")), QString());
    newFolder->setObjectName(QStringLiteral("NEW"));
    newFolder->setToolTip(QStringLiteral("Create New Folder"));
    lblSelectAFolderWhe = new QLabel(QStringLiteral("&Folders:"), this);
    lblSelectAFolderWhe->setObjectName(QStringLiteral("lblSelectAFolderWhe"));
    ftvFOLDERS = new FolderTreeview(this);
    ftvFOLDERS->setObjectName(QStringLiteral("ftvFOLDERS"));
    lblSelectAFolderWhe->setBuddy(ftvFOLDERS);
    lblFOLDERNAME = new QLabel(QStringLiteral("Folder &name:"), this);
    lblFOLDERNAME->setObjectName(QStringLiteral("lblFOLDERNAME"));
    txtSELECTED = new QLineEdit(this);
    txtSELECTED->setObjectName(QStringLiteral("txtSELECTED"));
    lblFOLDERNAME->setBuddy(txtSELECTED);
    btnOK = new QPushButton(QStringLiteral("&Select"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    btnCANCEL->setObjectName(QStringLiteral("btnCANCEL"));
    // Cancel doesn't become the default button on taking the focus, so Enter still means Select
    // there.
    btnCANCEL->setAutoDefault(false);
    // A twip is 1/1440 inch: at 96 dpi 15 of them make a pixel, and 1140 by 375 comes to 76 by 25.
    for (QPushButton *b : {btnOK, btnCANCEL})
        b->setFixedSize(px(1140), px(375));
    txtTEMPSTORE = new QLineEdit(this);
    txtTEMPSTORE->setObjectName(QStringLiteral("txtTEMPSTORE"));
    // Serves as storage, not as a control: it keeps the starting folder for SelectedFolderUpdate()
    // and lies in no layout.
    txtTEMPSTORE->hide();
    txtTEMPSTORE->setEnabled(false);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(px(90), px(90), px(180), px(90));
    grid->addWidget(lblSelectAFolderWhe, 0, 0, 1, 2, Qt::AlignBottom);
    grid->addWidget(Toolbar1, 0, 2, Qt::AlignRight);
    grid->addWidget(ftvFOLDERS, 1, 0, 1, 3);
    grid->addWidget(lblFOLDERNAME, 2, 0);
    grid->addWidget(txtSELECTED, 2, 1);
    grid->addWidget(btnOK, 2, 2);
    grid->addWidget(btnCANCEL, 3, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    resize(px(5940), px(4545));

    connect(up, &QAction::triggered, this, &frmMYPROFDLG::UpOneLevel);
    connect(newFolder, &QAction::triggered, this, &frmMYPROFDLG::CreateNewFolder);
    connect(btnOK, &QPushButton::clicked, this, &frmMYPROFDLG::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmMYPROFDLG::btnCANCEL_Click);
    statusdlg::helpOnF1(this);

    // Must come before the two tree connections below, or a signal from the first selection could
    // undo the disabled Select that Form_Load leaves.
    Form_Load();

    connect(ftvFOLDERS, &FolderTreeview::FolderChanged, this, [this] {
        NameBoxUpdate();
        SelectedFolderUpdate();
    });
    // A double-click chooses a folder only where Select would.
    connect(ftvFOLDERS, &FolderTreeview::FolderDoubleClicked, this, [this] {
        if (btnOK->isEnabled())
            btnOK_Click();
    });
    txtSELECTED->installEventFilter(this);
}

bool frmMYPROFDLG::eventFilter(QObject *watched, QEvent *event)
{
    // The typed name is never used; each key released there compares the tree's folder with
    // the folder as it was handed over.
    if (watched == txtSELECTED && event->type() == QEvent::KeyRelease)
        SelectedFolderUpdate(strFOLDERPATH);
    return QDialog::eventFilter(watched, event);
}

void frmMYPROFDLG::Form_Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ToolbarFlat(Toolbar1, true);
    modMETRICS::FormFontsSetup(this);
    // Taken before the desktop's path may be swapped for its name, so that a cancelled dialog
    // returns the path it was given.
    m_start = strFOLDERPATH;
    // The tree knows the desktop by name, so its path is replaced by that name. An empty desktop
    // path, as without the registry service, doesn't count as a match.
    if (!desktopFolder().isEmpty() && strFOLDERPATH == slashed(desktopFolder()))
        strFOLDERPATH = modTEXTLIB::strDESKTOP;
    ftvFOLDERS->SetSelectedFolder(strFOLDERPATH);
    txtTEMPSTORE->setText(strFOLDERPATH);
    txtSELECTED->setText(strFOLDERPATH);
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(this, true);
    btnOK->setEnabled(false);
    txtSELECTED->selectAll();
    QApplication::restoreOverrideCursor();
}

void frmMYPROFDLG::done(int r)
{
    // Esc and the close box arrive here through reject(), so this one test covers them as well as
    // Cancel.
    if (r != Accepted)
        strFOLDERPATH = m_start;
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSave(this, true);
    QDialog::done(r);
}

// My Documents appears as its real path, while Desktop and My Computer keep their bare names,
// which would make no sense with a "/" behind them.
void frmMYPROFDLG::NameBoxUpdate()
{
    const QString f = ftvFOLDERS->SelectedFolder();
    if (f == modTEXTLIB::strMYDOCUMENTS)
        txtSELECTED->setText(slashed(documentsFolder()));
    else if (f == modTEXTLIB::strDESKTOP || f == modTEXTLIB::strMYCOMPUTER)
        txtSELECTED->setText(f);
    else
        txtSELECTED->setText(slashed(f));
}

// Both sides of the comparison get the same ending: a start of "/home/a" and a tree folder
// "/home/a" both become "/home/a/", and Select stays off.
void frmMYPROFDLG::SelectedFolderUpdate() { SelectedFolderUpdate(slashed(txtTEMPSTORE->text())); }

void frmMYPROFDLG::SelectedFolderUpdate(const QString &against)
{
    const QString f = ftvFOLDERS->SelectedFolder();
    const bool same = slashed(f) == against;
    btnOK->setEnabled(!same && !f.isEmpty() && f != modTEXTLIB::strMYCOMPUTER);
}

void frmMYPROFDLG::btnOK_Click()
{
    // The slot is public, so a direct call must meet the same condition as a click.
    if (!btnOK->isEnabled())
        return;
    // Desktop and My Documents are names in the tree and must become paths here, since the caller
    // gets a folder it can join a file name to.
    const QString f = ftvFOLDERS->SelectedFolder();
    if (f == modTEXTLIB::strDESKTOP)
        strFOLDERPATH = slashed(desktopFolder());
    else if (f == modTEXTLIB::strMYDOCUMENTS)
        strFOLDERPATH = slashed(documentsFolder());
    else
        strFOLDERPATH = slashed(f);
    accept();
}

void frmMYPROFDLG::btnCANCEL_Click() { reject(); }

void frmMYPROFDLG::UpOneLevel()
{
    const QString f = ftvFOLDERS->SelectedFolder();
    // The folder is cut at its last "/". QString::left returns the whole text for a negative
    // length, so a negative position would leave the selection as it is.
    const long at = modASSCHK::StringFindLast(f, QStringLiteral("/"), -1, 0);
    ftvFOLDERS->SetSelectedFolder(f.left(int(at)));
    NameBoxUpdate();
    if (isVisible())
        ftvFOLDERS->setFocus();
}

void frmMYPROFDLG::CreateNewFolder()
{
    auto *dlg = new frmFLDRCNEW(this);
    dlg->txtPREVIOUSFILENAME->setText(ftvFOLDERS->SelectedFolder());
    const bool made = dlg->exec() == QDialog::Accepted;
    delete dlg;
    // Runs whatever the outcome, and before the selection below, so that a new folder is looked up
    // in a tree read afresh.
    ftvFOLDERS->Refresh();
    // Only a folder this dialog just made is chosen; one made earlier stays where it is.
    if (made && !strNEWFOLDERPATH.isEmpty() && svc::clsFILEFOLDR && svc::clsFILEFOLDR->FolderExists(strNEWFOLDERPATH))
        ftvFOLDERS->SetSelectedFolder(strNEWFOLDERPATH);
}
