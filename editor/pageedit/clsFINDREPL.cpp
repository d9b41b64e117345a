#include "clsFINDREPL.h"

#include "clsDOCEDIT.h"
#include "clsPAGEEDIT.h"
#include "frmFINDREPL.h"

#include "controls/buttons/htmlcol/HTMLCol.h"
#include "mainwindow/MainWindow.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "spelling/clsSPELLING.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsOBJECTS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

namespace {

QString selectedText(QObject *control)
{
    if (auto *source = qobject_cast<HTMLCol *>(control))
        return source->SelText();
    if (auto *box = qobject_cast<QPlainTextEdit *>(control)) {
        QString t = box->textCursor().selectedText();
        t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return t;
    }
    return QString();
}

} // namespace

bool clsFINDREPL::Seed()
{
    QString seed;
    const frmFINDREPL::Target t = frmFINDREPL::SearchTarget();
    if (t == frmFINDREPL::Target::Page) {
        // The selection's own text: the user's clipboard is not touched. An object selection
        // has none.
        if (platform::DHTMLEditInterface *e = clsDOCEDIT::PageEditor())
            platform::step([&] { seed = e->DOM().selection().createRange().text(); });
    } else if (clsDOCEDIT::ActiveView() == clsDOCEDIT::View::Preview) {
        // the preview shows no selection of the source box
    } else {
        seed = selectedText(frmFINDREPL::SearchControl(t));
    }
    if (seed.isEmpty())
        return false;
    Form<frmFINDREPL>()->cboFINDWHAT->setEditText(seed);
    return true;
}

void clsFINDREPL::FCNFINDDLG()
{
    Seed();
    frmFINDREPL *d = Form<frmFINDREPL>();
    d->ModeSet(false);
    d->ShowModeless();
    d->BoxFocus(d->cboFINDWHAT);
}

void clsFINDREPL::REPLACE()
{
    const bool seeded = Seed();
    frmFINDREPL *d = Form<frmFINDREPL>();
    // With the find text given, the replacement is what is left to type; that focus is asked for
    // before the layout changes, so after the Find layout, whose replace box is hidden, it is not
    // given and the find box takes the focus as it does otherwise.
    const bool replaceBoxShown = seeded && !d->cboREPLACEWITH->isHidden();
    d->ModeSet(true);
    d->ShowModeless();
    d->BoxFocus(replaceBoxShown ? d->cboREPLACEWITH : d->cboFINDWHAT);
}

void clsFINDREPL::FindDialogShow()
{
    Seed();
    frmFINDREPL *d = Form<frmFINDREPL>();
    d->ShowModeless();
    d->BoxFocus(d->cboFINDWHAT);
}

void clsFINDREPL::FCNFINDa()
{
    frmFINDREPL *d = Form<frmFINDREPL>();
    const QString find = d->cboFINDWHAT->currentText();
    const frmFINDREPL::Target t = frmFINDREPL::SearchTarget();
    QObject *control = frmFINDREPL::SearchControl(t);
    if (t == frmFINDREPL::Target::Text)
        if (MainWindow *m = MainWindowIfLoaded(); m && m->isVisible())
            if (auto *w = qobject_cast<QWidget *>(control))
                w->setFocus(Qt::OtherFocusReason);
    frmFINDREPL::FindNextEnable();
    if (t == frmFINDREPL::Target::Page) {
        // Nothing to search the page for yet: the dialog asks for it, as it was left.
        if (find.trimmed().isEmpty()) {
            d->ShowModeless();
            return;
        }
        if (svc::clsSPELLING)
            svc::clsSPELLING->WebTextFind(find);
        if (svc::clsOBJECTS)
            svc::clsOBJECTS->ComboBoxAddUnique(d->cboFINDWHAT, find.trimmed());
        return;
    }
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->EditFindMain(1, control, d->cboFINDWHAT, d->cboREPLACEWITH, d->chkWHOLEWORD, d->chkMATCHCASE);
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ComboBoxAddUnique(d->cboFINDWHAT, find);
}
