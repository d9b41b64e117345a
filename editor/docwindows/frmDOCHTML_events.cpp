// The page window's answers to its page editor: document loads, the editor's own shortcut
// keys, clicks and double clicks, the mouse analyses of links, tables and pictures, the context
// menus, and the positioning commands.
#include "frmDOCHTML.h"

#include "platform/dhtmledit/ComponentStep.h"
#include "MouseRecords.h"
#include "PageEditorKeys.h"
#include "PageSelectionRecords.h"

#include "controls/buttons/htmlcol/HTMLCol.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/frmSTORE.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsFINDREPL.h"
#include "pageedit/clsPAGEEDIT.h"
#include "picinsert/clsPICTURES.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/dhtmledit/DomObject.h"
#include "platform/webbrowser/SyncWait.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsFONTS.h"
#include "startup/clsLIBRARY.h"
#include "startup/modGLOBALS.h"
#include "status/clsSTATUS.h"
#include "tables/frmTBLPAINT.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include <functional>
#include <malloc.h>

using namespace platform;

namespace {

MainWindow *mainWindow() { return MainWindowIfLoaded(); }


bool itemOn(const char *name)
{
    MainWindow *m = mainWindow();
    QAction *a = m ? m->Item(name) : nullptr;
    return a && a->isEnabled();
}

void modifiedStatus()
{
    if (svc::clsDOCUMENTS && mainWindow())
        svc::clsDOCUMENTS->DocumentModifiedStatus();
}

void statusPanel1(const QString &text)
{
    if (MainWindow *m = mainWindow())
        if (QLabel *p = m->StatusPanel(1))
            p->setText(text);
}

// The status bar's single-text style shows one text over the panels; an empty text brings the
// panels back.
void statusSimpleText(const QString &text)
{
    MainWindow *m = mainWindow();
    if (!m || !m->stbSTATUSMDI)
        return;
    if (text.isEmpty())
        m->stbSTATUSMDI->clearMessage();
    else
        m->stbSTATUSMDI->showMessage(text);
}

QString statusPanel1Text()
{
    MainWindow *m = mainWindow();
    QLabel *p = m ? m->StatusPanel(1) : nullptr;
    return p ? p->text() : QString();
}

// The six link commands of the context menus follow whether a link address is shown.
void linkCommandsEnable(bool on)
{
    frmSTORE *store = Form<frmSTORE>();
    for (QAction *a : {store->mnuHLINKLINKREMOVE, store->mnuHLINKLINKOPEN, store->mnuPICTUREHLINKDEL,
                       store->mnuPICTUREHLINKOPEN, store->mnuTABLEHLINKDEL, store->mnuTABLEHLINKOPEN})
        a->setEnabled(on);
}

} // namespace

// --- Positioning ---------------------------------------------------------------------------

namespace {
// The positioning commands by index; 0 sends nothing.
constexpr int lngABSOLUTECMDS[9] = {DECMD_MAKE_ABSOLUTE,     DECMD_BRING_TO_FRONT,  DECMD_SEND_TO_BACK,
                                    DECMD_BRING_FORWARD,     DECMD_SEND_BACKWARD,   DECMD_BRING_ABOVE_TEXT,
                                    DECMD_SEND_BELOW_TEXT,   0,                     DECMD_LOCK_ELEMENT};
} // namespace

void frmDOCHTML::AbsolutePosSet(int Index)
{
    if (Index < 0 || Index > 8 || lngABSOLUTECMDS[Index] == 0)
        return;
    step([&] { dhtmlEDITOR->ExecCommand(lngABSOLUTECMDS[Index], OLECMDEXECOPT_DODEFAULT); });
}

void frmDOCHTML::AbsoluteLock(int) { AbsolutePosSet(0); }

void frmDOCHTML::AbsoluteUnlock(int) { AbsolutePosSet(0); }

// --- Document complete ---------------------------------------------------------------------

void frmDOCHTML::FORMATSTYLESSETUP()
{
    MainWindow *m = mainWindow();
    if (!m)
        return;
    for (int n = 0; n < m_blockFormats.size() && n < 16; ++n)
        if (QAction *a = m->Item("mnuFORMATSTYLESSUB", n)) {
            a->setText(m_blockFormats[n]);
            a->setVisible(true);
        }
}

void frmDOCHTML::dhtmlEDITOR_DocumentComplete()
{
    MainWindow *m = mainWindow();
    if (m && m->cboSTYLES)
        m->cboSTYLES->clear();
    // The marker as a number: empty becomes "0".
    SourceMark(srcTEXT->property("Tag").toString() == "1" ? "1" : "0");
    modifiedStatus();
    if (strTABSEL == "Page Editor")
        dhtmlEDITOR->show();
    step([&] {
        DEGetBlockFmtNamesParam names;
        dhtmlEDITOR->ExecCommand(DECMD_GETBLOCKFMTNAMES, OLECMDEXECOPT_DONTPROMPTUSER,
                                 QVariant::fromValue<QObject *>(&names));
        m_blockFormats = names.Names();
    });
    if (m && m->cboSTYLES)
        m->cboSTYLES->addItems(m_blockFormats);
    // Typing starts in black; this sets the caret's colour, not the page's.
    const bool loading = blnDOCLOADING;
    blnDOCLOADING = true;
    step([&] { dhtmlEDITOR->ExecCommand(DECMD_SETFORECOLOR, OLECMDEXECOPT_DONTPROMPTUSER, 0); });
    blnDOCLOADING = loading;
    if (m && m->tlbSTANDARD)
        if (QAction *b = m->tlbSTANDARD->Button("NEW"))
            b->setEnabled(true);
    FORMATSTYLESSETUP();
    if (m)
        if (QWidget *active = m->ActiveForm())
            QMetaObject::invokeMethod(active, "TITLESHOW");
    // A page its opener stopped waiting for: the menus follow it now that it is here.
    if (m && !blnDOCLOADING && m->ActiveForm() == this)
        dhtmlEDITOR_DisplayChanged();
    blnTABSELECT = false;
    // The active document's page takes the keys, also when its window is still on its way in
    // (a new page): the title box is the first box of the window, not the one to type into.
    if ((m ? m->ActiveForm() == this : isVisible()) && strTABSEL == "Page Editor") {
        PageFocus();
        step([&] { dhtmlEDITOR->DOM().parentWindow().focus(); });
        step([&] { dhtmlEDITOR->DOM().parentWindow().focus(); });
    }
    // A reload of this window's own: the caret and the view go back where the user left them.
    if (m_pageLoading) {
        m_pageLoading = false;
        if (strTABSEL == "Page Editor")
            PagePlaceRestore();
    }
    // The load of a big page leaves its texts of the way freed: their memory goes back.
    QTimer::singleShot(0, this, [] { malloc_trim(0); });
}

// --- Keys ----------------------------------------------------------------------------------

namespace {

PageEditorKeys::State keyState(bool keyStatusSet)
{
    PageEditorKeys::State s;
    s.cellsItemEnabled = itemOn("mnuTABLEDELETECELLS");
    s.findNextEnabled = itemOn("mnuEDITFINDNEXT");
    s.keyStatusSet = keyStatusSet;
    return s;
}

using KeyRule = PageEditorKeys::Outcome (*)(int, bool, bool, const PageEditorKeys::State &);

enum class KeyEvent { Down, Press, Up };

// Reads the key of the page's current event, runs the rule on it and hands the key on as the
// rule says (cancelled or rewritten). read tells whether there was an event to read. A release
// counts the modifiers its key went down with.
PageEditorKeys::Outcome runKeyRule(DHTMLEditInterface *editor, KeyRule rule, KeyEvent kind,
                                   PageEditorKeys::HeldKeys &held, bool keyStatusSet, bool *read)
{
    DomObject ev;
    int code = 0;
    bool ctrl = false, alt = false;
    *read = step([&] {
        ev = editor->DOM().parentWindow().event();
        code = ev.keyCode();
        ctrl = ev.ctrlKey();
        alt = ev.altKey();
    }) && !ev.isNull();
    if (*read && kind == KeyEvent::Down)
        held.Down(code, ctrl, alt);
    else if (*read && kind == KeyEvent::Up)
        held.Up(code, ctrl, alt);
    const PageEditorKeys::Outcome o = rule(code, ctrl, alt, keyState(keyStatusSet));
    if (*read && o.keyCode != code)
        step([&] { ev.setKeyCode(o.keyCode); });
    return o;
}

} // namespace

namespace {
// A dialog that a key opens, from the key's own handler, so that the keys typed after it go to
// the dialog; but never inside a wait for the page, which its first reads of the page would
// hold up: then as soon as the wait is over.
void dialogWhenIdle(QObject *context, const std::function<void()> &open)
{
    if (!platform::syncWaitInProgress()) {
        open();
        return;
    }
    QTimer::singleShot(5, context, [context, open] { dialogWhenIdle(context, open); });
}
} // namespace

void frmDOCHTML::dhtmlEDITOR_onkeydown()
{
    strLASTEDITED = "PAGEEDIT";
    bool read = false;
    const PageEditorKeys::Outcome o = runKeyRule(dhtmlEDITOR, PageEditorKeys::KeyDown, KeyEvent::Down, m_heldKeys, blnKEYSTATUSSET, &read);
    if (!read)
        return;
    blnALTDOWN = o.altDown;
    blnKEYSTATUSSET = o.keyStatusSet;
    auto command = [&](int id) { step([&] { dhtmlEDITOR->ExecCommand(id, OLECMDEXECOPT_DODEFAULT); }); };
    for (const PageEditorKeys::Action a : o.actions) {
        switch (a) {
        case PageEditorKeys::Action::SaveAs:
            if (svc::clsDOCUMENTS)
                svc::clsDOCUMENTS->DocumentSaveShow();
            break;
        case PageEditorKeys::Action::MarkChanged:
            blnDOCUNSAVED = true;
            modifiedStatus();
            strLASTEDITED = "PAGEEDIT";
            break;
        case PageEditorKeys::Action::ComponentFind: command(DECMD_FINDTEXT); break;
        case PageEditorKeys::Action::JustifyLeft: command(DECMD_JUSTIFYLEFT); break;
        case PageEditorKeys::Action::JustifyCenter: command(DECMD_JUSTIFYCENTER); break;
        case PageEditorKeys::Action::InsertRow: command(DECMD_INSERTROW); break;
        case PageEditorKeys::Action::DeleteRows: command(DECMD_DELETEROWS); break;
        case PageEditorKeys::Action::InsertColumn: command(DECMD_INSERTCOL); break;
        case PageEditorKeys::Action::DeleteColumns: command(DECMD_DELETECOLS); break;
        case PageEditorKeys::Action::KeyStatusReset:
            if (svc::clsFONTS)
                svc::clsFONTS->blnFONTGETINFO = false;
            break;
        case PageEditorKeys::Action::Save:
            if (svc::clsDOCUMENTS)
                svc::clsDOCUMENTS->DocumentSaveExists();
            break;
        case PageEditorKeys::Action::OpenDialog:
            if (svc::clsDOCUMENTS)
                svc::clsDOCUMENTS->DocumentOpenShow();
            break;
        case PageEditorKeys::Action::BulletsToggle:
            if (svc::clsDOCEDIT)
                svc::clsDOCEDIT->BulletsSelect();
            break;
        case PageEditorKeys::Action::InsertRegistered:
        case PageEditorKeys::Action::InsertTrademark:
        case PageEditorKeys::Action::InsertCopyright: {
            const QString sign = a == PageEditorKeys::Action::InsertRegistered  ? QStringLiteral("\u00AE")
                                 : a == PageEditorKeys::Action::InsertTrademark ? QStringLiteral("\u2122")
                                                                                : QStringLiteral("\u00A9");
            // The clipboard is kept around the paste and given back whole.
            if (svc::clsLIBRARY)
                svc::clsLIBRARY->ClipboardStore();
            step([&] { dhtmlEDITOR->DOM().selection().createRange().pasteHTML(sign); });
            strLASTEDITED = "PAGEEDIT";
            if (svc::clsLIBRARY)
                svc::clsLIBRARY->ClipboardRestore();
            break;
        }
        default:
            break;
        }
    }
}

void frmDOCHTML::dhtmlEDITOR_onkeypress()
{
    strLASTEDITED = "PAGEEDIT";
    bool read = false;
    const PageEditorKeys::Outcome o = runKeyRule(dhtmlEDITOR, PageEditorKeys::KeyPress, KeyEvent::Press, m_heldKeys, blnKEYSTATUSSET, &read);
    if (!read)
        return;
    for (const PageEditorKeys::Action a : o.actions) {
        switch (a) {
        case PageEditorKeys::Action::LineBreak:
            if (svc::clsPAGEEDIT)
                svc::clsPAGEEDIT->HTMLLineBreak();
            break;
        case PageEditorKeys::Action::FileSizeShow:
            // The markup around the caret can be the whole page: it is measured once the
            // typing pauses, not at every key.
            m_fileSizeTimer->start();
            break;
        case PageEditorKeys::Action::MarkTyped:
            SourceMark("1");
            blnDOCUNSAVED = true;
            modifiedStatus();
            strLASTEDITED = "PAGEEDIT";
            break;
        default:
            break;
        }
    }
}


void frmDOCHTML::FileSizeShow()
{
    // Not inside a wait for the page that another call is in.
    if (platform::syncWaitInProgress()) {
        m_fileSizeTimer->start();
        return;
    }
    step([&] {
        DomObject e = dhtmlEDITOR->DOM().selection().createRange().parentElement();
        for (int up = 0; up < 2; ++up) {
            DomObject p = e.parentElement();
            if (!p.isNull())
                e = p;
        }
        // Of a big element (the page itself, often) the page tells the length of its markup:
        // reading and converting it all would hold up the typing that follows.
        const QVariantMap part = e.call("markupSize").toMap();
        const qsizetype size = part.contains("o") ? dhtmlEDITOR->FilterSourceCode(part.value("o").toString()).size()
                                                  : part.value("n").toLongLong();
        if (size > 0)
            if (MainWindow *m = mainWindow())
                if (QLabel *p = m->StatusPanel(5))
                    p->setText("File Size: " + QString::number(size / 1000.0, 'f', 1) + " Kb");
    });
}

void frmDOCHTML::dhtmlEDITOR_onkeyup()
{
    strLASTEDITED = "PAGEEDIT";
    if (svc::clsFONTS)
        svc::clsFONTS->blnFONTGETINFO = true;
    blnALTDOWN = false;
    bool read = false;
    const PageEditorKeys::Outcome o = runKeyRule(dhtmlEDITOR, PageEditorKeys::KeyUp, KeyEvent::Up, m_heldKeys, blnKEYSTATUSSET, &read);
    blnKEYSTATUSSET = o.keyStatusSet;
    for (const PageEditorKeys::Action a : o.actions) {
        switch (a) {
        case PageEditorKeys::Action::HyperlinkDialog:
            dialogWhenIdle(this, [this] {
                if (svc::clsDOCEDIT)
                    svc::clsDOCEDIT->HLINK(this);
            });
            break;
        case PageEditorKeys::Action::ReplaceDialog:
            dialogWhenIdle(this, [] {
                if (svc::clsFINDREPL)
                    svc::clsFINDREPL->REPLACE();
            });
            break;
        case PageEditorKeys::Action::StatusHelpClear: statusPanel1(QString()); break;
        case PageEditorKeys::Action::SaveSettled:
            if (svc::clsDOCUMENTS)
                svc::clsDOCUMENTS->DocumentSaveExists();
            SourceMark("0");
            modifiedStatus();
            break;
        case PageEditorKeys::Action::MarkPasted:
            blnDOCUNSAVED = true;
            SourceMark("1");
            modifiedStatus();
            break;
        case PageEditorKeys::Action::MarkReleased:
            SourceMark("1");
            modifiedStatus();
            break;
        default:
            break;
        }
    }
    if (svc::clsFONTS)
        svc::clsFONTS->blnFONTGETINFO = false;
}

// --- Clicks --------------------------------------------------------------------------------

namespace {
// While Table Paint is shown, a click on a table (its border or between its cells; a click in
// a cell comes from the cell) paints it.
void TablePaintClick(DHTMLEditInterface *editor)
{
    if (!frmTBLPAINT::Painting() || !svc::clsPAGEEDIT)
        return;
    DomObject element;
    QString tag;
    if (step([&] {
            element = editor->DOM().parentWindow().event().srcElement();
            tag = element.tagName();
        })
        && tag == "TABLE")
        svc::clsPAGEEDIT->FormatPalette(element);
}
} // namespace

void frmDOCHTML::dhtmlEDITOR_onclick()
{
    if (!blnALTDOWN) {
        TablePaintClick(dhtmlEDITOR);
        return;
    }
    blnALTDOWN = false;
    DomObject element;
    QString tag;
    step([&] {
        element = dhtmlEDITOR->DOM().parentWindow().event().srcElement();
        tag = element.tagName();
    });
    if (tag == "A") {
        QString filtered;
        if (step([&] { filtered = dhtmlEDITOR->FilterSourceCode(element.outerHTML()); }))
            LinkOpen(filtered);
    } else {
        statusPanel1(QString());
    }
    TablePaintClick(dhtmlEDITOR);
}

void frmDOCHTML::LinkOpen(const QString &filteredLink)
{
    // The target: the text between the first two double quotes of the link's markup.
    QString target = filteredLink;
    const int first = int(target.indexOf('"'));
    if (first >= 0) {
        target = target.mid(first + 1);
        const int second = int(target.indexOf('"'));
        if (second >= 0)
            target = target.left(second);
    }
    strLINKHREF = target;
    statusSimpleText(target);
    QString folder = HasFile() ? QFileInfo(Caption()).absolutePath() + "/" : QString();
    // Each "../" climbs one folder, at most ten.
    int climbs = 0;
    for (int at = int(target.indexOf("../")); at >= 0 && climbs < 10; at = int(target.indexOf("../", at + 1))) {
        ++climbs;
        folder.chop(1);
        const int slash = int(folder.lastIndexOf('/'));
        folder = slash >= 0 ? folder.left(slash + 1) : QString();
    }
    target.remove("../");
    strLINKHREF = target;
    const QString path = folder + target;
    if (!target.isEmpty() && QFileInfo(path).isFile()) {
        if (MainWindow *m = mainWindow())
            m->cdlDIALOG.FileName = path;
        if (svc::clsDOCUMENTS)
            svc::clsDOCUMENTS->DocumentOpenType(path);
        return;
    }
    const int hash = int(target.indexOf('#'));
    if (hash < 0) {
        // Anything else goes to the user's browser, through the program's link rules.
        if (!target.isEmpty() && svc::clsLIBRARY)
            svc::clsLIBRARY->InternetLinkRun(QString::number(winId()), "http://", target);
        return;
    }
    const QString page = folder + target.left(hash);
    if (page != folder) {
        if (MainWindow *m = mainWindow())
            m->cdlDIALOG.FileName = page;
        if (svc::clsDOCUMENTS)
            svc::clsDOCUMENTS->DocumentOpenType(page);
    } else if (svc::clsSTATUS) {
        svc::clsSTATUS->MessageBoxOpen(17);
    }
}

void frmDOCHTML::dhtmlEDITOR_ondblclick()
{
    Form<frmSTORE>()->MENUCHECK();
    QString tag;
    step([&] { tag = dhtmlEDITOR->DOM().parentWindow().event().srcElement().tagName(); });
    if (!svc::clsDOCEDIT)
        return;
    if (tag == "TABLE")
        svc::clsDOCEDIT->TABLEPROPS();
    else if (tag == "IMG")
        svc::clsDOCEDIT->PROPS();
}

// --- Mouse ---------------------------------------------------------------------------------

void frmDOCHTML::dhtmlEDITOR_onmousemove()
{
    if (srcTEXT->property("Tag").toString().toInt() == 1)
        return;
    bool dirty = true; // an unreadable state counts as changed
    step([&] { dirty = dhtmlEDITOR->IsDirty(); });
    if (!dirty)
        return;
    SourceMark("1");
    blnDOCUNSAVED = true;
    strLASTEDITED = "PAGEEDIT";
    modifiedStatus();
}

void frmDOCHTML::dhtmlEDITOR_onmouseover()
{
    // Hovering only reads the page: it is changed by the user's edits alone.
    DomObject element;
    step([&] { element = dhtmlEDITOR->DOM().parentWindow().event().srcElement(); });
    const std::optional<QString> address = MouseRecords::Hover(dhtmlEDITOR, element);
    if (address) {
        statusSimpleText(*address);
        statusPanel1(*address);
    }
    const bool link = !statusPanel1Text().isEmpty();
    if (!link)
        statusSimpleText(QString());
    linkCommandsEnable(link);
}

void frmDOCHTML::dhtmlEDITOR_onmouseup()
{
    if (svc::clsFONTS)
        svc::clsFONTS->blnFONTGETINFO = true;
    DomObject element;
    step([&] { element = dhtmlEDITOR->DOM().parentWindow().event().srcElement(); });
    MouseRecords::Release(dhtmlEDITOR, element);
    if (svc::clsFONTS)
        svc::clsFONTS->blnFONTGETINFO = false;
}

void frmDOCHTML::dhtmlEDITOR_ShowContextMenu()
{
    Form<frmSTORE>()->MENUCHECK();
    QString tag;
    std::optional<bool> ctrl;
    step([&] {
        DomObject ev = dhtmlEDITOR->DOM().parentWindow().event();
        tag = ev.srcElement().tagName();
        ctrl = ev.ctrlKey();
    });
    const QString name = PageSelectionRecords::ContextMenuName(tag, ctrl);
    if (name.isEmpty())
        return;
    if (QMenu *menu = Form<frmSTORE>()->findChild<QMenu *>(name))
        menu->exec(QCursor::pos());
}
