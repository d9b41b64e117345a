// The Help menu of the main window, with its hidden New Window item, and the update
// check.
#include "mdiPRGMAIN.h"
#include "mdiPRGMAIN_shared.h"

#include "UpdateCheck.h"
#include "documents/ActiveDocument.h"
#include "documents/DocumentWindow.h"
#include "documents/clsDOCUMENTS.h"
#include "frmSTORE.h"
#include "pageedit/clsPAGEEDIT.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/inet/Inet.h"
#include "startup/Forms.h"
#include "startup/MakerAddresses.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "status/clsSTATUS.h"
#include "status/frmABOUTPLR.h"
#include "status/frmPRGUPDAT.h"

#include <QLabel>
#include <QPlainTextEdit>

using platform::DHTMLEditInterface;
using namespace mdiPRGMAIN_shared;

namespace {

// Creates the checker on first use and hands out the same one afterwards, which is what lets
// Running() spot a check already under way. The store owns it; if the store is destroyed, the
// QPointer turns null and the next call builds a new one.
UpdateCheck *updateCheck()
{
    static QPointer<UpdateCheck> check;
    if (!check) {
        frmSTORE *store = Form<frmSTORE>();
        check = new UpdateCheck(store->netCHECKUPDATE, store);
    }
    return check;
}

} // namespace

void mdiPRGMAIN::mnuWINDOWNEW_Click()
{
    if (!svc::clsDOCUMENTS)
        return;
    QWidget *form = ActiveForm();
    if (!form) {
        // With no window to copy, the command simply starts a new page.
        svc::clsDOCUMENTS->DocumentCreatehtml();
        return;
    }
    // The newest text goes straight into the copy; the clipboard stays the user's.
    QString text;
    const bool page = isPage(form);
    // Kind and text are taken from the old window before the new one is created, since creating it
    // may change which window is active.
    const bool read = ActiveDocument::NewestText(form, &text);
    DocumentWindow *made = page ? svc::clsDOCUMENTS->DocumentCreatehtml() : svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *copy = made ? made->Widget() : nullptr;
    // If the text could not be read, the new window stays as created. The comparison with form
    // keeps the original from being overwritten should the call hand back the same window.
    if (!read || !copy || copy == form)
        return;
    if (!page) {
        if (QPlainTextEdit *box = clsPAGEEDIT::TextBox(copy))
            box->setPlainText(text);
    } else if (auto *e = qobject_cast<DHTMLEditInterface *>(childByName(copy, "dhtmlEDITOR"))) {
        platform::step([&] { e->setDocumentHTML(text); });
    }
}

void mdiPRGMAIN::HELPINDEX()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen("index.html");
}

void mdiPRGMAIN::mnuHELPCONTENTS_Click() { HELPINDEX(); }

void mdiPRGMAIN::mnuHELPUPDATECHECK_Click()
{
    UpdateCheck *check = updateCheck();
    // One check at a time; the window goes on working meanwhile.
    if (check->Running())
        return;
    const QString server = UpdateCheck::ServerAddress();
    if (server.isEmpty()) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(MakerAddresses::NotSetMessage(MakerAddresses::UpdateServer));
        return;
    }
    if (QLabel *help = StatusPanel(1))
        help->setText("Checking for a newer version...");
    // Connected before Start() so that an early reply is not missed. The single-shot connection
    // drops itself after one reply; a lasting one would add up, and the second check would show
    // two result windows.
    connect(
        check, &UpdateCheck::Finished, this,
        [this](const QString &reply) {
            if (QLabel *help = StatusPanel(1))
                help->clear();
            Pause();
            auto *result = new frmPRGUPDAT(this);
            // The dialog deletes itself once closed, so result must not be used after exec(). The
            // About box below works the same way.
            result->setAttribute(Qt::WA_DeleteOnClose);
            result->UpdateResultSet(reply);
            result->exec();
            // FormIfLoaded is used rather than Form so that a store gone by the time the dialog
            // closes is not created anew just to cancel its transfer.
            if (frmSTORE *store = FormIfLoaded<frmSTORE>())
                store->netCHECKUPDATE->Cancel();
        },
        Qt::SingleShotConnection);
    check->Start(server);
}

void mdiPRGMAIN::mnuHELPZAVSOFTWAREONLINE_Click() { MakerAddresses::Open(MakerAddresses::HomePage, this); }

void mdiPRGMAIN::mnuHELPEMAILSUPPORT_Click() { MakerAddresses::Open(MakerAddresses::SupportMail, this); }

void mdiPRGMAIN::mnuHELPABOUT_Click()
{
    auto *about = new frmABOUTPLR(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->exec();
}
