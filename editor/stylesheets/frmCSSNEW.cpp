/*
 * Builds and runs a modeless window in which property values are edited per CSS selector and
 * written out as a style sheet. The constructor creates the widgets once, and Load then fills the
 * selector tree, the value lists and one value record per selector. Selecting a selector copies
 * its record into the controls, and a change in a control copies them back, with blnTAGLOADING
 * blocking the way back while the controls are being filled. Saving turns the records of the
 * checked selectors into text, hands it to the document service and remembers the path, which
 * linking into a page then uses. Tree position and record number are tied throughout: the item at
 * index i owns record i + 1.
 */
#include "frmCSSNEW.h"

#include "StyleSheetLink.h"
#include "StyleSheetList.h"

#include "controls/buttons/Separators.h"
#include "documents/clsDOCUMENTS.h"
#include "inserts/ToolLayout.h"
#include "inserts/frmCCOLRINS.h"
#include "mainwindow/frmSTORE.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/DialogPlace.h"
#include "spinner/UpDown.h"
#include "startup/Forms.h"
#include "startup/PictureBox.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsOBJECTS.h"
#include "startup/modMETRICS.h"
#include "startup/modPRGMAIN.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace StyleSheetFormat;
using ToolLayout::px;

namespace {
// "Nothing was selected, please try again." and "There is a problem saving the document."
constexpr long kMessageNothingChecked = 16;
constexpr long kMessageSaveFailed = 10;
// Pairs of caption and pattern, split by bars. FileChoose sets FilterIndex to 1, which picks the
// first pair, so the *.css pattern has to stay in front.
const QString kFilter = QStringLiteral("Cascade Style Sheets (*.css)|*.css|All Files (*.*)|*.*");
constexpr int kLabelWidth = 1935; // twips: the first label of every row, so the controls line up

// With a buddy, the ampersand key in the caption moves the focus to that widget. BuildRows leaves
// the buddy out for texts inside a row and sets it later, once the control that follows is known.
QLabel *label(QWidget *parent, const char *name, const QString &caption, QWidget *buddy = nullptr)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

// The box is not editable, so its text can only be one of its entries, or empty when nothing is
// selected. Load supplies the entries; until then the list is empty.
QComboBox *valueList(QWidget *parent, const char *name, int widthTwips)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(false);
    c->setFixedWidth(px(widthTwips));
    return c;
}

// Limits the value to 0 to 100 for spacings, height and borders alike; the unit is a separate
// label in the row. The starting text is left to the caller.
UpDown *numberBox(QWidget *parent, const char *name)
{
    auto *u = new UpDown(parent);
    u->setObjectName(QString::fromLatin1(name));
    u->InitProperties();
    u->setMax(100);
    u->setMin(0);
    u->setFixedSize(px(735), px(315));
    return u;
}

// QDialog makes its push buttons auto-default, so the focused one would answer Enter. Turning that
// off leaves Enter to Save As, the one button the constructor marks as default.
QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
} // namespace

// Creates and connects the widgets but fills in no selectors or list entries; that is Load's work.
// The order matters in one place: BuildRows creates the colour and browse buttons, so it has to
// run before the connections at the end.
frmCSSNEW::frmCSSNEW(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmCSSNEW"), QStringLiteral("New CSS Document"), Placement::None,
                     Placement::Position)
{
    setModal(false);
    // CustomizeWindowHint drops the default title bar buttons, so just the title and the close
    // button named here remain. ShowNew passes these flags on when it changes the parent.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Arial"), 9));

    // The side panel: the Tags List and its two buttons.
    picSIDEBAR = new QWidget(this);
    picSIDEBAR->setObjectName(QStringLiteral("picSIDEBAR"));
    tvwTAGS = new QTreeWidget(picSIDEBAR);
    tvwTAGS->setObjectName(QStringLiteral("tvwTAGS"));
    tvwTAGS->setHeaderHidden(true);
    tvwTAGS->setRootIsDecorated(false);
    tvwTAGS->setFixedWidth(px(2100));
    // Mouse events of an item view arrive at its viewport, not at the tree widget itself, so a
    // filter on tvwTAGS would miss the presses that eventFilter looks for.
    tvwTAGS->viewport()->installEventFilter(this);
    btnCHECKALL = button(picSIDEBAR, "btnCHECKALL", QStringLiteral("&Select All"));
    btnUNCHECKALL = button(picSIDEBAR, "btnUNCHECKALL", QStringLiteral("&Deselect All"));
    auto *side = new QVBoxLayout(picSIDEBAR);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(label(picSIDEBAR, "lblTAGS", QStringLiteral("&Tags List:"), tvwTAGS));
    side->addWidget(tvwTAGS, 1);
    side->addWidget(btnCHECKALL);
    side->addWidget(btnUNCHECKALL);

    // The top strip: the title of the selector shown and what to do.
    picTOPBAR = new QWidget(this);
    picTOPBAR->setObjectName(QStringLiteral("picTOPBAR"));
    picBORDERTITLE = new PictureBox(picTOPBAR);
    picBORDERTITLE->setObjectName(QStringLiteral("picBORDERTITLE"));
    picBORDERTITLE->setFixedHeight(px(375));
    picBORDERTITLE->installEventFilter(this);
    // The title label sits in the picture box without a layout: it is placed by move below, and
    // TagValuesShow has to call adjustSize after changing the text, or a longer title would be cut
    // off.
    lblTITLE = label(picBORDERTITLE, "lblTITLE", QString());
    QPalette tp = lblTITLE->palette();
    tp.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    lblTITLE->setPalette(tp);
    lblTITLE->move(px(120), px(45));
    auto *description = label(picTOPBAR, "lblDESCRIPTION",
                              QStringLiteral("Select from the Tags List Which you would like to insert into your CSS Document."));
    description->setWordWrap(true);
    QPalette dp = description->palette();
    dp.setColor(QPalette::WindowText, Qt::blue);
    description->setPalette(dp);
    auto *top = new QVBoxLayout(picTOPBAR);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(picBORDERTITLE);
    top->addWidget(description);

    // Also fills m_rows and m_fields, which the show and store methods index.
    QWidget *rows = BuildRows();

    btnADD = button(this, "btnADD", QStringLiteral("&Insert"));
    btnSAVEAS = button(this, "btnSAVEAS", QStringLiteral("Save &As..."));
    btnSAVEAS->setDefault(true);
    btnOK = button(this, "btnOK", QStringLiteral("&Save"));
    btnCANCEL = button(this, "btnCANCEL", QStringLiteral("&Close"));
    for (QPushButton *b : {btnADD, btnSAVEAS, btnOK, btnCANCEL})
        b->setFixedSize(px(1140), px(375));
    auto *bar = new sepbar(this);
    bar->setObjectName(QStringLiteral("sepbar1"));
    bar->setCaption(QString());
    bar->setFixedHeight(px(195));

    auto *right = new QVBoxLayout;
    right->addWidget(picTOPBAR);
    right->addWidget(rows);
    right->addStretch(1);
    auto *middle = new QHBoxLayout;
    middle->addWidget(picSIDEBAR);
    middle->addLayout(right, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {btnADD, btnSAVEAS, btnOK, btnCANCEL})
        buttons->addWidget(b);
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(px(135), px(135), px(135), px(135));
    all->addLayout(middle, 1);
    all->addWidget(bar);
    all->addLayout(buttons);

    // Two signals lead to the same method because a click on the item that is already current
    // emits no currentItemChanged. itemClicked covers that case, and the arrow keys are covered by
    // currentItemChanged.
    connect(tvwTAGS, &QTreeWidget::currentItemChanged, this, [this] { TagValuesShow(); });
    connect(tvwTAGS, &QTreeWidget::itemClicked, this, [this] { TagValuesShow(); });
    connect(btnCHECKALL, &QPushButton::clicked, this, &frmCSSNEW::btnCHECKALL_Click);
    connect(btnUNCHECKALL, &QPushButton::clicked, this, &frmCSSNEW::btnUNCHECKALL_Click);
    connect(btnADD, &QPushButton::clicked, this, &frmCSSNEW::btnADD_Click);
    connect(btnSAVEAS, &QPushButton::clicked, this, &frmCSSNEW::btnSAVEAS_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmCSSNEW::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmCSSNEW::btnCANCEL_Click);
    connect(btnCOLOR, &QPushButton::clicked, this, &frmCSSNEW::btnCOLOR_Click);
    connect(btnBACKCOLOR, &QPushButton::clicked, this, &frmCSSNEW::btnBACKCOLOR_Click);
    connect(btnBROWSE, &QPushButton::clicked, this, &frmCSSNEW::btnBROWSE_Click);
}

// Works in three steps: the empty row panels, the value controls, then the rows that move the
// controls into their panels. At the end the controls are entered in m_fields by field number and
// their change signals are connected to TagValuesStore.
QWidget *frmCSSNEW::BuildRows()
{
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("picROWS"));
    auto *stack = new QVBoxLayout(box);
    stack->setContentsMargins(0, px(60), 0, 0);
    stack->setSpacing(px(60));
    // A row: its panel, the caption of its first label, then its controls (a text is a label).
    auto row = [&](Row r, const QString &caption, std::initializer_list<QWidget *> controls) {
        QWidget *panel = m_rows[r];
        auto *line = new QHBoxLayout(panel);
        line->setContentsMargins(0, 0, 0, 0);
        // The first control that is not a label becomes the buddy of the row's caption. In the
        // background position row the list starts with the text "Horizontal Pos.", so the search
        // passes over it and takes cboBACKPOSITIONHPOSN.
        QWidget *buddy = nullptr;
        for (QWidget *c : controls)
            if (!buddy && !qobject_cast<QLabel *>(c))
                buddy = c;
        QLabel *first = label(panel, "lblROW", caption, buddy);
        first->setFixedWidth(px(kLabelWidth));
        line->addWidget(first);
        // Holds the text just added until the next widget arrives, which becomes its buddy:
        // "Size:" gets cboFONTSIZE. A text that ends its row, like "em", gets none. In the border
        // row "px" is paired with the label after it, which has no effect as "px" has no
        // ampersand.
        QLabel *pending = nullptr;
        for (QWidget *c : controls) {
            // The controls were created with the dialog as parent; this moves them into the row's
            // panel, so that hiding the panel hides them too.
            c->setParent(panel);
            line->addWidget(c);
            if (pending)
                pending->setBuddy(c);
            pending = qobject_cast<QLabel *>(c);
        }
        line->addStretch(1);
        stack->addWidget(panel);
    };
    // The panels have to exist before the first call of row, which reads m_rows[r] and puts a
    // layout on it.
    for (int r = 0; r < RowCount; ++r) {
        m_rows[r] = new QWidget(box);
        m_rows[r]->setObjectName(RowPanelName(Row(r)));
    }
    auto text = [this](const char *name, const QString &caption) { return label(this, name, caption); };

    cboFONTS = valueList(this, "cboFONTS", 3300);
    cboFONTSIZE = valueList(this, "cboFONTSIZE", 1200);
    cboFONTSTYLE = valueList(this, "cboFONTSTYLE", 1800);
    cboFONTWEIGHT = valueList(this, "cboFONTWEIGHT", 1800);
    cboFONTVARIANT = valueList(this, "cboFONTVARIANT", 1800);
    cboFONTTRANSFORM = valueList(this, "cboFONTTRANSFORM", 1800);
    cboFONTDECORATION = valueList(this, "cboFONTDECORATION", 1800);
    udnLETTERSPACING = numberBox(this, "udnLETTERSPACING");
    udnWORDSPACING = numberBox(this, "udnWORDSPACING");
    udnLETTERSPACING->setText(QStringLiteral("0"));
    udnWORDSPACING->setText(QStringLiteral("0"));
    udnHEIGHT = numberBox(this, "udnHEIGHT");
    txtCOLOR = new QLineEdit(QStringLiteral("#000000"), this);
    txtCOLOR->setObjectName(QStringLiteral("txtCOLOR"));
    btnCOLOR = button(this, "btnCOLOR", QStringLiteral("C&ustom..."));
    txtBACKCOLOR = new QLineEdit(QStringLiteral("#FFFFFF"), this);
    txtBACKCOLOR->setObjectName(QStringLiteral("txtBACKCOLOR"));
    btnBACKCOLOR = button(this, "btnBACKCOLOR", QStringLiteral("C&ustom..."));
    // Seven characters hold a number sign and six hex digits, as in #000000.
    for (QLineEdit *c : {txtCOLOR, txtBACKCOLOR}) {
        c->setMaxLength(7);
        c->setDragEnabled(true);
        c->setFixedWidth(px(1200));
    }
    for (QPushButton *b : {btnCOLOR, btnBACKCOLOR})
        b->setToolTip(QStringLiteral("Insert a HTML Color Code"));
    cboBACKPOSITIONHPOSN = valueList(this, "cboBACKPOSITIONHPOSN", 1200);
    cboBACKPOSITIONVPOSN = valueList(this, "cboBACKPOSITIONVPOSN", 1200);
    txtBACKPICTURE = new QLineEdit(this);
    txtBACKPICTURE->setObjectName(QStringLiteral("txtBACKPICTURE"));
    txtBACKPICTURE->setDragEnabled(true);
    txtBACKPICTURE->setMinimumWidth(px(3300));
    btnBROWSE = button(this, "btnBROWSE", QStringLiteral("Bro&wse..."));
    btnBROWSE->setToolTip(QStringLiteral("Browse"));
    udnBORDERLEFT = numberBox(this, "udnBORDERLEFT");
    udnBORDERRIGHT = numberBox(this, "udnBORDERRIGHT");
    udnBORDERTOP = numberBox(this, "udnBORDERTOP");
    udnBORDERBOTTOM = numberBox(this, "udnBORDERBOTTOM");
    cboLISTSTYLETYPE = valueList(this, "cboLISTSTYLETYPE", 1800);
    cboLISTSTYLEPOSITION = valueList(this, "cboLISTSTYLEPOSITION", 1800);

    row(RowFonts, QStringLiteral("&Fonts:"), {cboFONTS, text("lblSIZE", QStringLiteral("Si&ze:")), cboFONTSIZE});
    row(RowFontStyle, QStringLiteral("Fonts &Style:"), {cboFONTSTYLE});
    row(RowWeight, QStringLiteral("Fonts &Weight:"), {cboFONTWEIGHT});
    row(RowVariant, QStringLiteral("Fonts &Variant:"), {cboFONTVARIANT});
    row(RowTransform, QStringLiteral("Fonts &Transform:"), {cboFONTTRANSFORM});
    row(RowDecoration, QStringLiteral("Fonts &Decoration:"), {cboFONTDECORATION});
    row(RowLetterSpacing, QStringLiteral("&Letter Spacing:"), {udnLETTERSPACING, text("lblEM1", QStringLiteral("em"))});
    row(RowWordSpacing, QStringLiteral("&Word Spacing:"), {udnWORDSPACING, text("lblEM2", QStringLiteral("em"))});
    row(RowHeight, QStringLiteral("&Height:"), {udnHEIGHT, text("lblPX1", QStringLiteral("px"))});
    row(RowColor, QStringLiteral("&Color:"), {txtCOLOR, btnCOLOR});
    row(RowBackColor, QStringLiteral("&Background color:"), {txtBACKCOLOR, btnBACKCOLOR});
    row(RowBackPosition, QStringLiteral("Background &Position:"),
        {text("lblHPOSN", QStringLiteral("&Horizontal Pos.")), cboBACKPOSITIONHPOSN,
         text("lblVPOSN", QStringLiteral("&Vertical Pos.")), cboBACKPOSITIONVPOSN});
    row(RowBackPicture, QStringLiteral("Background Picture:"), {txtBACKPICTURE, btnBROWSE});
    row(RowBorder, QStringLiteral("Border:"),
        {text("lblLEFT", QStringLiteral("&Left:")), udnBORDERLEFT, text("lblPX2", QStringLiteral("px")),
         text("lblRIGHT", QStringLiteral("&Right:")), udnBORDERRIGHT, text("lblPX3", QStringLiteral("px")),
         text("lblTOP", QStringLiteral("&Top:")), udnBORDERTOP, text("lblPX4", QStringLiteral("px")),
         text("lblBOTTOM", QStringLiteral("&Bottom:")), udnBORDERBOTTOM, text("lblPX5", QStringLiteral("px"))});
    row(RowListStyleType, QStringLiteral("List Style &Type:"), {cboLISTSTYLETYPE});
    row(RowListStylePosition, QStringLiteral("List Style &Position:"), {cboLISTSTYLEPOSITION});

    // The order has to match the Field enumeration, because m_fields[f] is read as Field(f)
    // everywhere else. With two entries swapped, a value would be loaded into and stored from the
    // wrong control. A new field needs its control here at the same position.
    QWidget *const fields[FieldCount] = {
        cboFONTS,        cboFONTSIZE,          cboFONTSTYLE,         cboFONTWEIGHT,  cboFONTVARIANT,  cboFONTTRANSFORM,
        cboFONTDECORATION, udnLETTERSPACING,   udnWORDSPACING,       udnHEIGHT,      txtCOLOR,        txtBACKCOLOR,
        cboBACKPOSITIONHPOSN, cboBACKPOSITIONVPOSN, txtBACKPICTURE,  udnBORDERLEFT,  udnBORDERRIGHT,  udnBORDERTOP,
        udnBORDERBOTTOM, cboLISTSTYLETYPE,     cboLISTSTYLEPOSITION};
    for (int f = 0; f < FieldCount; ++f) {
        m_fields[f] = fields[f];
        // Every change of a value is kept for the selector shown.
        if (auto *c = qobject_cast<QComboBox *>(fields[f]))
            connect(c, &QComboBox::currentIndexChanged, this, &frmCSSNEW::TagValuesStore);
        else if (auto *t = qobject_cast<QLineEdit *>(fields[f]))
            connect(t, &QLineEdit::textChanged, this, &frmCSSNEW::TagValuesStore);
        else if (auto *u = qobject_cast<UpDown *>(fields[f]))
            connect(u, &UpDown::Change, this, &frmCSSNEW::TagValuesStore);
    }
    return box;
}

// Reuses the form that Form returns, attaches it to the main window if there is one, and loads it
// before showing it.
void frmCSSNEW::ShowNew()
{
    frmCSSNEW *e = Form<frmCSSNEW>();
    // setParent with the parent alone would turn the dialog into an embedded child widget, so the
    // window flags are passed along. It also hides the window; the show below brings it back.
    // Without a main window the parent stays as it is.
    if (MainWindow *main = MainWindowIfLoaded(); main && e->parentWidget() != main)
        e->setParent(main, e->windowFlags());
    e->setWindowTitle(QStringLiteral("New CSS Document"));
    e->Form_Load();
    e->show();
    // show does nothing for a window that is already visible, so an open editor behind others
    // needs these two calls to come to the front and take the focus.
    e->raise();
    e->activateWindow();
}

// Fills a callback in frmSTORE, so that code there can open the editor through the hook. The
// widget passed in is ignored, since ShowNew finds its parent itself.
void frmCSSNEWRegister()
{
    frmSTORE::StyleSheetNewShow = [](QWidget *) { frmCSSNEW::ShowNew(); };
}

// Resets the tree, the value lists and the records, then selects the first selector and fixes the
// window size. The steps build on each other: the records are copied from the controls, so the
// lists have to be filled first, and the size is measured after the rows are shown.
void frmCSSNEW::Load()
{
    modMETRICS::FormFontsSetup(this);
    // Set after the form-wide font step, so that step cannot replace the bold face.
    if (auto *description = findChild<QLabel *>(QStringLiteral("lblDESCRIPTION"))) {
        QFont f(QStringLiteral("Arial"), 9);
        f.setBold(true);
        description->setFont(f);
    }
    cdlDIALOGLCL.FileName.clear();
    if (svc::clsOBJECTS) {
        svc::clsOBJECTS->ButtonReposition(btnBROWSE, txtBACKPICTURE);
        svc::clsOBJECTS->ButtonReposition(btnCOLOR, txtCOLOR);
        svc::clsOBJECTS->ButtonReposition(btnBACKCOLOR, txtBACKCOLOR);
    }

    // Filling the lists below emits change signals; the flag makes TagValuesStore ignore them.
    blnTAGLOADING = true;
    // Record 0 stays unused so that records can be numbered from 1: 31 entries give the valid
    // numbers 1 to 30, which is room beyond the selectors in the tree.
    udtTAGVALUES = QVector<TagValues>(31);
    tvwTAGS->clear();
    // The order of Selectors() becomes the tree order and with it the record number: the first
    // item, index 0, owns record 1.
    for (const QString &s : Selectors()) {
        auto *item = new QTreeWidgetItem(tvwTAGS, QStringList{s});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    // Every selector in sight, without scrolling.
    tvwTAGS->setMinimumHeight(tvwTAGS->topLevelItemCount() * tvwTAGS->sizeHintForRow(0) + 2 * tvwTAGS->frameWidth());
    const TagValues defaults = Defaults();
    for (int f = 0; f < FieldCount; ++f)
        if (auto *c = qobject_cast<QComboBox *>(m_fields[f])) {
            // Emptied first, as addItems appends and a second load would double the entries. A
            // default that is missing from its list leaves the first entry selected, because a box
            // that is not editable ignores unknown text.
            c->clear();
            c->addItems(ValueList(Field(f)));
            c->setCurrentText(defaults[f]);
        }
    blnTAGLOADING = false;
    // Read back from the controls rather than taken from Defaults(), so the records hold what the
    // controls really show. That includes the line edits and number boxes, which the loop above
    // does not touch.
    TagValues start;
    for (int f = 0; f < FieldCount; ++f)
        start[f] = FieldText(Field(f));
    for (int i = 1; i <= 30; ++i)
        udtTAGVALUES[i] = start;

    // The window holds the most rows a selector shows, at least at its designed inside.
    tvwTAGS->setCurrentItem(tvwTAGS->topLevelItem(0));
    // Called directly so that the rows are right even if setCurrentItem changed nothing and sent
    // no signal.
    TagValuesShow();
    // Brings the layout up to date with the rows just shown or hidden; sizeHint on the next line
    // would otherwise be able to return an older size. expandedTo then takes the larger value for
    // width and height separately.
    layout()->activate();
    setFixedSize(sizeHint().expandedTo(QSize(px(8175), px(6900))));
    DialogPlace::Restore(this);
}

void frmCSSNEW::HelpPressed()
{
    if (MainWindow *main = MainWindowIfLoaded())
        main->HELPINDEX();
}

void frmCSSNEW::done(int r)
{
    setUpdatesEnabled(true);
    DocumentDialog::done(r);
}

// Only observes: the base class's answer is returned, so the tree and the picture box still get
// their events. The filter runs before the widget handles the event, so the flag is already set
// when a press changes the current item.
bool frmCSSNEW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tvwTAGS->viewport()) {
        // A press keeps changes from being stored until the selection it leads to is shown;
        // a press that selects nothing lets them be stored again when it ends.
        if (event->type() == QEvent::MouseButtonPress)
            blnTAGLOADING = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            blnTAGLOADING = false;
    } else if (watched == picBORDERTITLE && event->type() == QEvent::Resize) {
        // The gradient is drawn to the size of the box, so it has to be drawn again after a
        // resize.
        modPRGMAIN::PictureGradientDraw(picBORDERTITLE, 45, qint32(0x80000002), qint32(0x8000000F));
    }
    return DocumentDialog::eventFilter(watched, event);
}

// --- Values ----------------------------------------------------------------------------------

QString frmCSSNEW::FieldText(Field field) const
{
    // An out-of-range field gives a null widget; the casts below then all fail and the result is
    // an empty string.
    QWidget *w = field >= 0 && field < FieldCount ? m_fields[field] : nullptr;
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *t = qobject_cast<QLineEdit *>(w))
        return t->text();
    if (auto *u = qobject_cast<UpDown *>(w))
        return u->Text();
    return QString();
}

void frmCSSNEW::SetFieldText(Field field, const QString &text)
{
    // Unlike FieldText this does not check the range, so callers have to pass a field from 0 to
    // FieldCount - 1. In a combo box a text that is not in the list gives index -1, which clears
    // the selection.
    QWidget *w = m_fields[field];
    if (auto *c = qobject_cast<QComboBox *>(w))
        c->setCurrentIndex(c->findText(text));
    else if (auto *t = qobject_cast<QLineEdit *>(w))
        t->setText(text);
    else if (auto *u = qobject_cast<UpDown *>(w))
        u->setText(text);
}

QWidget *frmCSSNEW::RowPanel(Row row) const { return row >= 0 && row < RowCount ? m_rows[row] : nullptr; }

void frmCSSNEW::PropertyRowsHide()
{
    for (QWidget *r : m_rows)
        r->hide();
}

// Copies the current selector's record into the controls and shows the rows that selector offers.
// It ends with blnTAGLOADING off whatever it was before, which also lifts the block that a mouse
// press has set.
void frmCSSNEW::TagValuesShow()
{
    QTreeWidgetItem *item = tvwTAGS->currentItem();
    if (!item)
        return;
    // The new item is already current here, so storing now would damage its record. Going to the
    // second selector, the change of field 0 would write the previous selector's remaining fields
    // into record 2 before they are read.
    blnTAGLOADING = true;
    // Holds back painting while rows are hidden and shown again, so the window is repainted once
    // at the end instead of flickering.
    setUpdatesEnabled(false);
    PropertyRowsHide();
    const QString selector = item->text(0);
    lblTITLE->setText(selector);
    const int n = tvwTAGS->indexOfTopLevelItem(item) + 1;
    if (n >= 1 && n < udtTAGVALUES.size())
        for (int f = 0; f < FieldCount; ++f)
            SetFieldText(Field(f), udtTAGVALUES[n][f]);
    // One value describes the whole set of rows for the selector, and Offers tests it row by row.
    // Fields in hidden rows keep their values.
    const unsigned rows = SelectorRows(selector);
    for (int r = 0; r < RowCount; ++r)
        m_rows[r]->setVisible(Offers(rows, Row(r)));
    lblTITLE->setText(Title(selector));
    lblTITLE->adjustSize();
    blnTAGLOADING = false;
    setUpdatesEnabled(true);
}

// Runs on a change in any value control and copies the whole set of fields, not just the one that
// changed. That is correct only while the controls show the current selector's record, which
// TagValuesShow ensures.
void frmCSSNEW::TagValuesStore()
{
    if (blnTAGLOADING)
        return;
    QTreeWidgetItem *item = tvwTAGS->currentItem();
    // No current item gives 0, which the range check rejects, as it does a number beyond the last
    // record.
    const int n = item ? tvwTAGS->indexOfTopLevelItem(item) + 1 : 0;
    if (n < 1 || n >= udtTAGVALUES.size())
        return;
    for (int f = 0; f < FieldCount; ++f)
        udtTAGVALUES[n][f] = FieldText(Field(f));
}

// Goes by the check boxes alone, so the selected selector is not included unless it is checked.
// The result is ascending and holds record numbers: a checked item at index 2 is returned as 3.
QList<int> frmCSSNEW::CheckedSelectors() const
{
    QList<int> out;
    for (int i = 0; i < tvwTAGS->topLevelItemCount(); ++i)
        if (tvwTAGS->topLevelItem(i)->checkState(0) == Qt::Checked)
            out << i + 1;
    return out;
}

// --- Save and Save As ------------------------------------------------------------------------

bool frmCSSNEW::FileChoose(const QString &proposed, QString *path)
{
    // The dialog object is a member and keeps its settings between calls, so title, filter and
    // proposed name are set anew each time. On cancel the method returns before it touches InitDir
    // or *path.
    cdlDIALOGLCL.DialogTitle = modTEXTLIB::strSAVEAS;
    cdlDIALOGLCL.Flags = 0x80206;
    cdlDIALOGLCL.Filter = kFilter;
    cdlDIALOGLCL.FilterIndex = 1;
    cdlDIALOGLCL.FileName = proposed;
    // No start folder is set: the file dialog opens where it chooses, and then, as a system
    // dialog does, in the folder it was last used in.
    if (!StyleSheetList::FileDialogRun(cdlDIALOGLCL, true, this))
        return false;
    // Remembers the folder just chosen as the start folder for the next call.
    cdlDIALOGLCL.InitDir = QFileInfo(cdlDIALOGLCL.FileName).absolutePath();
    *path = cdlDIALOGLCL.FileName;
    return true;
}

// Checks that something is checked, settles the path, builds the text and writes it. m_written and
// the style sheet list change only after a successful write, so a cancel or a failure leaves the
// last good file in place for linking.
bool frmCSSNEW::StyleSheetSave(bool saveAs)
{
    const QList<int> checked = CheckedSelectors();
    if (checked.isEmpty()) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageNothingChecked);
        return false;
    }
    // The last checked selector is left shown, as after walking through them all.
    tvwTAGS->setCurrentItem(tvwTAGS->topLevelItem(checked.last() - 1));
    // Needed when the last checked selector was already current, as no signal comes then.
    TagValuesShow();

    QString path;
    // Save As asks every time and leaves Tag alone, so a later Save still goes to the name chosen
    // in Save's own dialog, or asks if there is none.
    if (saveAs) {
        if (!FileChoose(Tag, &path))
            return false;
    } else {
        path = Tag;
        if (path.isEmpty()) {
            if (!FileChoose(QString(), &path))
                return false;
            // Save keeps the name as chosen; the extension goes on the file written.
            Tag = path;
        }
        // Compared in lower case, so "site.CSS" stays as it is, while "site" becomes "site.css"
        // and "site.txt" becomes "site.txt.css". Tag keeps the chosen name, so the extension is
        // added again at the next Save.
        if (!path.right(4).toLower().endsWith(QLatin1String(".css")))
            path += QStringLiteral(".css");
    }
    // Pairs a selector's name with its values. The numbers count from 1 and the tree from 0: for n
    // = 3 the name comes from item 2 and the values from record 3.
    QList<Block> blocks;
    for (int n : checked)
        blocks.append({tvwTAGS->topLevelItem(n - 1)->text(0), udtTAGVALUES[n]});
    const QString text = StyleSheetText(blocks, path);
    QString reason;
    // A missing document service counts as a failed save; the message then carries an empty
    // reason.
    if (!svc::clsDOCUMENTS || !svc::clsDOCUMENTS->DocumentSaveText(text, path, &reason)) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageSaveFailed, path, reason);
        return false;
    }
    m_written = path;
    StyleSheetList::Append(path);
    return true;
}

void frmCSSNEW::btnOK_Click() { StyleSheetSave(false); }

void frmCSSNEW::btnSAVEAS_Click() { StyleSheetSave(true); }

void frmCSSNEW::btnADD_Click() { StyleSheetLinkInsert(); }

// Needs an active page and at least one checked selector. A file written earlier is linked as it
// stands, without being saved again; only when there is none does Save As run first.
void frmCSSNEW::StyleSheetLinkInsert()
{
    if (!StyleSheetLink::ActivePage())
        return;
    if (CheckedSelectors().isEmpty()) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageNothingChecked);
        return;
    }
    if (m_written.isEmpty())
        btnSAVEAS_Click();
    // Tested again because Save As may have been cancelled or have failed, which leaves m_written
    // empty and nothing to link.
    if (!m_written.isEmpty())
        StyleSheetLink::Apply(StyleSheetLink::Caller::Editor, m_written);
}

// --- The other buttons -----------------------------------------------------------------------

void frmCSSNEW::btnCOLOR_Click() { frmCCOLRINS::StyleSheetOpen(this, QStringLiteral("Color"), txtCOLOR); }

void frmCSSNEW::btnBACKCOLOR_Click() { frmCCOLRINS::StyleSheetOpen(this, QStringLiteral("BackColor"), txtBACKCOLOR); }

void frmCSSNEW::btnBROWSE_Click()
{
    // An empty result, as after a cancel, leaves the present picture in place. A chosen one
    // reaches the selector's record through the line edit's textChanged signal.
    const QString picture = StyleSheetList::SharedDialogAsk(this, modTEXTLIB::strOPEN, false, QString(),
                                                            &clsDOCUMENTS::CMDialogFilterOpenPictures);
    // The full path: the style sheet refers to it from its own folder once it is written.
    if (!picture.isEmpty())
        txtBACKPICTURE->setText(picture);
}

void frmCSSNEW::btnCHECKALL_Click()
{
    // Changes the check marks only; the current selector and the stored values stay as they are.
    for (int i = 0; i < tvwTAGS->topLevelItemCount(); ++i)
        tvwTAGS->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void frmCSSNEW::btnUNCHECKALL_Click()
{
    for (int i = 0; i < tvwTAGS->topLevelItemCount(); ++i)
        tvwTAGS->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

void frmCSSNEW::btnCANCEL_Click() { close(); }
