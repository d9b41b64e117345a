#include "frmPICRENAME.h"

#include "PictureExplorerRules.h"
#include "picinsert/clsPICTURES.h"
#include "startup/Services.h"
#include "startup/ProgramFolder.h"
#include "startup/clsLIBRARY.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace PictureExplorerRules;

frmPICRENAME::frmPICRENAME(QWidget *parent)
    : DocumentDialog(parent, "frmPICRENAME", "Rename", Placement::Position, Placement::Position)
{
    picICON = new QLabel(this);
    picICON->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    lblFILENAME = new QLabel("&File name:", this);
    txtRENAME = new QLineEdit(this);
    txtRENAME->setObjectName("txtRENAME");
    txtRENAME->setMinimumWidth(240);
    lblFILENAME->setBuddy(txtRENAME);
    txtTEMPSTORE = new QLineEdit(this);
    txtTEMPSTORE->hide();
    btnRENAME = new QPushButton("&Rename", this);
    btnRENAME->setObjectName("btnRENAME");
    btnRENAME->setDefault(true);
    btnRENAME->setEnabled(false);
    btnCANCEL = new QPushButton("Cancel", this);
    btnCANCEL->setObjectName("btnCANCEL");

    auto *grid = new QGridLayout(this);
    grid->addWidget(picICON, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(lblFILENAME, 0, 1);
    grid->addWidget(txtRENAME, 0, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnRENAME);
    buttons->addWidget(btnCANCEL);
    grid->addLayout(buttons, 1, 1, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(txtRENAME, &QLineEdit::textChanged, this, &frmPICRENAME::txtRENAME_Change);
    connect(btnRENAME, &QPushButton::clicked, this, &frmPICRENAME::btnRENAME_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmPICRENAME::btnCANCEL_Click);
}

void frmPICRENAME::Load()
{
    modMETRICS::FormFontsSetup(this);
    // The opener overwrites these with the picture's name; they show only when it has none.
    txtTEMPSTORE->setText(strFILESELECTED);
    txtRENAME->setText(strFILESELECTED);
    txtRENAME->selectAll();
    btnRENAME->setEnabled(false);
}

void frmPICRENAME::PictureSet(const QString &folder, const QString &name)
{
    Form_Load();
    Folder = folder;
    txtTEMPSTORE->setText(name);
    txtRENAME->setText(name);
    txtRENAME->selectAll();
    txtRENAME_Change();
}

void frmPICRENAME::txtRENAME_Change()
{
    btnRENAME->setEnabled(!txtRENAME->text().isEmpty() && txtRENAME->text() != txtTEMPSTORE->text());
}

void frmPICRENAME::btnRENAME_Click()
{
    if (!btnRENAME->isEnabled())
        return;
    if (svc::clsPICTURES) {
        svc::clsPICTURES->strPICTOPTION.clear();
        svc::clsPICTURES->strPICTOPTIONNAME.clear();
    }
    const QString oldName = txtTEMPSTORE->text(), newName = txtRENAME->text();
    switch (RenameCheck(Folder, oldName, newName)) {
    case NameCheck::Exists:
        svc::clsSTATUS->MessageBoxOpen(35);
        return;
    case NameCheck::Refused:
        svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::FileNameRefusedMessage, newName);
        return;
    case NameCheck::Ok:
        break;
    default:
        return;
    }
    if (!PictureRename(Folder, oldName, newName)) {
        // The name stays what it was; the user may try another or cancel.
        svc::clsSTATUS->MessageBoxOpen(31, ProgramFolder::Join(Folder, oldName));
        return;
    }
    if (svc::clsPICTURES) {
        svc::clsPICTURES->strPICTOPTION = modTEXTLIB::strRENAME;
        svc::clsPICTURES->strPICTOPTIONNAME = newName;
    }
    accept();
}

void frmPICRENAME::btnCANCEL_Click() { reject(); }

void frmPICRENAME::HelpPressed()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(PictureExplorerRules::HelpPage);
}
