/*
 * Carries out the editing commands of the menus and toolbars on whichever document window is
 * active. Each command finds the window and its view at the moment it is called, then goes to the
 * page editor through PageCommand, to the source as a pair of tags through SourceTagPair, or to
 * the clsPAGEEDIT service. Calls into the page editor are wrapped in step, whose false result is
 * treated as "did not happen". The only state kept between methods here is blnCOLORPICK, which
 * holds Backcolor off while picCOLOR shows the page's colours.
 */
#include "clsDOCEDIT.h"

#include "PageEditSupport.h"
#include "clsHTMLTOOLS.h"
#include "clsPAGEEDIT.h"
#include "frmFNTPROPS.h"
#include "frmFONTCHRS.h"
#include "frmHYPERLNK.h"
#include "frmPARAGRPH.h"

#include "controls/colourbutton/cbtnddp.h"
#include "documents/frmTITLE.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/MainWindow.h"
#include "pageprops/frmPAGPROPS.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsCOLRSTYLE.h"
#include "startup/modGLOBALS.h"
#include "startup/modSYSCOLORS.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QVariant>
#include <QWidget>

using namespace PageEditSupport;
using namespace platform;

// --- Routing ---------------------------------------------------------------------------------

QWidget *clsDOCEDIT::ActiveForm()
{
    MainWindow *m = Main();
    return m ? m->ActiveForm() : nullptr;
}

clsDOCEDIT::View clsDOCEDIT::ActiveView()
{
    QWidget *form = ActiveForm();
    if (!form)
        return View::None;
    // The order of the tests matters: a window that is not a page is settled before the menu marks
    // are read, since those describe page views only. A page with neither mark set counts as
    // Preview.
    if (!IsPage(form))
        return View::TextWindow;
    if (Checked("mnuVIEWSOURCEEDITOR"))
        return View::SourceView;
    return Checked("mnuVIEWPAGEEDITOR") ? View::PageEditor : View::Preview;
}

DHTMLEditInterface *clsDOCEDIT::PageEditor()
{
    QWidget *form = ActiveForm();
    if (!IsPage(form))
        return nullptr;
    // Null when the child is absent or is not a DHTMLEditInterface, so callers need only this one
    // test.
    return qobject_cast<DHTMLEditInterface *>(form->findChild<QObject *>(QStringLiteral("dhtmlEDITOR")));
}

bool clsDOCEDIT::PageEditorNewest()
{
    const View v = ActiveView();
    if (v == View::PageEditor)
        return true;
    // Preview is only reported for a page window, so ActiveForm() is not null here. A window with
    // no record yet reads as "" and counts the editor as newest.
    return v == View::Preview && ActiveForm()->property("strLASTEDITED").toString() != QLatin1String("SOURCEEDIT");
}

bool clsDOCEDIT::PageCommand(int id, int option, const QVariant &value, QVariant *answer)
{
    DHTMLEditInterface *e = PageEditor();
    if (!e)
        return false;
    QVariant result;
    if (!step([&] { result = e->ExecCommand(id, option, value); }))
        return false;
    // Written only after the command went through; on failure the caller's variable keeps what it
    // held.
    if (answer)
        *answer = result;
    return true;
}

bool clsDOCEDIT::SourceTagPair(const QString &open, const QString &close)
{
    MainWindow *m = Main();
    return m && m->InsertHTMLTAGS(open, close);
}

QString clsDOCEDIT::ColourHtml(qint64 value)
{
    // A system colour is shown as it looks now; its number means nothing as a web colour.
    const qint32 plain = modSYSCOLORS::ResolveColor(qint32(value));
    // The service takes the number as decimal text. Without the service the result is empty, and
    // the callers use it as it is.
    return svc::clsCOLRSTYLE ? svc::clsCOLRSTYLE->ColorSTRtoHTML(QString::number(plain)) : QString();
}

// --- Clipboard family --------------------------------------------------------------------------

void clsDOCEDIT::COPY()
{
    // COPY, CUT and SLECTALL share this shape: PageBranch decides from the view whether the page
    // editor or the clsPAGEEDIT service acts.
    if (PageBranch(ActiveView()))
        PageCommand(DECMD_COPY, OLECMDEXECOPT_DODEFAULT);
    else if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->EditCopy();
}

void clsDOCEDIT::CUT()
{
    if (PageBranch(ActiveView()))
        PageCommand(DECMD_CUT, OLECMDEXECOPT_DODEFAULT);
    else if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->EditCut();
}

void clsDOCEDIT::PASTE()
{
    if (PageBranch(ActiveView())) {
        // Over stale text of the hidden editor a paste would overwrite the source edits.
        if (PageEditorNewest() && PageCommand(DECMD_PASTE, OLECMDEXECOPT_DODEFAULT)) {
            // Recorded only after a paste that succeeded, so PageEditorNewest keeps choosing the
            // editor's text in the preview.
            LastEdited(ActiveForm(), "PAGEEDIT");
            if (MainWindow *m = Main())
                m->HTMLDirtycheck();
            // Behind the preview no editor event follows that would mark the paste.
            bool dirty = false;
            // If IsDirty cannot be read, step gives false and the window is not marked.
            if (ActiveView() == View::Preview && step([&] { dirty = PageEditor()->IsDirty(); }) && dirty)
                MarkModified(ActiveForm());
        }
    } else if (svc::clsPAGEEDIT) {
        svc::clsPAGEEDIT->EditPaste();
    }
    // Reached on every path, including a paste that was refused or failed.
    ModifiedStatus();
}

void clsDOCEDIT::SLECTALL()
{
    if (PageBranch(ActiveView()))
        PageCommand(DECMD_SELECTALL, OLECMDEXECOPT_DODEFAULT);
    else if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->EditSelectAll();
}

// --- Table cells -------------------------------------------------------------------------------

void clsDOCEDIT::DELCOL() { PageCommand(DECMD_DELETECOLS, OLECMDEXECOPT_DODEFAULT); }
// The table commands need no check of their own: with no page window active PageCommand finds no
// editor and returns false.
void clsDOCEDIT::DELROW() { PageCommand(DECMD_DELETEROWS, OLECMDEXECOPT_DODEFAULT); }
void clsDOCEDIT::INSCOL() { PageCommand(DECMD_INSERTCOL, OLECMDEXECOPT_DODEFAULT); }
void clsDOCEDIT::INSROW() { PageCommand(DECMD_INSERTROW, OLECMDEXECOPT_DODEFAULT); }
void clsDOCEDIT::MERGECELLS() { PageCommand(DECMD_MERGECELLS, OLECMDEXECOPT_DODEFAULT); }

void clsDOCEDIT::HUNLINK()
{
    // The command alone, without an option.
    if (DHTMLEditInterface *e = PageEditor())
        step([&] { e->ExecCommand(DECMD_UNLINK); });
}

// --- Positioning -------------------------------------------------------------------------------

void clsDOCEDIT::Position(int Index)
{
    // Called by name, so the page window has to offer AbsolutePosSet as an invokable method taking
    // one int; renaming it there would not be noticed by the compiler.
    if (QWidget *form = ActiveForm(); IsPage(form))
        QMetaObject::invokeMethod(form, "AbsolutePosSet", Q_ARG(int, Index));
}

void clsDOCEDIT::EDITSENDFRONT() { Position(1); }
void clsDOCEDIT::EDITSENDBACK() { Position(2); }
void clsDOCEDIT::EDITSENDFRONTONE() { Position(3); }
void clsDOCEDIT::EDITSENDBACKONE() { Position(4); }
void clsDOCEDIT::EDITSENDABOVETEXT() { Position(5); }
void clsDOCEDIT::EDITSENDBELOWTEXT() { Position(6); }
// The numbers must agree with what AbsolutePosSet expects and are not consecutive: 7 is passed
// over, so do not renumber them.
void clsDOCEDIT::EDITSENDLOCK() { Position(8); }

// --- Colours, indent, bullets ------------------------------------------------------------------

namespace {
// A missing swatch, or one without a BackColor property, gives 0.
qint64 swatchColour(QWidget *swatch) { return swatch ? swatch->property("BackColor").toLongLong() : 0; }
} // namespace

void clsDOCEDIT::FORECOLOR()
{
    MainWindow *m = Main();
    const View v = ActiveView();
    if (v == View::TextWindow) {
        // Plain text has no colours: the command only closes the current undo group.
        clsPAGEEDIT::UndoStepBefore(ActiveForm());
        clsPAGEEDIT::UndoStepAfter();
        return;
    }
    if (v == View::None || !m)
        return;
    const QString colour = ColourHtml(swatchColour(m->picTEXTCOLOR));
    if (v == View::SourceView)
        SourceTagPair("<FONT color=" + colour + ">", QStringLiteral("</FONT>"));
    else
        PageCommand(DECMD_SETFORECOLOR, OLECMDEXECOPT_DONTPROMPTUSER, colour);
}

void clsDOCEDIT::Backcolor()
{
    MainWindow *m = Main();
    const View v = ActiveView();
    // Should setting a swatch or drop-down in picCOLOR lead back here, the flag stops the colour
    // just read from being applied to the page again.
    if (blnCOLORPICK || !m || v == View::None || v == View::TextWindow)
        return;
    const QString colour = ColourHtml(swatchColour(m->picBACKCOLOR));
    if (v == View::SourceView)
        SourceTagPair("<FONT style =\"BACKGROUND-COLOR:" + colour + "\">", QStringLiteral("</FONT>"));
    else
        PageCommand(DECMD_SETBACKCOLOR, OLECMDEXECOPT_DONTPROMPTUSER, colour);
}

void clsDOCEDIT::picCOLOR()
{
    // Has to be cleared again at the end, or Backcolor would do nothing from then on. That is why
    // the loop below skips with continue and never returns.
    blnCOLORPICK = true;
    MainWindow *m = Main();
    if (m && PageBranch(ActiveView())) {
        struct Pick {
            int command;
            QWidget *dropDown;
            QWidget *swatch;
        };
        // Ties each query to the two controls that show its answer, so both colours go through the
        // same steps.
        const Pick picks[] = {{DECMD_GETFORECOLOR, m->cbtndTEXTCOLOR, m->picTEXTCOLOR},
                              {DECMD_GETBACKCOLOR, m->cbtndBACKCOLOR, m->picBACKCOLOR}};
        for (const Pick &p : picks) {
            QVariant answer;
            // An empty answer (a mixed selection) reads as colour 0, black.
            if (!PageCommand(p.command, OLECMDEXECOPT_DODEFAULT, QVariant(), &answer) || !svc::clsCOLRSTYLE)
                continue;
            const qint32 value = svc::clsCOLRSTYLE->HextoLongRGB(answer.toString().trimmed());
            // Drop-down and swatch get the same value; either may be missing without stopping the
            // other.
            if (p.dropDown)
                p.dropDown->setProperty("SelectedColor", qlonglong(value));
            if (p.swatch)
                m->SwatchSet(p.swatch, value);
        }
    }
    blnCOLORPICK = false;
}

void clsDOCEDIT::INDENT()
{
    const View v = ActiveView();
    // Only the source view is singled out. With no window or a text window PageCommand finds no
    // editor and nothing happens.
    if (v == View::SourceView)
        SourceTagPair("<BLOCKQUOTE dir=ltr style=\" MARGIN-RIGHT: 0px\">", QStringLiteral("</BLOCKQUOTE>"));
    else
        PageCommand(DECMD_INDENT, OLECMDEXECOPT_DONTPROMPTUSER);
}

void clsDOCEDIT::ALIGN(const QString &align)
{
    QWidget *form = ActiveForm();
    if (!IsPage(form))
        return;
    if (ActiveView() == View::SourceView) {
        SourceTagPair("<P align=" + align + '>', QStringLiteral("</P>"));
        return;
    }
    // Justify does not go through PageCommand like the other three but is handed to clsHTMLTOOLS
    // under the name "JustifyFull".
    if (align == QLatin1String("justify")) {
        if (svc::clsHTMLTOOLS)
            svc::clsHTMLTOOLS->HTMLFunctionTool(QStringLiteral("JustifyFull"));
        return;
    }
    // Any value other than "center" and "right" ends up as left.
    const int command = align == QLatin1String("center") ? DECMD_JUSTIFYCENTER
                        : align == QLatin1String("right") ? DECMD_JUSTIFYRIGHT
                                                          : DECMD_JUSTIFYLEFT;
    PageCommand(command, OLECMDEXECOPT_DONTPROMPTUSER);
}

void clsDOCEDIT::BulletsSelect()
{
    if (MainWindow *m = Main(); m && m->tlbFORMAT) {
        // The two list buttons exclude each other: NUMBERING is released before BULLETS flips. A
        // BULLETS value of 1 becomes 0, and any other value becomes 1.
        KeyedToolBar::SetValue(m->tlbFORMAT->Button("NUMBERING"), 0);
        QAction *bullets = m->tlbFORMAT->Button("BULLETS");
        KeyedToolBar::SetValue(bullets, KeyedToolBar::Value(bullets) == 1 ? 0 : 1);
    }
    if (ActiveView() != View::SourceView)
        PageCommand(DECMD_UNORDERLIST, OLECMDEXECOPT_DONTPROMPTUSER);
}

// --- View switches -----------------------------------------------------------------------------

namespace {
// The page editor's switch by name, so any control carrying it serves; a window without one
// shows the switch off.
void followEditor(const char *item, const char *button, const char *property)
{
    MainWindow *m = Main();
    QWidget *form = clsDOCEDIT::ActiveForm();
    if (!m || !form)
        return;
    // Stays false for a text window or a page without the editor, so the menu item and the button
    // are then shown off.
    bool on = false;
    if (IsPage(form))
        if (QObject *e = form->findChild<QObject *>(QStringLiteral("dhtmlEDITOR")))
            step([&] {
                // Nothing is toggled here: the property is read, written back with the same value,
                // and then shown by the menu item and the button.
                on = e->property(property).toBool();
                e->setProperty(property, on);
            });
    // setChecked emits toggled but not triggered, so a handler connected to triggered does not run
    // because of this.
    if (QAction *a = m->Item(QString::fromLatin1(item)))
        a->setChecked(on);
    if (m->tlbSTANDARD)
        KeyedToolBar::SetValue(m->tlbSTANDARD->Button(QString::fromLatin1(button)), on ? 1 : 0);
}
} // namespace

void clsDOCEDIT::ShowBorders() { followEditor("mnuTABLEVIEWBORDERS", "SHOWBORDERS", "ShowBorders"); }

void clsDOCEDIT::ShowPageDetails() { followEditor("mnuVIEWPAGEDETAILS", "SHOWPAGEDETAILS", "ShowDetails"); }

// --- Format menu choices ----------------------------------------------------------------------

namespace {
// Selects the entry of the box; the box's handler (named) applies it, also when it shows it already.
void boxChoose(QComboBox *box, const char *handler, QString caption)
{
    MainWindow *m = Main();
    // Menu captions carry "&" for the access key while the box entries are matched exactly, so
    // "&Arial" has to become "Arial" first.
    caption.remove(QLatin1Char('&'));
    // A missing box and an unknown caption both give -1, which ends the call below.
    const int i = box ? box->findText(caption, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (!m || i < 0)
        return;
    // QComboBox signals a change only when the index really changes, so choosing the current entry
    // again has to call the handler by name. Otherwise setCurrentIndex sets it off, and calling it
    // here as well would apply the entry twice.
    if (i == box->currentIndex())
        QMetaObject::invokeMethod(m, handler);
    else
        box->setCurrentIndex(i);
}
} // namespace

void clsDOCEDIT::FormatFontName(const QString &caption)
{
    if (MainWindow *m = Main())
        boxChoose(m->cboFONTNAME, "cboFONTNAME_Click", caption);
}

void clsDOCEDIT::FormatFontSize(const QString &caption)
{
    if (MainWindow *m = Main())
        boxChoose(m->cboFONTSIZE, "cboFONTSIZE_Click", caption);
}

void clsDOCEDIT::FormatBlockStyle(const QString &caption)
{
    DHTMLEditInterface *e = PageEditor();
    int state = 0;
    // The conditions run left to right: state is compared only after QueryStatus has gone through,
    // and an empty caption never reaches the editor.
    if (e && !caption.isEmpty() && step([&] { state = e->QueryStatus(DECMD_SETBLOCKFMT); }) && state >= DECMDF_ENABLED)
        PageCommand(DECMD_SETBLOCKFMT, OLECMDEXECOPT_DONTPROMPTUSER, caption);
}

// --- Dialogs -----------------------------------------------------------------------------------

namespace {
// A modeless dialog over its owner; one already open only comes forward.
template <class D> void showModeless(QWidget *owner)
{
    // Taken before Form<D>() is called, and FormLoaded comes first so that FormIfLoaded is asked
    // only about a form that exists.
    const bool open = FormLoaded<D>() && FormIfLoaded<D>()->isVisible();
    D *d = Form<D>();
    // An open dialog keeps the owner it has. setParent hides a widget and would reset its window
    // flags, hence the flags passed along and the show() that follows.
    if (!open && owner && d->parentWidget() != owner)
        d->setParent(owner, d->windowFlags());
    d->show();
    d->raise();
    d->activateWindow();
}

template <class D> void showModal()
{
    // A form left over from last time is unloaded, so each call starts with a fresh one that loads
    // its contents again.
    if (FormLoaded<D>())
        FormUnload<D>();
    D *d = Form<D>();
    if (MainWindow *m = Main(); m && d->parentWidget() != m)
        d->setParent(m, d->windowFlags());
    // Blocks until the dialog is closed, so whatever the dialog reads must be ready before this
    // point.
    d->exec();
}
} // namespace

void clsDOCEDIT::FONTCHARS() { showModeless<frmFONTCHRS>(Main()); }

// A caller that is itself a dialog can pass its own window, so that the link dialog lies over it;
// null means the main window.
void clsDOCEDIT::HLINK(QWidget *owner) { showModeless<frmHYPERLNK>(owner ? owner : Main()); }

void clsDOCEDIT::FONTPROPS() { showModal<frmFNTPROPS>(); }

void clsDOCEDIT::PARAGRAPH() { showModal<frmPARAGRPH>(); }

void clsDOCEDIT::SourceRefresh()
{
    QWidget *form = ActiveForm();
    if (!IsPage(form))
        return;
    // Stays true while the source box is written and is put back at the end, so no return may be
    // added in between.
    form->setProperty("blnTABSELECT", true);
    DHTMLEditInterface *e = PageEditor();
    QObject *source = form->findChild<QObject *>(QStringLiteral("srcTEXT"));
    // Only while the page editor is the chosen view. In the other views the source box is left
    // alone, so edits made there are not overwritten.
    if (e && source && Checked("mnuVIEWPAGEEDITOR")) {
        QString html;
        // The text is set only after a successful read; a failed one leaves the box as it was
        // instead of emptying it.
        if (step([&] { html = e->DocumentHTML(); }))
            source->setProperty("text", html);
    }
    form->setProperty("blnTABSELECT", false);
}

void clsDOCEDIT::FILEPAGETITLE()
{
    // Has to come before the dialog, so that the source box already holds the editor's text when
    // the form loads.
    SourceRefresh();
    // It reads the page afresh when it loads.
    showModal<frmTITLE>();
}

void clsDOCEDIT::FILEPROPS()
{
    // For a text window, or with no window, neither the refresh nor the dialog takes place.
    if (!IsPage(ActiveForm()))
        return;
    SourceRefresh();
    showModal<frmPAGPROPS>();
}
