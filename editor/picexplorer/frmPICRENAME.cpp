/*
 * Asks for a new name for one picture and renames its file. PictureSet fills the hidden old name
 * and the editable new one, and the comparison of the two drives the Rename button.
 * btnRENAME_Click checks the name, renames the file and leaves the outcome in clsPICTURES for the
 * opener to read after exec. A refused name or a failed rename keeps the dialog open.
 */
#include "frmPICRENAME.h"

#include "PictureExplorerRules.h"
#include "controls/buttons/Separators.h"
#include "platform/shell/Twips.h"
#include "picinsert/clsPICTURES.h"
#include "picinsert/PictureWindows.h"
#include "startup/Services.h"
#include "startup/ProgramFolder.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace PictureExplorerRules;
using platform::twipsToPixels;

frmPICRENAME::frmPICRENAME(QWidget *parent)
    : DocumentDialog(parent, "frmPICRENAME", "Rename", Placement::Position, Placement::Position)
{
    // As designed, in twips: the icon and the name box above a separator, the buttons below it.
    setFixedSize(twipsToPixels(5625), twipsToPixels(1380));
    // Takes twips: at 15 twips to the pixel the name box's left edge of 1845 lands on pixel 123.
    auto place = [](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    };
    picICON = new QLabel(this);
    picICON->setObjectName("picICON");
    picICON->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    picICON->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(picICON, 90, 90, 780, 555);
    lblFILENAME = new QLabel("&File name:", this);
    lblFILENAME->setObjectName("lblFILENAME");
    lblFILENAME->move(twipsToPixels(900), twipsToPixels(225));
    lblFILENAME->adjustSize();
    txtRENAME = new QLineEdit(this);
    txtRENAME->setObjectName("txtRENAME");
    txtRENAME->setDragEnabled(true);
    place(txtRENAME, 1845, 180, 3615, 330);
    lblFILENAME->setBuddy(txtRENAME);
    auto *bar = new sepbar(this);
    bar->setObjectName("sepbar1");
    bar->setCaption(QString());
    // The bar starts left of the window, so its left end is clipped; it ends at 5505 of the
    // window's 5625 twips.
    place(bar, -180, 630, 5685, 240);
    txtTEMPSTORE = new QLineEdit(this);
    txtTEMPSTORE->setObjectName("txtTEMPSTORE");
    txtTEMPSTORE->hide();
    btnRENAME = new QPushButton("&Rename", this);
    btnRENAME->setObjectName("btnRENAME");
    btnRENAME->setDefault(true);
    btnRENAME->setEnabled(false);
    place(btnRENAME, 3105, 900, 1140, 375);
    btnCANCEL = new QPushButton("Cancel", this);
    btnCANCEL->setObjectName("btnCANCEL");
    place(btnCANCEL, 4320, 900, 1140, 375);

    connect(txtRENAME, &QLineEdit::textChanged, this, &frmPICRENAME::txtRENAME_Change);
    connect(btnRENAME, &QPushButton::clicked, this, &frmPICRENAME::btnRENAME_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmPICRENAME::btnCANCEL_Click);
}

void frmPICRENAME::Load()
{
    modMETRICS::FormFontsSetup(this);
    lblFILENAME->adjustSize();
    // The opener overwrites these with the picture's name; they show only when it has none.
    txtTEMPSTORE->setText(strFILESELECTED);
    // The old name is filled first, because this line can run txtRENAME_Change, which compares the
    // two boxes.
    txtRENAME->setText(strFILESELECTED);
    txtRENAME->selectAll();
    btnRENAME->setEnabled(false);
}

void frmPICRENAME::PictureSet(const QString &folder, const QString &name)
{
    // Load fills both boxes from strFILESELECTED, so loading has to come before the picture's own
    // name is written.
    Form_Load();
    Folder = folder;
    txtTEMPSTORE->setText(name);
    txtRENAME->setText(name);
    txtRENAME->selectAll();
    // setText signals only a real change of text, so the button's state is worked out here in any
    // case; with two equal names it ends disabled.
    txtRENAME_Change();
}

void frmPICRENAME::txtRENAME_Change()
{
    // The comparison respects case, so a change from a.BMP to a.bmp enables the button.
    btnRENAME->setEnabled(!txtRENAME->text().isEmpty() && txtRENAME->text() != txtTEMPSTORE->text());
}

void frmPICRENAME::btnRENAME_Click()
{
    // The slot is public and can be called without a click, which a disabled button would not
    // send.
    if (!btnRENAME->isEnabled())
        return;
    if (svc::clsPICTURES) {
        // Cleared before the checks, so that an attempt that fails leaves no earlier outcome for
        // the opener to act on.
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
        // Set once the file has its new name and before accept ends exec: the opener looks for
        // strRENAME and takes the name as the new caption.
        svc::clsPICTURES->strPICTOPTION = modTEXTLIB::strRENAME;
        svc::clsPICTURES->strPICTOPTIONNAME = newName;
    }
    accept();
}

void frmPICRENAME::btnCANCEL_Click() { reject(); }

void frmPICRENAME::HelpPressed() { PictureWindows::HelpIndexOpen(); }
