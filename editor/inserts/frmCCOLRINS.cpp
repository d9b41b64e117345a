/*
 * Mixes a colour from three components and keeps a saved list of codes, from which one can be put
 * into a document or a style-sheet box. Boxes, sliders and current code are tied together: a
 * changed box runs BoxRule, which bounds it and moves its slider, and ColorCodeRefresh makes the
 * code from the three box texts. blnNOCODEUPDATE holds that refresh back while code fills the
 * boxes, so CodeSplit is followed by an explicit refresh. The tag and m_styleBox, set by
 * StyleSheetOpen before loading, decide where a chosen code goes.
 */
#include "frmCCOLRINS.h"

#include "InsertMenu.h"
#include "ToolLayout.h"
#include "frmCCOLRADD.h"

#include "controls/buttons/Separators.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsPAGEEDIT.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsCOLRSTYLE.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsOBJECTS.h"
#include "startup/modMETRICS.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

using namespace ToolLayout;

namespace {

const char *const kName = "frmCCOLRINS";

// The value holds red in its lowest byte, then green, then blue, the reverse of a web code's
// order: 0xFF8000 gives red 0, green 128 and blue 255.
QColor colourOf(qint32 value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

// The property keeps the plain number for readers of the box, while the style sheet does the
// painting.
void swatch(QLabel *box, qint32 value)
{
    box->setProperty("BackColor", value);
    box->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid palette(dark);")
                           .arg(colourOf(value).name()));
}

} // namespace

// The spaces keep the caption clear of the colour swatch, which lies over the left part of the
// button.
QString frmCCOLRINS::AddCaptionPrefix()
{
    return QString(19, QLatin1Char(' ')) + QStringLiteral("&Add  ");
}

frmCCOLRINS::frmCCOLRINS(QWidget *parent)
    : DocumentDialog(parent, QString::fromLatin1(kName), QStringLiteral("HTML Color Manager"), Placement::Position,
                     Placement::Position)
{
    setModal(false);
    FixedSize(this, 6810, 5250);

    framCOLORS = new QGroupBox(QStringLiteral(" Colors "), this);
    framCOLORS->setObjectName(QStringLiteral("framCOLORS"));
    Place(framCOLORS, 135, 75, 3210, 4515);
    // The last two fields point to the member pointers, so that the loop below can fill them in as
    // it creates the controls.
    struct Row {
        const char *label, *labelName, *box, *slider;
        QLineEdit **txt;
        QSlider **sld;
    };
    const Row rows[] = {{"&Red:", "lblRED", "txtRED", "sldRED", &txtRED, &sldRED},
                        {"&Green:", "lblGREEN", "txtGREEN", "sldGREEN", &txtGREEN, &sldGREEN},
                        {"&Blue:", "lblBLUE", "txtBLUE", "sldBLUE", &txtBLUE, &sldBLUE}};
    int top = 420;
    for (const Row &r : rows) {
        auto *box = new QLineEdit(QStringLiteral("0"), framCOLORS);
        box->setObjectName(QString::fromLatin1(r.box));
        box->setFrame(false);
        box->setAlignment(Qt::AlignCenter);
        box->setAutoFillBackground(true);
        // The field takes the button colour as its background, so that it looks like part of the
        // group and not like an entry field.
        QPalette p = box->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        box->setPalette(p);
        Place(box, 2640, top, 420, 330);
        auto *slider = new QSlider(Qt::Horizontal, framCOLORS);
        slider->setObjectName(QString::fromLatin1(r.slider));
        slider->setRange(0, 255);
        Place(slider, 840, top, 1740, 330);
        Label(framCOLORS, r.labelName, QString::fromUtf8(r.label), 150, top + 45, box);
        Label(framCOLORS, "lblMIN", QStringLiteral("0"), 900, top + 345);
        Label(framCOLORS, "lblMAX", QStringLiteral("255"), 2340, top + 345);
        *r.txt = box;
        *r.sld = slider;
        top += 1050;
    }
    btnADD = Button(framCOLORS, "btnADD", AddCaptionPrefix() + m_code, 150, 3780, 2895, 510);
    btnADD->setProperty("Tag", m_code);
    picACTUALCOLOR = Control<QLabel>(framCOLORS, "picACTUALCOLOR", 270, 3870, 825, 330);
    picACTUALCOLOR->setEnabled(false);
    // The swatch covers part of the Add button; letting the mouse through makes a click on it
    // press the button. It is raised to stay in front.
    picACTUALCOLOR->setAttribute(Qt::WA_TransparentForMouseEvents);
    picACTUALCOLOR->raise();
    swatch(picACTUALCOLOR, 0);

    framLIBRARY = new QGroupBox(QStringLiteral(" Library "), this);
    framLIBRARY->setObjectName(QStringLiteral("framLIBRARY"));
    Place(framLIBRARY, 3540, 90, 3120, 4515);
    lstWEBCOLORS = Control<QListWidget>(framLIBRARY, "lstWEBCOLORS", 150, 600, 1230, 3750);
    lstWEBCOLORS->setDragEnabled(true);
    Label(framLIBRARY, "lblLIST", QStringLiteral("Color &list:"), 150, 330, lstWEBCOLORS);
    btnCODE = Button(framLIBRARY, "btnCODE", QStringLiteral("New C&ode..."), 1530, 600, 1455);
    btnCODE->setToolTip(QStringLiteral("Inserts a code based on entering a 6 digit Hex Number"));
    btnDELETE = Button(framLIBRARY, "btnDELETE", QStringLiteral("&Delete"), 1530, 1065, 1455);
    btnDELETEALL = Button(framLIBRARY, "btnDELETEALL", QStringLiteral("D&elete All"), 1530, 1530, 1455);
    auto *bar = new sepbar(framLIBRARY);
    bar->setObjectName(QStringLiteral("sepbar1"));
    bar->setCaption(QString());
    Place(bar, 1530, 1995, 1455, 240);
    btnSAVE = Button(framLIBRARY, "btnSAVE", QStringLiteral("&Save"), 1530, 2325, 1455);
    btnSAVE->setDefault(true);

    btnINSERT = Button(this, "btnINSERT", QStringLiteral("&Insert"), 3120, 4725);
    btnINSERT->setToolTip(QStringLiteral("Insert to Document or CSS File"));
    btnCANCEL = Button(this, "btnCANCEL", QStringLiteral("&Close"), 4335, 4725);
    btnHELP = Button(this, "btnHELP", QStringLiteral("&Help"), 5550, 4725);

    for (const auto &[box, slider] : {std::pair{txtRED, sldRED}, {txtGREEN, sldGREEN}, {txtBLUE, sldBLUE}}) {
        // Plain copies of the two pointers for the lambdas, which live longer than the pair this
        // loop walks over.
        QLineEdit *b = box;
        QSlider *s = slider;
        b->installEventFilter(this);
        connect(b, &QLineEdit::textChanged, this, [this, b, s] { BoxRule(b, s); });
        // Code moves the sliders with their signals blocked, so this is the user's move.
        connect(s, &QSlider::valueChanged, this, [this, b](int v) { SliderMoved(b, v); });
        // While the user holds the slider, BoxRule must not set its position.
        connect(s, &QSlider::sliderPressed, this, [this] { blnSLIDERDRAG = true; });
        connect(s, &QSlider::sliderReleased, this, [this] { blnSLIDERDRAG = false; });
    }
    connect(btnADD, &QPushButton::clicked, this, &frmCCOLRINS::btnADD_Click);
    connect(btnSAVE, &QPushButton::clicked, this, &frmCCOLRINS::btnSAVE_Click);
    connect(btnCODE, &QPushButton::clicked, this, &frmCCOLRINS::btnCODE_Click);
    connect(btnDELETE, &QPushButton::clicked, this, &frmCCOLRINS::btnDELETE_Click);
    connect(btnDELETEALL, &QPushButton::clicked, this, &frmCCOLRINS::btnDELETEALL_Click);
    connect(btnINSERT, &QPushButton::clicked, this, &frmCCOLRINS::btnINSERT_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmCCOLRINS::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmCCOLRINS::btnHELP_Click);
    connect(lstWEBCOLORS, &QListWidget::itemSelectionChanged, this, &frmCCOLRINS::lstWEBCOLORS_Click);
    connect(lstWEBCOLORS, &QListWidget::itemDoubleClicked, this, &frmCCOLRINS::lstWEBCOLORS_DblClick);
}

void frmCCOLRINS::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    btnADD->setProperty("Tag", m_code);
    modMETRICS::FormFontsSetup(this);
    FontsApplied(this);
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ListLoad(lstWEBCOLORS, QString::fromLatin1(kName));
    // A selection left by the loading would stand for a choice the user has not made. Clearing it
    // does not touch the current code, since lstWEBCOLORS_Click ignores an empty selection.
    lstWEBCOLORS->clearSelection();
    DeleteButtonsEnable(lstWEBCOLORS->count() > 0);
    // The normal state: changes made to the boxes by code do not refresh the code one by one. A
    // key press in a box or a slider move lifts it.
    blnNOCODEUPDATE = true;
    blnSLIDERDRAG = false;
    QApplication::restoreOverrideCursor();
    blnCOLORCHANGED = false;
    // Only a real code starts the manager; the style-sheet box may hold any text.
    const QString start = InsertMenu::ColourPreset(strSTARTCOLOR);
    if (!start.isEmpty()) {
        // Splitting fills the boxes with the refresh held back, so the code, caption and swatch
        // need the second call.
        CodeSplit(start);
        ColorCodeRefresh();
    }
}

// close() on a visible dialog ends here as well, so the list is saved whichever way the window is
// left, including Close and Escape.
void frmCCOLRINS::done(int r)
{
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ListSave(lstWEBCOLORS, QString::fromLatin1(kName));
    DocumentDialog::done(r);
}

void frmCCOLRINS::StyleSheetOpen(QWidget *owner, const QString &tag, QLineEdit *box)
{
    // The starting colour is taken before the load, because Load reads it. A null box gives an
    // empty text, and the manager then starts without a preset.
    strSTARTCOLOR = box ? box->text() : QString();
    // An open manager is closed first, which saves its list through done, and is then unloaded, so
    // the new one starts from the saved list and carries no earlier tag or box.
    if (frmCCOLRINS *open = FormIfLoaded<frmCCOLRINS>())
        open->close();
    FormUnload<frmCCOLRINS>();
    frmCCOLRINS *m = Form<frmCCOLRINS>();
    // Tag, box, owner and modality must all be set before exec, which does not return until the
    // manager is closed.
    m->setTag(tag);
    m->m_styleBox = box;
    if (owner)
        m->setParent(owner, m->windowFlags() | Qt::Dialog);
    m->setModal(true);
    m->Form_Load();
    m->exec();
}

// --- The current code ----------------------------------------------------------------------------

void frmCCOLRINS::CodeShow(const QString &code)
{
    // The member, the caption, the Tag property and the swatch all state the current code; change
    // it through this method to keep them equal. Without the style service the swatch turns black.
    m_code = code;
    btnADD->setText(AddCaptionPrefix() + code);
    btnADD->setProperty("Tag", code);
    swatch(picACTUALCOLOR, svc::clsCOLRSTYLE ? svc::clsCOLRSTYLE->HextoLongRGB(code) : 0);
}

// Reads the texts of the boxes, so BoxRule must have bounded them first. Without the style service
// the old code stays.
void frmCCOLRINS::ColorCodeRefresh()
{
    if (svc::clsCOLRSTYLE)
        CodeShow(svc::clsCOLRSTYLE->ColorRGBtoWeb(txtRED->text(), txtGREEN->text(), txtBLUE->text()));
}

void frmCCOLRINS::CodeSplit(const QString &code)
{
    if (!svc::clsCOLRSTYLE)
        return;
    // The pieces come in the order red, green, blue. Each setText runs BoxRule at once, at a
    // moment when the other boxes may still hold the previous colour; callers therefore refresh
    // the code after all three are set.
    const auto c = svc::clsCOLRSTYLE->HextoLongRGBSeparatePiece(code);
    txtRED->setText(QString::number(c[0]));
    txtGREEN->setText(QString::number(c[1]));
    txtBLUE->setText(QString::number(c[2]));
}

void frmCCOLRINS::BoxRule(QLineEdit *box, QSlider *slider)
{
    bool ok = false;
    // Bounds a component to 0 to 255: "300" becomes "255", "-5" becomes "0", and a text that is no
    // number, an empty one included, becomes "255". "255" itself also takes the first branch, but
    // as the text already matches, it goes on to the slider.
    const double v = box->text().toDouble(&ok);
    QString fixed;
    // "nan" and "inf" read as numbers to the conversion; only a finite one is a component.
    if (!ok || !std::isfinite(v) || v > 254)
        fixed = QStringLiteral("255");
    else if (v < 0)
        fixed = QStringLiteral("0");
    // Comparing with the present text is what ends the repetition: the corrected text passes this
    // test the second time.
    if (!fixed.isEmpty() && fixed != box->text()) {
        // The rule runs again for the new text.
        box->setText(fixed);
        return;
    }
    const int value = fixed.isEmpty() ? qRound(v) : fixed.toInt();
    // The slider follows the box with its signals blocked; otherwise its move would come back
    // through SliderMoved, rewrite the box and mark the colour as changed by the user. A fraction
    // is rounded for the slider alone: "12.6" stays in the box and sets 13.
    if (!blnSLIDERDRAG) {
        const QSignalBlocker quiet(slider);
        slider->setValue(value);
    }
    if (!blnNOCODEUPDATE)
        ColorCodeRefresh();
}

void frmCCOLRINS::SliderMoved(QLineEdit *box, int value)
{
    // Lifted for the length of this move, so that BoxRule refreshes the code too, and set again at
    // the end.
    blnNOCODEUPDATE = false;
    box->setText(QString::number(value));
    // An unchanged text runs no rule: the code still follows the slider.
    ColorCodeRefresh();
    blnNOCODEUPDATE = true;
    // Tells btnINSERT_Click that this colour is not in the list yet.
    blnCOLORCHANGED = true;
}

bool frmCCOLRINS::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        // The key is about to change the text, and from now on the code shall follow what the user
        // types.
        blnNOCODEUPDATE = false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        int step = 0;
        if (key == Qt::Key_Up || key == Qt::Key_PageUp)
            step = 1;
        else if (key == Qt::Key_Down || key == Qt::Key_PageDown)
            step = -1;
        // The arrow and page keys all move by one. The number is clamped before rounding, so a
        // very large one cannot overflow, and a text that is no number counts as 0. Up at "255"
        // writes "256", which BoxRule turns back into "255"; Down at "0" writes "-1", which
        // becomes "0".
        if (step) {
            bool ok = false;
            const double v = box->text().toDouble(&ok);
            box->setText(QString::number((ok && std::isfinite(v) ? qRound(std::clamp(v, 0.0, 255.0)) : 0) + step));
            // The key is used up here, so that the box does not act on it as well.
            return true;
        }
    }
    return DocumentDialog::eventFilter(watched, event);
}

// --- The list --------------------------------------------------------------------------------------

QString frmCCOLRINS::SelectedCode() const
{
    // Gives an empty text both for no selection and for an entry that is no colour code, so
    // callers need a single test before using it.
    const QList<QListWidgetItem *> selected = lstWEBCOLORS->selectedItems();
    return selected.isEmpty() ? QString() : InsertMenu::ColourPreset(selected.first()->text());
}

void frmCCOLRINS::DeleteButtonsEnable(bool on)
{
    btnDELETE->setEnabled(on);
    btnDELETEALL->setEnabled(on);
}

void frmCCOLRINS::lstWEBCOLORS_Click()
{
    // The signal also comes when a selection is cleared; the current colour then stays as it is.
    const QList<QListWidgetItem *> selected = lstWEBCOLORS->selectedItems();
    if (lstWEBCOLORS->count() == 0 || selected.isEmpty())
        return;
    CodeSplit(selected.first()->text());
    ColorCodeRefresh();
}

void frmCCOLRINS::lstWEBCOLORS_DblClick()
{
    const QString code = SelectedCode();
    // These two tags mean that the manager was opened for a style-sheet box; with another tag the
    // code goes to the active document.
    if (m_tag == QLatin1String("BackColor") || m_tag == QLatin1String("Color")) {
        // Opened for the style-sheet editor, its box is what is being edited, not the document
        // behind the modal manager.
        if (m_styleBox && !code.isEmpty())
            m_styleBox->setText(code);
    } else if (!code.isEmpty() && clsPAGEEDIT::TextBox(clsDOCEDIT::ActiveForm())) {
        // Into the selected text of the document's focused text box; the page editor has none.
        InsertMenu::Text(code);
    }
    // The window closes even when no code was delivered, and closing saves the list.
    close();
}

void frmCCOLRINS::btnADD_Click()
{
    // Painting is held back while the list takes an entry out and puts it in again, and must be
    // switched on again at the end.
    setUpdatesEnabled(false);
    // A copy: taking the old item out selects another, which changes the current code.
    const QString code = m_code;
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->ListAddUnique(lstWEBCOLORS, code);
    DeleteButtonsEnable(true);
    // The current colour is now in the list, so Insert need not add it once more.
    blnCOLORCHANGED = false;
    setUpdatesEnabled(true);
}

void frmCCOLRINS::btnSAVE_Click()
{
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ListSave(lstWEBCOLORS, QString::fromLatin1(kName));
}

void frmCCOLRINS::btnCODE_Click()
{
    frmCCOLRADD *dialog = Form<frmCCOLRADD>();
    // The window flags are passed along because setParent would otherwise turn the dialog into a
    // child inside this window. Reparenting also hides it, so it has to come before show.
    if (dialog->parentWidget() != this)
        dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
    dialog->Form_Load();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    DeleteButtonsEnable(true);
}

void frmCCOLRINS::btnDELETE_Click()
{
    if (lstWEBCOLORS->count() == 0)
        return;
    lstWEBCOLORS->hide();
    QList<QListWidgetItem *> selected = lstWEBCOLORS->selectedItems();
    // With nothing selected the last entry goes.
    QListWidgetItem *gone = selected.isEmpty() ? lstWEBCOLORS->item(lstWEBCOLORS->count() - 1) : selected.first();
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete lstWEBCOLORS->takeItem(lstWEBCOLORS->row(gone));
    lstWEBCOLORS->clearSelection();
    if (lstWEBCOLORS->count() == 0)
        DeleteButtonsEnable(false);
    // The boxes are reset after the removal, because taking out the selected entry can select a
    // neighbour, whose colour would then be loaded into them.
    for (QLineEdit *box : {txtRED, txtGREEN, txtBLUE})
        box->setText(QStringLiteral("0"));
    lstWEBCOLORS->show();
}

void frmCCOLRINS::btnDELETEALL_Click()
{
    lstWEBCOLORS->hide();
    lstWEBCOLORS->clear();
    for (QLineEdit *box : {txtRED, txtGREEN, txtBLUE})
        box->setText(QStringLiteral("0"));
    DeleteButtonsEnable(false);
    // Needed because setting the boxes alone does not refresh the code while blnNOCODEUPDATE is
    // set; the current code becomes black.
    ColorCodeRefresh();
    lstWEBCOLORS->show();
}

void frmCCOLRINS::btnINSERT_Click()
{
    // A colour set with a slider but not yet added goes into the list first. The order matters:
    // adding can change the selection, so the code is read after it, and saving in between
    // includes the new entry.
    if (blnCOLORCHANGED)
        btnADD_Click();
    btnSAVE_Click();
    const QString code = SelectedCode();
    // For a style-sheet box the job is done after one colour and the manager closes; for a
    // document it stays open, so several codes can be inserted.
    if (m_tag == QLatin1String("BackColor") || m_tag == QLatin1String("Color")) {
        if (m_styleBox && !code.isEmpty())
            m_styleBox->setText(code);
        close();
        return;
    }
    // In the page editor the code goes in as markup in place of the selection; in the source
    // and text views it is typed at the caret.
    if (clsDOCEDIT::ActiveView() == clsDOCEDIT::View::PageEditor)
        InsertMenu::PageHTML(code);
    else
        InsertMenu::Text(code);
}

void frmCCOLRINS::btnCANCEL_Click()
{
    // Closing does not undo changes to the list: done saves it on the way out.
    close();
}

void frmCCOLRINS::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menutoolshtmlcolorcode.html"));
}
