// The View menu of the main window (its bar switches are in mdiPRGMAIN_bars.cpp).
#include "mdiPRGMAIN.h"
#include "mdiPRGMAIN_shared.h"

#include "pageedit/clsDOCEDIT.h"
#include "startup/Services.h"

using platform::DHTMLEditInterface;
using namespace mdiPRGMAIN_shared;

namespace {

// Drives the active document window from the View menu: switches its view tab, refreshes the view
// in front and toggles the page editor's details. Children are looked up by object name, and a
// missing one ends that step quietly. An editor that implements DHTMLEditInterface is called
// directly, another kind through Qt properties and methods called by name.
bool editorShowDetails(QObject *editor)
{
    if (auto *e = qobject_cast<DHTMLEditInterface *>(editor))
        return e->ShowDetails();
    return editor->property("ShowDetails").toBool();
}

void editorShowDetailsSet(QObject *editor, bool on)
{
    if (auto *e = qobject_cast<DHTMLEditInterface *>(editor)) {
        try {
            // An exception from the editor ends here, so the caller still goes on to bring the
            // menu into line.
            e->setShowDetails(on);
        } catch (...) {
        }
        return;
    }
    editor->setProperty("ShowDetails", on);
}

// Activates view tab 1 (Page Editor), 2 (Source Editor) or 3 (Page Preview) of a page window.
void viewTabActivate(QWidget *form, int position)
{
    QObject *tabs = childByName(form, "cTABS");
    if (!tabs)
        return;
    QObject *tab = nullptr;
    // The call goes by name and signature, so a mismatch shows up only at run time, as false; a
    // null tab is treated the same way.
    if (!QMetaObject::invokeMethod(tabs, "TABS", Q_RETURN_ARG(QObject *, tab), Q_ARG(int, position)) || !tab)
        return;
    QMetaObject::invokeMethod(tab, "SetActive");
}

} // namespace

void mdiPRGMAIN::mnuVIEWPAGEEDITOR_Click() { viewTabActivate(ActiveForm(), 1); }

void mdiPRGMAIN::mnuVIEWSOURCEEDITOR_Click() { viewTabActivate(ActiveForm(), 2); }

void mdiPRGMAIN::mnuVIEWPAGEPREVIEW_Click() { viewTabActivate(ActiveForm(), 3); }

void mdiPRGMAIN::mnuVIEWREFRESH_Click()
{
    QWidget *form = ActiveForm();
    if (!form)
        return;
    // For a page the check marks of the view items tell which view to refresh; with neither of the
    // two checked, nothing is refreshed.
    if (form->property("Tag").toString() == "HTML") {
        if (ItemChecked("mnuVIEWSOURCEEDITOR")) {
            if (QObject *src = childByName(form, "srcTEXT")) {
                QMetaObject::invokeMethod(src, "Refresh");
                QMetaObject::invokeMethod(src, "ColorUpdate");
                if (auto *w = qobject_cast<QWidget *>(src))
                    w->setFocus();
            }
        } else if (ItemChecked("mnuVIEWPAGEEDITOR")) {
            if (QObject *editor = childByName(form, "dhtmlEDITOR")) {
                if (auto *e = qobject_cast<DHTMLEditInterface *>(editor)) {
                    try {
                        e->Refresh();
                    } catch (...) {
                    }
                } else {
                    QMetaObject::invokeMethod(editor, "Refresh");
                }
            }
        }
        return;
    }
    // Other windows get only a queued repaint of their active control.
    if (QWidget *c = activeControl(form))
        c->update();
}

void mdiPRGMAIN::mnuVIEWPAGEDETAILS_Click()
{
    // The new state is the opposite of what the editor reports, not of the check mark, so a stale
    // mark cannot turn the switch the wrong way.
    if (QObject *editor = childByName(ActiveForm(), "dhtmlEDITOR"))
        editorShowDetailsSet(editor, !editorShowDetails(editor));
    // The check mark and the toolbar button follow the page editor's state.
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->ShowPageDetails();
    SettingSave("PAGEDETAILS", ItemChecked("mnuVIEWPAGEDETAILS"));
}
