// The File menu of the main window, and the whole-document commands over the tabs.
#include "mdiPRGMAIN.h"
#include "mdiPRGMAIN_shared.h"

#include "documents/TextImport.h"
#include "documents/clsDOCUMENTS.h"
#include "documents/frmFILELANG.h"
#include "documents/frmFILETMPSV.h"
#include "documents/frmNEWDOC.h"
#include "documents/frmOPENWD.h"
#include "pageedit/clsDOCEDIT.h"
#include "printing/clsPRINTING.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QFileInfo>

using namespace mdiPRGMAIN_shared;

namespace {

// Shows a document dialog modally, owned by the main window.
template <class W> void showOwned(QWidget *owner)
{
    W *d = Form<W>();
    // The present window flags are handed over with the new parent, because setParent() without
    // them clears the flags and would embed the dialog in the owner as a plain child widget.
    // Reparenting also hides it, which does no harm here since exec() shows it again.
    if (d->parentWidget() != owner)
        d->setParent(owner, d->windowFlags());
    d->exec();
}

} // namespace

// close() sends a close event first, so the main window can still refuse to go.
void mdiPRGMAIN::mnuFILEEXIT_Click() { close(); }

// Does not ask whether a document is open; mnuFILECLOSEALL_Click makes that check before it calls
// this.
void mdiPRGMAIN::FCNCLOSEALL()
{
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentCloseAll();
}

void mdiPRGMAIN::FCNSAVEALL()
{
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentSaveAll();
}

void mdiPRGMAIN::FCNCLOSEALLOTHERS()
{
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentCloseAllOthers();
}

// Brings the File menu up to date: Revert follows the active window, then the recent list is
// reloaded. With no active window it disables Revert and returns before the reload.
void mdiPRGMAIN::mnuFILETOP_Click()
{
    QAction *first = Item("mnuFILERECENT", 0);
    if (first)
        first->setEnabled(true);
    // A first entry whose trimmed text is exactly two characters long, such as "ab", greys
    // mnuFILERECENTTOP; "Empty", with five, leaves it enabled. mnuFILERECENT_Click applies the
    // same length test.
    if (QAction *open = Item("mnuFILERECENTTOP"))
        open->setEnabled(!first || first->text().trimmed().size() != 2);
    QAction *revert = Item("mnuFILEREVERT");
    QWidget *form = ActiveForm();
    if (!form) {
        if (revert)
            revert->setEnabled(false);
        return;
    }
    const QAction *save = Item("mnuFILESAVE");
    // The window title doubles as the file path. A document whose title names no existing file has
    // nothing to go back to, and a disabled Save rules Revert out as well.
    if (revert)
        revert->setEnabled(QFileInfo(form->windowTitle()).isFile() && save && save->isEnabled());
    // Items 1 to 8 are blanked before the reload, so that entries of a longer earlier list do not
    // linger behind a shorter one. Item 0 keeps its text at this point.
    for (int n = 1; n <= 8; ++n)
        if (QAction *item = Item("mnuFILERECENT", n))
            item->setText(QString());
    if (!svc::clsDOCUMENTS || !first)
        return;
    svc::clsDOCUMENTS->RecentFilesListLoad();
    if (first->text().isEmpty()) {
        // The placeholder of an empty list.
        first->setText("Empty");
        // Keeps the placeholder from being chosen; the setEnabled(true) at the top of this method
        // lifts it again on the next call.
        first->setEnabled(false);
        first->setVisible(true);
        for (int n = 1; n <= 8; ++n)
            if (QAction *item = Item("mnuFILERECENT", n))
                item->setVisible(false);
    }
}

void mdiPRGMAIN::mnuFILENEW_Click() { showOwned<frmNEWDOC>(this); }

void mdiPRGMAIN::mnuFILEOPEN_Click()
{
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentOpenShow();
}

void mdiPRGMAIN::mnuFILEOPENWEB_Click() { showOwned<frmOPENWD>(this); }

void mdiPRGMAIN::IMPORTTEXTFILE()
{
    // The shared dialog keeps whatever filter and folder its last user left.
    if (!ShowCommonDialog([this] { return cdlDIALOG.ShowOpen(this); }) || cdlDIALOG.FileName.isEmpty())
        return;
    TextImport::TextFileImport(cdlDIALOG.FileName);
}

void mdiPRGMAIN::mnuFILEREVERT_Click()
{
    QWidget *form = ActiveForm();
    if (!form || !svc::clsSTATUS || !svc::clsDOCUMENTS)
        return;
    // Any answer but Yes, including a dismissed question, leaves the document as it is.
    if (svc::clsSTATUS->MessageBoxQuestionOpen(5) != clsSTATUS::vbYes)
        return;
    // A page goes back to its page editor first; a text window has no such member.
    if (form->metaObject()->indexOfMethod("ClickPageEdit()") >= 0)
        QMetaObject::invokeMethod(form, "ClickPageEdit");
    svc::clsDOCUMENTS->DocumentReOpenType(form->windowTitle());
}

void mdiPRGMAIN::mnuFILERECENT_Click(int Index)
{
    // Item 0 speaks for the whole list: when it holds the placeholder or a two-character text, a
    // click on any index is ignored.
    const QAction *first = Item("mnuFILERECENT", 0);
    if (!first || first->text() == "Empty" || first->text().trimmed().size() == 2 || !svc::clsDOCUMENTS)
        return;
    // The position is passed as decimal text, so index 3 arrives as "3".
    svc::clsDOCUMENTS->RecentFilesListSelectFile(QString::number(Index));
}

void mdiPRGMAIN::mnuFILECLOSE_Click()
{
    QWidget *form = ActiveForm();
    if (!form || !svc::clsDOCUMENTS)
        return;
    svc::clsDOCUMENTS->DocumentWindowClose(form);
    // The active window is asked for again because the one held in form has just been closed. It
    // is the parent around the next document that gets maximised, not the document widget itself.
    if (QWidget *now = ActiveForm())
        if (now->parentWidget())
            now->parentWidget()->showMaximized();
}

void mdiPRGMAIN::mnuFILECLOSEALL_Click()
{
    if (ActiveForm())
        FCNCLOSEALL();
}

void mdiPRGMAIN::mnuFILESAVE_Click()
{
    if (ActiveForm() && svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentSaveExists();
}

void mdiPRGMAIN::mnuFILESAVEAS_Click()
{
    if (ActiveForm() && svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentSaveShow();
}

void mdiPRGMAIN::mnuFILESAVEALL_Click()
{
    if (ActiveForm())
        FCNSAVEALL();
}

void mdiPRGMAIN::mnuFILESAVEASTEMPLATE_Click() { showOwned<frmFILETMPSV>(this); }

void mdiPRGMAIN::mnuFILESAVENEWENC_Click() { showOwned<frmFILELANG>(this); }

void mdiPRGMAIN::mnuFILEPRINT_Click()
{
    if (svc::clsPRINTING && ActiveForm())
        svc::clsPRINTING->FilePrint(ActiveForm());
}

void mdiPRGMAIN::mnuFILEPRINTPREVIEW_Click()
{
    QWidget *form = ActiveForm();
    if (!svc::clsPRINTING || !form)
        return;
    // The page editor's route goes straight on; the source, the preview and a text pause first,
    // so that the view shown has settled.
    const bool page = isPage(form);
    // A page with none of the three views ticked has nothing to preview, so the command ends here.
    if (page && !ItemChecked("mnuVIEWPAGEEDITOR") && !ItemChecked("mnuVIEWSOURCEEDITOR")
        && !ItemChecked("mnuVIEWPAGEPREVIEW"))
        return;
    if (!page || !ItemChecked("mnuVIEWPAGEEDITOR"))
        Pause();
    svc::clsPRINTING->FilePrintPreview(form);
}

void mdiPRGMAIN::mnuFILEPAGESETUP_Click()
{
    QWidget *form = ActiveForm();
    if (!svc::clsPRINTING || !form)
        return;
    // The page editor's page goes to the page layout first: a pause lets it settle there.
    const auto *preview = qobject_cast<QWidget *>(childByName(form, "webPREVIEW"));
    // The pause needs three things at once: a page window, no visible preview pane and the page
    // editor's tick. In the other cases the page setup opens straight away.
    if (isPage(form) && !(preview && preview->isVisible()) && ItemChecked("mnuVIEWPAGEEDITOR"))
        Pause();
    svc::clsPRINTING->FilePageSetup(form);
}

void mdiPRGMAIN::mnuFILEPAGEPROPS_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->FILEPROPS();
}

void mdiPRGMAIN::mnuFILEBROWSERPREV_Click()
{
    if (!ActiveForm() || !svc::clsDOCUMENTS)
        return;
    // Override cursors stack, so this one needs exactly one restore; a return added between the
    // two calls would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    svc::clsDOCUMENTS->DocumentBrowserPreview();
    QApplication::restoreOverrideCursor();
}
