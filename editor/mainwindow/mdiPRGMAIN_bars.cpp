// The main window's bands: the standard and format toolbars and their drop arrows,
// the font and style boxes, the colour drop-downs and swatches, and the View menu's bar
// switches that show and stack the bands.
#include "mdiPRGMAIN.h"
#include "mdiPRGMAIN_shared.h"

#include "KeyedToolBar.h"
#include "ToolbarLayout.h"
#include "controls/colourbutton/cbtnddp.h"
#include "documents/DocumentTabs.h"
#include "documents/clsDOCUMENTS.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsPAGEEDIT.h"
#include "platform/shell/Twips.h"
#include "printing/clsPRINTING.h"
#include "startup/Services.h"
#include "startup/clsFONTS.h"
#include "startup/modGLOBALS.h"
#include "tables/frmTBLDDOWN.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace mdiPRGMAIN_shared;

namespace {

// The caller still has to add the band to the window's column. The layout made here is a
// QHBoxLayout, which newPictureBox and the tab band's stretch both rely on. The top margin is
// given in twips, so at 15 twips to the pixel its 30 twips come out as 2 pixels.
QFrame *newBand(const QString &name, QWidget *parent)
{
    auto *band = new QFrame(parent);
    band->setObjectName(name);
    band->setFrameShape(QFrame::StyledPanel);
    band->setFrameShadow(QFrame::Raised);
    auto *lay = new QHBoxLayout(band);
    lay->setContentsMargins(0, platform::twipsToPixels(30), 0, 0);
    lay->setSpacing(0);
    return band;
}

// Puts itself into the band's layout, so the band must come from newBand or have a layout of its
// own already. The zero margins let the toolbar added later fill the box edge to edge.
QWidget *newPictureBox(const QString &name, QFrame *band)
{
    auto *box = new QWidget(band);
    box->setObjectName(name);
    auto *lay = new QHBoxLayout(box);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    band->layout()->addWidget(box);
    return box;
}

// A toolbar holding a single button, so it can sit inside another toolbar beside the button it
// belongs to. Each of the four arrows made in BuildBands is wired to a handler without parameters,
// so the shared key "STYLE" never has to tell them apart.
KeyedToolBar *newDropArrow(const QString &name, const QString &tip, QWidget *parent)
{
    auto *t = new KeyedToolBar(name, parent);
    QAction *a = t->AddButton("STYLE", tip, "pan-down");
    // An icon theme may lack the arrow; a small triangle character then stands in so the button is
    // not blank.
    if (a->icon().isNull())
        a->setText(QString::fromUtf8("\u25BE"));
    t->setIconSize(QSize(8, 16));
    return t;
}

// The swatch lies over a toolbar button without being in a layout. It is disabled and transparent
// to the mouse so that clicks reach the button underneath, and MDIToolbarRefresh has to place it
// by hand.
QWidget *newSwatch(const QString &name, QWidget *parent, const QColor &colour)
{
    auto *s = new QFrame(parent);
    s->setObjectName(name);
    s->setEnabled(false);
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without this a plain child widget would not paint its palette's Window colour, and the strip
    // would show nothing of its own.
    s->setAutoFillBackground(true);
    s->resize(platform::twipsToPixels(240), platform::twipsToPixels(75));
    // The colour is held twice: as a number in BackColor, which the colour handlers read back, and
    // in the palette, which is what gets painted. Later changes should go through SwatchSet, which
    // keeps the two in step.
    s->setProperty("BackColor", qlonglong(mdiPRGMAIN::ColourToNumber(colour)));
    QPalette p = s->palette();
    p.setColor(QPalette::Window, colour);
    s->setPalette(p);
    return s;
}

// Created hidden and outside the toolbar's layout. BuildBands sets its properties and signals, and
// MDIToolbarRefresh moves it to its colour button.
cbtnddp *newColourDropDown(const QString &name, QWidget *parent)
{
    auto *w = new cbtnddp(parent);
    w->setObjectName(name);
    w->hide();
    return w;
}

// The format keys that edit the document; the others only open menus or read the selection.
bool formatKeyEdits(const QString &key)
{
    // FONTUP and FONTDOWN are left out on purpose: tlbFORMAT_ButtonClick decides for them
    // separately, since a step at either end of the size list changes nothing.
    static const QStringList keys = {"BOLD", "ITALIC", "UNDERLINE", "NUMBERING", "BULLETS", "INDENTDECREASE",
                                     "INDENTINCREASE", "ALIGNLEFT", "ALIGNCENTER", "ALIGNRIGHT", "ALIGNFULLJUSTIFY",
                                     "FORECOLOR", "BACKCOLOR"};
    return keys.contains(key);
}

// The colour an event carries as text, perhaps with a leading blank; false when not a number.
bool colourText(const QString &text, long *value)
{
    // The text is read as a decimal number, so " 255" gives 255 while "#FF0000" or an empty text
    // fails. On failure the caller's value is left untouched.
    bool ok = false;
    const long v = text.trimmed().toLong(&ok);
    if (ok)
        *value = v;
    return ok;
}

} // namespace

// --- Bands and status bar ---------------------------------------------------------------

void mdiPRGMAIN::BuildBands()
{
    // The column's order from top to bottom is the order of the addWidget calls below: standard
    // band, format band, tab band, then the document area.
    auto *central = new QWidget(this);
    auto *lay = new QVBoxLayout(central);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    setCentralWidget(central);

    // Standard band.
    cframSTANDARD = newBand("cframSTANDARD", central);
    picframSTANDARD = newPictureBox("picframSTANDARD", cframSTANDARD);
    tlbSTANDARD = new KeyedToolBar("tlbSTANDARD", picframSTANDARD);
    picframSTANDARD->layout()->addWidget(tlbSTANDARD);
    struct B { const char *key, *tip, *icon; };
    // The rows run left to right as the buttons appear. The keys are what tlbSTANDARD_ButtonClick
    // dispatches on, so a key renamed here must be renamed there too.
    const B standard[] = {
        {"NEW", "New HTML Document", "document-new"}, {"OPEN", "Open", "document-open"},
        {"CLOSE", "Close", "window-close"}, {"SAVE", "Save", "document-save"},
        {"SAVEAS", "Save As", "document-save-as"}, {"SAVEALL", "Save All", "document-save"},
        {"PRINT", "Print", "document-print"}, {"PRINTPREVIEW", "Print Preview", "document-print-preview"},
        {"BROWSERPREVIEW", "Preview in Browser", "web-browser"},
        {"SHOWPAGEDETAILS", "Show Page Details", "view-reveal-symbolic"}, {"SPELLING", "Spelling", "tools-check-spelling"},
        {"PAGECLEAN", "Page Clean", "edit-clear"}, {"CSSTOOLS", "Cascade Style Sheet Tools", "text-x-generic"},
        {"CUT", "Cut", "edit-cut"}, {"COPY", "Copy", "edit-copy"}, {"PASTE", "Paste", "edit-paste"},
        {"UNDO", "Undo", "edit-undo"}, {"REDO", "Redo", "edit-redo"}, {"FIND", "Find", "edit-find"},
        {"REPLACE", "Replace", "edit-find-replace"}, {"PICTURE", "Insert Pictures", "insert-image"},
        {"HYPERLINK", "Insert Hyperlink", "insert-link"}, {"FORMCOMPONENTS", "Insert Form Components", "insert-object"},
        {"SHOWBORDERS", "Show Borders", ":/pelorin/menu/showborders.svg"}, {"TABLEPAINT", "Open Table Paint", "applications-graphics"},
        {"TABLE", "Insert New Table", "x-office-spreadsheet"}, {"HELP", "Open Help File", "help-browser"},
    };
    // Both arrows must exist before the loop, which drops each one in directly after its own
    // button.
    Toolbar1 = newDropArrow("Toolbar1", "Open", tlbSTANDARD);
    Toolbar2 = newDropArrow("Toolbar2", "Table", tlbSTANDARD);
    for (const B &b : standard) {
        tlbSTANDARD->AddButton(b.key, b.tip, b.icon);
        if (qstrcmp(b.key, "OPEN") == 0)
            tlbSTANDARD->addWidget(Toolbar1);
        if (qstrcmp(b.key, "TABLE") == 0)
            tlbSTANDARD->addWidget(Toolbar2);
    }
    for (const char *key : {"SHOWBORDERS", "SHOWPAGEDETAILS"})
        KeyedToolBar::SetStyle(tlbSTANDARD->Button(key), 1);
    connect(tlbSTANDARD, &KeyedToolBar::ButtonClick, this, &mdiPRGMAIN::tlbSTANDARD_ButtonClick);
    connect(Toolbar1, &KeyedToolBar::ButtonClick, this, &mdiPRGMAIN::Toolbar1_ButtonClick);
    connect(Toolbar2, &KeyedToolBar::ButtonClick, this, &mdiPRGMAIN::Toolbar2_ButtonClick);
    txtFIND = new QLineEdit(picframSTANDARD);
    txtFIND->setObjectName("txtFIND");
    txtFIND->hide();
    picBTNQUICKFIND = new QWidget(picframSTANDARD);
    picBTNQUICKFIND->setObjectName("picBTNQUICKFIND");
    picBTNQUICKFIND->setToolTip("Quick Find");
    picBTNQUICKFIND->hide();
    lay->addWidget(cframSTANDARD);

    // Format band.
    cframFORMAT = newBand("cframFORMAT", central);
    picframFORMAT = newPictureBox("picframFORMAT", cframFORMAT);
    tlbFORMAT = new KeyedToolBar("tlbFORMAT", picframFORMAT);
    picframFORMAT->layout()->addWidget(tlbFORMAT);
    // The three boxes are made ahead of the button loop because it inserts them right after the
    // STYLE button.
    cboFONTNAME = new QComboBox(tlbFORMAT);
    cboFONTNAME->setObjectName("cboFONTNAME");
    cboFONTNAME->setFont(QFont("Tahoma", 8));
    cboFONTNAME->setFixedWidth(platform::twipsToPixels(2600));
    cboFONTSIZE = new QComboBox(tlbFORMAT);
    cboFONTSIZE->setObjectName("cboFONTSIZE");
    cboFONTSIZE->setFixedWidth(platform::twipsToPixels(975));
    cboSTYLES = new QComboBox(tlbFORMAT);
    cboSTYLES->setObjectName("cboSTYLES");
    cboSTYLES->installEventFilter(this);
    tlbDDNTEXTCOLOR = newDropArrow("tlbDDNTEXTCOLOR", "Text Color", tlbFORMAT);
    tlbDDNTEXTBACKCOLOR = newDropArrow("tlbDDNTEXTBACKCOLOR", "Text Back Color", tlbFORMAT);
    // The two DD rows have no tip or icon because they hold the drop arrows made above instead of
    // ordinary buttons. Each follows the colour button it belongs to.
    const B format[] = {
        {"STYLE", "Style", "format-text-direction-ltr"}, {"FONTUP", "Font Size Increase", "zoom-in"},
        {"FONTDOWN", "Font Size Decrease", "zoom-out"}, {"BOLD", "Bold", "format-text-bold"},
        {"ITALIC", "Italic", "format-text-italic"}, {"UNDERLINE", "Underline", "format-text-underline"},
        {"NUMBERING", "Numbered List", "view-list-ordered-symbolic"}, {"BULLETS", "Bulleted List", "view-list-bullet-symbolic"},
        {"INDENTDECREASE", "Indentation Decrease", "format-indent-less"},
        {"INDENTINCREASE", "Indentation Increase", "format-indent-more"},
        {"TEXTCASE", "Text Case Formatting", "font-x-generic"},
        {"ALIGNLEFT", "Align Left", "format-justify-left"}, {"ALIGNCENTER", "Align Center", "format-justify-center"},
        {"ALIGNRIGHT", "Align Right", "format-justify-right"}, {"ALIGNFULLJUSTIFY", "Align Full Justify", "format-justify-fill"},
        {"ARRANGE", "Format Arrange", "object-rotate-right"}, {"COLORPICKER", "Color Picker", "color-select"},
        {"FORECOLOR", "Font Color", "insert-text"}, {"DDTEXTCOLOR", "", ""},
        {"BACKCOLOR", "Font Background Color", ":/pelorin/icons/text-background.svg"}, {"DDBACKCOLOR", "", ""},
    };
    for (const B &b : format) {
        if (qstrcmp(b.key, "DDTEXTCOLOR") == 0) {
            tlbFORMAT->AddWidgetButton(b.key, tlbDDNTEXTCOLOR);
        } else if (qstrcmp(b.key, "DDBACKCOLOR") == 0) {
            // Visibility is set on what the toolbar returns for the widget and not on the widget
            // itself, because a QToolBar shows and hides its embedded widgets through their
            // actions.
            tlbFORMAT->AddWidgetButton(b.key, tlbDDNTEXTBACKCOLOR)->setVisible(false);
        } else {
            tlbFORMAT->AddButton(b.key, b.tip, b.icon);
        }
        if (qstrcmp(b.key, "STYLE") == 0) {
            tlbFORMAT->addWidget(cboFONTNAME);
            tlbFORMAT->addWidget(cboFONTSIZE);
            // Hidden through its action for the same reason; calling hide on the box itself would
            // not last once the toolbar lays itself out.
            tlbFORMAT->addWidget(cboSTYLES)->setVisible(false);
        }
    }
    connect(tlbFORMAT, &KeyedToolBar::ButtonClick, this, &mdiPRGMAIN::tlbFORMAT_ButtonClick);
    connect(tlbDDNTEXTCOLOR, &KeyedToolBar::ButtonClick, this, &mdiPRGMAIN::tlbDDNTEXTCOLOR_ButtonClick);
    connect(tlbDDNTEXTBACKCOLOR, &KeyedToolBar::ButtonClick, this, &mdiPRGMAIN::tlbDDNTEXTBACKCOLOR_ButtonClick);
    // currentIndexChanged also fires when code changes the index, not just when the user does.
    // That is why FontCombosFill blocks signals and the handlers test flags before sending a
    // command, and it is also what lets the FONTUP and FONTDOWN buttons work.
    connect(cboFONTNAME, qOverload<int>(&QComboBox::currentIndexChanged), this, &mdiPRGMAIN::cboFONTNAME_Click);
    connect(cboFONTSIZE, qOverload<int>(&QComboBox::currentIndexChanged), this, &mdiPRGMAIN::cboFONTSIZE_Click);
    connect(cboSTYLES, qOverload<int>(&QComboBox::currentIndexChanged), this, &mdiPRGMAIN::cboSTYLES_Click);

    // The colour controls: the drop-downs only lend their palettes; the strip under the Font
    // Color button shows the text colour.
    cbtndTEXTCOLOR = newColourDropDown("cbtndTEXTCOLOR", tlbFORMAT);
    cbtndBACKCOLOR = newColourDropDown("cbtndBACKCOLOR", tlbFORMAT);
    // These are set by name with setProperty, which does not fail to compile on a misspelt name,
    // so the spelling must match what the control reads.
    for (cbtnddp *d : {cbtndTEXTCOLOR, cbtndBACKCOLOR}) {
        d->setProperty("Palette", 5);
        d->setProperty("PopupEnabled", false);
        d->setProperty("ButtonType", 14);
    }
    cbtndTEXTCOLOR->setProperty("ToolTip", "Text Color");
    cbtndTEXTCOLOR->setProperty("Enabled", true);
    cbtndBACKCOLOR->setProperty("ToolTip", "Text Back Color");
    cbtndBACKCOLOR->setProperty("Enabled", false);
    // 16777215 is 0xFFFFFF, which ColourFromNumber splits into 255, 255, 255: white.
    cbtndBACKCOLOR->setProperty("SelectedColor", qlonglong(16777215));
    // One loop wires both drop-downs; the flag is captured by value, so each connection keeps its
    // own. The lambdas adapt signals that pass modifiable references to handlers that take plain
    // values, so nothing a handler does can change the signal's arguments.
    for (cbtnddp *d : {cbtndTEXTCOLOR, cbtndBACKCOLOR}) {
        const bool text = d == cbtndTEXTCOLOR;
        connect(d, &cbtnddp::ChangeActiveCol, this, [this, text](QString &v) {
            text ? cbtndTEXTCOLOR_ChangeActiveCol(v) : cbtndBACKCOLOR_ChangeActiveCol(v);
        });
        connect(d, &cbtnddp::ChangeSelectedCol, this, [this, text](QString &v) {
            text ? cbtndTEXTCOLOR_ChangeSelectedCol(v) : cbtndBACKCOLOR_ChangeSelectedCol(v);
        });
        connect(d, &cbtnddp::ChangeColor, this, text ? &mdiPRGMAIN::cbtndTEXTCOLOR_ChangeColor : &mdiPRGMAIN::cbtndBACKCOLOR_ChangeColor);
        connect(d, &cbtnddp::Click, this, text ? &mdiPRGMAIN::cbtndTEXTCOLOR_Click : &mdiPRGMAIN::cbtndBACKCOLOR_Click);
        connect(d, &cbtnddp::MoreClick, this, text ? &mdiPRGMAIN::cbtndTEXTCOLOR_MoreClick : &mdiPRGMAIN::cbtndBACKCOLOR_MoreClick);
        connect(d, &cbtnddp::KeyDown, this, [this, text](short &KeyCode, short &Shift) {
            text ? cbtndTEXTCOLOR_KeyDown(KeyCode, Shift) : cbtndBACKCOLOR_KeyDown(KeyCode, Shift);
        });
    }
    // The swatches start as the window text and window colours, resolved to ordinary colours.
    picTEXTCOLOR = newSwatch("picTEXTCOLOR", tlbFORMAT, palette().color(QPalette::WindowText));
    picBACKCOLOR = newSwatch("picBACKCOLOR", tlbFORMAT, palette().color(QPalette::Base));
    picBACKCOLOR->hide();
    lay->addWidget(cframFORMAT);

    // Tab band, hidden until documents exist.
    cframTABS = newBand("cframTABS", central);
    cbtn1 = new QToolButton(cframTABS);
    cbtn1->setObjectName("cbtn1");
    cbtn1->setText("6");
    cbtn1->setToolTip("Show Documents");
    cbtn1->setAutoRaise(true);
    connect(cbtn1, &QToolButton::clicked, this, &mdiPRGMAIN::cbtn1_Click);
    tabDOCUMENTS = new QTabBar(cframTABS);
    tabDOCUMENTS->setObjectName("tabDOCUMENTS");
    tabDOCUMENTS->setDrawBase(false);
    // A child of the tab strip but in no layout: TABSCLOSESHOW moves it onto the current tab, and
    // it stays hidden until then.
    btnCLOSE = new QToolButton(tabDOCUMENTS);
    btnCLOSE->setObjectName("btnCLOSE");
    btnCLOSE->setText("x");
    btnCLOSE->setToolTip("Close Tab");
    btnCLOSE->setAutoRaise(true);
    btnCLOSE->resize(platform::twipsToPixels(180), platform::twipsToPixels(180));
    btnCLOSE->hide();
    connect(btnCLOSE, &QToolButton::clicked, this, &mdiPRGMAIN::btnCLOSE_Click);
    tabDOCUMENTS->installEventFilter(this);
    // A selection the strip makes itself (arrow keys, the wheel, a removed tab) switches
    // windows as a click does, unless the tab's window is in front already.
    connect(tabDOCUMENTS, &QTabBar::currentChanged, this, [this](int index) {
        // The index is -1 when the strip has no current tab left, and the documents service may
        // not exist yet. While m_tabSelecting is set, a change of tab must not switch windows.
        if (m_tabSelecting || index < 0 || !svc::clsDOCUMENTS)
            return;
        // The tab is matched to its window by its tag, not by its position in the strip.
        QWidget *form = svc::clsDOCUMENTS->TagWindow(DocumentTabs::Tag(tabDOCUMENTS, index));
        if (!form || form == ActiveForm())
            return;
        bytTABCLICK = 98;
        tabDOCUMENTS_Click();
    });
    cframTABS->layout()->addWidget(cbtn1);
    cframTABS->layout()->addWidget(tabDOCUMENTS);
    // The stretch takes up the spare width so that the button and the strip stay at the left. The
    // cast is needed because QLayout itself has no addStretch, and it holds because newBand makes
    // a QHBoxLayout.
    static_cast<QHBoxLayout *>(cframTABS->layout())->addStretch(1);
    cframTABS->hide();
    lay->addWidget(cframTABS);
    for (QFrame *band : {cframSTANDARD, cframFORMAT, cframTABS})
        band->installEventFilter(this);

    // Added with stretch 1 while the bands have none, so the document area takes the height that
    // is left, including what a hidden band gives up.
    mdiCLIENT = new QMdiArea(central);
    mdiCLIENT->setObjectName("mdiCLIENT");
    mdiCLIENT->setBackground(palette().brush(QPalette::Dark));
    lay->addWidget(mdiCLIENT, 1);
}

// --- Settings ---------------------------------------------------------------------------

void mdiPRGMAIN::FontCombosFill()
{
    {
        // The installed families and the program's own font names, without vertical fonts.
        const QSignalBlocker block(cboFONTNAME);
        if (svc::clsFONTS) {
            svc::clsFONTS->AddFonts(cboFONTNAME);
            svc::clsFONTS->FontChecker(cboFONTNAME);
        }
        // An index of -1 leaves the box blank, so no font looks chosen before one has been set.
        cboFONTNAME->setCurrentIndex(-1);
    }
    // Adding the first item to an empty combo box selects it. Without the blocker that would run
    // cboFONTSIZE_Click and could send a size to the active document.
    const QSignalBlocker block(cboFONTSIZE);
    cboFONTSIZE->clear();
    // The order matters: cboFONTSIZE_Click sends the index plus one, so "3 (12 pt)" at index 2
    // must be the size 3. An entry inserted or moved would shift the sizes sent.
    cboFONTSIZE->addItems({"1 (8 pt)", "2 (10 pt)", "3 (12 pt)", "4 (14 pt)", "5 (18 pt)", "6 (24 pt)", "7 (36 pt)"});
    cboFONTSIZE->setCurrentIndex(-1);
    // The designed width, or wider where the font needs it: every size reads whole.
    const QComboBox::SizeAdjustPolicy policy = cboFONTSIZE->sizeAdjustPolicy();
    // The policy is switched only while the width is measured, so that sizeHint covers the widest
    // entry; the earlier policy is put back afterwards.
    cboFONTSIZE->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboFONTSIZE->setFixedWidth(qMax(platform::twipsToPixels(975), cboFONTSIZE->sizeHint().width()));
    cboFONTSIZE->setSizeAdjustPolicy(policy);
}

// --- Bars -------------------------------------------------------------------------------

void mdiPRGMAIN::BarShow(QWidget *bar, bool shown)
{
    // While blnPRGBUSY is set only the visibility changes; the positions wait for a later call to
    // MDIToolbarsPosition.
    bar->setVisible(shown);
    if (!blnPRGBUSY)
        MDIToolbarsPosition();
}

// Reads the menu item's check mark and does not change it, so it can be used to apply a state as
// well as to follow a toggle.
void mdiPRGMAIN::ViewToolbarStandard() { BarShow(cframSTANDARD, ItemChecked("mnuVIEWTBARSTANDARD")); }

void mdiPRGMAIN::ViewToolbarFormat() { BarShow(cframFORMAT, ItemChecked("mnuVIEWTBARFORMAT")); }

// The tab band stays hidden while its item is.
void mdiPRGMAIN::ViewToolbarTabs()
{
    // The band needs the item to exist, to be visible and to be checked. A check mark on a hidden
    // item is therefore not enough to show the band.
    const QAction *item = Item("mnuVIEWTBARTABS");
    BarShow(cframTABS, item && item->isVisible() && item->isChecked());
}

// Goes through BarShow like the bands, though the status bar is the main window's own and not part
// of the column built in BuildBands.
void mdiPRGMAIN::ViewStatusBar() { BarShow(stbSTATUSMDI, ItemChecked("mnuVIEWSTATUSBAR")); }

// Shared by the four View menu switches. It flips the item's check mark, lets the given method
// apply it, then saves the new state under the value name.
void mdiPRGMAIN::ViewBarToggle(const QString &item, void (mdiPRGMAIN::*apply)(), const QString &valueName)
{
    QAction *a = Item(item);
    // The mark has to change before apply runs, because the apply methods take the wanted state
    // from it and not from an argument.
    a->setChecked(!a->isChecked());
    (this->*apply)();
    SettingSave(valueName, a->isChecked());
    // Band positions do not depend on the status bar, so its toggle skips this pass.
    if (apply != &mdiPRGMAIN::ViewStatusBar)
        MDIToolbarsPosition();
}

void mdiPRGMAIN::mnuVIEWTBARSTANDARD_Click() { ViewBarToggle("mnuVIEWTBARSTANDARD", &mdiPRGMAIN::ViewToolbarStandard, "Standard Toolbar"); }

void mdiPRGMAIN::mnuVIEWTBARFORMAT_Click() { ViewBarToggle("mnuVIEWTBARFORMAT", &mdiPRGMAIN::ViewToolbarFormat, "Formatting Toolbar"); }

// The tab band's flag is the key's unnamed value.
void mdiPRGMAIN::mnuVIEWTBARTABS_Click() { ViewBarToggle("mnuVIEWTBARTABS", &mdiPRGMAIN::ViewToolbarTabs, QString()); }

void mdiPRGMAIN::mnuVIEWSTATUSBAR_Click() { ViewBarToggle("mnuVIEWSTATUSBAR", &mdiPRGMAIN::ViewStatusBar, "Status Bar"); }

// Works out the heights and tops in twips through ToolbarLayout. The picture boxes get a real
// fixed height, while the bands' Top values are only recorded as properties; where a band actually
// sits is decided by the column layout.
void mdiPRGMAIN::MDIToolbarsPosition()
{
    // Callers may come here at any time, so the busy test is repeated here even though BarShow and
    // resizeEvent make it themselves.
    if (blnPRGBUSY)
        return;
    const double m = double(lngSYSMETRICS);
    const ToolbarLayout::Heights hs = ToolbarLayout::BandHeights(platform::pixelsToTwips(tlbSTANDARD->ButtonHeight()), m);
    tlbSTANDARD->setProperty("Height", qlonglong(hs.toolbar));
    tlbFORMAT->setProperty("Height", qlonglong(hs.toolbar));
    // The toolbars fill their picture boxes; the bands grow to hold them.
    const int box = qMax(platform::twipsToPixels(hs.pictureBox), tlbSTANDARD->sizeHint().height());
    for (QWidget *p : {picframSTANDARD, picframFORMAT})
        p->setFixedHeight(box);
    // isHidden tells whether a band was itself hidden. isVisible would also be false while the
    // main window is not yet on screen, and both bands would then count as absent.
    const ToolbarLayout::Tops tops = ToolbarLayout::BandTops(!cframSTANDARD->isHidden(), !cframFORMAT->isHidden());
    if (tops.setStandard)
        cframSTANDARD->setProperty("Top", qlonglong(tops.standard));
    if (tops.setFormat)
        cframFORMAT->setProperty("Top", qlonglong(tops.format));
}

// Lines up the pieces that no layout manages, the palettes and the swatches, with the colour
// buttons as they stand now. It must run again whenever the buttons may have moved, which is why
// resizeEvent and both colour arrows call it.
void mdiPRGMAIN::MDIToolbarRefresh()
{
    QPalette p = cframTABS->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Button));
    cframTABS->setPalette(p);
    for (cbtnddp *d : {cbtndTEXTCOLOR, cbtndBACKCOLOR})
        d->move(d->x(), 0);

    // No widget means the button is not on the bar in a form that can be measured, so the palettes
    // and swatches keep their horizontal places.
    QWidget *fore = tlbFORMAT->widgetForAction(tlbFORMAT->Button("FORECOLOR"));
    if (!fore)
        return;
    const double m = double(lngSYSMETRICS);
    const double buttonHeight = platform::pixelsToTwips(fore->height());
    // The palettes open under the colour buttons.
    cbtndTEXTCOLOR->move(fore->x() - platform::twipsToPixels(100), 0);
    if (QWidget *back = tlbFORMAT->widgetForAction(tlbFORMAT->Button("BACKCOLOR")))
        cbtndBACKCOLOR->move(back->x() - platform::twipsToPixels(100), 0);
    // ToolbarLayout calculates in twips, so pixel sizes are converted going in and the result is
    // converted back below.
    const ToolbarLayout::Swatch s = ToolbarLayout::TextSwatch(platform::pixelsToTwips(fore->x()), platform::pixelsToTwips(fore->width()),
                                                              buttonHeight, platform::pixelsToTwips(picTEXTCOLOR->height()), m);
    // The computed top is relative to the button, so the button's own y is added. The width is
    // kept to at least 1 pixel, since a narrow button could otherwise round it down to nothing.
    picTEXTCOLOR->setGeometry(platform::twipsToPixels(s.left), fore->y() + platform::twipsToPixels(s.top),
                              qMax(1, platform::twipsToPixels(s.width)), picTEXTCOLOR->height());
    // The swatch and the button are siblings inside the toolbar; without raising it the button
    // could cover the strip.
    picTEXTCOLOR->raise();
    // Only the vertical place is updated here; the background swatch keeps its x.
    picBACKCOLOR->move(picBACKCOLOR->x(),
                       fore->y() + platform::twipsToPixels(ToolbarLayout::SwatchTop(buttonHeight, platform::pixelsToTwips(picBACKCOLOR->height()), m)));
}

void mdiPRGMAIN::resizeEvent(QResizeEvent *e)
{
    // The base class goes first so that the window has dealt with its new size. The bands then get
    // their heights before the swatches and the close button are placed against the buttons and
    // tabs.
    QMainWindow::resizeEvent(e);
    if (!blnPRGBUSY)
        MDIToolbarsPosition();
    MDIToolbarRefresh();
    TABSCLOSESHOW();
    blnNORESIZE = false;
}

// Gives the place in the tab strip's own coordinates. The left edge is 250 twips in from the tab's
// right edge; as the button is 180 twips wide, 70 remain beside it. Vertically it is centred and
// then lowered by 30 twips: at 15 twips to the pixel, a 24 pixel tab and a 12 pixel button give 6
// + 2 = 8.
QPoint mdiPRGMAIN::CloseButtonPlace() const
{
    const QRect r = tabDOCUMENTS->tabRect(tabDOCUMENTS->currentIndex());
    // The button is the strip's child, so the strip's own top is 0 here.
    return QPoint(r.x() + r.width() - platform::twipsToPixels(250),
                  (r.height() - btnCLOSE->height()) / 2 + platform::twipsToPixels(30));
}

void mdiPRGMAIN::TABSCLOSESHOW()
{
    // Without a current tab, tabRect returns an empty rectangle and there is nowhere to place the
    // button.
    if (tabDOCUMENTS->count() < 1 || tabDOCUMENTS->currentIndex() < 0)
        return;
    btnCLOSE->move(CloseButtonPlace());
    btnCLOSE->show();
    btnCLOSE->raise();
    btnCLOSE->setFont(QFont("system", 10));
}

// --- Document tab strip -----------------------------------------------------------------

void mdiPRGMAIN::cframBAND_MouseUp(int Button, int, int, int)
{
    if (Button == 2)
        if (QMenu *m = SubMenu("mnuVIEWTOOLBARSTOP"))
            m->popup(QCursor::pos());
}

// --- Toolbars ---------------------------------------------------------------------------

void mdiPRGMAIN::PopUnder(const char *menu, QAction *button, QWidget *band)
{
    // Opens a submenu below a band, lined up with a button, and does not return until the menu
    // closes. Whatever the user picks has therefore run by the time the caller goes on, and the
    // active window may have changed.
    QMenu *m = SubMenu(QString::fromLatin1(menu));
    if (!m)
        return;
    QWidget *w = nullptr;
    // The button may belong to either bar; widgetForAction gives null on the bar that does not
    // hold it.
    for (KeyedToolBar *bar : {tlbSTANDARD, tlbFORMAT})
        if (!w && button)
            w = bar->widgetForAction(button);
    // Without a button the menu starts 30 twips in from the window's left edge, and without a band
    // it opens at the height of the mouse pointer.
    const int x = w ? w->mapToGlobal(QPoint(0, 0)).x() : mapToGlobal(QPoint(platform::twipsToPixels(30), 0)).x();
    const int y = band ? band->mapToGlobal(QPoint(0, band->height())).y() : QCursor::pos().y();
    m->exec(QPoint(x, y));
}

void mdiPRGMAIN::ToolbarPrint(QWidget *form)
{
    if (!form || !svc::clsPRINTING)
        return;
    // Override cursors stack, so this one must be matched by exactly one restore. Both early exits
    // come before it for that reason.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    svc::clsPRINTING->ToolbarPrint(form);
    QApplication::restoreOverrideCursor();
}

void mdiPRGMAIN::tlbSTANDARD_ButtonClick(const QString &Key)
{
    // Taken before any command runs, so PRINT works on the window that was in front at the click.
    QWidget *remembered = ActiveForm();
    using Handler = void (mdiPRGMAIN::*)();
    // Built once, on the first click. The remaining keys need a service, a drop-down or an
    // argument and are handled in the branches below; a key found nowhere gives a null handler and
    // does nothing.
    static const QHash<QString, Handler> handlers = {
        {"CLOSE", &mdiPRGMAIN::mnuFILECLOSE_Click}, {"SAVE", &mdiPRGMAIN::mnuFILESAVE_Click},
        {"SAVEAS", &mdiPRGMAIN::mnuFILESAVEAS_Click}, {"SAVEALL", &mdiPRGMAIN::mnuFILESAVEALL_Click},
        {"PRINTPREVIEW", &mdiPRGMAIN::mnuFILEPRINTPREVIEW_Click}, {"BROWSERPREVIEW", &mdiPRGMAIN::mnuFILEBROWSERPREV_Click},
        {"SHOWPAGEDETAILS", &mdiPRGMAIN::mnuVIEWPAGEDETAILS_Click}, {"SPELLING", &mdiPRGMAIN::mnuTOOLSSPELLING_Click},
        {"PAGECLEAN", &mdiPRGMAIN::mnuTOOLSPAGECLEAN_Click}, {"CUT", &mdiPRGMAIN::mnuEDITCUT_Click},
        {"COPY", &mdiPRGMAIN::mnuEDITCOPY_Click}, {"PASTE", &mdiPRGMAIN::mnuEDITPASTE_Click},
        {"UNDO", &mdiPRGMAIN::mnuEDITUNDO_Click}, {"REDO", &mdiPRGMAIN::mnuEDITREDO_Click},
        {"FIND", &mdiPRGMAIN::mnuEDITFIND_Click}, {"REPLACE", &mdiPRGMAIN::mnuEDITREPLACE_Click},
        {"HYPERLINK", &mdiPRGMAIN::mnuINSERTHYPERLINK_Click}, {"SHOWBORDERS", &mdiPRGMAIN::mnuTABLEVIEWBORDERS_Click},
        {"TABLEPAINT", &mdiPRGMAIN::mnuFORMATPALPAINT_Click}, {"HELP", &mdiPRGMAIN::mnuHELPCONTENTS_Click},
    };
    static const QHash<QString, const char *> dropDowns = {
        {"CSSTOOLS", "mnuFORMATCSSTOP"}, {"PICTURE", "mnuINSERTPICTURESTOP"}, {"FORMCOMPONENTS", "mnuINSERTFORMCOMP"}};
    if (Key == "NEW") {
        if (svc::clsDOCUMENTS)
            svc::clsDOCUMENTS->DocumentCreatehtml();
    } else if (Key == "OPEN") {
        if (svc::clsDOCUMENTS)
            svc::clsDOCUMENTS->DocumentOpenShow();
    } else if (Key == "PRINT") {
        ToolbarPrint(remembered);
    } else if (Key == "TABLE") {
        // The button works as a toggle: a second click closes the table drop-down that the first
        // one opened.
        if (modTBLDDWN::Visible())
            modTBLDDWN::TableDropDownClose();
        else
            modTBLDDWN::TableDropDownShow(tlbSTANDARD);
    } else if (dropDowns.contains(Key)) {
        PopUnder(dropDowns.value(Key), tlbSTANDARD->Button(Key), cframSTANDARD);
    } else if (const Handler h = handlers.value(Key)) {
        (this->*h)();
    }
    // The active window is asked for again instead of using the remembered one, because a command
    // such as CLOSE may have removed that window.
    if (isPage(ActiveForm()))
        HTMLDirtycheck();
}

void mdiPRGMAIN::tlbFORMAT_ButtonClick(const QString &Key)
{
    // A menu this opens runs its own loop, in which the window may close.
    QPointer<QWidget> remembered = ActiveForm();
    using Handler = void (mdiPRGMAIN::*)();
    static const QHash<QString, Handler> handlers = {
        {"BOLD", &mdiPRGMAIN::mnuFORMATFORMATTINGBOLD_Click}, {"ITALIC", &mdiPRGMAIN::mnuFORMATFORMATTINGITALIC_Click},
        {"UNDERLINE", &mdiPRGMAIN::mnuFORMATFORMATTINGUNDERLINE_Click}, {"NUMBERING", &mdiPRGMAIN::mnuFORMATLISTSNUMBERING_Click},
        {"BULLETS", &mdiPRGMAIN::mnuFORMATLISTSBULLETS_Click}, {"INDENTDECREASE", &mdiPRGMAIN::mnuFORMATINDENTDECREASE_Click},
        {"INDENTINCREASE", &mdiPRGMAIN::mnuFORMATINDENTINCREASE_Click}, {"ALIGNLEFT", &mdiPRGMAIN::mnuFORMATALIGNLEFT_Click},
        {"ALIGNCENTER", &mdiPRGMAIN::mnuFORMATALIGNCENTER_Click}, {"ALIGNRIGHT", &mdiPRGMAIN::mnuFORMATALIGNRIGHT_Click},
        {"ALIGNFULLJUSTIFY", &mdiPRGMAIN::mnuFORMATALIGNFULLJUSTIFY_Click}, {"COLORPICKER", &mdiPRGMAIN::mnuFORMATPICKCOLOR_Click},
        {"FORECOLOR", &mdiPRGMAIN::cbtndTEXTCOLOR_Click}, {"BACKCOLOR", &mdiPRGMAIN::cbtndBACKCOLOR_Click},
    };
    // Starts from the key alone; the size buttons replace it below with whether a size really
    // changed.
    bool edited = formatKeyEdits(Key);
    if (Key == "STYLE") {
        // Called by name before the styles menu opens, so the window can do its setup first. A
        // window without such a method simply does not respond.
        if (remembered)
            QMetaObject::invokeMethod(remembered, "FORMATSTYLESSETUP");
        PopUnder("mnuFORMATSTYLESTOP", nullptr, cframFORMAT);
    } else if (Key == "TEXTCASE") {
        PopUnder("mnuFORMATTEXTCASETOP", tlbFORMAT->Button(Key), cframFORMAT);
    } else if (Key == "ARRANGE") {
        PopUnder("mnuARRANGETOP", tlbFORMAT->Button(Key), cframFORMAT);
    } else if (Key == "FONTUP" || Key == "FONTDOWN") {
        // The size box's own handler applies the size, in the page editor only.
        const int i = cboFONTSIZE->currentIndex();
        // Moves one entry and stops at the ends. With seven sizes, FONTUP at index 6 stays at 6.
        // From a blank box, index -1, FONTUP goes to 0 while FONTDOWN stays at -1.
        const int next = Key == "FONTUP" ? (i < cboFONTSIZE->count() - 1 ? i + 1 : i) : (i > 0 ? i - 1 : i);
        edited = next != i && ItemChecked("mnuVIEWPAGEEDITOR");
        // Setting a new index fires currentIndexChanged and so runs cboFONTSIZE_Click, which sends
        // the command. An unchanged index emits nothing.
        cboFONTSIZE->setCurrentIndex(next);
    } else if (const Handler h = handlers.value(Key)) {
        (this->*h)();
    }
    // Null either because no window was active at the click or because the window was destroyed
    // while a menu was open; the QPointer covers both cases.
    if (!remembered) {
        HTMLDirtycheck();
        return;
    }
    // Only an edit leaves the other views out of date; a text document has no formatting.
    if (edited && isPage(remembered)) {
        // A Tag of "1" marks the source and preview views as out of date. A view the window does
        // not have is passed over.
        for (const char *view : {"srcTEXT", "webPREVIEW"})
            if (QObject *o = childByName(remembered, view))
                o->setProperty("Tag", "1");
    }
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentModifiedStatus();
    if (!isPage(remembered) && svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->FormatCheck();
    HTMLDirtycheck();
}

void mdiPRGMAIN::Toolbar1_ButtonClick()
{
    // The File menu's own handler runs first, because the recent files submenu is opened here
    // without going through the File menu.
    mnuFILETOP_Click();
    QMenu *m = SubMenu("mnuFILERECENTTOP");
    QWidget *open = tlbSTANDARD->widgetForAction(tlbSTANDARD->Button("OPEN"));
    // The menu lines up with the left edge of the Open button but drops from the bottom of the
    // arrow.
    if (m && open)
        m->exec(QPoint(open->mapToGlobal(QPoint(0, 0)).x(), Toolbar1->mapToGlobal(QPoint(0, Toolbar1->height())).y()));
}

void mdiPRGMAIN::Toolbar2_ButtonClick()
{
    QMenu *m = SubMenu("mnuTABLETOP");
    QWidget *table = tlbSTANDARD->widgetForAction(tlbSTANDARD->Button("TABLE"));
    if (!m || !table)
        return;
    // To the right of the button unless the window's right edge is close.
    const int left = table->mapTo(this, QPoint(0, 0)).x();
    const bool room = platform::pixelsToTwips(x() + width() - left) > 1000;
    const QPoint at = table->mapToGlobal(QPoint(room ? platform::twipsToPixels(580) : 0, 0));
    m->exec(QPoint(at.x(), Toolbar2->mapToGlobal(QPoint(0, Toolbar2->height())).y()));
}

// The palettes open under their buttons where the bar has laid them out now.
void mdiPRGMAIN::tlbDDNTEXTCOLOR_ButtonClick()
{
    MDIToolbarRefresh();
    // Called by name, so ShowPopUp must stay a slot or an invokable method of the control, and
    // renaming it would not be caught by the compiler.
    QMetaObject::invokeMethod(cbtndTEXTCOLOR, "ShowPopUp");
}

void mdiPRGMAIN::tlbDDNTEXTBACKCOLOR_ButtonClick()
{
    MDIToolbarRefresh();
    QMetaObject::invokeMethod(cbtndBACKCOLOR, "ShowPopUp");
}

// --- Format boxes -----------------------------------------------------------------------

void mdiPRGMAIN::cboFONTNAME_Click()
{
    QWidget *form = ActiveForm();
    // The loading flag is cleared before any of the tests, so it goes even when no command is
    // sent.
    if (form)
        form->setProperty("blnDOCLOADING", false);
    // The signal also fires when code sets the box. While blnFONTCOMBOSET or the font service's
    // blnFONTGETINFO is set, the change is not passed on, so filling in the box does not format
    // the document.
    if (blnFONTCOMBOSET || !form || ItemChecked("mnuVIEWSOURCEEDITOR"))
        return;
    if (svc::clsFONTS && svc::clsFONTS->blnFONTGETINFO)
        return;
    editorCommand(form, DECMD_SETFONTNAME, OLECMDEXECOPT_DONTPROMPTUSER, cboFONTNAME->currentText());
}

void mdiPRGMAIN::cboFONTSIZE_Click()
{
    QWidget *form = ActiveForm();
    if (form)
        form->setProperty("blnDOCLOADING", false);
    if (blnFONTCOMBOSET || !form || ItemChecked("mnuVIEWSOURCEEDITOR"))
        return;
    if (svc::clsFONTS && svc::clsFONTS->blnFONTGETINFO)
        return;
    // Sizes go to the page editor only. A blank box has index -1, which would otherwise be sent as
    // size 0.
    if (!ItemChecked("mnuVIEWPAGEEDITOR") || cboFONTSIZE->currentIndex() < 0)
        return;
    // Index 0 to 6 becomes size 1 to 7: picking "7 (36 pt)" at index 6 sends 7, as a short.
    editorCommand(form, DECMD_SETFONTSIZE, OLECMDEXECOPT_DONTPROMPTUSER, QVariant::fromValue<short>(short(cboFONTSIZE->currentIndex() + 1)));
}

void mdiPRGMAIN::cboSTYLES_GotFocus()
{
    // The flag works both ways: cboSTYLES_Click sends nothing unless it is set, while the font
    // name and size handlers send nothing as long as it is.
    if (svc::clsFONTS)
        svc::clsFONTS->blnFONTGETINFO = true;
}

void mdiPRGMAIN::cboSTYLES_Click()
{
    // Requiring the flag keeps index changes made before the box has had the focus from changing
    // the paragraph.
    if (!svc::clsFONTS || !svc::clsFONTS->blnFONTGETINFO || cboSTYLES->currentIndex() < 0)
        return;
    editorCommand(ActiveForm(), DECMD_SETBLOCKFMT, OLECMDEXECOPT_DONTPROMPTUSER, cboSTYLES->itemText(cboSTYLES->currentIndex()));
}

// --- Colour drop-downs ------------------------------------------------------------------

QColor MainWindow::ColourFromNumber(long value)
{
    // Red is in the lowest byte, then green, then blue, the reverse of HTML order: 255 is pure red
    // and 16711680 (0xFF0000) is pure blue. Bits above the lowest 24 are ignored.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

long MainWindow::ColourToNumber(const QColor &c)
{
    // The inverse of ColourFromNumber; transparency is dropped. Red 255, green 128, blue 0 gives
    // 255 + 128 * 256 = 33023.
    return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
}

QString MainWindow::ColourHtml(long value)
{
    const QColor c = ColourFromNumber(value);
    // Puts red first, as HTML expects, so 33023 becomes "#FF8000".
    return QString::asprintf("#%02X%02X%02X", c.red(), c.green(), c.blue());
}

// Updates the stored number and the painted colour together. The ChangeColor handlers read the
// number for HTML pages, so changing just the palette would show one colour and apply another.
void mdiPRGMAIN::SwatchSet(QWidget *swatch, long value)
{
    swatch->setProperty("BackColor", qlonglong(value));
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, ColourFromNumber(value));
    swatch->setPalette(p);
}

// Only recolours the swatch; the document is changed later by cbtndTEXTCOLOR_ChangeColor, which
// reads the swatch. Text that is not a number leaves the swatch as it was.
void mdiPRGMAIN::cbtndTEXTCOLOR_ChangeActiveCol(const QString &ChangedColorVal)
{
    long v = 0;
    if (colourText(ChangedColorVal, &v))
        SwatchSet(picTEXTCOLOR, v);
}

void mdiPRGMAIN::cbtndTEXTCOLOR_ChangeSelectedCol(const QString &ChangedColorVal) { cbtndTEXTCOLOR_ChangeActiveCol(ChangedColorVal); }

void mdiPRGMAIN::cbtndBACKCOLOR_ChangeActiveCol(const QString &ChangedColorVal)
{
    long v = 0;
    if (colourText(ChangedColorVal, &v))
        SwatchSet(picBACKCOLOR, v);
}

void mdiPRGMAIN::cbtndBACKCOLOR_ChangeSelectedCol(const QString &ChangedColorVal) { cbtndBACKCOLOR_ChangeActiveCol(ChangedColorVal); }

void mdiPRGMAIN::cbtndTEXTCOLOR_ChangeColor()
{
    // While blnCOLORPICK is set, a colour change is not carried into the document.
    if (blnCOLORPICK)
        return;
    QWidget *form = ActiveForm();
    if (!form)
        return;
    // HTML windows take the colour from the swatch as an editor command and finish here, doing
    // nothing in source view. Other windows go on below and take the drop-down's SelectedColor.
    if (form->property("Tag").toString() == "HTML") {
        if (!ItemChecked("mnuVIEWSOURCEEDITOR"))
            editorCommand(form, DECMD_SETFORECOLOR, OLECMDEXECOPT_DONTPROMPTUSER,
                          ColourHtml(picTEXTCOLOR->property("BackColor").toLongLong()));
        return;
    }
    // A step still pending from an earlier change is closed first, so that this colour change
    // starts an undo step of its own.
    if (blnUNDOPENDING) {
        blnUNDOGROUP = false;
        blnUNDOPENDING = false;
        QMetaObject::invokeMethod(form, "EditUndoNewEvent");
    }
    // Plain text boxes have no selection colour; they are left as they are.
    QWidget *c = activeControl(form);
    // Checks for a declared property, because setProperty with an unknown name would quietly
    // attach a dynamic property and colour nothing.
    if (c && c->metaObject()->indexOfProperty("SelColor") >= 0)
        c->setProperty("SelColor", cbtndTEXTCOLOR->property("SelectedColor"));
    // Left set so that the next colour change closes this step before starting another.
    blnUNDOPENDING = true;
}

void mdiPRGMAIN::cbtndBACKCOLOR_ChangeColor()
{
    if (blnCOLORPICK)
        return;
    QWidget *form = ActiveForm();
    // Unlike the text colour, the background has no path for other windows: it needs an HTML
    // window that is not in source view.
    if (!form || form->property("Tag").toString() != "HTML" || ItemChecked("mnuVIEWSOURCEEDITOR"))
        return;
    editorCommand(form, DECMD_SETBACKCOLOR, OLECMDEXECOPT_DONTPROMPTUSER, ColourHtml(picBACKCOLOR->property("BackColor").toLongLong()));
}

void mdiPRGMAIN::cbtndTEXTCOLOR_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->FORECOLOR();
}

void mdiPRGMAIN::cbtndBACKCOLOR_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->Backcolor();
}

// Shared by both drop-downs. It opens the dialog on the current colour, stores the outcome in the
// drop-down and the swatch, and applies it to the text only when asked.
void mdiPRGMAIN::MoreColours(QWidget *dropDown, QWidget *swatch, bool applyText)
{
    cdlDIALOG.Color = ColourFromNumber(long(dropDown->property("SelectedColor").toLongLong()));
    cdlDIALOG.DialogTitle = "Custom Color";
    cdlDIALOG.Flags = 3;
    // A cancel leaves the colour the dialog opened with: the drop-down's own, which the swatch
    // takes back and the text colour applies all the same.
    ShowCommonDialog([this] { return cdlDIALOG.ShowColor(this); });
    const long chosen = ColourToNumber(cdlDIALOG.Color);
    // The drop-down and the swatch both hold the new colour before the click handler below runs,
    // so whichever one is read gives the same answer.
    dropDown->setProperty("SelectedColor", qlonglong(chosen));
    SwatchSet(swatch, chosen);
    if (applyText)
        cbtndTEXTCOLOR_Click();
}

void mdiPRGMAIN::cbtndTEXTCOLOR_MoreClick() { MoreColours(cbtndTEXTCOLOR, picTEXTCOLOR, true); }

// The background choice only updates the drop-down and the swatch; it reaches the page through a
// later click or colour change.
void mdiPRGMAIN::cbtndBACKCOLOR_MoreClick() { MoreColours(cbtndBACKCOLOR, picBACKCOLOR, false); }

// Alt+M has raised MoreClick already; only M alone opens the custom colour here.
void mdiPRGMAIN::cbtndTEXTCOLOR_KeyDown(int KeyCode, int Shift)
{
    // 77 is the code of the letter M. The mask looks at the Alt bit alone, so M with a Shift value
    // of 1 still opens the dialog, while 4 or 5 does not.
    if (KeyCode == 77 && (Shift & 4) == 0)
        cbtndTEXTCOLOR_MoreClick();
}

void mdiPRGMAIN::cbtndBACKCOLOR_KeyDown(int KeyCode, int Shift)
{
    if (KeyCode == 77 && (Shift & 4) == 0)
        cbtndBACKCOLOR_MoreClick();
}
