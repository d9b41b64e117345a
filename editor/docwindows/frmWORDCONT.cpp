/*
 * Builds a fixed-size modal dialog and fills it once, when Load runs. Load asks the main window
 * for its active form, DocumentTexts picks where that form's text and selection come from, and
 * WordCountShow passes both to WordCount::Count and writes the figures into the read-only boxes.
 * When no text can be read, the boxes keep the zeros the constructor gave them. Closing with the
 * button puts an hourglass on the cursor stack, and done takes it off again.
 */
#include "frmWORDCONT.h"

#include "DialogHelp.h"
#include "controls/buttons/Separators.h"
#include "mainwindow/MainWindow.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/dhtmledit/DomObject.h"
#include "platform/shell/Twips.h"
#include "printing/Paginator.h"
#include "startup/Forms.h"
#include "startup/modMETRICS.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

using platform::twipsToPixels;

// The text and the selected text of a text control, or of a control that publishes them as
// Text and SelText.
bool controlTexts(QObject *control, frmWORDCONT::Texts *texts)
{
    // A null control is an ordinary answer, not an error: DocumentTexts chains two calls with ||
    // and relies on false to try the next candidate.
    if (!control)
        return false;
    // The font the control prints in, so the page count is the printed one.
    texts->font = PrintContent::ControlFont(control);
    if (auto *p = qobject_cast<QPlainTextEdit *>(control)) {
        texts->document = p->toPlainText();
        // QTextCursor separates paragraphs in selectedText with U+2029, where toPlainText gives
        // newlines, so the two strings mark their line ends differently.
        texts->selection = p->textCursor().selectedText();
        return true;
    }
    if (auto *t = qobject_cast<QTextEdit *>(control)) {
        texts->document = t->toPlainText();
        texts->selection = t->textCursor().selectedText();
        return true;
    }
    if (auto *l = qobject_cast<QLineEdit *>(control)) {
        texts->document = l->text();
        texts->selection = l->selectedText();
        return true;
    }
    // Reached by controls that are none of the three Qt types. Property names are case-sensitive
    // and an unknown one gives an invalid QVariant, hence the second spelling.
    QVariant text = control->property("Text");
    if (!text.isValid())
        text = control->property("text"); // the source box's spelling
    if (!text.isValid())
        return false;
    texts->document = text.toString();
    // A control without SelText yields an empty string here and counts as having nothing selected.
    texts->selection = control->property("SelText").toString();
    return true;
}

} // namespace

frmWORDCONT::frmWORDCONT(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmWORDCONT"), QStringLiteral("Word Count"), Placement::Position,
                     Placement::Position)
{
    setModal(true);
    setFixedSize(twipsToPixels(3060), twipsToPixels(4185));

    // Running top edge in twips. Both lambdas capture it by reference and move it on by 330, so
    // the order of the calls below is the order on screen. The first separator stands at 120, the
    // first row at 450, and the buttons end up at 3270.
    int top = 120;
    auto separator = [&](const QString &name, const QString &caption) {
        auto *bar = new sepbar(this);
        bar->setObjectName(name);
        bar->setCaption(caption);
        bar->setGeometry(twipsToPixels(120), twipsToPixels(top), twipsToPixels(2820), twipsToPixels(240));
        top += 330;
        return bar;
    };
    auto countRow = [&](const QString &name, const QString &caption) {
        auto *label = new QLabel(caption, this);
        // Drops the three-letter prefix, so txtWORDS gets a label named lblWORDS.
        label->setObjectName(QStringLiteral("lbl") + name.mid(3));
        label->setGeometry(twipsToPixels(300), twipsToPixels(top), twipsToPixels(1300), twipsToPixels(255));
        auto *box = new QLineEdit(QStringLiteral("0"), this);
        box->setObjectName(name);
        box->setReadOnly(true);
        box->setFrame(false);
        box->setAlignment(Qt::AlignRight);
        // A read-only line edit would still take the focus; without it, tabbing moves between the
        // buttons only.
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet(QStringLiteral("background: palette(button);"));
        box->setGeometry(twipsToPixels(1700), twipsToPixels(top), twipsToPixels(1140), twipsToPixels(255));
        top += 330;
        return box;
    };

    sepbarDOCUMENT = separator(QStringLiteral("sepbarDOCUMENT"), QStringLiteral("Document  "));
    txtWORDS = countRow(QStringLiteral("txtWORDS"), QStringLiteral("Words:"));
    txtDOCLEN = countRow(QStringLiteral("txtDOCLEN"), QStringLiteral("Characters:"));
    txtDOCLINES = countRow(QStringLiteral("txtDOCLINES"), QStringLiteral("Lines:"));
    txtDOCPAGES = countRow(QStringLiteral("txtDOCPAGES"), QStringLiteral("Pages:"));
    top += 90;
    sepbarSELECTION = separator(QStringLiteral("sepbarSELECTION"), QStringLiteral("Selection  "));
    txtWORDSSEL = countRow(QStringLiteral("txtWORDSSEL"), QStringLiteral("Words:"));
    txtDOCLENSEL = countRow(QStringLiteral("txtDOCLENSEL"), QStringLiteral("Characters:"));
    top += 90;
    sepbar1 = separator(QStringLiteral("sepbar1"), QString());

    btnCLOSE = new QPushButton(QStringLiteral("&Close"), this);
    btnCLOSE->setObjectName(QStringLiteral("btnCLOSE"));
    btnCLOSE->setDefault(true);
    btnCLOSE->setGeometry(twipsToPixels(300), twipsToPixels(top), twipsToPixels(1140), twipsToPixels(375));
    btnHELP = new QPushButton(QStringLiteral("&Help"), this);
    btnHELP->setObjectName(QStringLiteral("btnHELP"));
    btnHELP->setGeometry(twipsToPixels(1620), twipsToPixels(top), twipsToPixels(1140), twipsToPixels(375));

    connect(btnCLOSE, &QPushButton::clicked, this, &frmWORDCONT::btnCLOSE_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmWORDCONT::btnHELP_Click);
}

bool frmWORDCONT::DocumentTexts(QWidget *form, bool sourceEditorView, Texts *texts)
{
    if (!form || !texts)
        return false;
    texts->font = QApplication::font();
    // A form without a Tag gives an empty string and lands here too. The published ActiveControl
    // is tried first; focusWidget is the fallback and still names the form's child while another
    // window is active.
    if (form->property("Tag").toString() != QLatin1String("HTML"))
        return controlTexts(form->property("ActiveControl").value<QObject *>(), texts) ||
               controlTexts(form->focusWidget(), texts);
    if (sourceEditorView)
        return controlTexts(form->findChild<QObject *>(QStringLiteral("srcTEXT")), texts);

    auto *editor = form->findChild<platform::DHTMLEditInterface *>(QStringLiteral("dhtmlEDITOR"));
    if (!editor)
        return false;
    // Document and selection are read in separate try blocks: a failure here means there is
    // nothing to count, while a failure below costs only the selection.
    try {
        const platform::DomObject dom = editor->DOM();
        texts->document = dom.body().createTextRange().text();
    } catch (const platform::ComponentError &) {
        return false;
    }
    // A picture or another object selected gives no text range: nothing of the text is
    // selected, and the document is still counted.
    try {
        texts->selection = editor->DOM().selection().createRange().text();
    } catch (const platform::ComponentError &) {
        texts->selection.clear();
    }
    return true;
}

void frmWORDCONT::Load()
{
    modMETRICS::FormFontsSetup(this);
    // Override cursors stack, so this call needs the matching restore at the end; an early return
    // in between would leave the hourglass on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MainWindow *main = MainWindowIfLoaded();
    QWidget *form = main ? main->ActiveForm() : nullptr;
    // Without a main window both pointers stay null: the view then counts as not being the source
    // editor, and DocumentTexts refuses the null form.
    QAction *source = main ? main->Item(QStringLiteral("mnuVIEWSOURCEEDITOR")) : nullptr;
    Texts texts;
    if (DocumentTexts(form, source && source->isChecked(), &texts))
        WordCountShow(texts);
    QApplication::restoreOverrideCursor();
}

void frmWORDCONT::WordCountShow(const Texts &texts)
{
    const WordCount::Figures f =
        WordCount::Count(texts.document, texts.selection, texts.font, WordCount::MarginsLoad());
    txtWORDS->setText(QString::number(f.words));
    txtDOCLEN->setText(QString::number(f.characters));
    txtWORDSSEL->setText(QString::number(f.wordsSelected));
    txtDOCLENSEL->setText(QString::number(f.charactersSelected));
    txtDOCPAGES->setText(QString::number(f.pages));
    txtDOCLINES->setText(QString::number(f.lines));
}

void frmWORDCONT::btnCLOSE_Click()
{
    // The flag lets a repeated click or key press push no second cursor, since done restores just
    // one.
    if (!m_closingHourglass) {
        m_closingHourglass = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    reject();
}

// Restores the cursor only if btnCLOSE_Click pushed one. A dialog ended by another route leaves
// the flag false, and an unconditional restore could then pop a cursor set elsewhere. The base
// class finishes first, so the hourglass covers its work.
void frmWORDCONT::done(int r)
{
    DocumentDialog::done(r);
    if (m_closingHourglass) {
        m_closingHourglass = false;
        QApplication::restoreOverrideCursor();
    }
}

void frmWORDCONT::btnHELP_Click()
{
    DialogHelp::HelpPageOpen(QStringLiteral("menutoolswordcount.html"));
}

void frmWORDCONT::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F1) {
        e->accept();
        btnHELP_Click();
        return;
    }
    // Return and the keypad's Enter are separate key codes, so both are tested. Other keys go on
    // to the base class.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        btnCLOSE_Click();
        return;
    }
    DocumentDialog::keyPressEvent(e);
}
