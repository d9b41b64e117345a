/*
 * Builds the four-page Preferences dialog in code, fills it from the settings store and, on OK,
 * writes the choices back and applies them to the running program. The constructor lays out and
 * connects the controls, then loads the stored values; a new row in the list shows the matching
 * page, and font choices refresh the samples. The choices on the pages are stored by btnOK_Click
 * alone, while the recent list is cleared at once by its own button. OK, Cancel, Escape and the
 * close box all end in done, which keeps the window's place. Shared services are tested for null
 * before use.
 */
#include "frmPREFRNCE.h"

#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "controls/colourbutton/cbtnddp.h"
#include "pageedit/clsPAGEEDIT.h"
#include "pageedit/frmFNTPROPS.h"
#include "platform/shell/Twips.h"
#include "profile/frmMYPROFSET.h"
#include "startup/Forms.h"
#include "startup/PictureBox.h"
#include "startup/Services.h"
#include "startup/clsFONTS.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"
#include "startup/modPRGMAIN.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"
#include "tables/frmTBLPAINT.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace {

using platform::twipsToPixels;

// The layout below is written in twips; this turns position and size into pixels.
QRect tw(int x, int y, int w, int h) { return QRect(twipsToPixels(x), twipsToPixels(y), twipsToPixels(w), twipsToPixels(h)); }

// Sub-keys of the settings root, passed to Load and Save for the values that are not kept under
// the preferences key.
const char *const kSpelling = "frmSPELLING";
const char *const kMainIcons = "MDIFPRGMAIN";

// The object name comes from the caption without its spaces: " Word wrap " gives "framWordwrap".
// Changing a caption therefore changes the name that a lookup or style sheet would use.
QGroupBox *frame(QWidget *page, const char *caption, int top, int height)
{
    auto *f = new QGroupBox(QString::fromLatin1(caption), page);
    f->setObjectName(QStringLiteral("fram") + QString::fromLatin1(caption).trimmed().remove(' '));
    f->setGeometry(tw(135, top, 5055, height)); // under the title strip, as wide
    return f;
}


QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &r)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    l->setWordWrap(true);
    return l;
}

// For classes built from a text and a parent, such as push buttons, radio buttons and check boxes;
// control below serves those built from a parent alone.
template <class B> B *button(QWidget *parent, const char *name, const QString &text, const QRect &r)
{
    auto *b = new B(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    return b;
}

template <class C> C *control(QWidget *parent, const char *name, const QRect &r)
{
    auto *c = new C(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(r);
    return c;
}

// A stored number that a check box takes as its state; no number leaves it clear.
bool checkState(const QString &text)
{
    // "1" and "2" tick the box; "0", an empty text and a word such as "True" do not, because only
    // a number other than zero counts.
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    return ok && n != 0;
}

// Looks for the whole text, case included. Without a match the current selection stays, so the
// caller decides beforehand what a missing item leaves selected.
bool selectText(QComboBox *box, const QString &text)
{
    const int i = box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (i >= 0)
        box->setCurrentIndex(i);
    return i >= 0;
}

} // namespace

frmPREFRNCE::frmPREFRNCE(QWidget *parent) : QDialog(parent ? parent : MainWindowIfLoaded())
{
    // The settings store files the window's place under this object name, so it has to be set
    // before FormDimensionsSetup runs, and a new name would no longer find the stored place.
    setObjectName("frmPREFRNCE");
    // The dialog deletes itself once it has closed, so a pointer to it must not be used after done
    // has run and control is back in the event loop.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Preferences");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(6975), twipsToPixels(5505));

    lstOPTIONS = control<QListWidget>(this, "lstOPTIONS", tw(135, 135, 1455, 4695));
    picBORDERTITLE = control<PictureBox>(this, "picBORDERTITLE", tw(1755, 135, 5055, 375));
    // The title is a child of the picture box, so it lies over the gradient that is painted into
    // the box later.
    lblTITLE = label(picBORDERTITLE, "lblTITLE", QString(), tw(120, 60, 4800, 270));
    QPalette tp = lblTITLE->palette();
    tp.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    lblTITLE->setPalette(tp);

    // General
    picframPALETTES = control<QWidget>(this, "picframPALETTES", tw(1620, 540, 5190, 3900));
    QGroupBox *wrap = frame(picframPALETTES, " Word wrap ", 0, 1380);
    picWORDWRAP = control<PictureBox>(wrap, "picWORDWRAP", tw(120, 300, 690, 690));
    label(wrap, "lblWORDWRAP", "The following options cater for Text and HTML source documents.", tw(900, 270, 4100, 480));
    optNOWORDWRAP = button<QRadioButton>(wrap, "optNOWORDWRAP", "&No word wrap", tw(900, 780, 4000, 270));
    optWINDOWWRAP = button<QRadioButton>(wrap, "optWINDOWWRAP", "Word wrap to &window.", tw(900, 1080, 4000, 270));
    QGroupBox *recent = frame(picframPALETTES, " Recent list ", 1440, 1260);
    picRECENTLISTS = control<PictureBox>(recent, "picRECENTLISTS", tw(120, 300, 690, 690));
    label(recent, "lblCLEAR", "You can clear the files lists for Recently Opened Documents.", tw(900, 270, 4100, 480));
    btnOPENLST = button<QPushButton>(recent, "btnOPENLST", "&Clear Recent List", tw(900, 780, 1900, 375));
    QGroupBox *icons = frame(picframPALETTES, " Icon menus ", 2760, 1000);
    chkICONMENUS = button<QCheckBox>(icons, "chkICONMENUS", "&Icons in Menus", tw(900, 300, 4000, 270));
    label(icons, "lblICONMENUS", "A restart may be in need after any change.", tw(900, 620, 4150, 270));

    // Spelling
    picframSPELL = control<QWidget>(this, "picframSPELL", picframPALETTES->geometry());
    QGroupBox *filters = frame(picframSPELL, " Filters ", 0, 1880);
    picSPELLOPT = control<PictureBox>(filters, "picSPELLOPT", tw(120, 300, 690, 690));
    label(filters, "lblCUSTOMCHECK", "Choose below which filters you want to use when spell checking.",
          tw(900, 270, 4100, 480));
    chkCUSTNOS = button<QCheckBox>(filters, "chkCUSTNOS", "Ignore words with &numbers", tw(900, 800, 4150, 300));
    chkCUSTCHARS = button<QCheckBox>(filters, "chkCUSTCHARS", "Ignore words with &special characters", tw(900, 1130, 4150, 300));
    chkCUSTUPCASE = button<QCheckBox>(filters, "chkCUSTUPCASE", "Ignore words with &uppercase characters",
                                      tw(900, 1460, 4150, 300));
    QGroupBox *lang = frame(picframSPELL, " Language ", 1940, 1800);
    picLANG = control<PictureBox>(lang, "picLANG", tw(120, 300, 690, 690));
    label(lang, "lblHereYouCanCheckY",
          "You can spell check your document in different languages. You will have to restart the program to reload.",
          tw(900, 270, 4100, 720));
    optDICTUSA = button<QRadioButton>(lang, "optDICTUSA", "English (US&A)", tw(900, 1020, 4000, 300));
    optDICTUK = button<QRadioButton>(lang, "optDICTUK", "English (U&K)", tw(900, 1340, 4000, 300));

    // Colors
    picframCOLORS = control<QWidget>(this, "picframCOLORS", picframPALETTES->geometry());
    QGroupBox *palette = frame(picframCOLORS, " Color palette size ", 0, 2600);
    picPALETTE = control<PictureBox>(palette, "picPALETTE", tw(120, 300, 690, 690));
    label(palette, "lblPALLETESIZE", "Choose how many colors you want to appear in all the drop down palettes.",
          tw(900, 270, 4100, 480));
    // Radio buttons with the same parent exclude one another. The four sizes share this group box,
    // so checking one clears the other three; the same holds for the word wrap and language pairs
    // in their own boxes.
    optPALETTE1 = button<QRadioButton>(palette, "optPALETTE1", "9 by 3 &colors (27)", tw(900, 850, 4000, 300));
    optPALETTE2 = button<QRadioButton>(palette, "optPALETTE2", "8  by 8 c&olors (64)", tw(900, 1180, 4000, 300));
    optPALETTE3 = button<QRadioButton>(palette, "optPALETTE3", "16 by 8 co&lors (128)  (default)", tw(900, 1510, 4000, 300));
    optPALETTE4 = button<QRadioButton>(palette, "optPALETTE4", "24 &by 10 colors (240)", tw(900, 1840, 4000, 300));

    // Fonts
    picframFONTS = control<QWidget>(this, "picframFONTS", picframPALETTES->geometry());
    QGroupBox *text = frame(picframFONTS, " Text based fonts ", 0, 1800);
    picTEXT = control<PictureBox>(text, "picTEXT", tw(120, 300, 690, 690));
    QLabel *lblFONTSTXT = label(text, "lblFONTSTXT", "Font &names:", tw(900, 270, 2600, 270));
    cboFONTNAMETXT = control<QComboBox>(text, "cboFONTNAMETXT", tw(900, 540, 2700, 330));
    QLabel *lblFONTSIZETXT = label(text, "lblFONTSIZETXT", "Text si&ze:", tw(3700, 270, 1300, 270));
    cboFONTSIZETXT = control<QComboBox>(text, "cboFONTSIZETXT", tw(3700, 540, 1250, 330));
    txtSAMPLETEXT = control<QLineEdit>(text, "txtSAMPLETEXT", tw(900, 1000, 4050, 600));
    QGroupBox *html = frame(picframFONTS, " HTML fonts ", 1860, 1980);
    picEXPLORER = control<PictureBox>(html, "picEXPLORER", tw(120, 300, 690, 690));
    QLabel *lblFONTNAMESHTML = label(html, "lblFONTNAMESHTML", "F&ont names:", tw(900, 270, 2600, 270));
    cboFONTNAMEHTML = control<QComboBox>(html, "cboFONTNAMEHTML", tw(900, 540, 4050, 330));
    txtSAMPLEHTML = control<QLineEdit>(html, "txtSAMPLEHTML", tw(900, 1000, 4050, 600));
    for (QLineEdit *sample : {txtSAMPLETEXT, txtSAMPLEHTML}) {
        sample->setText("Abc 123 XYZ");
        QPalette p = sample->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        sample->setPalette(p);
    }
    // With no free typing, the text of each box is either one of its items or empty, which is what
    // the index tests in btnOK_Click rely on.
    for (QComboBox *c : {cboFONTNAMETXT, cboFONTSIZETXT, cboFONTNAMEHTML})
        c->setEditable(false);
    // The labels' access keys lead to their boxes.
    lblFONTSTXT->setBuddy(cboFONTNAMETXT);
    lblFONTSIZETXT->setBuddy(cboFONTSIZETXT);
    lblFONTNAMESHTML->setBuddy(cboFONTNAMEHTML);

    btnOK = button<QPushButton>(this, "btnOK", "OK", tw(3240, 4995, 1140, 375));
    btnCANCEL = button<QPushButton>(this, "btnCANCEL", "Cancel", tw(4455, 4995, 1140, 375));
    btnHELP = button<QPushButton>(this, "btnHELP", "&Help", tw(5670, 4995, 1140, 375));
    btnOK->setDefault(true);

    // The signal's row number is dropped; the slot asks the list for its current item instead. The
    // connection is made before the list is filled, so the first setCurrentRow already reaches it.
    connect(lstOPTIONS, &QListWidget::currentRowChanged, this, &frmPREFRNCE::lstOPTIONS_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmPREFRNCE::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmPREFRNCE::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmPREFRNCE::btnHELP_Click);
    connect(btnOPENLST, &QPushButton::clicked, this, &frmPREFRNCE::btnOPENLST_Click);
    // Connected before the boxes are filled, so the slot also runs during loading and has to cope
    // with boxes that are still empty.
    for (QComboBox *c : {cboFONTNAMETXT, cboFONTSIZETXT, cboFONTNAMEHTML})
        connect(c, &QComboBox::currentIndexChanged, this, &frmPREFRNCE::FontSamplesUpdate);
    // The window sees these keys before its controls.
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] { PageSelectStep(1); });
    // Shift+Tab may arrive as Backtab or as Tab with Shift held, depending on the platform, so
    // both forms are registered for stepping back.
    auto *previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, [this] { PageSelectStep(-1); });
    auto *previous2 = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    connect(previous2, &QShortcut::activated, this, [this] { PageSelectStep(-1); });
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &frmPREFRNCE::btnHELP_Click);

    // Load.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modPRGMAIN::PictureGradientDraw(picBORDERTITLE, 45, qint32(0x80000002), qint32(0x8000000F));
    modMETRICS::FormFontsSetup(this);
    // Set after the form-wide font call, so the title keeps this font whatever that call gives the
    // labels.
    lblTITLE->setFont(QFont("Verdana", 10));
    lstOPTIONS->clear();
    lstOPTIONS->addItems({"General", "Spelling", "Colors", "Fonts"});
    lstOPTIONS->setCurrentRow(0);
    // Called directly as well, so that a page and its title are set even if setCurrentRow raised
    // no signal.
    lstOPTIONS_Click();

    const QString prefs = modTEXTLIB::strREGPREFERENCES;
    chkICONMENUS->setChecked(checkState(Load(kMainIcons, "ICONMENU", "1")));
    const QString paletteSize = Load(prefs, "Palette Size", "3").trimmed();
    // The default is checked first and only "1", "2" and "4" move the choice. "3", an empty text
    // or an unknown value such as "7" thus all show 16 by 8.
    optPALETTE3->setChecked(true);
    if (paletteSize == "1")
        optPALETTE1->setChecked(true);
    else if (paletteSize == "2")
        optPALETTE2->setChecked(true);
    else if (paletteSize == "4")
        optPALETTE4->setChecked(true);
    // Only the exact UK text selects the UK dictionary; anything else stored falls to US English.
    if (DictionaryIsUK(Load(kSpelling, "Spelling Language Version", modTEXTLIB::strDICTUS)))
        optDICTUK->setChecked(true);
    else
        optDICTUSA->setChecked(true);
    chkCUSTNOS->setChecked(checkState(Load(prefs, "Number Check", "1")));
    chkCUSTUPCASE->setChecked(checkState(Load(prefs, "Capitals Check", "1")));
    chkCUSTCHARS->setChecked(checkState(Load(prefs, "Character Check", "1")));
    bool wrapOk = false;
    // A missing value reads as "2" and wraps to the window. Text that is no number and the number
    // 1 both mean no word wrap, while any other number, such as 0 or 5, means wrapping.
    const double wrapValue = Load(prefs, "Word Wrap Version", "2").trimmed().toDouble(&wrapOk);
    if (!wrapOk || wrapValue == 1)
        optNOWORDWRAP->setChecked(true);
    else
        optWINDOWWRAP->setChecked(true);

    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ComboFontSetupTXT(cboFONTSIZETXT);
    if (svc::clsFONTS) {
        svc::clsFONTS->AddFonts(cboFONTNAMETXT);
        svc::clsFONTS->AddFonts(cboFONTNAMEHTML);
        svc::clsFONTS->FontChecker(cboFONTNAMETXT);
        svc::clsFONTS->FontChecker(cboFONTNAMEHTML);
    }
    // A combo box selects its first item by itself when it is filled. Clearing the selection here
    // makes a stored face that is not in the list show as nothing chosen, not as the first font.
    cboFONTNAMETXT->setCurrentIndex(-1);
    cboFONTNAMEHTML->setCurrentIndex(-1);
    // A stored size that is not in the list leaves the box as ComboFontSetupTXT set it up.
    selectText(cboFONTSIZETXT, Load(prefs, "Text Font Size", "10"));
    // Kept apart from the box, so that OK can write the same name back when this face cannot be
    // selected.
    m_storedTextFont = Load(prefs, "Text Font Name", modTEXTLIB::strFONTCOURIERNEW);
    selectText(cboFONTNAMETXT, m_storedTextFont);
    // Covers the case where no index changed during loading and so no signal refreshed the
    // samples.
    FontSamplesUpdate();
    if (svc::clsPAGEEDIT)
        selectText(cboFONTNAMEHTML, svc::clsPAGEEDIT->FontIELoad());

    // No control shows this flag; it is only carried from here to OK. "true" in any case and a
    // number other than zero count as set, any other text as not set, and OK writes it back as
    // "True" or "False", so a stored "1" becomes "True".
    const QString loadFirst = Load(prefs, "Spell Check Load on First", "True").trimmed();
    m_spellLoadFirst = loadFirst.compare("True", Qt::CaseInsensitive) == 0
                       || (loadFirst.toDouble() != 0 && loadFirst.compare("False", Qt::CaseInsensitive) != 0);
    // False restores the position alone, since the size of this dialog is fixed. done saves with
    // the same flag.
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(this, false);
    if (FormLoaded<frmMYPROFSET>())
        FormUnload<frmMYPROFSET>();
    IconsDraw();
    // Ends the wait cursor set at the start of loading. Qt stacks these cursors, so a return added
    // in between would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
}

// Gives def when there is no store, or when StringLoad finds no text value. A value stored as an
// empty text comes back empty and not as def, so callers have to handle an empty text too.
QString frmPREFRNCE::Load(const QString &subKey, const QString &name, const QString &def) const
{
    if (!svc::clsREGISTRY)
        return def;
    return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + subKey + modTEXTLIB::strREGDETAILS,
                                        name, def);
}

// Without a store the value is dropped silently, and the result of StringSave is not passed on.
void frmPREFRNCE::Save(const QString &subKey, const QString &name, const QString &value) const
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + subKey + modTEXTLIB::strREGDETAILS,
                                     name, value);
}

bool frmPREFRNCE::DictionaryIsUK(const QString &stored) { return stored == modTEXTLIB::strDICTUK; }

void frmPREFRNCE::IconsDraw()
{
    // Both services are needed, one for the folder and one to draw; without either the picture
    // boxes keep what they have.
    if (!svc::clsLIBRARY || !svc::clsREGISTRY)
        return;
    const QString shell = svc::clsREGISTRY->SpecialFLDRSystem() + "\\shell32.dll";
    const std::pair<PictureBox *, int> icons[] = {{picRECENTLISTS, 110}, {picWORDWRAP, 171}, {picPALETTE, 161},
                                                  {picEXPLORER, 220},    {picTEXT, 73},      {picLANG, 13},
                                                  {picSPELLOPT, 38}};
    for (const auto &[box, number] : icons)
        svc::clsLIBRARY->IconfromWindows(shell, box, 0, 0, number);
}

// Runs on each change of the list's row, and once directly from the constructor. With no current
// item just the title is cleared and the page on view stays.
void frmPREFRNCE::lstOPTIONS_Click()
{
    QListWidgetItem *item = lstOPTIONS->currentItem();
    if (!item) {
        lblTITLE->clear();
        return;
    }
    const QString page = item->text();
    // The containers share one geometry, so exactly one may be visible. They are matched by the
    // item's text: these names must equal the ones added in the constructor, or no page would
    // show. picframPALETTES holds the General page, while the palette sizes are in picframCOLORS.
    const std::pair<QString, QWidget *> pages[] = {
        {"General", picframPALETTES}, {"Spelling", picframSPELL}, {"Colors", picframCOLORS}, {"Fonts", picframFONTS}};
    for (const auto &[name, container] : pages)
        container->setVisible(name == page);
    // During construction the dialog is not yet visible, so the focus is left alone. Later it goes
    // to the page's main control, for a radio group the button that is checked.
    if (isVisible()) {
        if (page == "General")
            (optNOWORDWRAP->isChecked() ? optNOWORDWRAP : optWINDOWWRAP)->setFocus();
        else if (page == "Spelling")
            chkCUSTNOS->setFocus();
        else if (page == "Colors")
            for (QRadioButton *o : {optPALETTE1, optPALETTE2, optPALETTE3, optPALETTE4})
                if (o->isChecked())
                    o->setFocus();
        if (page == "Fonts")
            cboFONTNAMETXT->setFocus();
    }
    lblTITLE->setText(page);
}

void frmPREFRNCE::PageSelectStep(int step)
{
    const int n = lstOPTIONS->count();
    if (n == 0)
        return;
    // Adding n before the remainder keeps it from going negative. With 4 pages, 3 + 1 wraps to 0
    // and 0 - 1 to 3. The new row then raises the signal that shows the page.
    lstOPTIONS->setCurrentRow((lstOPTIONS->currentRow() + step + n) % n);
}

// Starts from each sample's own font, so an empty name or a size that is no positive number leaves
// that part unchanged. The HTML sample has no size box and is held at 10 points, neither bold nor
// italic.
void frmPREFRNCE::FontSamplesUpdate()
{
    QFont text = txtSAMPLETEXT->font();
    if (!cboFONTNAMETXT->currentText().isEmpty())
        text.setFamily(cboFONTNAMETXT->currentText());
    bool ok = false;
    const double size = cboFONTSIZETXT->currentText().toDouble(&ok);
    if (ok && size > 0)
        text.setPointSizeF(size);
    txtSAMPLETEXT->setFont(text);
    QFont html = txtSAMPLEHTML->font();
    html.setPointSize(10);
    html.setBold(false);
    html.setItalic(false);
    if (!cboFONTNAMEHTML->currentText().isEmpty())
        html.setFamily(cboFONTNAMEHTML->currentText());
    txtSAMPLEHTML->setFont(html);
}

// Saves come first wherever a later step reads the store again, as the palette buttons and the
// document font do. Moving a Save below its reader would apply the old value.
void frmPREFRNCE::btnOK_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString prefs = modTEXTLIB::strREGPREFERENCES;
    const QString palette = optPALETTE1->isChecked() ? "1" : optPALETTE2->isChecked() ? "2" : optPALETTE4->isChecked() ? "4" : "3";
    // The menus read it when they load: at the next start, as the page says.
    Save(kMainIcons, "ICONMENU", chkICONMENUS->isChecked() ? "1" : "0");

    // A new dictionary is loaded by the next spelling check; the same one stays in use.
    const bool storedUK = DictionaryIsUK(Load(kSpelling, "Spelling Language Version", modTEXTLIB::strDICTUS));
    // Compared before the Save that follows; after it, the stored and the chosen language would
    // agree and the flag would never be cleared.
    if (storedUK != optDICTUK->isChecked())
        blnDICTIONARYLOADED = false;
    Save(kSpelling, "Spelling Language Version", optDICTUK->isChecked() ? modTEXTLIB::strDICTUK : modTEXTLIB::strDICTUS);

    // DropDownPaletteSize takes the size from the store, not from an argument, so this has to be
    // written before the two buttons are updated.
    Save(prefs, "Palette Size", palette);
    MainWindow *main = MainWindowIfLoaded();
    if (main && svc::clsREGISTRY) {
        svc::clsREGISTRY->DropDownPaletteSize(main->cbtndBACKCOLOR);
        svc::clsREGISTRY->DropDownPaletteSize(main->cbtndTEXTCOLOR);
    }
    // The page's colour dialogs take the new palette when they are next loaded; an open Table
    // Paint window closes for it.
    if (QWidget *active = main ? main->ActiveForm() : nullptr; active && active->property("Tag").toString() == "HTML") {
        if (FormLoaded<frmFNTPROPS>())
            FormUnload<frmFNTPROPS>();
        // deleteLater keeps the window alive until the event loop runs again, so it can still
        // finish closing after reject.
        if (frmTBLPAINT *paint = FormIfLoaded<frmTBLPAINT>()) {
            paint->reject();
            paint->deleteLater();
        }
    }

    Save(prefs, "Number Check", chkCUSTNOS->isChecked() ? "1" : "0");
    Save(prefs, "Capitals Check", chkCUSTUPCASE->isChecked() ? "1" : "0");
    Save(prefs, "Character Check", chkCUSTCHARS->isChecked() ? "1" : "0");

    // The global busy flag is raised for this one call and must be lowered again straight after
    // it.
    blnPRGBUSY = true;
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileUpdateMenu();
    blnPRGBUSY = false;

    Save(prefs, "Spell Check Load on First", m_spellLoadFirst ? "True" : "False");
    // A face not installed here selects nothing: the stored one is kept, never an empty name.
    Save(prefs, "Text Font Name", cboFONTNAMETXT->currentIndex() >= 0 ? cboFONTNAMETXT->currentText() : m_storedTextFont);
    Save(prefs, "Text Font Size", cboFONTSIZETXT->currentText());
    // With no face selected nothing is written, so the HTML font the page editor has stored stays
    // as it is.
    if (svc::clsPAGEEDIT && cboFONTNAMEHTML->currentIndex() >= 0)
        svc::clsPAGEEDIT->FontIESave(cboFONTNAMEHTML->currentText());

    // Both the stored value and the global are set before WordWrapSelect is called on the
    // document, so the new choice is in place whichever of them it reads.
    if (optNOWORDWRAP->isChecked()) {
        Save(prefs, "Word Wrap Version", "1");
        bytWORDWRAP = 1;
    } else {
        Save(prefs, "Word Wrap Version", "2");
        bytWORDWRAP = 2;
    }
    // Only the active document is updated here. The call goes by method name, so a document window
    // without such a method simply ignores it.
    QWidget *doc = main ? main->ActiveForm() : nullptr;
    if (doc)
        QMetaObject::invokeMethod(doc, "WordWrapSelect");

    if (doc) {
        bool ok = false;
        // Reads back what was just saved. An empty size box, a text that is no number, or a size
        // of 0 or less becomes 10 points, since a font needs a positive size.
        double size = Load(prefs, "Text Font Size", "10").toDouble(&ok);
        if (!ok || size <= 0)
            size = 10;
        const QString face = Load(prefs, "Text Font Name", modTEXTLIB::strFONTCOURIERNEW);
        // doc was obtained from main, so main cannot be null inside this block.
        const QAction *source = main->Item("mnuVIEWSOURCEEDITOR");
        if (doc->property("Tag").toString() == "HTML") {
            // The source editor takes the font only while the source view menu item is checked. It
            // is reached by object name, property and method name, so renaming any of these there
            // would stop the update without a compile error.
            QObject *src = doc->findChild<QObject *>("srcTEXT");
            if (src && source && source->isChecked()) {
                QFont f = src->property("Font").value<QFont>();
                f.setPointSizeF(size);
                f.setFamily(face);
                f.setItalic(false);
                src->setProperty("Font", f);
                QMetaObject::invokeMethod(src, "ColorUpdate");
            }
        } else {
            // Both text boxes get the font, whichever is in use. Copying the box's own font first
            // keeps its other attributes, such as bold; size, family and italic are replaced.
            for (const char *name : {"txtTEXTMAIN", "txtTEXTMAINWRAPPED"})
                if (auto *box = doc->findChild<QWidget *>(QString::fromLatin1(name))) {
                    QFont f = box->font();
                    f.setPointSizeF(size);
                    f.setFamily(face);
                    f.setItalic(false);
                    box->setFont(f);
                }
        }
    }
    // Restored before done, so the cursor is back to normal by the time the dialog closes.
    QApplication::restoreOverrideCursor();
    done(Accepted);
}

// Discards the choices on the pages, but a recent list already cleared stays cleared. The Cancel
// button and Escape, by way of reject, both come here.
void frmPREFRNCE::btnCANCEL_Click()
{
    if (FormLoaded<frmMYPROFSET>())
        FormUnload<frmMYPROFSET>();
    done(Rejected);
}

void frmPREFRNCE::reject()
{
    // The close box closes as Cancel does, but leaves the profile window as it is.
    if (m_closeBox)
        done(Rejected);
    else
        btnCANCEL_Click();
}

void frmPREFRNCE::closeEvent(QCloseEvent *e)
{
    // QDialog::closeEvent calls reject, which reads this flag to tell a window close from Escape.
    // The reset afterwards is valid although the dialog deletes itself on close, because that
    // deletion is deferred to the event loop.
    m_closeBox = true;
    QDialog::closeEvent(e);
    m_closeBox = false;
}

void frmPREFRNCE::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen("menutoolspreferences.html");
}

// Takes effect at once and does not wait for OK.
void frmPREFRNCE::btnOPENLST_Click()
{
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->RecentFilesListClear();
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(6, QString(), QString());
}

// The place is saved before the base class hides the window, and only Left and Top are written
// because the size is fixed. Code that closes this dialog has to go through here, or its position
// is not kept.
void frmPREFRNCE::done(int r)
{
    // However the dialog closes, its place is kept.
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSave(this, false);
    QDialog::done(r);
}
