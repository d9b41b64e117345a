/*
 * Shows the font, size, effects and colours of the selection in the page editor and sends back
 * what the user changed. Load asks the editor for each value and keeps what was shown and whether
 * the editor had answered. The change handlers keep each combo box and its list on the same entry,
 * note what the user touched, and redraw the sample. Nothing reaches the document before
 * btnOK_Click, which compares the controls with the values kept by Load. Load must therefore
 * finish, with its marks cleared, before a user's choice counts.
 */
#include "frmFNTPROPS.h"

#include "ColourRow.h"
#include "DialogPlace.h"
#include "FormatDialogRules.h"
#include "PageEditSupport.h"
#include "clsDOCEDIT.h"

#include "controls/colourbutton/cbtnddp.h"
#include "mainwindow/MainWindow.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/shell/Twips.h"
#include "startup/Services.h"
#include "startup/clsCOLRSTYLE.h"
#include "startup/clsFONTS.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsOBJECTS.h"
#include "startup/modMETRICS.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace FormatDialogRules;
using namespace platform;

frmFNTPROPS::frmFNTPROPS(QWidget *parent)
    : DocumentDialog(parent, "frmFNTPROPS", "Font Properties", Placement::None, Placement::Position)
{
    DialogPlace::FixedDialog(this);
    // Sets the object name and hands the widget back.
    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    lblFONTS = new QLabel("&Fonts:", this);
    named(lblFONTS, "lblFONTS");
    cboFONTNAMEfonts = new QComboBox(this);
    named(cboFONTNAMEfonts, "cboFONTNAMEfonts");
    lstFONTNAMEfonts = new QListWidget(this);
    named(lstFONTNAMEfonts, "lstFONTNAMEfonts");
    lblFONTS->setBuddy(cboFONTNAMEfonts);
    lblFONTSIZE = new QLabel("Text si&ze:", this);
    named(lblFONTSIZE, "lblFONTSIZE");
    cboFONTSIZE = new QComboBox(this);
    named(cboFONTSIZE, "cboFONTSIZE");
    lstFONTSIZE = new QListWidget(this);
    named(lstFONTSIZE, "lstFONTSIZE");
    lblFONTSIZE->setBuddy(cboFONTSIZE);

    framEFFECTS = new QGroupBox(" Effects ", this);
    named(framEFFECTS, "framEFFECTS");
    // The check boxes sit on this inner widget, not on the group box, so their positions count
    // from its corner.
    auto *effects = new QWidget(framEFFECTS);
    named(effects, "picframEFFECTS");
    chkBOLD = new QCheckBox("&Bold", effects);
    named(chkBOLD, "chkBOLD");
    chkITALIC = new QCheckBox("&Italic", effects);
    named(chkITALIC, "chkITALIC");
    chkUNDERLINE = new QCheckBox("&Underline", effects);
    named(chkUNDERLINE, "chkUNDERLINE");

    lblTEXTCOLOR = new QLabel("Te&xt color:", this);
    named(lblTEXTCOLOR, "lblTEXTCOLOR");
    btnTEXTCOLOR = new ColourRow("btnTEXTCOLOR", "picTEXTCOLOR", "cbtndTEXTCOLOR", "Text Color", 16728064, this);
    lblTEXTCOLOR->setBuddy(btnTEXTCOLOR);
    lblTEXTBACKCOLOR = new QLabel("B&ackground color:", this);
    named(lblTEXTBACKCOLOR, "lblTEXTBACKCOLOR");
    btnBACKGROUNDCOLOR = new ColourRow("btnBACKGROUNDCOLOR", "picBACKCOLOR", "cbtndBACKCOLOR", "Background Color",
                                       16777215, this);
    lblTEXTBACKCOLOR->setBuddy(btnBACKGROUNDCOLOR);

    // The sample line never wraps; the frame clips it.
    atxtBORDER = new QFrame(this);
    named(atxtBORDER, "atxtBORDER");
    atxtBORDER->setFrameShape(QFrame::StyledPanel);
    atxtBORDER->setFrameShadow(QFrame::Sunken);
    // Needed for the sample's background: without it the frame would not paint the window colour
    // that SamplePreviewUpdate puts into its palette.
    atxtBORDER->setAutoFillBackground(true);
    rtbSAMPLEWINDOW1 = new QLabel(atxtBORDER);
    named(rtbSAMPLEWINDOW1, "rtbSAMPLEWINDOW1");
    rtbSAMPLEWINDOW1->setFont(QFont("Times New Roman", 10));
    rtbSAMPLEWINDOW1->setGeometry(12, 6, 2000, 64);
    rtbSAMPLEWINDOW1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    btnOK = new QPushButton("OK", this);
    named(btnOK, "btnOK");
    btnOK->setDefault(true);
    btnCANCEL = new QPushButton("Cancel", this);
    named(btnCANCEL, "btnCANCEL");
    btnHELP = new QPushButton("&Help", this);
    named(btnHELP, "btnHELP");

    // In twips, inside the designed 5670 x 5280: the two font lists side by side, the effects
    // and the colour rows below them, the sample across the window and the buttons at the bottom.
    setFixedSize(twipsToPixels(5670), twipsToPixels(5280));
    // A label keeps its text's size (width 0); each colour button stands under its label, as
    // beside it the longer label would not fit.
    const struct {
        // Positions are relative to the control's parent: the check boxes to the inner widget,
        // that widget to the group box, the others to the dialog. The columns keep a margin of
        // 135: the right one starts at 3270, is 2265 wide and ends at 5535 of 5670.
        QWidget *control;
        int left, top, width, height;
    } places[] = {
        {lblFONTS, 135, 90, 0, 0}, {cboFONTNAMEfonts, 135, 330, 3000, 315},
        {lstFONTNAMEfonts, 135, 690, 3000, 1230}, {lblFONTSIZE, 3270, 90, 0, 0},
        {cboFONTSIZE, 3270, 330, 2265, 315}, {lstFONTSIZE, 3270, 690, 2265, 1230},
        {framEFFECTS, 135, 2010, 2520, 1320}, {effects, 90, 270, 2340, 990}, {chkBOLD, 90, 0, 2250, 330},
        {chkITALIC, 90, 330, 2250, 330}, {chkUNDERLINE, 90, 660, 2250, 330}, {lblTEXTCOLOR, 2790, 2040, 0, 0},
        {btnTEXTCOLOR, 2790, 2265, 1440, 375}, {lblTEXTBACKCOLOR, 2790, 2700, 0, 0},
        {btnBACKGROUNDCOLOR, 2790, 2925, 1440, 375}, {atxtBORDER, 135, 3465, 5370, 1140},
        {btnOK, 1965, 4740, 1140, 375}, {btnCANCEL, 3180, 4740, 1140, 375}, {btnHELP, 4395, 4740, 1140, 375},
    };
    for (const auto &p : places) {
        p.control->move(twipsToPixels(p.left), twipsToPixels(p.top));
        // Only controls with a width are resized here; the labels get their size from adjustSize
        // below.
        if (p.width)
            p.control->resize(twipsToPixels(p.width), twipsToPixels(p.height));
    }
    for (QLabel *l : {lblFONTS, lblFONTSIZE, lblTEXTCOLOR, lblTEXTBACKCOLOR})
        l->adjustSize();

    // In Qt 5 this signal exists with a number and with a text, so the overload has to be named.
    connect(cboFONTNAMEfonts, qOverload<int>(&QComboBox::currentIndexChanged), this, &frmFNTPROPS::fontChosen);
    connect(lstFONTNAMEfonts, &QListWidget::currentRowChanged, this, &frmFNTPROPS::fontChosen);
    connect(cboFONTSIZE, qOverload<int>(&QComboBox::currentIndexChanged), this, &frmFNTPROPS::sizeChosen);
    connect(lstFONTSIZE, &QListWidget::currentRowChanged, this, &frmFNTPROPS::sizeChosen);
    // These signals carry a value that the slot does not take; it reads all controls afresh
    // instead.
    for (QCheckBox *c : {chkBOLD, chkITALIC, chkUNDERLINE})
        connect(c, &QCheckBox::toggled, this, &frmFNTPROPS::SamplePreviewUpdate);
    for (ColourRow *r : {btnTEXTCOLOR, btnBACKGROUNDCOLOR})
        connect(r, &ColourRow::ColourChosen, this, &frmFNTPROPS::SamplePreviewUpdate);
    connect(btnOK, &QPushButton::clicked, this, &frmFNTPROPS::btnOK_Click);
    // Cancel has nothing to undo, as no command has gone to the editor yet.
    connect(btnCANCEL, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHELP, &QPushButton::clicked, this, &frmFNTPROPS::btnHELP_Click);
}

// The two lists of a pair show the same entry; setting the index the other shows already
// raises nothing there, so the mirroring stops after one pass.
void frmFNTPROPS::fontChosen(int index)
{
    // Load sets the same controls and so comes through here too; only changes made outside it
    // count as the user's.
    if (!m_loading)
        m_fontTouched = true;
    // The sample reads the combo box. After a click on row 4 of the list the combo box still has
    // the old face; setting it to 4 calls this slot again, and that inner call draws the new one.
    SamplePreviewUpdate();
    if (cboFONTNAMEfonts->currentIndex() != index)
        cboFONTNAMEfonts->setCurrentIndex(index);
    if (lstFONTNAMEfonts->currentRow() != index)
        lstFONTNAMEfonts->setCurrentRow(index);
}

void frmFNTPROPS::sizeChosen(int index)
{
    if (!m_loading)
        m_sizeTouched = true;
    if (cboFONTSIZE->currentIndex() != index)
        cboFONTSIZE->setCurrentIndex(index);
    if (lstFONTSIZE->currentRow() != index)
        lstFONTSIZE->setCurrentRow(index);
    // Last, because the sample reads the combo box, which a choice in the list has updated just
    // above.
    SamplePreviewUpdate();
}

void frmFNTPROPS::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Marks the changes that follow as loading, so the change slots do not take them for choices
    // of the user.
    m_loading = true;
    modMETRICS::FormFontsSetup(this);
    for (QLabel *l : {lblFONTS, lblFONTSIZE, lblTEXTCOLOR, lblTEXTBACKCOLOR})
        l->adjustSize();
    DialogPlace::Restore(this);
    QWidget *form = clsDOCEDIT::ActiveForm();
    const bool html = PageEditSupport::IsPage(form);
    // Kept for btnOK_Click, which sends commands only if the dialog was loaded from the page
    // editor.
    m_page = html && clsDOCEDIT::ActiveView() == clsDOCEDIT::View::PageEditor;
    // Null outside the page editor. The queries below test it and then leave their controls at the
    // fallback values.
    DHTMLEditInterface *e = m_page ? clsDOCEDIT::PageEditor() : nullptr;

    btnTEXTCOLOR->PaletteFromPreferences();
    btnBACKGROUNDCOLOR->PaletteFromPreferences();
    for (QWidget *w : std::initializer_list<QWidget *>{chkBOLD, chkITALIC, chkUNDERLINE, lblFONTS, cboFONTNAMEfonts,
                                                       lblFONTSIZE, cboFONTSIZE, btnTEXTCOLOR, btnBACKGROUNDCOLOR})
        w->setEnabled(html);
    btnTEXTCOLOR->dropDown()->setProperty("Enabled", html);
    btnBACKGROUNDCOLOR->dropDown()->setProperty("Enabled", html);
    lblTEXTBACKCOLOR->setVisible(html);
    btnBACKGROUNDCOLOR->setVisible(html);

    if (svc::clsFONTS) {
        // The two are matched by row number, so they must hold the same faces in the same order.
        svc::clsFONTS->AddFonts(cboFONTNAMEfonts);
        svc::clsFONTS->AddFonts(lstFONTNAMEfonts);
    }
    // Filling a combo box selects its first entry; this takes the selection away, so that no face
    // is shown which the editor did not report.
    cboFONTNAMEfonts->setCurrentIndex(-1);
    if (html) {
        cboFONTSIZE->clear();
        cboFONTSIZE->addItems(FontSizeEntries());
        lstFONTSIZE->clear();
        lstFONTSIZE->addItems(FontSizeEntries());
        if (svc::clsOBJECTS) {
            svc::clsOBJECTS->ComboDropDownSize(cboFONTNAMEfonts, 20);
            svc::clsOBJECTS->ComboDropDownSize(cboFONTSIZE, 12);
        }
        // Size: the editor's answer, else the format toolbar's box.
        QVariant size;
        if (e)
            step([&] { size = e->ExecCommand(DECMD_GETFONTSIZE, OLECMDEXECOPT_DONTPROMPTUSER); });
        QString sizeText = size.isNull() ? QString() : size.toString();
        // Remembers where the size came from. A size borrowed from the toolbar says nothing about
        // the selection, so OK may have to send it even if the user picks that same entry.
        m_sizeReported = !sizeText.trimmed().isEmpty();
        if (!m_sizeReported)
            if (MainWindow *m = PageEditSupport::Main(); m && m->cboFONTSIZE)
                sizeText = m->cboFONTSIZE->currentText().left(1);
        // An entry that is not in the list gives -1, which leaves the box without a selection.
        m_sizeShown = int(FontSizeEntries().indexOf(FontSizeEntry(sizeText)));
        cboFONTSIZE->setCurrentIndex(m_sizeShown);
        // Face: a name the list lacks selects nothing.
        QVariant name;
        // The match ignores case but needs the whole name: "arial" finds "Arial", not "Arial
        // Black".
        if (e && step([&] { name = e->ExecCommand(DECMD_GETFONTNAME, OLECMDEXECOPT_DODEFAULT); }) && !name.isNull())
            cboFONTNAMEfonts->setCurrentIndex(cboFONTNAMEfonts->findText(name.toString(), Qt::MatchFixedString));
        // Stays -1 when no face was reported or found, so whatever face the user then picks
        // differs from it.
        m_fontShown = cboFONTNAMEfonts->currentIndex();
        // Colours: the last six characters of each answer as "RRGGBB".
        auto colour = [&](int command, ColourRow *row, int *shown, bool *reported) {
            QVariant answer;
            *reported = false;
            if (e && step([&] { answer = e->ExecCommand(command, OLECMDEXECOPT_DONTPROMPTUSER); }) && !answer.isNull()) {
                // An answer such as "#FF8000" is cut to "FF8000"; one without the leading sign
                // passes unchanged.
                const QString hex = answer.toString().trimmed().right(6);
                if (!hex.isEmpty() && svc::clsCOLRSTYLE) {
                    row->SetColour(svc::clsCOLRSTYLE->HextoLongRGB(hex));
                    *reported = true;
                }
            }
            *shown = row->Colour();
        };
        colour(DECMD_GETFORECOLOR, btnTEXTCOLOR, &m_textShown, &m_textReported);
        colour(DECMD_GETBACKCOLOR, btnBACKGROUNDCOLOR, &m_backShown, &m_backReported);
        // A box is ticked only for a command the editor reports as latched. Any other status, a
        // failed query or no editor leaves it clear.
        auto latched = [&](int command) {
            int state = 0;
            return e && step([&] { state = e->QueryStatus(command); }) && state == DECMDF_LATCHED;
        };
        chkBOLD->setChecked(latched(DECMD_BOLD));
        chkITALIC->setChecked(latched(DECMD_ITALIC));
        chkUNDERLINE->setChecked(latched(DECMD_UNDERLINE));
    }
    // Filling the rows is not a choice. btnOK_Click sends a colour only if it was picked, so the
    // marks start clear.
    btnTEXTCOLOR->ClearPicked();
    btnBACKGROUNDCOLOR->ClearPicked();
    // Cleared while m_loading is still set; from the next line on, a change in the fonts or sizes
    // counts as the user's.
    m_fontTouched = m_sizeTouched = false;
    m_loading = false;
    // Called directly because a load that changes no control raises no signal, and the sample
    // would stay empty.
    SamplePreviewUpdate();
    QApplication::restoreOverrideCursor();
}

void frmFNTPROPS::changeEvent(QEvent *e)
{
    DocumentDialog::changeEvent(e);
    // The active document may have changed while the dialog was in the background, so the
    // drop-down is set by the one active now.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        btnBACKGROUNDCOLOR->dropDown()->setProperty("Enabled", PageEditSupport::IsPage(clsDOCEDIT::ActiveForm()));
}

void frmFNTPROPS::SamplePreviewUpdate()
{
    rtbSAMPLEWINDOW1->setText(QStringLiteral("ABC Xyz 123"));
    // Starts from the font the sample has now: with no face selected, or a size that gives 0
    // points, that part stays as it was.
    QFont f = rtbSAMPLEWINDOW1->font();
    if (!cboFONTNAMEfonts->currentText().isEmpty())
        f.setFamily(cboFONTNAMEfonts->currentText());
    if (const int points = FontSizePoints(cboFONTSIZE->currentText()))
        f.setPointSize(points);
    f.setBold(chkBOLD->isChecked());
    f.setItalic(chkITALIC->isChecked());
    f.setUnderline(chkUNDERLINE->isChecked());
    rtbSAMPLEWINDOW1->setFont(f);
    QPalette p = atxtBORDER->palette();
    p.setColor(QPalette::Window, MainWindow::ColourFromNumber(btnBACKGROUNDCOLOR->Colour()));
    p.setColor(QPalette::WindowText, MainWindow::ColourFromNumber(btnTEXTCOLOR->Colour()));
    // Both need the palette: the frame paints the background, the label draws the text in its
    // colour.
    atxtBORDER->setPalette(p);
    rtbSAMPLEWINDOW1->setPalette(p);
}

// Sends the differences to the editor and closes. The order is colours, effects, size, face; a
// value that the selection already has is left out, so that OK on an untouched dialog does not
// reformat the text.
void frmFNTPROPS::btnOK_Click()
{
    QWidget *form = clsDOCEDIT::ActiveForm();
    DHTMLEditInterface *e = clsDOCEDIT::PageEditor();
    MainWindow *m = PageEditSupport::Main();
    bool sent = false;
    // The form and the editor are asked for again, since the state at loading may no longer hold.
    if (m_page && e && m && PageEditSupport::IsPage(form)) {
        // A colour goes in only when the user chose one that the selection does not have.
        struct Row {
            ColourRow *row;
            int shown;
            bool reported;
            cbtnddp *barDropDown;
            QWidget *barSwatch;
            // A pointer to the member function that applies the colour, so one loop serves both
            // rows.
            void (clsDOCEDIT::*apply)();
        };
        const Row rows[] = {
            {btnTEXTCOLOR, m_textShown, m_textReported, m->cbtndTEXTCOLOR, m->picTEXTCOLOR, &clsDOCEDIT::FORECOLOR},
            {btnBACKGROUNDCOLOR, m_backShown, m_backReported, m->cbtndBACKCOLOR, m->picBACKCOLOR, &clsDOCEDIT::Backcolor},
        };
        for (const Row &r : rows) {
            // Picking the very colour the editor had reported sends nothing. If it had reported
            // none, the row showed a fallback, and a pick of that same colour is still sent.
            if (!r.row->Picked() || (r.reported && r.row->Colour() == r.shown))
                continue;
            // The format bar shows the colour applied and applies it next time.
            if (r.barDropDown)
                r.barDropDown->setProperty("SelectedColor", r.row->Colour());
            if (r.barSwatch)
                m->SwatchSet(r.barSwatch, r.row->Colour());
            // The apply functions take no colour, so the format bar has to be given the picked one
            // before this call.
            if (svc::clsDOCEDIT) {
                (svc::clsDOCEDIT->*r.apply)();
                sent = true;
            }
        }
        // The effects are switches: one is sent only where the box and the editor differ.
        const std::pair<QCheckBox *, int> effects[] = {
            {chkBOLD, DECMD_BOLD}, {chkITALIC, DECMD_ITALIC}, {chkUNDERLINE, DECMD_UNDERLINE}};
        for (const auto &[box, cmd] : effects) {
            const int command = cmd; // a lambda cannot capture a structured binding in C++17
            // Asked again now and not taken from Load. Sending Bold to bold text would switch it
            // off, so a ticked box with a latched command sends nothing, while a clear box with a
            // latched one does.
            int state = 0;
            step([&] { state = e->QueryStatus(command); });
            if (box->isChecked() != (state == DECMDF_LATCHED) && clsDOCEDIT::PageCommand(command, OLECMDEXECOPT_DONTPROMPTUSER))
                sent = true;
        }
        const int size = cboFONTSIZE->currentIndex();
        // Rows count from 0 and sizes from 1, so row 2 is sent as 3. If the editor reported 3 and
        // the user went to 5 and back to 3, the row equals the one shown and nothing is sent.
        if (m_sizeTouched && size >= 0 && (size != m_sizeShown || !m_sizeReported)
            && clsDOCEDIT::PageCommand(DECMD_SETFONTSIZE, OLECMDEXECOPT_DONTPROMPTUSER, size + 1))
            sent = true;
        const int face = cboFONTNAMEfonts->currentIndex();
        // No extra flag for a missing answer is needed here: m_fontShown is then -1, and face is
        // at least 0.
        if (m_fontTouched && face >= 0 && face != m_fontShown
            && clsDOCEDIT::PageCommand(DECMD_SETFONTNAME, OLECMDEXECOPT_DONTPROMPTUSER, cboFONTNAMEfonts->currentText()))
            sent = true;
    }
    // Recorded only if something was sent; otherwise the page editor would count as the place of
    // the last edit without having been changed.
    if (sent)
        PageEditSupport::LastEdited(form, "PAGEEDIT");
    // OK marks the document, also when it sent nothing.
    PageEditSupport::MarkModified(form);
    accept();
}

void frmFNTPROPS::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menuformatfonts.html"));
}
