/*
 * Builds the spelling dialog in code and turns each way of leaving it into one Answer. The
 * constructor creates and connects the widgets, then Form_Load fits them to the active document
 * and restores the stored placement. Ask() blocks in exec() until answer() records a choice and
 * hides the window, or until the window closes by another route, which counts as Cancel.
 * blnSPELLSTOP is shared with code outside the dialog: Cancel and closing raise it, loading and
 * activation clear it. intLASTKEY is static, so the last key typed in one dialog still steers
 * SelectionsLoad in the next.
 */
#include "frmSPELLING.h"


#include "SpellingFlags.h"
#include "clsSPELLING.h"
#include "controls/buttons/Separators.h"
#include "documents/ActiveDocument.h"
#include "mainwindow/MainWindow.h"
#include "platform/shell/Twips.h"
#include "startup/Forms.h"
#include "startup/LabelFit.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "status/frmPLSEWAIT.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Positions are in twips, 1440 to the inch, so at 96 dpi 15 twips make a pixel and a left of 1530
// is 102 pixels.
void placeTwips(QWidget *w, int left, int top, int width, int height)
{
    using platform::twipsToPixels;
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// The buddy receives the focus when the caption's access key is pressed, so the constructor has to
// create each box before its label.
QLabel *label(QWidget *parent, const char *name, const char *caption, int left, int top, QWidget *buddy)
{
    auto *l = new QLabel(QString::fromUtf8(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setBuddy(buddy);
    l->move(platform::twipsToPixels(left), platform::twipsToPixels(top));
    l->adjustSize();
    return l;
}

QPushButton *button(QWidget *parent, const char *name, const char *caption, int left, int top, int width,
                    int height)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    placeTwips(b, left, top, width, height);
    return b;
}

QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    placeTwips(t, left, top, width, height);
    return t;
}

} // namespace

// Its owner is the main window, as for every modal dialog of a check.
frmSPELLING::frmSPELLING(QWidget *parent) : QDialog(parent ? parent : MainWindowIfLoaded())
{
    setObjectName(QStringLiteral("frmSPELLING"));
    setWindowTitle(QStringLiteral("Spelling"));
    // CustomizeWindowHint turns off the default title bar hints, leaving just the title and the
    // close box named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(platform::twipsToPixels(7065), platform::twipsToPixels(3435));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    txtUNKNOWN = textBox(this, "txtUNKNOWN", 1530, 135, 3345, 330);
    txtUNKNOWN->setReadOnly(true);
    txtUNKNOWN->setCursor(Qt::ArrowCursor);
    txtUNKNOWN->setDragEnabled(true);
    lblUNKNOWN = label(this, "lblUNKNOWN", "&Unfamiliar word:", 180, 180, txtUNKNOWN);

    txtREPLACE = textBox(this, "txtREPLACE", 1530, 585, 3345, 330);
    txtREPLACE->setDragEnabled(true);
    lblREPLACE = label(this, "lblREPLACE", "Replace &with:", 180, 630, txtREPLACE);

    // The captions "6" and "a" are not meant as text: Form_Load gives both buttons the Marlett
    // symbol font, which draws them as glyphs.
    optPASTE = button(this, "optPASTE", "6", 4950, 135, 375, 330);
    optPASTE->setToolTip(QStringLiteral("Paste into Replace with "));
    btnBESTFIT = button(this, "btnBESTFIT", "a", 4950, 585, 375, 330);
    btnBESTFIT->setToolTip(QStringLiteral("Default Find Option"));

    lstSUGGESTIONS = new QListWidget(this);
    lstSUGGESTIONS->setObjectName(QStringLiteral("lstSUGGESTIONS"));
    placeTwips(lstSUGGESTIONS, 1530, 1035, 3795, 1590);
    lblSUGGESTIONS = label(this, "lblSUGGESTIONS", "&Suggestions:", 180, 1080, lstSUGGESTIONS);

    btnIGNOREALL = button(this, "btnIGNOREALL", "Ig&nore", 5490, 135, 1410, 375);
    btnADD = button(this, "btnADD", "&Add", 5490, 585, 1410, 375);
    btnADD->setToolTip(QStringLiteral("Add to Dictionary"));
    btnREPLACEALL = button(this, "btnREPLACEALL", "R&eplace", 5490, 1035, 1410, 375);
    btnIGNORE = button(this, "btnIGNORE", "&Ignore Once", 5490, 1530, 1410, 375);
    btnREPLACEONCE = button(this, "btnREPLACEONCE", "&Replace Once", 5490, 2025, 1410, 375);
    // Enter reaches this button through QDialog's default button handling, which keyPressEvent
    // leaves in place.
    btnREPLACEONCE->setDefault(true);

    auto *bar = new sepbar(this);
    bar->setObjectName(QStringLiteral("sepbar1"));
    bar->setCaption(QString());
    sepbar1 = bar;
    placeTwips(sepbar1, -135, 2700, 7080, 195);

    txtDICT = textBox(this, "txtDICT", 1530, 3015, 2445, 330);
    txtDICT->setReadOnly(true);
    txtDICT->setFrame(false);
    txtDICT->setBackgroundRole(QPalette::Button);
    txtDICT->setAutoFillBackground(true);
    {
        // A line edit fills its field with the Base colour, so Base takes the Button colour to
        // make the read-only name blend into the dialog.
        QPalette p = txtDICT->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        txtDICT->setPalette(p);
    }
    lblDICT = label(this, "lblDICT", "Dic&tionary used:", 225, 3015, txtDICT);
    btnCANCEL = button(this, "btnCANCEL", "Cancel", 4545, 2970, 1140, 375);
    btnHELP = button(this, "btnHELP", "&Help", 5760, 2970, 1140, 375);

    connect(btnADD, &QPushButton::clicked, this, &frmSPELLING::btnADD_Click);
    connect(btnIGNOREALL, &QPushButton::clicked, this, &frmSPELLING::btnIGNOREALL_Click);
    connect(btnIGNORE, &QPushButton::clicked, this, &frmSPELLING::btnIGNORE_Click);
    connect(btnREPLACEALL, &QPushButton::clicked, this, &frmSPELLING::btnREPLACEALL_Click);
    connect(btnREPLACEONCE, &QPushButton::clicked, this, &frmSPELLING::btnREPLACEONCE_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmSPELLING::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmSPELLING::btnHELP_Click);
    connect(optPASTE, &QPushButton::clicked, this, &frmSPELLING::optPASTE_Click);
    connect(btnBESTFIT, &QPushButton::clicked, this, &frmSPELLING::btnBESTFIT_Click);
    // Choosing an entry by mouse, by key or from code is the list's click.
    connect(lstSUGGESTIONS, &QListWidget::currentRowChanged, this, &frmSPELLING::lstSUGGESTIONS_Click);
    // currentRowChanged stays silent when the current row is clicked again; itemClicked covers
    // that case, so a click can put the suggestion back after the box was edited.
    connect(lstSUGGESTIONS, &QListWidget::itemClicked, this, &frmSPELLING::lstSUGGESTIONS_Click);
    connect(lstSUGGESTIONS, &QListWidget::itemDoubleClicked, this, &frmSPELLING::lstSUGGESTIONS_DblClick);
    txtUNKNOWN->installEventFilter(this);
    txtREPLACE->installEventFilter(this);

    // Has to come last: it uses every box, label and button made above.
    Form_Load();
}

// The registry service may already be gone when the dialog is destroyed; the placement is then not
// saved.
frmSPELLING::~frmSPELLING()
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSave(this, false);
}

void frmSPELLING::Form_Load()
{
    blnBUTTONCLOSE = false;
    modMETRICS::FormFontsSetup(this);
    // The copy is taken after FormFontsSetup, so the bold font keeps whatever family and size the
    // box has by then.
    QFont bold = txtUNKNOWN->font();
    bold.setBold(true);
    txtUNKNOWN->setFont(bold);
    for (QPushButton *b : {optPASTE, btnBESTFIT})
        b->setFont(QFont(QStringLiteral("Marlett"), 11));
    // The system font can be wider than the one the layout was drawn for: each label keeps its
    // whole caption and the box beside it starts after it.
    const std::pair<QLabel *, QWidget *> rows[] = {
        {lblUNKNOWN, txtUNKNOWN}, {lblREPLACE, txtREPLACE}, {lblSUGGESTIONS, lstSUGGESTIONS}, {lblDICT, txtDICT}};
    for (const auto &[label, box] : rows)
        LabelFit::BeforeBox(label, box, 90);
    FormUnload<frmPLSEWAIT>();
    // Replace Once and Ignore Once serve text documents only.
    QWidget *form = ActiveDocument::Form();
    // Without an active document form this is false, and both "once" buttons stay visible.
    const bool page = form && form->property("Tag").toString() == QLatin1String("HTML");
    btnREPLACEONCE->setVisible(!page);
    btnIGNORE->setVisible(!page);
    // A stop left over from an earlier check must not carry into this one.
    blnSPELLSTOP = false;
    if (svc::clsSPELLING)
        txtDICT->setText(svc::clsSPELLING->DictionaryName());
    btnREPLACEONCE->setEnabled(true);
    // Over the middle of its owner until a placement of its own is stored.
    if (const QWidget *owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(this, false);
    // The list and the unfamiliar word are still empty here, so the first call changes nothing and
    // the second disables both Replace buttons. SelectionsLoad must run again once a word is set;
    // that enables them.
    lstSUGGESTIONS_Click();
    SelectionsLoad();
}

frmSPELLING::Answer frmSPELLING::Ask()
{
    // The same dialog serves several words, so the previous answer and close flag are reset before
    // each showing.
    m_answer = Answer::None;
    blnBUTTONCLOSE = false;
    exec();
    // Still None means that the dialog was hidden without passing through answer(), closeEvent()
    // or a button; it is treated as Cancel, stop flag included.
    if (m_answer == Answer::None) {
        blnSPELLSTOP = true;
        m_answer = Answer::Cancel;
    }
    return m_answer;
}

// Hiding ends the exec() loop that Ask() waits in, but does not destroy the dialog. The flag set
// first tells closeEvent that an answer exists, so a later close does not overwrite it with
// Cancel.
void frmSPELLING::answer(Answer a)
{
    blnBUTTONCLOSE = true;
    m_answer = a;
    hide();
}

void frmSPELLING::btnADD_Click() { answer(Answer::Add); }
void frmSPELLING::btnIGNOREALL_Click() { answer(Answer::Ignore); }
void frmSPELLING::btnIGNORE_Click() { answer(Answer::IgnoreOnce); }
void frmSPELLING::btnREPLACEALL_Click() { answer(Answer::Replace); }
void frmSPELLING::btnREPLACEONCE_Click() { answer(Answer::ReplaceOnce); }

void frmSPELLING::btnCANCEL_Click()
{
    // Cancel is the one answer button that raises the stop flag; the others end just this showing.
    blnSPELLSTOP = true;
    answer(Answer::Cancel);
}

void frmSPELLING::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menutoolsspelling.html"));
}

void frmSPELLING::optPASTE_Click() { txtREPLACE->setText(txtUNKNOWN->text()); }

void frmSPELLING::btnBESTFIT_Click() { SelectionsLoad(); }

void frmSPELLING::lstSUGGESTIONS_Click()
{
    // An item can be current without being selected, so both are tested. With no selection the
    // Replace with box keeps its text.
    const QListWidgetItem *item = lstSUGGESTIONS->currentItem();
    if (item && item->isSelected() && !item->text().isEmpty())
        txtREPLACE->setText(item->text());
}

void frmSPELLING::lstSUGGESTIONS_DblClick()
{
    // isVisibleTo tells whether the button was hidden explicitly, whatever the state of the dialog
    // itself. For an HTML document Replace Once is hidden, so a double-click means Replace.
    if (btnREPLACEONCE->isVisibleTo(this))
        btnREPLACEONCE_Click();
    else
        btnREPLACEALL_Click();
}

// A negative row clears the choice; any other row must exist in the list, as its item is used
// unchecked. Row and selection are both set because lstSUGGESTIONS_Click and the end of
// SelectionsLoad require both. Changing the row also fires lstSUGGESTIONS_Click.
void frmSPELLING::suggestionSelect(int row)
{
    if (row < 0) {
        lstSUGGESTIONS->setCurrentRow(-1);
        lstSUGGESTIONS->clearSelection();
        return;
    }
    lstSUGGESTIONS->setCurrentRow(row);
    lstSUGGESTIONS->item(row)->setSelected(true);
}

void frmSPELLING::SelectionsLoad()
{
    txtREPLACE->clear();
    const QString word = txtUNKNOWN->text();
    // Compares without regard to case and returns the first matching row, so list order decides
    // between equally good suggestions.
    auto firstMatch = [&](const QString &prefix) {
        const QString p = prefix.toLower();
        for (int i = 0; i < lstSUGGESTIONS->count(); ++i)
            if (lstSUGGESTIONS->item(i)->text().left(int(prefix.size())).toLower() == p)
                return i;
        return -1;
    };
    // Tries ever longer beginnings, each match replacing the one before. For "teh" with "the",
    // "ten", "tech": "t" selects "the", "te" selects "ten", and "teh" matches nothing, so "ten"
    // remains. The bound includes the full length, so an empty word still gets one pass, which
    // disables the Replace buttons.
    for (qsizetype n = 0; n <= word.size(); ++n) {
        const QString prefix = word.left(n);
        txtREPLACE->setText(prefix);
        // 8 is Backspace and 46 Delete, as eventFilter stores them. After either, the match is
        // selected in the list without the completion being written and marked here, and the empty
        // beginning clears the earlier selection.
        if (intLASTKEY == 8 || intLASTKEY == 46) {
            if (prefix.isEmpty()) {
                suggestionSelect(-1);
            } else if (const int row = firstMatch(prefix); row >= 0) {
                suggestionSelect(row);
            }
        } else if (!prefix.isEmpty()) {
            if (const int row = firstMatch(prefix); row >= 0) {
                const QString item = lstSUGGESTIONS->item(row)->text();
                suggestionSelect(row);
                txtREPLACE->setText(item);
                txtREPLACE->setSelection(int(n), int(item.size() - n));
            }
        }
        const bool any = !txtREPLACE->text().isEmpty();
        btnREPLACEONCE->setEnabled(any);
        btnREPLACEALL->setEnabled(any);
    }
    const QListWidgetItem *selected = lstSUGGESTIONS->currentItem();
    // Whatever the passes left in the box gives way to the selected suggestion, or to nothing when
    // none is selected.
    txtREPLACE->setText(selected && selected->isSelected() ? selected->text() : QString());
}

void frmSPELLING::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F1) {
        e->accept();
        btnHELP_Click();
        return;
    }
    // QDialog would answer Escape with reject(), which hides the window without going through
    // answer(); this takes the Cancel button's path instead.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        btnCANCEL_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmSPELLING::closeEvent(QCloseEvent *e)
{
    // The close box or Alt+F4 stops the check as Cancel does.
    if (!blnBUTTONCLOSE) {
        blnSPELLSTOP = true;
        m_answer = Answer::Cancel;
    }
    QDialog::closeEvent(e);
}

void frmSPELLING::changeEvent(QEvent *e)
{
    // The event also arrives when the window loses activation, hence the isActiveWindow test.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        blnSPELLSTOP = false;
    QDialog::changeEvent(e);
}

bool frmSPELLING::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == txtUNKNOWN) {
        // Clicking the unfamiliar word copies it for correction by hand. Selecting it on focus is
        // queued, because the mouse press that brings the focus is handled afterwards and would
        // drop the selection.
        if (e->type() == QEvent::MouseButtonRelease)
            txtREPLACE->setText(txtUNKNOWN->text());
        else if (e->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(txtUNKNOWN, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (watched == txtREPLACE && e->type() == QEvent::KeyPress) {
        // For example, "a" stores 97, while the Left arrow, which has no text, stores the low byte
        // of its Qt key code, 18. The key is just recorded; the base class call below lets the box
        // handle it.
        const auto *k = static_cast<QKeyEvent *>(e);
        // Delete and Backspace by their key codes (the platform gives them a text of their
        // own), else the typed character when the key makes one, else its key code
        if (k->key() == Qt::Key_Delete)
            intLASTKEY = 46;
        else if (k->key() == Qt::Key_Backspace)
            intLASTKEY = 8;
        else if (!k->text().isEmpty())
            intLASTKEY = short(k->text().at(0).unicode());
        else
            intLASTKEY = short(k->key() & 0xFF);
    }
    return QDialog::eventFilter(watched, e);
}
