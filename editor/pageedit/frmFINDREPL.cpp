/*
 * Runs the modeless find and replace dialog and hands its searches to one of two engines. A click
 * on Find Next, Replace or Replace All asks SearchTarget where to search, gets the text control
 * from SearchControl, and then calls clsSPELLING for a page view or EditFindMain of clsPAGEEDIT
 * for the rest. The caption doubles as the stored mode: ModeSet writes it and Load reads it back.
 * EnableRule derives the state of the buttons from the two boxes. The handlers share flags and a
 * counter with the search, such as blnMSGALREADY, and reset them before they call it.
 */
#include "frmFINDREPL.h"

#include "FindState.h"
#include "PageEditSupport.h"
#include "clsDOCEDIT.h"
#include "clsPAGEEDIT.h"

#include "controls/buttons/Separators.h"
#include "controls/buttons/htmlcol/HTMLCol.h"
#include "mainwindow/MainWindow.h"
#include "platform/shell/Twips.h"
#include "spelling/clsSPELLING.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace PageEditSupport;

namespace {

// One key for the dialog's place, both histories and the last find text; with another name the
// settings stored so far would no longer be found.
const QString kForm = QStringLiteral("frmFINDREPL");

// Positions are in twips, 1440 to the inch. At 96 dots per inch 15 twips make a pixel, so a button
// of 1140 by 375 comes to 76 by 25 pixels.
void placeTwips(QWidget *w, int left, int top, int width, int height)
{
    using platform::twipsToPixels;
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QComboBox *historyBox(QWidget *parent, const char *name, int top)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // the dialog puts a text into the history when a search has used it
    box->setInsertPolicy(QComboBox::NoInsert);
    // The search uses exactly what was typed: the default completer would finish "caf" as
    // "Café" from the history, and match a typed text to an entry without case.
    box->setCompleter(nullptr);
    placeTwips(box, 1485, top, 3975, 315);
    return box;
}

QPushButton *button(QWidget *parent, const char *name, const char *caption, int left, int top)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    // A QDialog makes a focused auto-default button the default one. With that off, Enter stays
    // with Find Next, also after a click on another button.
    b->setAutoDefault(false);
    placeTwips(b, left, top, 1140, 375);
    return b;
}

// Handles the two kinds of text control a search can run on. A null control fails both casts and
// counts as having no selection, so callers need no check of their own.
bool hasSelection(QObject *control)
{
    if (auto *source = qobject_cast<HTMLCol *>(control))
        return source->SelLength().toInt() > 0;
    if (auto *box = qobject_cast<QPlainTextEdit *>(control))
        return box->textCursor().hasSelection();
    return false;
}

void addToHistory(QComboBox *box, const QString &text)
{
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ComboBoxAddUnique(box, text);
}

} // namespace

frmFINDREPL::frmFINDREPL(QWidget *parent)
    : DocumentDialog(parent ? parent : MainWindowIfLoaded(), kForm, QStringLiteral("Find"), Placement::Position,
                     Placement::Position)
{
    setModal(false);
    // Only a title and a close button are asked for. Changing the flags hides a window that is
    // already showing, so this belongs here, before the first show.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(platform::twipsToPixels(6885), platform::twipsToPixels(2445));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    cboFINDWHAT = historyBox(this, "cboFINDWHAT", 135);
    lblFINDWHAT = new QLabel(QStringLiteral("Fi&nd what:"), this);
    lblFINDWHAT->setObjectName(QStringLiteral("lblFINDWHAT"));
    // The buddy makes the label's access key work: Alt+N puts the focus in the find box.
    lblFINDWHAT->setBuddy(cboFINDWHAT);
    lblFINDWHAT->move(platform::twipsToPixels(180), platform::twipsToPixels(180));

    cboREPLACEWITH = historyBox(this, "cboREPLACEWITH", 585);
    // Off until there is a text to find; EnableRule switches it with the buttons.
    cboREPLACEWITH->setEnabled(false);
    lblREPLACEWITH = new QLabel(QStringLiteral("Replace &with:"), this);
    lblREPLACEWITH->setObjectName(QStringLiteral("lblREPLACEWITH"));
    lblREPLACEWITH->setBuddy(cboREPLACEWITH);
    lblREPLACEWITH->move(platform::twipsToPixels(180), platform::twipsToPixels(630));

    chkWHOLEWORD = new QCheckBox(QStringLiteral("Match text ca&se"), this);
    chkWHOLEWORD->setObjectName(QStringLiteral("chkWHOLEWORD"));
    placeTwips(chkWHOLEWORD, 1665, 1035, 2895, 285);
    chkMATCHCASE = new QCheckBox(QStringLiteral("Match whole words &only"), this);
    chkMATCHCASE->setObjectName(QStringLiteral("chkMATCHCASE"));
    placeTwips(chkMATCHCASE, 1665, 1350, 2895, 285);

    btnFINDNEXT = button(this, "btnFINDNEXT", "&Find Next", 5580, 135);
    btnFINDNEXT->setDefault(true);
    btnFINDNEXT->setEnabled(false);
    btnREPLACE = button(this, "btnREPLACE", "&Replace", 5580, 585);
    btnREPLACE->setEnabled(false);
    btnREPLACEALL = button(this, "btnREPLACEALL", "Replace &All", 5580, 1035);
    btnREPLACEALL->setEnabled(false);

    auto *bar = new sepbar(this);
    bar->setObjectName(QStringLiteral("sepbar1"));
    bar->setCaption(QString());
    sepbar1 = bar;
    placeTwips(sepbar1, -180, 1710, 6990, 195);

    btnCANCEL = button(this, "btnCANCEL", "&Close", 4365, 1980);
    btnHELP = button(this, "btnHELP", "&Help", 5580, 1980);

    // Two signals for each box: editTextChanged reports typing and a newly chosen entry, while
    // activated also comes when the user picks the entry that is already shown.
    connect(cboFINDWHAT, &QComboBox::editTextChanged, this, &frmFINDREPL::cboFINDWHAT_Change);
    connect(cboFINDWHAT, &QComboBox::activated, this, &frmFINDREPL::cboFINDWHAT_Change);
    connect(cboREPLACEWITH, &QComboBox::editTextChanged, this, &frmFINDREPL::cboREPLACEWITH_Change);
    connect(cboREPLACEWITH, &QComboBox::activated, this, &frmFINDREPL::cboREPLACEWITH_Click);
    connect(chkWHOLEWORD, &QCheckBox::clicked, this, &frmFINDREPL::chkOPTION_Click);
    connect(chkMATCHCASE, &QCheckBox::clicked, this, &frmFINDREPL::chkOPTION_Click);
    connect(btnFINDNEXT, &QPushButton::clicked, this, &frmFINDREPL::btnFINDNEXT_Click);
    connect(btnREPLACE, &QPushButton::clicked, this, &frmFINDREPL::btnREPLACE_Click);
    connect(btnREPLACEALL, &QPushButton::clicked, this, &frmFINDREPL::btnREPLACEALL_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmFINDREPL::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmFINDREPL::btnHELP_Click);

    // Hides the replace controls before the first show, so that the dialog starts in the Find
    // layout.
    ModeSet(false);
    // Over the middle of its owner until a place of its own is stored.
    if (const QWidget *owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    // The histories are there from the first use, shown or not: Find Next reads the find box.
    Form_Load();
}

frmFINDREPL::~frmFINDREPL()
{
    // Closed with the main window rather than by the user: the histories are kept all the same.
    HistoriesSave();
}

// Fills the histories and then brings layout and buttons in line with them. It also runs for a
// dialog that is not shown, so the focus is moved only when the dialog is visible.
void frmFINDREPL::Load()
{
    // Override cursors are stacked: this one needs the matching restore at the end, and a return
    // in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    // The font may have changed just before, and a label does not grow with its text by itself;
    // without this a larger font would be cut off.
    for (QLabel *l : {lblFINDWHAT, lblREPLACEWITH})
        l->adjustSize();
    if (svc::clsOBJECTS) {
        // The drop-down size is set before loading and taken back to 0 for a box whose history
        // turned out empty.
        for (QComboBox *box : {cboFINDWHAT, cboREPLACEWITH}) {
            svc::clsOBJECTS->ComboDropDownSize(box, 12);
            svc::clsOBJECTS->ComboLoad(box, kForm);
            if (box->count() == 0)
                svc::clsOBJECTS->ComboDropDownSize(box, 0);
        }
    }
    // loading a history shows its box: the layout is the mode's again
    ModeSet(windowTitle() != QLatin1String("Find"));
    // Called directly because loading an empty history may change no text and so raise no signal;
    // the buttons would then keep their old state.
    cboFINDWHAT_Change();
    if (isVisible())
        BoxFocus(cboFINDWHAT);
    QApplication::restoreOverrideCursor();
}

void frmFINDREPL::ModeSet(bool replace)
{
    // The caption is the only record of the mode. Load compares it with "Find", so a new wording
    // has to be changed in both places.
    setWindowTitle(replace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    for (QWidget *w : {static_cast<QWidget *>(lblREPLACEWITH), static_cast<QWidget *>(cboREPLACEWITH),
                       static_cast<QWidget *>(btnREPLACE), static_cast<QWidget *>(btnREPLACEALL)})
        w->setVisible(replace);
}

void frmFINDREPL::ShowModeless()
{
    // Showing a window that is already visible does not bring it forward, hence the two calls that
    // follow.
    show();
    raise();
    activateWindow();
}

void frmFINDREPL::BoxFocus(QComboBox *box)
{
    box->setFocus(Qt::OtherFocusReason);
    // What the user types next replaces the old text rather than adding to it.
    box->lineEdit()->selectAll();
}

void frmFINDREPL::changeEvent(QEvent *e)
{
    // Back in the dialog the user may have moved in the page: the next Find Next counts afresh.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && svc::clsSPELLING)
        svc::clsSPELLING->WebFindResetVals();
    DocumentDialog::changeEvent(e);
}

// QDialog turns a close into reject(), which ends here, so the Close button, Escape and the title
// bar share this one place for saving.
void frmFINDREPL::done(int r)
{
    HistoriesSave();
    DocumentDialog::done(r);
}

void frmFINDREPL::HistoriesSave()
{
    // One save for each dialog object: after done() has written the histories, the destructor
    // finds the flag set and leaves them alone. Without clsOBJECTS the flag stays clear.
    if (m_saved || !svc::clsOBJECTS)
        return;
    m_saved = true;
    svc::clsOBJECTS->ComboSave(cboFINDWHAT, kForm);
    svc::clsOBJECTS->ComboSave(cboREPLACEWITH, kForm);
}

// --- Boxes ---------------------------------------------------------------------------------

void frmFINDREPL::EnableRule()
{
    const QString find = cboFINDWHAT->currentText();
    const bool any = !find.isEmpty();
    // First the common rule: an empty find box turns all four off. The comparison further down can
    // then only take the two replace buttons away again.
    for (QWidget *w : {static_cast<QWidget *>(btnFINDNEXT), static_cast<QWidget *>(btnREPLACE),
                       static_cast<QWidget *>(btnREPLACEALL), static_cast<QWidget *>(cboREPLACEWITH)})
        w->setEnabled(any);
    // Greyed while there is nothing to replace, white when it can take a text.
    QPalette p = cboREPLACEWITH->palette();
    // Taken from the application, since the box's own base colour may be the grey that an earlier
    // call put there.
    const QPalette system = QApplication::palette();
    p.setColor(QPalette::Base, any ? system.color(QPalette::Base) : system.color(QPalette::Button));
    cboREPLACEWITH->setPalette(p);
    // Replacing a text by itself would change nothing.
    if (any) {
        // The comparison is by case: "cat" to "Cat" is allowed, "cat" to "cat" is not. An empty
        // replacement differs from any find text, so deleting matches is possible.
        const bool differs = cboREPLACEWITH->currentText() != find;
        btnREPLACE->setEnabled(differs);
        btnREPLACEALL->setEnabled(differs);
    }
}

void frmFINDREPL::cboFINDWHAT_Change()
{
    EnableRule();
    // Runs at every change of the text, so the stored item follows the typing and does not wait
    // for a search.
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + kForm + modTEXTLIB::strREGDETAILS,
                                     QStringLiteral("Find What Last Item"), cboFINDWHAT->currentText());
}

void frmFINDREPL::cboREPLACEWITH_Change()
{
    // The replacement decides whether the replace buttons are on, so the rule is applied again
    // before the text search is reset.
    EnableRule();
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->EditFindReset();
}

void frmFINDREPL::cboREPLACEWITH_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->EditFindReset();
}

void frmFINDREPL::chkOPTION_Click()
{
    // The page-view search gets the two boxes here, when they change, as its find calls carry only
    // texts. The order, case first and whole words second, is the one EditFindMain is given.
    if (svc::clsSPELLING)
        svc::clsSPELLING->WebCheckBoxes(chkWHOLEWORD, chkMATCHCASE);
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->EditFindReset();
}

// --- Routing -------------------------------------------------------------------------------

frmFINDREPL::Target frmFINDREPL::SearchTarget()
{
    using V = clsDOCEDIT::View;
    // Worked out anew for each click: the dialog is modeless, so the user can change the view or
    // the document between two clicks.
    switch (clsDOCEDIT::ActiveView()) {
    case V::TextWindow: return Target::Text;
    case V::SourceView: return Target::Source;
    case V::PageEditor: return Target::Page;
    // A replacement in a page editor older than the source box would be lost, or overwrite
    // the source edits, at the next view switch: the source box is searched instead.
    case V::Preview: return clsDOCEDIT::PageEditorNewest() ? Target::Page : Target::Source;
    case V::None: break;
    }
    return Target::None;
}

QObject *frmFINDREPL::SearchControl(Target t)
{
    QWidget *form = clsDOCEDIT::ActiveForm();
    if (!form)
        return nullptr;
    if (t == Target::Source)
        return form->findChild<QObject *>(QStringLiteral("srcTEXT"));
    // A text window names its current box in a property; if that is missing or holds no object,
    // the result is null.
    if (t == Target::Text)
        return form->property("ActiveControl").value<QObject *>();
    return nullptr;
}

void frmFINDREPL::FocusBack(QObject *control)
{
    // Looks for an existing dialog without creating one. When it is hidden, the focus is left
    // where it is.
    const frmFINDREPL *dialog = FormIfLoaded<frmFINDREPL>();
    if (!dialog || !dialog->isVisible())
        return;
    QWidget *w = qobject_cast<QWidget *>(control);
    // The source control keeps its text in an inner box, and that is what has to take the focus.
    if (auto *source = qobject_cast<HTMLCol *>(control))
        w = source->box();
    if (w && w->isVisible())
        w->setFocus(Qt::OtherFocusReason);
}

void frmFINDREPL::FindNextEnable()
{
    // The flag and the menu item are set together; the flag holds even when there is no main
    // window to carry the item.
    blnFINDNEXTENABLED = true;
    if (MainWindow *m = Main())
        if (QAction *a = m->Item(QStringLiteral("mnuEDITFINDNEXT")))
            a->setEnabled(true);
}

// --- Actions -------------------------------------------------------------------------------

void frmFINDREPL::btnFINDNEXT_Click()
{
    // Allows the search to show its message once more; the flag belongs to the run before.
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->blnMSGALREADY = false;
    const Target t = SearchTarget();
    QObject *control = SearchControl(t);
    // Copied before the search, so the history receives the text that was looked for, whatever the
    // search does to the box.
    const QString find = cboFINDWHAT->currentText();
    if (t == Target::Text)
        FocusBack(control);
    FindNextEnable();
    if (t == Target::Page) {
        if (svc::clsSPELLING)
            svc::clsSPELLING->WebTextFind(find);
    } else if (svc::clsPAGEEDIT) {
        // The first argument selects the action: 1 finds the next match, 2 replaces the selected
        // one, 3 replaces all.
        svc::clsPAGEEDIT->EditFindMain(1, control, cboFINDWHAT, cboREPLACEWITH, chkWHOLEWORD, chkMATCHCASE);
    }
    addToHistory(cboFINDWHAT, find);
}

// Replaces the current match and moves to the next. With nothing selected in a text, the first
// click finds a match, the second replaces it and finds the one after.
void frmFINDREPL::btnREPLACE_Click()
{
    if (!svc::clsPAGEEDIT)
        return;
    svc::clsPAGEEDIT->blnMSGALREADY = false;
    lngREPLACECOUNT = 0;
    const Target t = SearchTarget();
    QObject *control = SearchControl(t);
    const QString find = cboFINDWHAT->currentText(), replacement = cboREPLACEWITH->currentText();
    if (t == Target::Page) {
        if (svc::clsSPELLING)
            svc::clsSPELLING->WebTextReplace(find, replacement);
        addToHistory(cboFINDWHAT, find);
        addToHistory(cboREPLACEWITH, replacement);
    } else {
        // The selection is the match the last Find Next selected; without one the click only
        // finds the next match.
        if (hasSelection(control)) {
            if (t == Target::Source)
                FocusBack(control);
            svc::clsPAGEEDIT->EditFindMain(2, control, cboFINDWHAT, cboREPLACEWITH, chkWHOLEWORD, chkMATCHCASE);
            addToHistory(cboFINDWHAT, find);
            addToHistory(cboREPLACEWITH, replacement);
        }
        // The replacement is finished before the next search starts, so that search goes on from
        // behind the new text.
        FocusBack(control);
        svc::clsPAGEEDIT->EditFindMain(1, control, cboFINDWHAT, cboREPLACEWITH, chkWHOLEWORD, chkMATCHCASE);
    }
    // The document counts as modified after every click, also one that replaced nothing.
    MarkModified(clsDOCEDIT::ActiveForm());
}

// In a text, the full replacement starts from a selected match. Without a selection the click does
// just the find at the end, which can select a match for the next click.
void frmFINDREPL::btnREPLACEALL_Click()
{
    if (!svc::clsPAGEEDIT)
        return;
    svc::clsPAGEEDIT->blnMSGALREADY = false;
    lngREPLACECOUNT = 0;
    // Cleared before the run and read after it: if it is still false then, one more find follows.
    // It is cleared again at the end so that no later run sees an old value.
    blnREPLACEALLEND = false;
    const Target t = SearchTarget();
    QObject *control = SearchControl(t);
    const QString find = cboFINDWHAT->currentText(), replacement = cboREPLACEWITH->currentText();
    if (t == Target::Page) {
        FocusBack(control);
        if (svc::clsSPELLING)
            svc::clsSPELLING->WebTextReplaceAll(find, replacement);
        addToHistory(cboFINDWHAT, find);
        addToHistory(cboREPLACEWITH, replacement);
    } else {
        if (hasSelection(control)) {
            svc::clsPAGEEDIT->EditFindMain(3, control, cboFINDWHAT, cboREPLACEWITH, chkWHOLEWORD, chkMATCHCASE);
            addToHistory(cboFINDWHAT, find);
            addToHistory(cboREPLACEWITH, replacement);
        }
        FocusBack(control);
        if (!blnREPLACEALLEND)
            svc::clsPAGEEDIT->EditFindMain(1, control, cboFINDWHAT, cboREPLACEWITH, chkWHOLEWORD, chkMATCHCASE);
    }
    MarkModified(clsDOCEDIT::ActiveForm());
    blnREPLACEALLEND = false;
}

// Goes through close() like Escape does, so the histories are saved on the same path.
void frmFINDREPL::btnCANCEL_Click() { close(); }

void frmFINDREPL::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menueditfind.html"));
}
