/*
 * Fetches a web address in the background and opens the reply as a document. btnOK_Click notes the
 * address, locks the inputs and starts Inet1; fetchFinished unlocks them, writes the reply to a
 * temporary file and passes that file on to be opened. Loading() tells the other handlers whether
 * a transfer is running, which decides whether Cancel stops it or closes the dialog. The recent
 * list is read in Load and written in done, so it is kept however the dialog is closed.
 */
#include "frmOPENWD.h"

#include "DocumentText.h"
#include "clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "startup/Forms.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsOBJECTS.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/modMETRICS.h"
#include "status/clsSTATUS.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Names the dialog to its base class and is also the key of the recent list; ListLoad and ListSave
// must use the same one or the list would not come back.
const QString kOwner = QStringLiteral("frmOPENWD");
constexpr long kMessageWebNotOpened = 18;
} // namespace

frmOPENWD::frmOPENWD(QWidget *parent)
    : DocumentDialog(parent, kOwner, QStringLiteral("Open From Web"),
                     Placement::None, Placement::None)
{
    framADDRESS = new QGroupBox(QStringLiteral(" Enter an Internet address below "), this);
    framADDRESS->setObjectName(QStringLiteral("framADDRESS"));
    lblADDRESS = new QLabel(QStringLiteral("Add&ress:"), framADDRESS);
    lblADDRESS->setObjectName(QStringLiteral("lblADDRESS"));
    txtURL = new QLineEdit(framADDRESS);
    txtURL->setObjectName(QStringLiteral("txtURL"));
    lblADDRESS->setBuddy(txtURL);
    auto *addr = new QHBoxLayout(framADDRESS);
    addr->addWidget(lblADDRESS);
    addr->addWidget(txtURL);

    framRECENT = new QGroupBox(QStringLiteral(" Recent Hyperlinks "), this);
    framRECENT->setObjectName(QStringLiteral("framRECENT"));
    lblLIST = new QLabel(QStringLiteral("L&ist:"), framRECENT);
    lblLIST->setObjectName(QStringLiteral("lblLIST"));
    lstRECENT = new QListWidget(framRECENT);
    lstRECENT->setObjectName(QStringLiteral("lstRECENT"));
    lblLIST->setBuddy(lstRECENT);
    btnADD = new QPushButton(QStringLiteral("&Add"), framRECENT);
    btnADD->setObjectName(QStringLiteral("btnADD"));
    btnCLEAR = new QPushButton(QStringLiteral("&Clear"), framRECENT);
    btnCLEAR->setObjectName(QStringLiteral("btnCLEAR"));
    btnCLEARALL = new QPushButton(QStringLiteral("Clear A&ll"), framRECENT);
    btnCLEARALL->setObjectName(QStringLiteral("btnCLEARALL"));
    auto *recent = new QGridLayout(framRECENT);
    recent->addWidget(lblLIST, 0, 0);
    recent->addWidget(lstRECENT, 1, 0, 4, 1);
    recent->addWidget(btnADD, 1, 1);
    recent->addWidget(btnCLEAR, 2, 1);
    recent->addWidget(btnCLEARALL, 3, 1);

    prgLOADING = new QProgressBar(this);
    prgLOADING->setObjectName(QStringLiteral("prgLOADING"));
    prgLOADING->setVisible(false);
    btnOK = new QPushButton(QStringLiteral("&Open"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    btnCANCEL->setObjectName(QStringLiteral("btnCANCEL"));

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(prgLOADING, 1);
    bottom->addStretch();
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCANCEL);
    auto *v = new QVBoxLayout(this);
    v->addWidget(framADDRESS);
    v->addWidget(framRECENT);
    v->addLayout(bottom);
    setFixedSize(460, 330);
    setCentredOnScreen(true);

    connect(txtURL, &QLineEdit::textChanged, this, &frmOPENWD::txtURL_Change);
    connect(lstRECENT, &QListWidget::itemClicked, this, &frmOPENWD::lstRECENT_Click);
    connect(lstRECENT, &QListWidget::itemDoubleClicked, this, &frmOPENWD::lstRECENT_DblClick);
    connect(btnADD, &QPushButton::clicked, this, &frmOPENWD::btnADD_Click);
    connect(btnCLEAR, &QPushButton::clicked, this, &frmOPENWD::btnCLEAR_Click);
    connect(btnCLEARALL, &QPushButton::clicked, this, &frmOPENWD::btnCLEARALL_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmOPENWD::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmOPENWD::btnCANCEL_Click);
    connect(&Inet1, &platform::Inet::finished, this, &frmOPENWD::fetchFinished);
    connect(&Inet1, &platform::Inet::progress, this, [this](qint64 received, qint64 total) {
        if (total > 0) {
            // Progress is shown in thousandths: 2048 of 8192 bytes gives 250. The sum is done in
            // 64 bits because received * 1000 would soon overflow an int, and the cap holds the
            // bar at its end if more arrives than was announced.
            prgLOADING->setRange(0, 1000);
            prgLOADING->setValue(int(qMin<qint64>(1000, received * 1000 / total)));
        } else {
            prgLOADING->setRange(0, 0); // size unknown: a busy bar
        }
    });
}

void frmOPENWD::Load()
{
    modMETRICS::FormFontsSetup(this);
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ListLoad(lstRECENT, kOwner);
    // Sorts once, after loading; sortItems does not keep entries added later in order.
    lstRECENT->sortItems();
}

void frmOPENWD::HelpPressed()
{
    if (MainWindow *main = MainWindowIfLoaded())
        main->HELPINDEX();
}

// Runs for typed text and for text set from the recent list alike, so choosing an entry there
// enables Open as well.
void frmOPENWD::txtURL_Change() { btnOK->setEnabled(!Loading() && !txtURL->text().isEmpty()); }

void frmOPENWD::lstRECENT_Click()
{
    if (QListWidgetItem *item = lstRECENT->currentItem())
        txtURL->setText(item->text());
}

void frmOPENWD::lstRECENT_DblClick()
{
    // The click that begins a double-click has already copied the entry to the address field,
    // which is what btnOK_Click reads.
    if (lstRECENT->count() > 0)
        btnOK_Click();
}

void frmOPENWD::btnADD_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->ListAddUnique(lstRECENT, txtURL->text());
}

void frmOPENWD::btnCLEAR_Click()
{
    const int row = lstRECENT->currentRow();
    // The current row outlives the selection, so both are checked; with nothing selected nothing
    // is removed. takeItem gives up ownership, hence the delete.
    if (row >= 0 && lstRECENT->currentItem() && lstRECENT->currentItem()->isSelected())
        delete lstRECENT->takeItem(row);
}

void frmOPENWD::btnCLEARALL_Click() { lstRECENT->clear(); }

// Locks or unlocks the inputs around a transfer. Cancel is not in the list, because it is the way
// to stop one.
void frmOPENWD::setLoading(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(txtURL), static_cast<QWidget *>(lstRECENT),
                       static_cast<QWidget *>(btnADD), static_cast<QWidget *>(btnCLEAR),
                       static_cast<QWidget *>(btnCLEARALL)})
        w->setEnabled(!on);
    // An equal minimum and maximum make a busy bar, shown until the first progress report with a
    // known size sets a real range.
    prgLOADING->setRange(0, 0);
    prgLOADING->setVisible(on);
    // Goes by the argument and not by Loading(), because btnOK_Click calls this before the
    // transfer has started.
    btnOK->setEnabled(!on && !txtURL->text().isEmpty());
}

void frmOPENWD::btnOK_Click()
{
    const QString address = txtURL->text();
    if (address.isEmpty() || Loading())
        return;
    // Kept apart from the field, so that the address put in the recent list is the one that was
    // fetched.
    m_address = address;
    // Comes before Start, so that the unlocking in fetchFinished always follows the locking.
    setLoading(true);
    // The transfer speaks HTTP: an address typed without its scheme is an HTTP address.
    Inet1.Start(address.contains(QStringLiteral("://")) ? QUrl(address) : QUrl::fromUserInput(address));
}

void frmOPENWD::fetchFinished(const platform::Inet::Result &result)
{
    // Done first, so that every outcome below, failures included, gives the inputs back.
    setLoading(false);
    if (result.outcome == platform::Inet::Outcome::Cancelled)
        return; // the user stopped it: back to the address, nothing to report
    if (!result.ok() || !svc::clsFILEFOLDR) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageWebNotOpened);
        return;
    }
    const QString folder = svc::clsFILEFOLDR->TempInternetFolderLocation();
    const QString path = folder + QLatin1Char('/') + svc::clsFILEFOLDR->FileNameCreateTemp(QStringLiteral("html"), folder);
    if (!DocumentText::WriteFileAtomic(path, result.data)) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageWebNotOpened);
        return;
    }
    // Set only once the file is written; after a failed fetch LastFile() still names the earlier
    // one.
    m_lastFile = path;
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentOpenType(path);
    // An empty reply opens as an empty page, but it is no page: the address stays out of the
    // list and the dialog open.
    if (result.data.isEmpty()) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageWebNotOpened);
        return;
    }
    // Has to come before accept(), which leads to done, where the list is saved.
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->ListAddUnique(lstRECENT, m_address);
    accept();
}

void frmOPENWD::btnCANCEL_Click()
{
    // While loading, the first press only stops the transfer and leaves the dialog open; a second
    // one closes it. Escape takes the same path.
    if (Loading())
        Inet1.Cancel();
    else
        reject();
}

void frmOPENWD::closeEvent(QCloseEvent *e)
{
    // Closing the window stops the transfer and closes in one go, unlike the Cancel button.
    if (Loading())
        Inet1.Cancel();
    QDialog::closeEvent(e);
}

// QDialog's accept and reject both end here, so the list is saved after Cancel too, with any
// entries added or cleared.
void frmOPENWD::done(int r)
{
    if (Loading())
        Inet1.Cancel();
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ListSave(lstRECENT, kOwner);
    DocumentDialog::done(r);
}
