/*
 * Renames the file that strFILESELECTED names, keeping it in its folder. Load splits that path
 * into m_folder and m_name and offers the name for editing, and each edit decides again whether
 * Rename can be pressed. A click has the name checked, then the file renamed, then the manager
 * told, and only a click that gets through all three closes the dialog as accepted. NewPath joins
 * folder and text with nothing between them, so m_folder has to bring its own trailing separator.
 */
#include "frmCSSRENM.h"

#include "frmCSSMGR.h"

#include "controls/buttons/Separators.h"
#include "inserts/ToolLayout.h"
#include "picexplorer/PictureExplorerRules.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "mainwindow/MainWindow.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>

using namespace ToolLayout;
using PictureExplorerRules::NameCheck;

namespace {
// "This file name already exists." and "There is an error with that location."
constexpr long kMessageNameExists = 35;
constexpr long kMessageLocation = 31;
} // namespace

frmCSSRENM::frmCSSRENM(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmCSSRENM"), QStringLiteral("Rename"), Placement::None,
                     Placement::Position)
{
    FixedSize(this, 5895, 1470);
    setFont(QFont(QStringLiteral("Arial"), 9));
    picICON = Control<QLabel>(this, "picICON", 225, 180, 780, 555);
    const QIcon icon = QIcon::fromTheme(QStringLiteral("document-properties"), style()->standardIcon(QStyle::SP_FileIcon));
    picICON->setPixmap(icon.pixmap(32, 32));
    txtRENAME = Control<QLineEdit>(this, "txtRENAME", 2295, 270, 3435, 330);
    txtRENAME->setDragEnabled(true);
    lblFILENAME = Label(this, "lblFILENAME", QStringLiteral("&File name:"), 1170, 315, txtRENAME);
    auto *bar = new sepbar(this);
    bar->setObjectName(QStringLiteral("sepbar1"));
    bar->setCaption(QString());
    Place(bar, -135, 720, 5910, 195);
    btnRENAME = Button(this, "btnRENAME", QStringLiteral("&Rename"), 3375, 990);
    btnRENAME->setDefault(true);
    btnRENAME->setEnabled(false);
    btnCANCEL = Button(this, "btnCANCEL", QStringLiteral("Cancel"), 4590, 990);

    // Connected last: txtRENAME_Change uses btnRENAME, which has to exist before the first change
    // of text can arrive.
    connect(txtRENAME, &QLineEdit::textChanged, this, &frmCSSRENM::txtRENAME_Change);
    connect(btnRENAME, &QPushButton::clicked, this, &frmCSSRENM::btnRENAME_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmCSSRENM::btnCANCEL_Click);
}

void frmCSSRENM::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    FontsApplied(this);
    // The middle of the screen until it has a place of its own.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(this, false);
    // Without the file service both parts keep their old content, empty on a first load, and the
    // box then shows no name.
    if (svc::clsFILEFOLDR) {
        m_name = svc::clsFILEFOLDR->FileNameFromPath(strFILESELECTED, true);
        m_folder = svc::clsFILEFOLDR->FolderPathFromFilename(strFILESELECTED);
    }
    txtRENAME->setText(m_name);
    txtRENAME->selectAll();
    // Filling the box can run txtRENAME_Change, so the button is switched off after it; it stays
    // off until the user edits the name.
    btnRENAME->setEnabled(false);
    QApplication::restoreOverrideCursor();
}

QString frmCSSRENM::NewPath() const { return m_folder + txtRENAME->text(); }

void frmCSSRENM::txtRENAME_Change()
{
    // The comparison minds letter case, so "Main.css" typed over "main.css" counts as a new name
    // and enables the button.
    btnRENAME->setEnabled(!txtRENAME->text().isEmpty() && NewPath() != strFILESELECTED);
}

void frmCSSRENM::btnRENAME_Click()
{
    // The slot is public and can be called without a click, so the button's state, which holds the
    // rule of txtRENAME_Change, is tested here too.
    if (!btnRENAME->isEnabled())
        return;
    const QString newName = txtRENAME->text();
    switch (PictureExplorerRules::RenameCheck(m_folder, m_name, newName)) {
    case NameCheck::Ok: break;
    case NameCheck::Refused:
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::FileNameRefusedMessage, newName);
        return;
    case NameCheck::Exists:
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageNameExists, NewPath());
        return;
    default: return;
    }
    // The list follows the file only once the file system has renamed it.
    if (!PictureExplorerRules::PictureRename(m_folder, m_name, newName)) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageLocation, strFILESELECTED);
        return;
    }
    // strFILESELECTED is still read as the old path here, which lets the manager find the entry to
    // change. With no manager loaded the file is renamed all the same.
    if (frmCSSMGR *manager = FormIfLoaded<frmCSSMGR>())
        manager->EntryRenamed(strFILESELECTED, NewPath());
    accept();
}

void frmCSSRENM::btnCANCEL_Click() { reject(); }

void frmCSSRENM::HelpPressed()
{
    if (MainWindow *main = MainWindowIfLoaded())
        main->HELPINDEX();
}
