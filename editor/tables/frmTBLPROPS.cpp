/*
 * Shows the width, spacing, border, colours and background picture of an existing table on three
 * pages and writes the changes back to it. Load finds the table element, remembers it with its
 * document window and fills the controls from its markup; Settings() gathers the controls into the
 * same TableTag structure. OK checks that the element can still be edited, works out the changes
 * against the tag as it is now and applies them within one EditStep. Calls on page objects that
 * may fail run through step(), and a false result is treated as failure.
 */
#include "frmTBLPROPS.h"

#include "controls/buttons/Separators.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/PageEditSupport.h"
#include "pageedit/clsDOCEDIT.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "spinner/UpDown.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace TableDialogParts;
using namespace platform;
using TableMarkup::Colour;

namespace {
constexpr int kWidth = 6825;
constexpr int kHeight = 4665;
// Below a page frame's caption.
constexpr int kTop = 240;
// 6825 - 1815 = 5010. It is derived from kWidth so that the separators drawn by bar() follow a
// change of the dialog's width.
constexpr int kPageWidth = kWidth - 1815;

sepbar *bar(QWidget *parent, const char *name, int top)
{
    auto *s = new sepbar(parent);
    s->setObjectName(QString::fromLatin1(name));
    Place(s, 0, top, kPageWidth, 195);
    return s;
}

// The page editor holds the window's newest text: its view shows, or the preview shows what it
// last held. Changes to a hidden editor behind newer source text would be lost.
bool editorNewest(QWidget *form)
{
    // The state is read from dynamic properties of the window. A window without them yields an
    // empty string, which matches neither view, so the answer is false.
    const QString view = form->property("strTABSEL").toString();
    if (view == QLatin1String("Page Editor"))
        return true;
    // In the preview the last edited view decides: only SOURCEEDIT there means that the editor's
    // text is out of date.
    return view == QLatin1String("Page Preview") && form->property("strLASTEDITED").toString() != QLatin1String("SOURCEEDIT");
}

// The element stands in its page: its parents lead up to the body.
bool inPage(const DomObject &element)
{
    DomObject e = element;
    // Only the parents are tested, not the element itself. The climb ends with false at the first
    // step that fails, and the limit of 500 levels makes it end even when the chain never reaches
    // BODY.
    for (int level = 0; level < 500; ++level) {
        if (!step([&] { e = e.parentElement(); }))
            return false;
        QString tag;
        if (!step([&] { tag = e.tagName(); }))
            return false;
        if (tag == QLatin1String("BODY"))
            return true;
    }
    return false;
}
} // namespace

frmTBLPROPS::frmTBLPROPS(QWidget *parent)
    : PagesDialog(parent, "frmTBLPROPS", QStringLiteral("Table Properties"), kWidth, kHeight,
                  QStringLiteral("menutableproperties.html"), false)
{
    // General
    QWidget *general = AddPage(QStringLiteral("General"), "framGENERAL", QStringLiteral(" General "));
    chkTSIZE = CheckBox(general, "chkTSIZE", QStringLiteral("Specify si&zes"), 120, kTop, 2880);
    chkTSIZE->setChecked(true);
    optPERCENTAGE = new QRadioButton(QStringLiteral("&Percentage (Resizable)"), general);
    optPERCENTAGE->setObjectName(QStringLiteral("optPERCENTAGE"));
    Place(optPERCENTAGE, 360, kTop + 330, 4500, 285);
    optPERCENTAGE->setChecked(true);
    optPIXELS = new QRadioButton(QStringLiteral("Pi&xels"), general);
    optPIXELS->setObjectName(QStringLiteral("optPIXELS"));
    Place(optPIXELS, 360, kTop + 660, 4500, 285);
    // One box holds the width for both units; the radio buttons above decide whether 100 means
    // percent or pixels.
    udnSIZE = NumberBox(general, "udnSIZE", QStringLiteral("100"), 0, 1000, 2880, kTop + 1005, 1215);
    lblTABLEWIDTH = Label(general, "lblTABLEWIDTH", QStringLiteral("Table &width:"), 360, kTop + 1050);
    lblTABLEWIDTH->setBuddy(udnSIZE);
    bar(general, "sepbar1", kTop + 1410);
    udnCELLPAD = NumberBox(general, "udnCELLPAD", QStringLiteral("1"), 0, 100, 2880, kTop + 1680, 1215);
    Label(general, "lblCELLPAD", QStringLiteral("Cell pa&dding:"), 240, kTop + 1725)->setBuddy(udnCELLPAD);
    udnCELLSPACE = NumberBox(general, "udnCELLSPACE", QStringLiteral("1"), 0, 100, 2880, kTop + 2115, 1215);
    Label(general, "lblCELLSPACE", QStringLiteral("Cell &spacing:"), 240, kTop + 2160)->setBuddy(udnCELLSPACE);
    SetPageFocus(general, chkTSIZE);

    // Borders
    QWidget *borders = AddPage(QStringLiteral("Borders"), "framBORDER", QStringLiteral(" Borders "));
    udnBORDERSIZE = NumberBox(borders, "udnBORDERSIZE", QStringLiteral("1"), 0, 100, 2880, kTop + 105, 1215);
    Label(borders, "lblBORDERSIZE", QStringLiteral("Border w&idth:"), 240, kTop + 150)->setBuddy(udnBORDERSIZE);
    bar(borders, "sepbar2", kTop + 570);
    chkBRDRCOL = CheckBox(borders, "chkBRDRCOL", QStringLiteral("&Border (Mono Style)"), 240, kTop + 900, 2880);
    rowBORDER = new ColourRow(borders, "btnSetColorfrmINSTBL1", "picTEXTCOLOR", "cbtndBORDERCOLOR", 3240, kTop + 855,
                              TableMarkup::kStartColour[Colour::Border]);
    chkBRDRHLT = CheckBox(borders, "chkBRDRHLT", QStringLiteral("B&order highlight (3D Style)"), 240, kTop + 1530, 2880);
    rowHIGHLIGHT = new ColourRow(borders, "btnSetColorfrmINSTBL3", "picBORDERCOLHL", "cbtndBORDERHLIGHT", 3240,
                                 kTop + 1485, TableMarkup::kStartColour[Colour::Light]);
    chkBRDRSHDW = CheckBox(borders, "chkBRDRSHDW", QStringLiteral("Border &shadow (3D Style)"), 240, kTop + 2160, 2880);
    rowSHADOW = new ColourRow(borders, "btnSetColorfrmINSTBL2", "picBORDERCOLSHADOW", "cbtndBORDERSHADOW", 3240,
                              kTop + 2115, TableMarkup::kStartColour[Colour::Dark]);
    SetPageFocus(borders, udnBORDERSIZE);

    // Background
    QWidget *background = AddPage(QStringLiteral("Background"), "framBACKGROUND", QStringLiteral(" Background "));
    chkBACKCOL = CheckBox(background, "chkBACKCOL", QStringLiteral("&Color"), 240, kTop + 150, 2880);
    rowBACK = new ColourRow(background, "btnSetColorfrmINSTBL", "picBACKCOLOR", "cbtndBACKGROUNDCOLOR", 3240, kTop + 105,
                            TableMarkup::kStartColour[Colour::Back]);
    bar(background, "sepbar3", kTop + 660);
    chkBACKGROUNDPICTURE = CheckBox(background, "chkBACKGROUNDPICTURE", QStringLiteral("Pictu&re"), 240, kTop + 960, 2880);
    txtBACKPICTURE = new QLineEdit(background);
    txtBACKPICTURE->setObjectName(QStringLiteral("txtBACKPICTURE"));
    Place(txtBACKPICTURE, 240, kTop + 1650, 3300, 315);
    lblFILENAME = Label(background, "lblFILENAME", QStringLiteral("&File name:"), 240, kTop + 1380);
    lblFILENAME->setBuddy(txtBACKPICTURE);
    btnBROWSE = new QPushButton(QStringLiteral("Bro&wse..."), background);
    btnBROWSE->setObjectName(QStringLiteral("btnBROWSE"));
    btnBROWSE->setToolTip(QStringLiteral("Browse"));
    Place(btnBROWSE, 3660, kTop + 1620, 1140, 375);
    SetPageFocus(background, chkBACKCOL);

    txtSTORE = new QPlainTextEdit(this);
    txtSTORE->setObjectName(QStringLiteral("txtSTORE"));
    txtSTORE->hide();

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    Place(btnOK, 3165, kHeight - 555, 1140, 375);
    btnCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    btnCANCEL->setObjectName(QStringLiteral("btnCANCEL"));
    Place(btnCANCEL, 4380, kHeight - 555, 1140, 375);
    btnHELP = new QPushButton(QStringLiteral("&Help"), this);
    btnHELP->setObjectName(QStringLiteral("btnHELP"));
    Place(btnHELP, 5595, kHeight - 555, 1140, 375);

    // Connected after the starting checks have been set, so no handler runs while the controls are
    // being built. toggled also fires when code calls setChecked, and TableTagRead relies on that
    // to bring up the colour rows it needs.
    connect(chkTSIZE, &QCheckBox::toggled, this, &frmTBLPROPS::chkTSIZE_Click);
    connect(chkBRDRCOL, &QCheckBox::toggled, this, &frmTBLPROPS::chkBRDRCOL_Click);
    connect(chkBRDRHLT, &QCheckBox::toggled, this, &frmTBLPROPS::chkBRDRHLT_Click);
    connect(chkBRDRSHDW, &QCheckBox::toggled, this, &frmTBLPROPS::chkBRDRSHDW_Click);
    connect(chkBACKCOL, &QCheckBox::toggled, this, &frmTBLPROPS::chkBACKCOL_Click);
    connect(chkBACKGROUNDPICTURE, &QCheckBox::toggled, this, &frmTBLPROPS::chkBACKGROUNDPICTURE_Click);
    FocusOnKeyRelease(chkBACKGROUNDPICTURE, txtBACKPICTURE);
    connect(btnBROWSE, &QPushButton::clicked, this, &frmTBLPROPS::btnBROWSE_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmTBLPROPS::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmTBLPROPS::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmTBLPROPS::btnHELP_Click);
}

// An open dialog keeps the table it read.
void frmTBLPROPS::ShowModeless() { ShowOwned(Form<frmTBLPROPS>()); }

void frmTBLPROPS::ShowModal(QWidget *owner)
{
    // A dialog that is already open keeps its table and its settings, and this call does nothing.
    if (FormLoaded<frmTBLPROPS>())
        return;
    frmTBLPROPS *d = Form<frmTBLPROPS>();
    OwnerSet(d, owner);
    // The table is looked up and the controls are filled before exec() starts the modal loop.
    // After exec() d is not used again, because done() has let go of the dialog by then.
    d->Form_Load();
    d->exec();
}

void frmTBLPROPS::done(int r)
{
    // Let go of first, so that FormLoaded in ShowModal does not turn away a new dialog because of
    // one that is closing.
    FormForget(this);
    PagesDialog::done(r);
}

void frmTBLPROPS::Load()
{
    LoadCommon({rowBACK, rowBORDER, rowHIGHLIGHT, rowSHADOW});
    // The box starts unchecked and has sent no toggled signal, so the handler is called directly
    // to disable the file name and the Browse button.
    chkBACKGROUNDPICTURE_Click();
    // The table the double click or the context menu came from, else the table selected.
    QWidget *form = clsDOCEDIT::ActiveForm();
    DHTMLEditInterface *e = clsDOCEDIT::PageEditor();
    MouseRecordsRead();
    // The fallback markup, taken after MouseRecordsRead(). It fills the controls when no live
    // table element is found below.
    QString html = strTABLESELECTED;
    // A null object or a tag name that cannot be read counts as no table.
    auto isTable = [](const DomObject &o) {
        QString tag;
        return !o.isNull() && step([&] { tag = o.tagName(); }) && tag == QLatin1String("TABLE");
    };
    DomObject element;
    // The source of the page's current event is tried first, then the first item of the selection.
    // If the event came from a TD, for example, the tag test fails and the selection decides. When
    // neither is a TABLE, element is reset, so that another kind of element found on the way is
    // not taken for the table.
    if (e && !(step([&] { element = e->DOM().parentWindow().event().srcElement(); }) && isTable(element)))
        if (!(step([&] { element = e->DOM().selection().createRange().item(0); }) && isTable(element)))
            element = DomObject();
    if (!element.isNull()) {
        // The table and its window are recorded together, and only when a live table was found.
        // btnOK_Click needs both; without them the dialog shows the fallback markup but OK changes
        // nothing.
        m_table = element;
        m_form = form;
        // If this step fails, html keeps the fallback markup.
        step([&] { html = element.outerHTML(); });
    }
    txtSTORE->setPlainText(html);
    TableTagRead(html);
    // TableTagRead leaves chkTSIZE alone, so no signal has set the width controls and the handler
    // is called directly.
    chkTSIZE_Click();
    lstOPTIONS->setCurrentRow(0);
    // Called directly, since selecting row 0 signals no change if that row was current already.
    lstOPTIONS_Click();
}

void frmTBLPROPS::TableTagRead(const QString &html)
{
    // The qualified name calls the parser in TableMarkup, not this method again.
    const TableMarkup::TableTag t = TableMarkup::TableTagRead(html);
    (t.percent ? optPERCENTAGE : optPIXELS)->setChecked(true);
    udnSIZE->setText(t.width);
    udnCELLSPACE->setText(t.spacing);
    udnCELLPAD->setText(t.padding);
    udnBORDERSIZE->setText(t.border);
    // The position in this list is the index into t.colourOn and t.colour. Settings() repeats the
    // list in the same order, and the two must change together, or a colour read from one
    // attribute would be written to another.
    const std::pair<QCheckBox *, ColourRow *> rows[4] = {
        {chkBACKCOL, rowBACK}, {chkBRDRCOL, rowBORDER}, {chkBRDRHLT, rowHIGHLIGHT}, {chkBRDRSHDW, rowSHADOW}};
    for (int c = 0; c < 4; ++c)
        if (t.colourOn[c]) {
            // The colour is set before the box is checked, because checking fires the handler that
            // shows the row. Colours missing from the tag leave their row unchecked with its
            // starting colour.
            rows[c].second->SetColour(t.colour[c]);
            rows[c].first->setChecked(true);
        }
    if (t.picture) {
        // Checking the box enables the file name through its handler.
        chkBACKGROUNDPICTURE->setChecked(true);
        txtBACKPICTURE->setText(t.pictureFile);
    }
}

// Values are collected even from controls that are disabled or unchecked: a colour is passed on
// while its colourOn entry is false. The flags in the result tell which values count. Numbers stay
// text, as typed in the boxes.
TableMarkup::TableTag frmTBLPROPS::Settings() const
{
    TableMarkup::TableTag t;
    t.sizes = chkTSIZE->isChecked();
    t.percent = optPERCENTAGE->isChecked();
    t.width = udnSIZE->Text();
    t.padding = udnCELLPAD->Text();
    t.spacing = udnCELLSPACE->Text();
    t.border = udnBORDERSIZE->Text();
    const std::pair<QCheckBox *, ColourRow *> rows[4] = {
        {chkBACKCOL, rowBACK}, {chkBRDRCOL, rowBORDER}, {chkBRDRHLT, rowHIGHLIGHT}, {chkBRDRSHDW, rowSHADOW}};
    for (int c = 0; c < 4; ++c) {
        t.colourOn[c] = rows[c].first->isChecked();
        t.colour[c] = rows[c].second->Colour();
    }
    t.picture = chkBACKGROUNDPICTURE->isChecked();
    t.pictureFile = txtBACKPICTURE->text();
    return t;
}

// --- Enabling ----------------------------------------------------------------------------------

void frmTBLPROPS::chkTSIZE_Click()
{
    const bool on = chkTSIZE->isChecked();
    optPERCENTAGE->setEnabled(on);
    optPIXELS->setEnabled(on);
    udnSIZE->setEnabled(on);
    lblTABLEWIDTH->setEnabled(on);
}

// The four colour handlers have the same shape: the row beside the box is shown only while the box
// is checked.
void frmTBLPROPS::chkBRDRCOL_Click() { rowBORDER->Show(chkBRDRCOL->isChecked()); }
void frmTBLPROPS::chkBRDRHLT_Click() { rowHIGHLIGHT->Show(chkBRDRHLT->isChecked()); }
void frmTBLPROPS::chkBRDRSHDW_Click() { rowSHADOW->Show(chkBRDRSHDW->isChecked()); }
void frmTBLPROPS::chkBACKCOL_Click() { rowBACK->Show(chkBACKCOL->isChecked()); }

void frmTBLPROPS::chkBACKGROUNDPICTURE_Click()
{
    const bool on = chkBACKGROUNDPICTURE->isChecked();
    txtBACKPICTURE->setEnabled(on);
    btnBROWSE->setEnabled(on);
    // The focus moves only once the dialog is on screen. ShowModal fills the controls before that,
    // and a table with a background picture would otherwise send the focus to a box on the third
    // page.
    if (on && isVisible())
        txtBACKPICTURE->setFocus();
}

// --- Commands ----------------------------------------------------------------------------------

void frmTBLPROPS::btnBROWSE_Click() { PictureBrowse(this, txtBACKPICTURE, false); }

bool frmTBLPROPS::btnOK_Click()
{
    DHTMLEditInterface *e = m_table.owner();
    QString outer;
    // The order of the tests matters. e and m_form are checked first because editorNewest() reads
    // through the window pointer. Fetching outerHTML then shows that the element still answers and
    // supplies the tag compared below. inPage() comes last, as an element can still answer after
    // it has left its page.
    const bool usable = e && m_form && editorNewest(m_form) && step([&] { outer = m_table.outerHTML(); })
                        && inPage(m_table);
    if (!usable) {
        // The message is optional, the refusal is not: without a status object the dialog still
        // closes and the table stays as it was.
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::TableGoneMessage);
        close();
        return false;
    }
    // The tag as the table has it now: edits made while the dialog was open stay.
    const QList<TableMarkup::AttributeChange> changes = TableMarkup::TableTagChanges(TableMarkup::FirstTag(outer), Settings());
    // Becomes true when at least one attribute was written or removed. A change that fails does
    // not stop the rest: if the second of three fails, the other two are made and the result is
    // still true.
    bool changed = false;
    {
        // The inner block limits the life of undoStep: it covers all the attribute changes and
        // ends before the document is marked below.
        EditStep undoStep(e);
        for (const TableMarkup::AttributeChange &c : changes)
            if (step([&] { c.remove ? m_table.removeAttribute(c.name) : m_table.setAttribute(c.name, c.value); }))
                changed = true;
    }
    // The page editor holds the newest text here; OK marks the document, changed or not.
    PageEditSupport::LastEdited(m_form, "PAGEEDIT");
    PageEditSupport::MarkModified(m_form);
    // Comes after the last use of m_form; only the local result is needed once the dialog is
    // closing.
    close();
    return changed;
}

// Nothing needs undoing, because the controls do not touch the table before OK.
void frmTBLPROPS::btnCANCEL_Click() { close(); }

void frmTBLPROPS::btnHELP_Click() { HelpPressed(); }
