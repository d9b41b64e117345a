/*
 * Drives a small modeless dialog that moves the caret of the active document window to a typed
 * line number. A click on the find button looks up the active text control afresh, turns the typed
 * text into a number, puts it at the front of the combo's list and then searches for the row. Rows
 * are counted as laid out on screen, so a wrapped paragraph counts once per visible row. LineIndex
 * and LineCount walk the blocks the same way, which keeps the number offered in the message in
 * step with the numbers that can be reached.
 */
#include "frmGOTOLINE.h"


#include "CaretStatus.h"
#include "DialogHelp.h"
#include "controls/buttons/Separators.h"
#include "mainwindow/MainWindow.h"
#include "platform/dhtmledit/TypeAhead.h"
#include "platform/shell/Twips.h"
#include "startup/Forms.h"
#include "startup/LabelFit.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modNUMBERS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

namespace {

void placeTwips(QWidget *w, int left, int top, int width, int height)
{
    using platform::twipsToPixels;
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Null for a QLineEdit, which has no QTextDocument; LineIndex and LineCount answer for that kind
// before they call this.
QTextDocument *documentOf(QWidget *control)
{
    if (auto *p = qobject_cast<QPlainTextEdit *>(control))
        return p->document();
    if (auto *t = qobject_cast<QTextEdit *>(control))
        return t->document();
    return nullptr;
}

// The editor itself, or the one a host (the source box) holds.
QWidget *textWidget(QWidget *control)
{
    // Passing an editor returns that same editor, so callers may hand over either a host or a
    // result of this function. In a host that holds both kinds, a QPlainTextEdit wins over a
    // QTextEdit.
    if (!control)
        return nullptr;
    if (qobject_cast<QPlainTextEdit *>(control) || qobject_cast<QTextEdit *>(control) ||
        qobject_cast<QLineEdit *>(control))
        return control;
    if (auto *p = control->findChild<QPlainTextEdit *>())
        return p;
    return control->findChild<QTextEdit *>();
}

qint64 wholeNumber(const QString &text)
{
    return qint64(modNUMBERS::RoundEven(modNUMBERS::LeadingNumber(text)));
}

} // namespace

frmGOTOLINE::frmGOTOLINE(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmGOTOLINE"), QStringLiteral("Go To"), Placement::Position,
                     Placement::Position)
{
    // Without modality the user can switch documents while the dialog stays open, which is why the
    // target is looked up at each click and not stored here.
    setModal(false);
    // Sizes are in twips, 1440 to the inch: 4140 by 1470 comes to 276 by 98 pixels at 96 dpi.
    setFixedSize(platform::twipsToPixels(4140), platform::twipsToPixels(1470));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    cboGOTOLINE = new QComboBox(this);
    cboGOTOLINE->setObjectName(QStringLiteral("cboGOTOLINE"));
    cboGOTOLINE->setEditable(true);
    cboGOTOLINE->setInsertPolicy(QComboBox::NoInsert);
    // "1" typed is line 1, not a line number of the history that starts with 1
    cboGOTOLINE->setCompleter(nullptr);
    placeTwips(cboGOTOLINE, 1215, 225, 1275, 315);

    lblGOTOLINE = new QLabel(QStringLiteral("Go &to line:"), this);
    lblGOTOLINE->setObjectName(QStringLiteral("lblGOTOLINE"));
    lblGOTOLINE->setBuddy(cboGOTOLINE);
    lblGOTOLINE->move(platform::twipsToPixels(180), platform::twipsToPixels(270));
    lblGOTOLINE->adjustSize();

    btnFINDLINE = new QPushButton(QStringLiteral("&Find Line"), this);
    btnFINDLINE->setObjectName(QStringLiteral("btnFINDLINE"));
    btnFINDLINE->setDefault(true);
    // The box starts empty, so the button starts disabled; the editTextChanged handler switches it
    // from then on.
    btnFINDLINE->setEnabled(false);
    placeTwips(btnFINDLINE, 2790, 225, 1140, 375);

    auto *bar = new sepbar(this);
    bar->setObjectName(QStringLiteral("sepbar1"));
    bar->setCaption(QString());
    sepbar1 = bar;
    // The negative left lets the bar begin outside the dialog, so its left end is cut off at the
    // edge.
    placeTwips(sepbar1, -180, 720, 4245, 240);

    btnCANCEL = new QPushButton(QStringLiteral("&Close"), this);
    btnCANCEL->setObjectName(QStringLiteral("btnCANCEL"));
    placeTwips(btnCANCEL, 1665, 990, 1140, 375);

    btnHELP = new QPushButton(QStringLiteral("&Help"), this);
    btnHELP->setObjectName(QStringLiteral("btnHELP"));
    placeTwips(btnHELP, 2880, 990, 1140, 375);

    // Typing and the dialog's own writes run the test; picking from the list does not.
    connect(cboGOTOLINE, &QComboBox::editTextChanged, this, &frmGOTOLINE::cboGOTOLINE_Change);
    connect(btnFINDLINE, &QPushButton::clicked, this, &frmGOTOLINE::btnFINDLINE_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmGOTOLINE::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmGOTOLINE::btnHELP_Click);
}

void frmGOTOLINE::Load()
{
    modMETRICS::FormFontsSetup(this);
    // Runs after the font setup, because the label's width depends on its font.
    LabelFit::BeforeBox(lblGOTOLINE, cboGOTOLINE, 60);
}

void frmGOTOLINE::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F1) {
        e->accept();
        btnHELP_Click();
        return;
    }
    // With the find button disabled, Enter is consumed here and never reaches the base dialog's
    // default-button handling.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !btnFINDLINE->isEnabled()) {
        e->accept();
        return;
    }
    DocumentDialog::keyPressEvent(e);
}

void frmGOTOLINE::cboGOTOLINE_Change()
{
    btnFINDLINE->setEnabled(!cboGOTOLINE->currentText().isEmpty());
}

void frmGOTOLINE::btnFINDLINE_Click()
{
    FindLine(ActiveTextControl());
}

void frmGOTOLINE::btnCANCEL_Click()
{
    close();
}

void frmGOTOLINE::btnHELP_Click()
{
    DialogHelp::HelpPageOpen(QStringLiteral("menueditgoto.html"));
}

void frmGOTOLINE::FindLine(QWidget *control)
{
    cboGOTOLINE->hide();
    // The destructor shows the combo again on each way out of FindLine, the early returns
    // included; a new return needs no extra code.
    struct ShowAgain {
        QComboBox *box;
        ~ShowAgain() { box->show(); }
    } showAgain{cboGOTOLINE};

    const QString typed = cboGOTOLINE->currentText();
    if (typed.isEmpty()) {
        btnFINDLINE->setEnabled(false);
        return;
    }
    const qint64 number = wholeNumber(typed);
    QWidget *text = textWidget(control);
    if (number == 0) {
        // No line 0: say how many there are, and keep the history as it was.
        linesMessage(text);
        return;
    }

    // Must come before the save and the search, since both read the combo's text again and this
    // call may rewrite it.
    historyUpdate(number);
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU,
                                     modTEXTLIB::strREGROOT + QStringLiteral("frmGOTOLINE\\Items"),
                                     QStringLiteral("Last Go"), cboGOTOLINE->currentText());

    if (!text)
        return;
    // The user counts from 1 and LineIndex from 0. A negative number or one past the end gives -1
    // and leads to the message, with the caret left where it was.
    const int start = LineIndex(text, wholeNumber(cboGOTOLINE->currentText()) - 1);
    if (start < 0) {
        linesMessage(text);
        return;
    }
    if (auto *p = qobject_cast<QPlainTextEdit *>(text)) {
        QTextCursor c = p->textCursor();
        c.setPosition(start);
        p->setTextCursor(c);
    } else if (auto *t = qobject_cast<QTextEdit *>(text)) {
        QTextCursor c = t->textCursor();
        c.setPosition(start);
        t->setTextCursor(c);
    } else if (auto *l = qobject_cast<QLineEdit *>(text)) {
        l->setCursorPosition(start);
    }
    // The focus goes to the control in its own window, which takes the keys from here on (those
    // typed on at once too); the dialog, owned by the main window, stays in front of it.
    platform::TypeAheadHoldFor(text->window());
    platform::TypeAheadActivateOwner(text->window());
    text->setFocus(Qt::OtherFocusReason);
}

// Keeps each number once, latest first: with 10, 25, 7 in the list, going to 25 gives 25, 10, 7,
// and going to 40 then gives 40, 25, 10, 7. Entries are compared by value, not by spelling.
void frmGOTOLINE::historyUpdate(qint64 number)
{
    const QString typed = cboGOTOLINE->currentText();
    const QString decimal = QString::number(number);
    for (int i = 0; i < cboGOTOLINE->count(); ++i) {
        if (wholeNumber(cboGOTOLINE->itemText(i)) == number) {
            cboGOTOLINE->removeItem(i);
            cboGOTOLINE->insertItem(0, decimal);
            cboGOTOLINE->setEditText(decimal);
            return;
        }
    }
    cboGOTOLINE->insertItem(0, decimal);
    // Inserting into an empty combo selects the new item and replaces the edit text, so what was
    // typed is put back.
    cboGOTOLINE->setEditText(typed);
}

void frmGOTOLINE::linesMessage(QWidget *control)
{
    const int lines = LineCount(control);
    // No text control gives a count of -1, and then no message appears.
    if (lines < 0 || !svc::clsSTATUS)
        return;
    const QString part1 = lines == 1
                              ? QStringLiteral("There is currently only %1 line available.").arg(lines)
                              : QStringLiteral("There is currently %1 lines available.").arg(lines);
    svc::clsSTATUS->MessageBoxOpen(9, part1, QString());
}

QWidget *frmGOTOLINE::ActiveTextControl()
{
    MainWindow *main = MainWindowIfLoaded();
    QWidget *form = main ? main->ActiveForm() : nullptr;
    if (!form)
        return nullptr;
    // Read by name through Qt's property system, so a form of any class that declares the property
    // works, as frmDOCTXT does.
    const QVariant active = form->property("ActiveControl");
    if (auto *w = qobject_cast<QWidget *>(active.value<QObject *>()))
        return w;
    // A window remembers its last focused child, so this still finds the editor while the dialog
    // has the focus.
    return form->focusWidget();
}

int frmGOTOLINE::LineIndex(QWidget *control, qint64 line)
{
    QWidget *text = textWidget(control);
    if (!text || line < 0)
        return -1;
    if (qobject_cast<QLineEdit *>(text))
        return line == 0 ? 0 : -1;
    QTextDocument *doc = documentOf(text);
    qint64 row = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const int rows = CaretStatus::BlockRows(doc, b);
        if (line < row + rows) {
            const QTextLine l = b.layout()->lineAt(int(line - row));
            // textStart counts from the start of the block, hence the sum; without a valid layout
            // line the block's own start is used.
            return b.position() + (l.isValid() ? l.textStart() : 0);
        }
        row += rows;
    }
    return -1;
}

int frmGOTOLINE::LineCount(QWidget *control)
{
    QWidget *text = textWidget(control);
    if (!text)
        return -1;
    if (qobject_cast<QLineEdit *>(text))
        return 1;
    QTextDocument *doc = documentOf(text);
    int rows = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        rows += CaretStatus::BlockRows(doc, b);
    return rows;
}
