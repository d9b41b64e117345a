/*
 * Asks for a number of rows and of columns and inserts them one at a time inside a single undo
 * step. ShowModal builds and runs the dialog; the first change of a count enables Insert, whose
 * handler reads both boxes, refuses counts over the limit and otherwise inserts, marks the
 * document and closes.
 */
#include "frmTBLCOLROW.h"

#include "TableDialogParts.h"
#include "TableMarkup.h"

#include "controls/buttons/Separators.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/PageEditSupport.h"
#include "pageedit/clsDOCEDIT.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/shell/Twips.h"
#include "spinner/UpDown.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modMETRICS.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace TableDialogParts;

frmTBLCOLROW::frmTBLCOLROW(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTBLCOLROW"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Rows Or Columns"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(platform::twipsToPixels(4545), platform::twipsToPixels(2715));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    lblCAPTION = Label(this, "lblCAPTION", QStringLiteral("Choose below how many new rows or columns you want."), 180, 120);
    lblCAPTION->setWordWrap(true);
    Place(lblCAPTION, 180, 120, 4185, 480);
    // The boxes keep their own first values: "1", from 0 to 10.
    udnROWS = new UpDown(this);
    udnROWS->setObjectName(QStringLiteral("udnROWS"));
    Place(udnROWS, 2760, 720, 1215, 315);
    Label(this, "lblROWS", QStringLiteral("Number of &rows:"), 360, 765)->setBuddy(udnROWS);
    udnCOLS = new UpDown(this);
    udnCOLS->setObjectName(QStringLiteral("udnCOLS"));
    Place(udnCOLS, 2760, 1140, 1215, 315);
    Label(this, "lblCOLS", QStringLiteral("Number of colu&mns:"), 360, 1185)->setBuddy(udnCOLS);
    auto *bar = new sepbar(this);
    bar->setObjectName(QStringLiteral("sepbar1"));
    Place(bar, 120, 1710, 4305, 195);
    btnINSERT = new QPushButton(QStringLiteral("&Insert"), this);
    btnINSERT->setObjectName(QStringLiteral("btnINSERT"));
    btnINSERT->setDefault(true);
    btnINSERT->setEnabled(false);
    Place(btnINSERT, 1965, 2160, 1140, 375);
    btnCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    btnCANCEL->setObjectName(QStringLiteral("btnCANCEL"));
    Place(btnCANCEL, 3225, 2160, 1140, 375);
    connect(udnROWS, &UpDown::Change, this, &frmTBLCOLROW::udn_Change);
    connect(udnCOLS, &UpDown::Change, this, &frmTBLCOLROW::udn_Change);
    connect(btnINSERT, &QPushButton::clicked, this, &frmTBLCOLROW::btnINSERT_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmTBLCOLROW::btnCANCEL_Click);
    modMETRICS::FormFontsSetup(this);
    FitCaptions(this);
}

void frmTBLCOLROW::ShowModal(QWidget *owner)
{
    auto *d = new frmTBLCOLROW(owner);
    // Taking the dialog's own middle from the screen's middle gives the top left corner to move
    // to. The constructor has already fixed the size, so rect() is right before the dialog is
    // shown.
    if (const QScreen *s = QGuiApplication::primaryScreen())
        d->move(s->availableGeometry().center() - d->rect().center());
    // With WA_DeleteOnClose set, exec deletes the dialog before it returns, so d must not be used
    // after this line.
    d->exec();
}

// Nothing disables the button again, so a count set back to its first value can still be inserted.
void frmTBLCOLROW::udn_Change() { btnINSERT->setEnabled(true); }

bool frmTBLCOLROW::btnINSERT_Click()
{
    // The counts stay doubles until the limit is checked, so a huge typed number is refused before
    // it could overflow an int. Halves go to the even number: "2.5" gives 2 and "3.5" gives 4,
    // while a text that is no number gives 0.
    const double rows = TableMarkup::CountValue(udnROWS->Text());
    const double cols = TableMarkup::CountValue(udnCOLS->Text());
    // So many single insertions would hold the editor up for minutes.
    if (rows > TableMarkup::kMaxCount || cols > TableMarkup::kMaxCount) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::TableCountMessage, udnROWS->Text() + " x " + udnCOLS->Text());
        return false;
    }
    MainWindow *m = MainWindowIfLoaded();
    // Keeps the main window from repainting after each single insertion. Updates must come on
    // again below, so no return may be added in between.
    if (m)
        m->setUpdatesEnabled(false);
    if (svc::clsDOCEDIT) {
        // All of it comes back with one undo.
        platform::EditStep undoStep(clsDOCEDIT::PageEditor());
        // Rows go in before columns; a count of 0 skips its loop.
        for (int r = 0; r < int(rows); ++r)
            svc::clsDOCEDIT->INSROW();
        for (int c = 0; c < int(cols); ++c)
            svc::clsDOCEDIT->INSCOL();
    }
    if (m)
        m->setUpdatesEnabled(true);
    // Every Insert marks the document, also one that inserted nothing.
    PageEditSupport::MarkModified(clsDOCEDIT::ActiveForm());
    close();
    return true;
}

void frmTBLCOLROW::btnCANCEL_Click() { close(); }

void frmTBLCOLROW::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F1) {
        e->accept();
        if (MainWindow *m = MainWindowIfLoaded())
            m->HELPINDEX();
        return;
    }
    // The other keys go to the base class, which lets Escape close the dialog and Enter press the
    // default button.
    QDialog::keyPressEvent(e);
}
