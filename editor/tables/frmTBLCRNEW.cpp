/*
 * Collects the settings of a new table on four pages and inserts the table into the active page,
 * as often as Insert is pressed while the dialog stays open. The constructor builds the controls
 * and connects them last; Load then creates the parameter object, sets the starting counts and
 * runs the enabling handlers once so that the controls match their check boxes. On Insert,
 * Settings gathers the boxes into a NewTable, TableMarkup turns that into attribute texts, and the
 * parameter object carries these and the counts to clsTABLES. That object lives as long as the
 * dialog, so it keeps its counts from one Insert to the next.
 */
#include "frmTBLCRNEW.h"

#include "clsTABLES.h"

#include "controls/buttons/Separators.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/PageEditSupport.h"
#include "pageedit/clsDOCEDIT.h"
#include "platform/activex/ControlFactory.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/shell/Twips.h"
#include "spinner/UpDown.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modNUMBERS.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace TableDialogParts;
using TableMarkup::Colour;

namespace {
// Both sizes use the unit of the Place calls, and the button row is measured from the bottom: 5115
// - 555 puts the buttons at 4560, and their height of 375 leaves 180 below them.
constexpr int kWidth = 6510;
constexpr int kHeight = 5115;

// The list cannot be edited and starts on its first item, so currentText() is one of the given
// words. Settings hands that word on as it stands, so changing an item's text also changes what
// CellAttributes receives.
QComboBox *listBox(QWidget *parent, const char *name, const QStringList &items, int left, int top)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->hide();
    c->addItems(items);
    c->setCurrentIndex(0);
    c->show();
    Place(c, left, top, 1215, 315);
    return c;
}

// A label cannot take the focus itself; as its buddy, w gets it when the letter marked with & in
// the caption is pressed with Alt.
void buddy(QLabel *label, QWidget *w) { label->setBuddy(w); }

sepbar *bar(QWidget *parent, const char *name, int top)
{
    auto *s = new sepbar(parent);
    s->setObjectName(QString::fromLatin1(name));
    Place(s, 0, top, 4695, 195);
    return s;
}
} // namespace

frmTBLCRNEW::frmTBLCRNEW(QWidget *parent)
    : PagesDialog(parent, "frmTBLCRNEW", QStringLiteral("Table"), kWidth, kHeight, QStringLiteral("menutablenewtable.html"),
                  true)
{
    // General
    QWidget *general = AddPage(QStringLiteral("General"), "picframGENERAL");
    QGroupBox *table = Frame(general, "framTABLE", QStringLiteral(" Table "), 0, 0, 4695, 1140);
    // The "1" in both count boxes is only a first value; Load replaces it with 3 rows and 2
    // columns.
    udnROWS = NumberBox(table, "udnROWS", QStringLiteral("1"), 1, 100, 2880, 285, 1215);
    buddy(Label(table, "lblROWS", QStringLiteral("Number of &rows:"), 240, 330), udnROWS);
    udnCOLS = NumberBox(table, "udnCOLS", QStringLiteral("1"), 1, 100, 2880, 675, 1215);
    buddy(Label(table, "lblCOLS", QStringLiteral("Number of colu&mns:"), 240, 720), udnCOLS);
    bar(general, "sepbar1", 1230);
    QGroupBox *cells = Frame(general, "framCELLS", QStringLiteral(" Cell and text positioning "), 0, 1440, 4695, 1965);
    udnCELLPAD = NumberBox(cells, "udnCELLPAD", QStringLiteral("1"), 0, 100, 2880, 285, 1215);
    buddy(Label(cells, "lblCELLPAD", QStringLiteral("Cell pa&dding:"), 240, 330), udnCELLPAD);
    udnCELLSPACE = NumberBox(cells, "udnCELLSPACE", QStringLiteral("1"), 0, 100, 2880, 675, 1215);
    buddy(Label(cells, "lblCELLSPACE", QStringLiteral("Cell &spacing:"), 240, 720), udnCELLSPACE);
    cboHALIGN = listBox(cells, "cboHALIGN", {"Left", "Center", "Right"}, 2880, 1065);
    buddy(Label(cells, "lblHALIGN", QStringLiteral("Hori&zontal alignment:"), 240, 1110), cboHALIGN);
    cboVALIGN = listBox(cells, "cboVALIGN", {"Top", "Middle", "Bottom"}, 2880, 1455);
    buddy(Label(cells, "lblVALIGN", QStringLiteral("&Vertical alignment:"), 240, 1500), cboVALIGN);
    SetPageFocus(general, udnROWS);

    // Appearance
    QWidget *props = AddPage(QStringLiteral("Appearance"), "picframPROPS");
    // A frame title that shares its line with a CaptionCheck begins with seven blanks to leave
    // room for the check box; the plain titles begin with one.
    framBORDERS = Frame(props, "framBORDERS", QStringLiteral("       B&orders "), 0, 0, 4695, 870);
    chkBORDERS = CaptionCheck(framBORDERS, "chkBORDERS", QStringLiteral("B&order"), "lblBORDERS");
    udnBORDERSIZE = NumberBox(framBORDERS, "udnBORDERSIZE", QStringLiteral("0"), 0, 100, 2880, 375, 1215);
    lblBRDRTHICK = Label(framBORDERS, "lblBRDRTHICK", QStringLiteral("Border &width:"), 240, 420);
    buddy(lblBRDRTHICK, udnBORDERSIZE);
    bar(props, "sepbar2", 945);
    framCOLORS = Frame(props, "framCOLORS", QStringLiteral(" Colors "), 0, 1155, 4695, 2250);
    chkBRDRCOL = CheckBox(framCOLORS, "chkBRDRCOL", QStringLiteral("&Border (Mono Style)"), 240, 375, 2880);
    rowBORDER = new ColourRow(framCOLORS, "btnSetColorfrmINSTBL1", "picTEXTCOLOR", "cbtndBORDERCOLOR", 3240, 330,
                              TableMarkup::kStartColour[Colour::Border]);
    chkBRDRHLT = CheckBox(framCOLORS, "chkBRDRHLT", QStringLiteral("B&order highlight (3D Style)"), 240, 1005, 2880);
    rowHIGHLIGHT = new ColourRow(framCOLORS, "btnSetColorfrmINSTBL3", "picBORDERCOLHL", "cbtndBORDERHLIGHT", 3240, 960,
                                 TableMarkup::kStartColour[Colour::Light]);
    chkBRDRSHDW = CheckBox(framCOLORS, "chkBRDRSHDW", QStringLiteral("Border &shadow (3D Style)"), 240, 1635, 2880);
    rowSHADOW = new ColourRow(framCOLORS, "btnSetColorfrmINSTBL2", "picBORDERCOLSHADOW", "cbtndBORDERSHADOW", 3240, 1590,
                              TableMarkup::kStartColour[Colour::Dark]);
    SetPageFocus(props, chkBORDERS);

    // Sizes
    QWidget *size = AddPage(QStringLiteral("Sizes"), "picframSIZE");
    QGroupBox *sizes = Frame(size, "framSIZES", QStringLiteral("       Table &Sizes "), 0, 0, 4695, 1950);
    chkTSIZE = CaptionCheck(sizes, "chkTSIZE", QStringLiteral("Specify &sizes"), "lblTBLSIZE");
    chkTSIZE->setChecked(true);
    optPERCENTAGE = new QRadioButton(QStringLiteral("&Percentage of the screen"), sizes);
    optPERCENTAGE->setObjectName(QStringLiteral("optPERCENTAGE"));
    Place(optPERCENTAGE, 240, 375, 4200, 285);
    // The two radio buttons have the same parent, so Qt makes them exclude each other without a
    // button group. Moving one to another parent would let both be checked.
    optPERCENTAGE->setChecked(true);
    optPIXELS = new QRadioButton(QStringLiteral("Screen Pi&xels"), sizes);
    optPIXELS->setObjectName(QStringLiteral("optPIXELS"));
    Place(optPIXELS, 240, 705, 4200, 285);
    udnSIZE = NumberBox(sizes, "udnSIZE", QStringLiteral("100"), 0, 1000, 1800, 1155, 1215);
    lblTABLEWIDTH = Label(sizes, "lblTABLEWIDTH", QStringLiteral("Table &width:"), 240, 1200);
    buddy(lblTABLEWIDTH, udnSIZE);
    lblDESC = Label(sizes, "lblDESC", QStringLiteral("%"), 3120, 1200);
    chkCELLSPACE = CheckBox(size, "chkCELLSPACE", QStringLiteral("&Evenly space all columns across table."), 120, 2160, 4500);
    chkCELLSPACE->setChecked(true);
    chkPOPULATE = CheckBox(size, "chkPOPULATE", QStringLiteral("A&uto fill all empty spaces."), 120, 2580, 4500);
    chkPOPULATE->setChecked(true);
    SetPageFocus(size, chkTSIZE);

    // Background
    QWidget *background = AddPage(QStringLiteral("Background"), "picframBACKGROUND");
    QGroupBox *colour = Frame(background, "framBACKCOL", QStringLiteral("       C&olor "), 0, 0, 4695, 1140);
    chkBACKCOL = CaptionCheck(colour, "chkBACKCOL", QStringLiteral("C&olor"), "lblCOLORS");
    lblSELCTCOL = Label(colour, "lblSELCTCOL", QStringLiteral("&Select Color:"), 240, 480);
    rowBACK = new ColourRow(colour, "btnSetColorfrmINSTBL", "picBACKCOLOR", "cbtndBACKGROUNDCOLOR", 1800, 420,
                            TableMarkup::kStartColour[Colour::Back]);
    buddy(lblSELCTCOL, rowBACK->btn);
    QGroupBox *picture = Frame(background, "framPICTURE", QStringLiteral("       &Picture "), 0, 1350, 4695, 1500);
    chkBACKGROUNDPICTURE = CaptionCheck(picture, "chkBACKGROUNDPICTURE", QStringLiteral("&Picture"), "lblPICTURES");
    txtBACKPICTURE = new QLineEdit(picture);
    txtBACKPICTURE->setObjectName(QStringLiteral("txtBACKPICTURE"));
    Place(txtBACKPICTURE, 240, 690, 3060, 315);
    lblFILENAME = Label(picture, "lblFILENAME", QStringLiteral("&File name:"), 240, 420);
    buddy(lblFILENAME, txtBACKPICTURE);
    btnBROWSE = new QPushButton(QStringLiteral("&Browse..."), picture);
    btnBROWSE->setObjectName(QStringLiteral("btnBROWSE"));
    btnBROWSE->setToolTip(QStringLiteral("Browse"));
    Place(btnBROWSE, 3420, 660, 1140, 375);
    SetPageFocus(background, chkBACKCOL);

    // Buttons
    btnINSERT = new QPushButton(QStringLiteral("&Insert"), this);
    btnINSERT->setObjectName(QStringLiteral("btnINSERT"));
    btnINSERT->setDefault(true);
    Place(btnINSERT, 2850, kHeight - 555, 1140, 375);
    btnCLosetable = new QPushButton(QStringLiteral("&Close"), this);
    btnCLosetable->setObjectName(QStringLiteral("btnCLosetable"));
    Place(btnCLosetable, 4065, kHeight - 555, 1140, 375);
    btnHELP = new QPushButton(QStringLiteral("&Help"), this);
    btnHELP->setObjectName(QStringLiteral("btnHELP"));
    Place(btnHELP, 5280, kHeight - 555, 1140, 375);

    // The connections come after all controls exist and have their first checks. Made earlier,
    // chkTSIZE->setChecked(true) would have run chkTSIZE_Click while optPERCENTAGE and the labels
    // it uses were still missing.
    connect(chkBORDERS, &QCheckBox::toggled, this, &frmTBLCRNEW::chkBORDERS_Click);
    connect(chkBRDRCOL, &QCheckBox::toggled, this, &frmTBLCRNEW::chkBRDRCOL_Click);
    connect(chkBRDRHLT, &QCheckBox::toggled, this, &frmTBLCRNEW::chkBRDRHLT_Click);
    connect(chkBRDRSHDW, &QCheckBox::toggled, this, &frmTBLCRNEW::chkBRDRSHDW_Click);
    connect(chkBACKCOL, &QCheckBox::toggled, this, &frmTBLCRNEW::chkBACKCOL_Click);
    connect(chkBACKGROUNDPICTURE, &QCheckBox::toggled, this, &frmTBLCRNEW::chkBACKGROUNDPICTURE_Click);
    FocusOnKeyRelease(chkBACKGROUNDPICTURE, txtBACKPICTURE);
    connect(chkTSIZE, &QCheckBox::toggled, this, &frmTBLCRNEW::chkTSIZE_Click);
    // One connection serves both units, as choosing pixels also unchecks optPERCENTAGE and so
    // makes it send toggled.
    connect(optPERCENTAGE, &QRadioButton::toggled, this, &frmTBLCRNEW::WidthUnitShow);
    connect(btnBROWSE, &QPushButton::clicked, this, &frmTBLCRNEW::btnBROWSE_Click);
    connect(btnINSERT, &QPushButton::clicked, this, &frmTBLCRNEW::btnINSERT_Click);
    connect(btnCLosetable, &QPushButton::clicked, this, &frmTBLCRNEW::btnCLosetable_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmTBLCRNEW::btnHELP_Click);
}

void frmTBLCRNEW::ShowModeless() { ShowOwned(Form<frmTBLCRNEW>()); }

void frmTBLCRNEW::done(int r)
{
    // Closing, accepting and rejecting a QDialog all end in done, which makes this the one place
    // to forget the form. It comes before the base call, which ends the dialog.
    FormForget(this);
    PagesDialog::done(r);
}

void frmTBLCRNEW::Load()
{
    LoadCommon({rowBACK, rowBORDER, rowHIGHLIGHT, rowSHADOW});
    // The cast gives nullptr when the factory returns nothing or an object of another type. The
    // dialog still works then, but btnINSERT_Click skips the insertion and returns false.
    m_parameters = qobject_cast<platform::DEInsertTableParam *>(
        platform::ControlFactory::create(QString::fromLatin1(platform::kInsertTableProgId), this));
    // As a child of the dialog the object is deleted along with it, so no destructor has to do it.
    if (m_parameters)
        m_parameters->setParent(this);
    udnROWS->setText(QStringLiteral("3"));
    udnCOLS->setText(QStringLiteral("2"));
    // The handlers are called by hand because toggled is sent only when a check changes, and the
    // boxes that start unchecked have sent nothing. Without these calls the controls below an
    // unchecked box would stay enabled.
    chkBACKGROUNDPICTURE_Click();
    chkBORDERS_Click();
    chkBACKCOL_Click();
    chkTSIZE_Click();
    WidthUnitShow();
}

// --- Enabling ----------------------------------------------------------------------------------

void frmTBLCRNEW::chkBORDERS_Click()
{
    // Switching the border off parks its width in the box's "Tag" property and shows 0, which is
    // also what Settings then reads; switching it on brings the width back. With 3 in the box, off
    // gives Tag "3" and text "0", and on gives "3" again.
    const bool on = chkBORDERS->isChecked();
    // The width must be saved before the text is set to 0 below. For the same reason the handler
    // may run only once per switching off: a second run would park the 0 and lose the width.
    if (!on)
        udnBORDERSIZE->setProperty("Tag", udnBORDERSIZE->Text());
    framCOLORS->setEnabled(on);
    for (QCheckBox *c : {chkBRDRCOL, chkBRDRHLT, chkBRDRSHDW})
        c->setEnabled(on);
    // Off turns all three colour rows off, while on brings back only those whose own box is
    // checked. The checks themselves are not touched, so the earlier choice returns with the
    // border.
    const std::pair<QCheckBox *, ColourRow *> rows[] = {{chkBRDRCOL, rowBORDER}, {chkBRDRHLT, rowHIGHLIGHT}, {chkBRDRSHDW, rowSHADOW}};
    for (const auto &[check, row] : rows) {
        if (!on)
            row->Show(false);
        else if (check->isChecked())
            row->Show(true);
    }
    udnBORDERSIZE->setEnabled(on);
    lblBRDRTHICK->setEnabled(on);
    // The parked text is read as a number and the cast drops a fraction, so the box gets back a
    // whole number even if something else was typed after the digits.
    udnBORDERSIZE->setText(on ? QString::number(qint64(modNUMBERS::LeadingNumber(udnBORDERSIZE->property("Tag").toString())))
                              : QStringLiteral("0"));
}

void frmTBLCRNEW::chkBRDRCOL_Click() { rowBORDER->Show(chkBRDRCOL->isChecked()); }
void frmTBLCRNEW::chkBRDRHLT_Click() { rowHIGHLIGHT->Show(chkBRDRHLT->isChecked()); }
void frmTBLCRNEW::chkBRDRSHDW_Click() { rowSHADOW->Show(chkBRDRSHDW->isChecked()); }

void frmTBLCRNEW::chkBACKCOL_Click()
{
    rowBACK->Show(chkBACKCOL->isChecked());
    lblSELCTCOL->setEnabled(chkBACKCOL->isChecked());
}

void frmTBLCRNEW::chkBACKGROUNDPICTURE_Click()
{
    // Only the enabling changes; the file name stays in the box and is there again when the
    // picture is switched back on.
    const bool on = chkBACKGROUNDPICTURE->isChecked();
    txtBACKPICTURE->setEnabled(on);
    btnBROWSE->setEnabled(on);
    lblFILENAME->setEnabled(on);
}

void frmTBLCRNEW::chkTSIZE_Click()
{
    const bool on = chkTSIZE->isChecked();
    // The even column and auto fill boxes are left out on purpose of this list's reach: their
    // checks go to Insert whatever the state of chkTSIZE.
    for (QWidget *w : std::initializer_list<QWidget *>{optPERCENTAGE, optPIXELS, lblTABLEWIDTH, lblDESC})
        w->setEnabled(on);
    udnSIZE->setEnabled(on);
}

void frmTBLCRNEW::WidthUnitShow()
{
    lblDESC->setText(optPERCENTAGE->isChecked() ? QStringLiteral("%") : QStringLiteral("Pixels"));
    // The label is placed by coordinates and not by a layout, so it has to be resized by hand; at
    // the width of "%" the word "Pixels" would be cut off.
    lblDESC->adjustSize();
}

// --- Commands ----------------------------------------------------------------------------------

void frmTBLCRNEW::btnBROWSE_Click() { PictureBrowse(this, txtBACKPICTURE, true); }

// Takes the boxes as they stand, with the numbers still as text, and leaves reading them to
// TableMarkup. The row count is missing because no attribute needs it, while the column count
// serves the even cell width: 100 over 8 columns is 12.5, which rounds to the even 12.
TableMarkup::NewTable frmTBLCRNEW::Settings() const
{
    TableMarkup::NewTable t;
    t.columns = udnCOLS->Text();
    t.padding = udnCELLPAD->Text();
    t.spacing = udnCELLSPACE->Text();
    t.hAlign = cboHALIGN->currentText();
    t.vAlign = cboVALIGN->currentText();
    t.borderWidth = udnBORDERSIZE->Text();
    t.sizes = chkTSIZE->isChecked();
    t.percent = optPERCENTAGE->isChecked();
    t.width = udnSIZE->Text();
    t.evenColumns = chkCELLSPACE->isChecked();
    t.picture = chkBACKGROUNDPICTURE->isChecked();
    t.pictureFile = txtBACKPICTURE->text();
    // The order must be that of TableMarkup::Colour, Back, Border, Light, Dark, because c indexes
    // both arrays. Highlight is Light and shadow is Dark; swapping the last two would exchange
    // their colours in the tag.
    const std::pair<QCheckBox *, ColourRow *> rows[4] = {
        {chkBACKCOL, rowBACK}, {chkBRDRCOL, rowBORDER}, {chkBRDRHLT, rowHIGHLIGHT}, {chkBRDRSHDW, rowSHADOW}};
    for (int c = 0; c < 4; ++c) {
        t.colourOn[c] = rows[c].first->isChecked();
        // The colour is copied even when its box is unchecked; colourOn tells whether it was asked
        // for.
        t.colour[c] = rows[c].second->Colour();
    }
    return t;
}

// Returns true only when a table went in. The dialog stays open in either case, so the same
// settings can be inserted again.
bool frmTBLCRNEW::btnINSERT_Click()
{
    qint32 rows = 0, cols = 0;
    const bool rowsRead = modNUMBERS::IntegerConvert(udnROWS->Text(), &rows);
    const bool colsRead = modNUMBERS::IntegerConvert(udnCOLS->Text(), &cols);
    // Only a count that could be read is held against the limit: 1000 passes, 1001 in either box
    // refuses the whole insertion before the parameter object or the document is touched.
    if ((rowsRead && rows > TableMarkup::kMaxCount) || (colsRead && cols > TableMarkup::kMaxCount)) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::TableCountMessage, udnROWS->Text() + " x " + udnCOLS->Text());
        return false;
    }
    bool inserted = false;
    if (m_parameters) {
        // A count that is no number leaves the one of the last Insert.
        if (rowsRead)
            m_parameters->setNumRows(rows);
        if (colsRead)
            m_parameters->setNumCols(cols);
        // Both attribute texts are written anew on each Insert, since the object still holds those
        // of the Insert before.
        const TableMarkup::NewTable t = Settings();
        m_parameters->setTableAttrs(TableMarkup::TableAttributes(t));
        m_parameters->setCellAttrs(TableMarkup::CellAttributes(t));
        // Without the table service this is false and nothing is called. The auto fill choice goes
        // along, so that the filling falls into the same undo step as the table.
        inserted = svc::clsTABLES && svc::clsTABLES->TableInsert(m_parameters, chkPOPULATE->isChecked());
    }
    // Every Insert marks the document, also one where no table went in.
    PageEditSupport::MarkModified(clsDOCEDIT::ActiveForm());
    return inserted;
}

// Closing leads to done, which forgets the form, so the settings are not kept by this dialog for
// the next opening.
void frmTBLCRNEW::btnCLosetable_Click() { close(); }

void frmTBLCRNEW::btnHELP_Click() { HelpPressed(); }
