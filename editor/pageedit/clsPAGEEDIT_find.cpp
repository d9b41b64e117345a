// The text controls' find and replace: the search engine on the source box or a text window's
// box, with the program's messages, undo steps and changed marks around it.
#include "FindState.h"
#include "PageEditSupport.h"
#include "TextSearch.h"
#include "clsDOCEDIT.h"
#include "clsPAGEEDIT.h"
#include "frmFINDREPL.h"

#include "controls/buttons/htmlcol/HTMLCol.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "status/clsSTATUS.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <memory>

using namespace PageEditSupport;

namespace {

// The source box, through its own members, so it colours what goes in as typing does.
class SourceBox : public TextSearch::Control
{
public:
    // The box is borrowed, not owned: the wrapper is made for one search action and the box must
    // outlive it.
    explicit SourceBox(HTMLCol *box) : m_box(box) {}
    QString text() const override { return m_box->text(); }
    // The box's own value is converted to a number here; one that does not read as a number counts
    // as 0.
    int selStart() const override { return m_box->SelStart().toInt(); }
    int selLength() const override { return m_box->SelLength().toInt(); }
    void select(int start, int length) override
    {
        m_box->setSelStart(QString::number(start));
        m_box->setSelLength(QString::number(length));
        m_box->box()->ensureCursorVisible();
    }
    void replaceSelection(const QString &text) override { m_box->setSelText(text); }

private:
    HTMLCol *m_box;
};

// A text window's box.
class TextBox : public TextSearch::Control
{
public:
    explicit TextBox(QPlainTextEdit *box) : m_box(box) {}
    QString text() const override { return clsPAGEEDIT::BoxText(m_box); }
    // The document's count includes the closing paragraph mark, so "abc" counts 4 and gives 3.
    // Taking it from the document avoids building the whole text just to measure it.
    qsizetype length() const override { return qMax(0, m_box->document()->characterCount() - 1); }
    int selStart() const override { return m_box->textCursor().selectionStart(); }
    int selLength() const override
    {
        const QTextCursor c = m_box->textCursor();
        return c.selectionEnd() - c.selectionStart();
    }
    void select(int start, int length) override
    {
        // A new cursor stands at 0. The first move carries the anchor along and the second leaves
        // it behind, so start 4 and length 3 give anchor 4 and caret 7. Both positions must lie
        // within the document.
        QTextCursor c(m_box->document());
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        m_box->setTextCursor(c);
        m_box->ensureCursorVisible();
    }
    void replaceSelection(const QString &text) override
    {
        // textCursor() returns a copy, so the edit reaches the document at once, but the box's
        // caret is set only by handing the cursor back. Inserting over a selection replaces it.
        QTextCursor c = m_box->textCursor();
        c.insertText(text);
        m_box->setTextCursor(c);
    }

private:
    QPlainTextEdit *m_box;
};

// Picks the wrapper by the control's runtime type. A null object fails both casts, so it gives
// nullptr just as an unsupported control does.
std::unique_ptr<TextSearch::Control> controlOf(QObject *o)
{
    if (auto *source = qobject_cast<HTMLCol *>(o))
        return std::make_unique<SourceBox>(source);
    if (auto *box = qobject_cast<QPlainTextEdit *>(o))
        return std::make_unique<TextBox>(box);
    return nullptr;
}

QString textOf(QComboBox *box) { return box ? box->currentText() : QString(); }
bool ticked(QAbstractButton *box) { return box && box->isChecked(); }

} // namespace

int clsPAGEEDIT::EditFindMain(long eFINDTYPE, QObject *TextName, QComboBox *SearchName, QComboBox *ReplaceName,
                              QAbstractButton *Check, QAbstractButton *WholeWord)
{
    // A replacement's change handling lets queued clicks through; they wait for this action.
    static bool running = false;
    std::unique_ptr<TextSearch::Control> control = controlOf(TextName);
    // The flag is shared by all calls, whatever the control, so a nested call returns 0 without
    // touching the counters.
    if (running || !control)
        return 0;
    // Any return added between here and the reset at the end must clear the flag, or every later
    // search does nothing.
    running = true;

    TextSearch::Options o;
    o.find = textOf(SearchName);
    o.replacement = textOf(ReplaceName);
    o.matchCase = ticked(Check);
    o.wholeWord = ticked(WholeWord);
    // The dialog's mode decides the end message; a dialog only loaded is in find mode.
    const frmFINDREPL *dialog = FormIfLoaded<frmFINDREPL>();
    o.replaceMode = dialog && dialog->windowTitle() != QLatin1String("Find");

    // The engine works on a copy of the counters and flags, which is written back only after Run
    // returns. Code reached from the hooks meanwhile still sees the old values.
    TextSearch::State s;
    s.findCount = lngFINDCOUNT;
    s.replaceCount = lngREPLACECOUNT;
    s.msgAlready = blnMSGALREADY;
    s.replaceAllEnd = blnREPLACEALLEND;

    // Taken once, before the search, so that the undo step and the changed mark go to the same
    // window even if another becomes active during the run.
    QWidget *form = clsDOCEDIT::ActiveForm();
    TextSearch::Hooks h;
    h.message = [](int number, const QString &find) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(number, QString(), find);
    };
    h.beforeEdit = [form] { UndoStepBefore(form); };
    h.replaced = [TextName] { TextName->setProperty("Tag", QStringLiteral("1")); };
    h.afterEdits = [form] {
        UndoStepAfter();
        LastEdited(form, "SOURCEEDIT");
        MarkModified(form);
    };
    const int replaced = TextSearch::Run(int(eFINDTYPE), *control, o, s, h);

    lngFINDCOUNT = s.findCount;
    lngREPLACECOUNT = s.replaceCount;
    blnMSGALREADY = s.msgAlready;
    blnREPLACEALLEND = s.replaceAllEnd;
    running = false;
    return replaced;
}

void clsPAGEEDIT::EditFindReset()
{
    // Only the counters are cleared; blnMSGALREADY and blnREPLACEALLEND keep their values.
    lngFINDCOUNT = 0;
    lngREPLACECOUNT = 0;
}
