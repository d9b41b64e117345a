/*
 * Opens the program's windows by name, hands each to a caller's reader and closes it again. Small
 * builders turn a form class and a menu item, button or call into an Opening, and a table keeps
 * these by name. FindOpening looks one up and Visit runs it: open, the step in the opening window
 * if there is one, read, close. Modal windows are read from inside the open call, which does not
 * return before they close; the others are read after it. The fixture's page window must be open
 * first, since the table and the main window's commands work with it.
 */
#include "Openings.h"
#include "common/TestEnv.h"

#include "common/ModalAnswerer.h"
#include "common/PageWindow.h"

#include "documents/frmFILELANG.h"
#include "documents/frmFILETMPSV.h"
#include "documents/frmNEWDOC.h"
#include "documents/frmOPENWD.h"
#include "documents/frmTITLE.h"
#include "docwindows/frmDOCHTML.h"
#include "docwindows/frmDOCTXT.h"
#include "docwindows/frmGOTOLINE.h"
#include "docwindows/frmWORDCONT.h"
#include "framesets/frmFRAMESET.h"
#include "inserts/frmARNGSNAP.h"
#include "inserts/frmCALCULAT.h"
#include "inserts/frmCCOLRADD.h"
#include "inserts/frmCCOLRINS.h"
#include "inserts/frmDATEINST.h"
#include "inserts/frmMARQUEE.h"
#include "inserts/frmTIMEINST.h"
#include "mainwindow/frmSTORE.h"
#include "pageedit/frmFINDREPL.h"
#include "pageedit/frmFNTPROPS.h"
#include "pageedit/frmFONTCHRS.h"
#include "pageedit/frmHYPERLNK.h"
#include "pageedit/frmPARAGRPH.h"
#include "pageprops/frmPAGPROPS.h"
#include "picexplorer/frmPICCMDLG.h"
#include "picexplorer/frmPICPREVW.h"
#include "picexplorer/frmPICRENAME.h"
#include "picexplorer/frmPICXPLOR.h"
#include "picinsert/frmDRAWTEXT.h"
#include "picinsert/frmPICINSRT.h"
#include "picinsert/frmPICMODLG.h"
#include "picinsert/frmPICMOPIC.h"
#include "picinsert/frmPICPROPS.h"
#include "printing/frmPAGHFSET.h"
#include "printing/frmPAGSETUP.h"
#include "printing/frmPRNTPRVW.h"
#include "profile/frmFLDRCNEW.h"
#include "profile/frmMYPROFDLG.h"
#include "profile/frmMYPROFSET.h"
#include "spelling/frmSPELLING.h"
#include "startup/frmPREFRNCE.h"
#include "status/frmABOUTPLR.h"
#include "status/frmHELPDLOG.h"
#include "status/frmMESSGBOX.h"
#include "status/frmPLSEWAIT.h"
#include "status/frmPRGUPDAT.h"
#include "stylesheets/frmCSSMGR.h"
#include "stylesheets/frmCSSNEW.h"
#include "stylesheets/frmCSSRENM.h"
#include "tables/frmTBLCOLROW.h"
#include "tables/frmTBLCRNEW.h"
#include "tables/frmTBLDDOWN.h"
#include "tables/frmTBLPAINT.h"
#include "tables/frmTBLPROPS.h"
#include "controls/buttons/frmTOOLTIP.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "startup/Services.h"
#include "startup/clsOBJECTS.h"
#include "stylesheets/StyleSheetList.h"
#include "status/clsSTATUS.h"
#include "startup/Forms.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <map>

namespace {

// Set for the whole suite by the fixture and null outside it. The frmDOCHTML entry just hands it
// out and neither opens nor closes it.
frmDOCHTML *g_page = nullptr;

mdiPRGMAIN *mainWindow() { return Form<mdiPRGMAIN>(); }

// Looks through the application's top-level windows, so a form that is loaded but hidden gives
// nullptr. Visit relies on that to wait until the window really shows.
template <class W> QWidget *visible()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<W *>(w) && w->isVisible())
            return w;
    return nullptr;
}

// Does nothing when the form is not loaded, so a close function can run after the window has
// already gone or when it did not open.
template <class W> void unload()
{
    if (FormLoaded<W>())
        FormUnload<W>();
}

// The base of most entries: find and close follow from the form class alone. The empty opener and
// step tell Visit that no other window is involved.
template <class W> Opening by(std::function<void()> open)
{
    return {std::move(open), [] { return visible<W>(); }, [] { unload<W>(); }, {}, {}};
}

// Shown on its own, as the window that opens it shows it.
template <class W> Opening shown()
{
    return by<W>([] { Form<W>()->show(); });
}

// The main window's menu item, as the user picks it.
template <class W> Opening menu(const char *item)
{
    // The lambda keeps the pointer and not a copy of the name, so item has to outlive the table,
    // as a string literal does.
    return by<W>([item] {
        QAction *a = mainWindow()->Item(QString::fromLatin1(item));
        // A failed assertion returns from this lambda only; the failure is recorded and Visit
        // carries on, finds no window and returns false.
        ASSERT_NE(a, nullptr) << item;
        // Triggering a disabled action does nothing, so the item is enabled whatever state the
        // program left it in.
        a->setEnabled(true);
        a->trigger();
    });
}

// A control of an open window, clicked as the user clicks it.
std::function<void(QWidget *)> click(const char *control)
{
    // Finds the control by its object name when the step runs, not when the table is built. A
    // missing or disabled control is reported as a failure, as clicking it would silently do
    // nothing.
    return [control](QWidget *w) {
        auto *c = w->findChild<QWidget *>(QString::fromLatin1(control));
        if (!c || !c->isEnabled()) {
            ADD_FAILURE() << control << " is not there to click";
            return;
        }
        // Buttons are clicked through their own method; any other widget gets a mouse press and
        // release, which it must handle itself.
        if (auto *b = qobject_cast<QAbstractButton *>(c))
            b->click();
        else
            QTest::mouseClick(c, Qt::LeftButton);
    };
}

// Opened by a button of another window.
template <class W, class From> Opening from(const Opening &opener, const char *button)
{
    // The open function is the opener's, since that brings up the first window; the button click
    // in step then leads to W, which is what find looks for.
    Opening o = by<W>(opener.open);
    o.opener = [] { return visible<From>(); };
    o.step = click(button);
    // Copied out because opener is often a temporary of the table's initialiser and is gone by the
    // time close runs.
    const auto closeOpener = opener.close;
    // Closes in the reverse order of opening: the inner window, then the one whose button opened
    // it.
    o.close = [closeOpener] {
        unload<W>();
        closeOpener();
    };
    return o;
}

// A window that is read as it stands, shown or not.
template <class W> Opening loaded()
{
    // Find asks for the loaded form and not for a visible one, so a form that is not shown can be
    // read too.
    return {[] { Form<W>(); }, [] { return static_cast<QWidget *>(FormIfLoaded<W>()); }, [] { unload<W>(); }, {}, {}};
}

// The Picture Explorer's Copy To Folder on a picture: the dialog filled as the explorer fills it.
Opening pictureFolderDialog()
{
    return by<frmPICCMDLG>([] {
        frmPICCMDLG *d = Form<frmPICCMDLG>();
        // The picture has to be set before exec, which does not return until the dialog is closed.
        d->PictureSet(false, testenv::home(), QStringLiteral("picture.bmp"));
        d->exec();
    });
}

// The style-sheet manager's Rename on the style sheet of its list.
Opening styleSheetRename()
{
    // Rename needs a row to work on, so open writes a sheet and stores a list with that one entry
    // under the manager's form name before the menu item brings the manager up. The step then
    // selects row 0 and clicks Rename.
    Opening o = by<frmCSSRENM>([] {
        const QString sheet = testenv::home() + QStringLiteral("/sheet.css");
        testenv::writeFile(sheet, "BODY { COLOR: #000000; }\n");
        QListWidget stored;
        stored.addItem(sheet);
        // Must come before the trigger below: the manager would otherwise open without this entry,
        // and the step would have no row to select.
        svc::clsOBJECTS->ListSave(&stored, StyleSheetList::FormName);
        mainWindow()->Item(QStringLiteral("mnuFORMATCSSMANAGE"))->setEnabled(true);
        mainWindow()->Item(QStringLiteral("mnuFORMATCSSMANAGE"))->trigger();
    });
    o.opener = [] { return visible<frmCSSMGR>(); };
    o.step = [](QWidget *w) {
        auto *list = w->findChild<QListWidget *>(QStringLiteral("lstCSSFILES"));
        ASSERT_NE(list, nullptr);
        list->setCurrentRow(0);
        click("btnRENAME")(w);
    };
    o.close = [] {
        unload<frmCSSRENM>();
        unload<frmCSSMGR>();
    };
    return o;
}

// Mouse Over Picture's "..." beside its own script folder, once that folder is chosen.
Opening scriptFolderDialog()
{
    Opening o = from<frmPICMODLG, frmPICMOPIC>(menu<frmPICMOPIC>("mnuINSERTMOPICTURE"), "btnJAVAOPEN");
    // Replaces the single click that from supplied; its open, find and close stay. The option is
    // clicked first, then the button.
    o.step = [](QWidget *w) {
        click("optJAVACUSTLOCN")(w);
        click("btnJAVAOPEN")(w);
    };
    return o;
}

// Built on the first call and kept to the end of the program, so pointers to its entries stay
// valid. Building it opens nothing, as an entry holds functions only.
const std::map<QString, Opening> &openings()
{
    // A key is usually the form's class name, but one form may have several entries, as
    // frmFINDREPL has for Find and for Replace.
    static const std::map<QString, Opening> m = {
        {"frmABOUTPLR", menu<frmABOUTPLR>("mnuHELPABOUT")},
        {"frmARNGSNAP", menu<frmARNGSNAP>("mnuARRANGESETTINGS")},
        {"frmCALCULAT", menu<frmCALCULAT>("mnuINSERTCALC")},
        {"frmCCOLRINS", menu<frmCCOLRINS>("mnuINSERTHTMLCOLORCODE")},
        {"frmCCOLRADD", from<frmCCOLRADD, frmCCOLRINS>(menu<frmCCOLRINS>("mnuINSERTHTMLCOLORCODE"), "btnCODE")},
        {"frmCSSMGR", menu<frmCSSMGR>("mnuFORMATCSSMANAGE")},
        {"frmCSSNEW", menu<frmCSSNEW>("mnuTOOLSCSSNEW")},
        {"frmCSSRENM", styleSheetRename()},
        {"frmDATEINST", menu<frmDATEINST>("mnuINSERTDATE")},
        {"frmDOCHTML", {[] {}, [] { return static_cast<QWidget *>(g_page); }, [] {}, {}, {}}},
        {"frmDOCTXT", {[] { svc::clsDOCUMENTS->DocumentCreateTXT(); },
                       [] { return static_cast<QWidget *>(qobject_cast<frmDOCTXT *>(mainWindow()->ActiveForm())); },
                       [] {
                           // Closes the active window only if it is a text document, so the page
                           // window is left alone when no text document was opened.
                           if (auto *w = qobject_cast<frmDOCTXT *>(mainWindow()->ActiveForm()))
                               svc::clsDOCUMENTS->DocumentWindowClose(w);
                       },
                       {}, {}}},
        {"frmDRAWTEXT", menu<frmDRAWTEXT>("mnuINSERTDRAWTEXT")},
        {"frmFILELANG", menu<frmFILELANG>("mnuFILESAVENEWENC")},
        {"frmFILETMPSV", menu<frmFILETMPSV>("mnuFILESAVEASTEMPLATE")},
        {"frmFINDREPL", menu<frmFINDREPL>("mnuEDITFIND")},
        {"frmFINDREPL/Replace", menu<frmFINDREPL>("mnuEDITREPLACE")},
        {"frmFLDRCNEW", from<frmFLDRCNEW, frmPICCMDLG>(pictureFolderDialog(), "NEW")},
        {"frmFNTPROPS", menu<frmFNTPROPS>("mnuFORMATFONTS")},
        {"frmFONTCHRS", menu<frmFONTCHRS>("mnuINSERTFONTCHARS")},
        {"frmFRAMESET", from<frmFRAMESET, frmNEWDOC>(menu<frmNEWDOC>("mnuFILENEW"), "cbtn6")},
        {"frmGOTOLINE", menu<frmGOTOLINE>("mnuEDITGOTO")},
        {"frmHELPDLOG", menu<frmHELPDLOG>("mnuHELPCONTENTS")},
        {"frmHYPERLNK", menu<frmHYPERLNK>("mnuINSERTHYPERLINK")},
        {"frmMARQUEE", menu<frmMARQUEE>("mnuINSERTMARQUEE")},
        {"frmMESSGBOX", by<frmMESSGBOX>([] { svc::clsSTATUS->MessageBoxOpen(6, QString(), QString()); })},
        {"frmMYPROFDLG", from<frmMYPROFDLG, frmMYPROFSET>(menu<frmMYPROFSET>("mnuTOOLSMYPROFILE"), "btnBROWSE")},
        {"frmMYPROFSET", menu<frmMYPROFSET>("mnuTOOLSMYPROFILE")},
        {"frmNEWDOC", menu<frmNEWDOC>("mnuFILENEW")},
        {"frmOPENWD", menu<frmOPENWD>("mnuFILEOPENWEB")},
        {"frmPAGHFSET", from<frmPAGHFSET, frmPAGSETUP>(menu<frmPAGSETUP>("mnuFILEPAGESETUP"), "btnHF")},
        {"frmPAGPROPS", menu<frmPAGPROPS>("mnuFILEPAGEPROPS")},
        {"frmPAGSETUP", menu<frmPAGSETUP>("mnuFILEPAGESETUP")},
        {"frmPARAGRPH", menu<frmPARAGRPH>("mnuFORMATPARAGRAPH")},
        {"frmPICCMDLG", pictureFolderDialog()},
        {"frmPICINSRT", menu<frmPICINSRT>("mnuINSERTPICTURE")},
        {"frmPICMODLG", scriptFolderDialog()},
        {"frmPICMOPIC", menu<frmPICMOPIC>("mnuINSERTMOPICTURE")},
        {"frmPICPREVW", shown<frmPICPREVW>()},
        {"frmPICPROPS", shown<frmPICPROPS>()},
        {"frmPICRENAME", by<frmPICRENAME>([] {
             frmPICRENAME *d = Form<frmPICRENAME>();
             d->PictureSet(testenv::home(), QStringLiteral("picture.bmp"));
             d->exec();
         })},
        {"frmPICXPLOR", from<frmPICXPLOR, frmPICINSRT>(menu<frmPICINSRT>("mnuINSERTPICTURE"), "btnBROWSE")},
        {"frmPLSEWAIT", loaded<frmPLSEWAIT>()},
        {"frmPREFRNCE", menu<frmPREFRNCE>("mnuTOOLSPREFERENCES")},
        {"frmPRGUPDAT", shown<frmPRGUPDAT>()},
        {"frmPRNTPRVW", menu<frmPRNTPRVW>("mnuFILEPRINTPREVIEW")},
        {"frmSPELLING", menu<frmSPELLING>("mnuTOOLSSPELLING")},
        {"frmSTORE", loaded<frmSTORE>()},
        {"frmTBLCOLROW", menu<frmTBLCOLROW>("mnuTABLEINSERTROWSCOLS")},
        {"frmTBLCRNEW", menu<frmTBLCRNEW>("mnuTABLEINSERTNEWTABLE")},
        {"frmTBLDDOWN", by<frmTBLDDOWN>([] { modTBLDDWN::TableDropDownShow(mainWindow()->tlbSTANDARD); })},
        {"frmTBLPAINT", menu<frmTBLPAINT>("mnuFORMATPALPAINT")},
        {"frmTBLPROPS", shown<frmTBLPROPS>()},
        {"frmTIMEINST", menu<frmTIMEINST>("mnuINSERTTIME")},
        {"frmTITLE", menu<frmTITLE>("mnuTOOLSPTITLE")},
        {"frmTOOLTIP", {// Any use of the tip makes its window, as it stands until its first placing.
                        [] { (void)zavctl::frmTOOLTIP::instance().ShowTime(); },
                        [] { return zavctl::frmTOOLTIP::instance().window(); }, [] { zavctl::frmTOOLTIP::instance().DestroyTip(); },
                        {}, {}}},
        {"frmWORDCONT", menu<frmWORDCONT>("mnuTOOLSWORDCNT")},
    };
    return m;
}

} // namespace

const Opening *FindOpening(const QString &form)
{
    // A name that is not in the table gives nullptr, which the caller must check before it calls
    // Visit.
    auto it = openings().find(form);
    return it == openings().end() ? nullptr : &it->second;
}

// Serves modal and modeless windows with the same steps. A modal window is handled by answer while
// open is still running; a modeless one is found by the waits below. The two flags keep either
// path from reading or stepping a second time.
bool Visit(const Opening &o, const std::function<void(QWidget *)> &read)
{
    bool seen = false;
    bool stepped = false;
    auto readIt = [&](QWidget *w) {
        // Lets pending events run first, so that the reader meets the window after its outstanding
        // layout and painting.
        QCoreApplication::processEvents();
        read(w);
        seen = true;
    };
    // Modal windows are met here while they wait for the user: the window itself is read, the
    // window that opens it takes the user's step, anything else is closed.
    auto answer = [&](QWidget *w) {
        if (!seen && w == o.find()) {
            readIt(w);
            // Ends the modal loop; without it the call that opened the window would not return.
            w->close();
        } else if (!stepped && o.opener && w == o.opener()) {
            // The step opens the next modal window: it runs from its own event, so that
            // this answerer meets that window too.
            stepped = true;
            // The window is also the timer's context, so the step is dropped if the window is
            // destroyed first. The opening is held by reference and must live until the step has
            // run.
            QTimer::singleShot(0, w, [&o, w] {
                o.step(w);
                // A step that opens a modal window returns after that window has closed, so the
                // opener is closed last and its own modal loop can end.
                w->close();
            });
        } else {
            w->close();
        }
    };
    // Set up before open, which may block in a modal window. The copies of answer hold the flags
    // by reference, so what one of them sees counts for all.
    ModalAnswerer answerer(std::vector<std::function<void(QWidget *)>>(8, answer));
    o.open();
    // For an opener that is not modal: the step has not run yet, so it is taken here once that
    // window shows. Seen is tested again after the wait because the wait may also end by the
    // window being read in a modal loop.
    if (!seen && !stepped && o.opener && testenv::waitFor([&] { return seen || o.opener() != nullptr; }, 10000) && !seen) {
        stepped = true;
        o.step(o.opener());
    }
    // Reads a modeless window, which the answerer does not meet. When the window was already read
    // during open or the step, this is skipped.
    if (!seen && testenv::waitFor([&] { return seen || o.find() != nullptr; }, 10000) && !seen)
        readIt(o.find());
    // Runs even when the window did not show, so that an opener or a half-finished opening does
    // not stay behind for the next visit.
    o.close();
    QCoreApplication::processEvents();
    return seen;
}

void WindowsFixture::SetUpTestSuite()
{
    // An unfamiliar word, so that a spelling check stops at it.
    g_page = testenv::PageWindowOpen("windowtexts", "<html><head><title>Texts</title></head><body><p>alpha qzxvq beta</p></body></html>");
}

void WindowsFixture::TearDownTestSuite()
{
    // The pointer is cleared after the close, so a later use meets null and not a window that is
    // gone.
    testenv::PageWindowClose(g_page);
    g_page = nullptr;
}

void WindowsFixture::SetUp()
{
    // A fatal failure here makes the test framework skip the test's body, so no window is opened
    // without a page.
    ASSERT_NE(g_page, nullptr);
    // The page must be the active window again, because menu commands and the frmDOCTXT entry go
    // by the active one; a leftover window would change what the next test reads.
    ASSERT_EQ(mainWindow()->ActiveForm(), g_page) << "a window left open by the window before";
}
