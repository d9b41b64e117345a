// The spell check of a text control (a page's source box or a text document's box): one loop
// that finds the next unfamiliar word, asks the dialog and acts on the answer.
#include "SpellText.h"
#include "SpellingFlags.h"
#include "clsSPELLING.h"
#include "SpellingSupport.h"

#include "documents/ActiveDocument.h"
#include "documents/DocumentWindow.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"
#include "status/frmPLSEWAIT.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

bool pageWindow(QWidget *form) { return form && form->property("Tag").toString() == QLatin1String("HTML"); }

// The focused text control of the active document window.
QObject *activeControl()
{
    QWidget *form = ActiveDocument::Form();
    return form ? form->property("ActiveControl").value<QObject *>() : nullptr;
}

// Raised while a step of the check moves the selection through a text box or changes it, so
// the box's own change handling leaves the document's marks alone.
struct ScanFlag {
    ScanFlag() { blnSPELLCHANGE = true; }
    // The destructor writes false instead of the earlier value, so ScanFlags must not be nested:
    // the end of an inner one would lower the flag while the outer step still runs.
    ~ScanFlag() { blnSPELLCHANGE = false; }
    ScanFlag(const ScanFlag &) = delete;
    ScanFlag &operator=(const ScanFlag &) = delete;
};

} // namespace

// Nothing is cached here. WordIgnore calls this at every scan, so a switch changed between two
// words of a running check counts from the next word on.
SpellSwitches clsSPELLING::SwitchesRead()
{
    SpellSwitches s;
    s.numbers = spelling::readsTrue(spelling::preference(modTEXTLIB::strNUMBERCHECK, QStringLiteral("1")));
    s.capitals = spelling::readsTrue(spelling::preference(modTEXTLIB::strCAPITALSCHECK, QStringLiteral("1")));
    s.characters = spelling::readsTrue(spelling::preference(modTEXTLIB::strCHARACTERCHECK, QStringLiteral("1")));
    return s;
}

bool clsSPELLING::WordCheck(const QString &word)
{
    WordScanner scanner(m_store, SwitchesRead());
    return scanner.WordCheck(word);
}

// --- The entry -----------------------------------------------------------------------------

void clsSPELLING::SPELLING()
{
    FormUnload<frmSPELLING>();
    // SpellingFinished and WebStartSpell show the closing message only while blnSPELLFINISHED is
    // false, and then raise it. Both flags are lowered here, before the paths part, so that each
    // new check can report its end.
    blnSPELLFINISHED = false;
    blnSPELLSTOP = false;
    QWidget *form = ActiveDocument::Form();
    if (!form)
        return;
    if (!pageWindow(form)) {
        SpellingStart(activeControl());
        return;
    }
    MainWindow *main = MainWindowIfLoaded();
    // The tick of the menu item decides which view is checked; the window itself is asked only
    // when there is no main window or no such item.
    const QAction *sourceItem = main ? main->Item(QStringLiteral("mnuVIEWSOURCEEDITOR")) : nullptr;
    const bool source = sourceItem ? sourceItem->isChecked() : ActiveDocument::SourceViewShown(form);
    if (!source) {
        WebStartSpell();
        return;
    }
    QObject *src = form->findChild<QObject *>(QStringLiteral("srcTEXT"));
    if (main && main->isVisible())
        SpellText(src).setFocus();
    SpellingStart(src);
}

// A null control is accepted and clears the pointer, while a control with an empty text leaves the
// earlier one in place.
void clsSPELLING::setDocumentText(QObject *control)
{
    if (!control || !SpellText(control).text().isEmpty())
        m_documentText = control;
}

void clsSPELLING::SpellingStart(QObject *control)
{
    SpellText box(control);
    if (!box.valid())
        return;
    // WordIgnore scans from the end of the selection, so an empty selection at 0 makes the check
    // begin with the first character.
    box.select(0, 0);
    // With this preference off, DocumentStartPosition loads the dictionary instead, without the
    // notice in the status bar.
    if (spelling::readsTrue(spelling::preference(modTEXTLIB::strSPELLCHECKLOADFIRST, QStringLiteral("True")))) {
        // a moment for the window to paint before the load
        Form<frmPLSEWAIT>()->exec();
        DictionaryLoadCheck();
        FormUnload<frmPLSEWAIT>();
    }
    // An empty text document still gets the closing message, whereas an empty source box of a page
    // ends silently. Neither reaches setDocumentText.
    if (box.text().isEmpty()) {
        if (!pageWindow(ActiveDocument::Form()))
            SpellingFinished();
        return;
    }
    setDocumentText(control);
    // The caret is at the top now, so the check starts there.
    DocumentStartPosition(false);
}

void clsSPELLING::DocumentStartPosition(bool fromCaret)
{
    if (!blnDICTIONARYLOADED) {
        DictionaryFileLoad(DictionaryPath());
        blnDICTIONARYLOADED = true;
    }
    SpellText doc(m_documentText);
    if (!fromCaret && !SpellText(activeControl()).text().isEmpty())
        doc.select(0, 0);
    SpellingResume(m_documentText);
}

void clsSPELLING::SpellingResume(QObject *control)
{
    objSPELLTEXT = control;
    const int start = SpellText(control).selStart() - 1;
    if (start >= -32768 && start <= 32767)
        intSTARTPOSITION = short(start);
    lngSCANEND = -1;
    TextCheckRun();
}

// --- The loop ------------------------------------------------------------------------------

void clsSPELLING::TextCheckRun()
{
    // Each pass resumes at the end of the selection, so every answer that continues must leave the
    // selection on or behind the word it dealt with, or the same word would come up again. A false
    // from TextAnswer leaves without SpellingFinished: no closing message, and the caret is not
    // moved to the end.
    while (WordIgnore() == Step::Word)
        if (!TextAnswer(AskUser()))
            return;
}

// Serves the text check and the page check. The wait form, which WebWordCheck shows while the
// suggestions are collected, has to go before Ask, which returns only with the user's answer.
frmSPELLING::Answer clsSPELLING::AskUser()
{
    frmSPELLING *dlg = Form<frmSPELLING>();
    FormUnload<frmPLSEWAIT>();
    return dlg->Ask();
}

// Finds and selects the next unfamiliar word and fills the dialog, but leaves showing it to
// AskUser. Where a closing message is due, it has been given before Done is returned.
clsSPELLING::Step clsSPELLING::WordIgnore()
{
    // objSPELLTEXT is a QPointer, so it reads null once the control has been deleted, for instance
    // while the dialog was open.
    SpellText box(objSPELLTEXT);
    if (!box.valid())
        return Step::Done;
    WordScanner::Result result;
    WordScanner::Hit hit;
    QString text;
    {
        spelling::BusyCursor busy;
        ScanFlag scanning;
        text = box.text();
        m_switches = SwitchesRead();
        WordScanner scanner(m_store, m_switches);
        // With a word selected at 4 and 3 characters long, the scan goes on at 7. After a
        // replacement the caret takes the place of that selection.
        result = scanner.Next(text, box.selStart() + box.selLength(), lngSCANEND, &hit);
        if (result == WordScanner::Result::Found)
            box.select(int(hit.start), int(hit.length));
    }
    switch (result) {
    case WordScanner::Result::Found: {
        // This also puts the word into txtUNKNOWN, from where WordAdd, WordIgnoreAll and
        // WordReplaceAll read it back.
        DictionaryMakeList(text.mid(hit.start, hit.length));
        frmSPELLING *dlg = Form<frmSPELLING>();
        dlg->btnADD->setEnabled(true);
        dlg->btnIGNOREALL->setEnabled(true);
        return Step::Word;
    }
    case WordScanner::Result::TextEnd:
        if (!blnSPELLSTOP)
            SpellingFinished();
        return Step::Done;
    case WordScanner::Result::RangeEnd:
        // nothing left to scan: an empty text
        if (!pageWindow(ActiveDocument::Form()))
            SpellingFinished();
        return Step::Done;
    }
    return Step::Done;
}

void clsSPELLING::SpellingFinished()
{
    FormUnload<frmSPELLING>();
    // The caret goes to the end of the focused control, which is looked up anew and not taken from
    // objSPELLTEXT.
    SpellText focused(activeControl());
    focused.select(focused.text().size(), 0);
    if (!blnSPELLFINISHED) {
        blnSPELLFINISHED = true;
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(1);
    }
}

// --- Answers -------------------------------------------------------------------------------

void clsSPELLING::DocumentModifiedMark()
{
    if (DocumentWindow *doc = ActiveDocument::Window())
        doc->SetUnsaved(true);
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentModifiedStatus();
}

void clsSPELLING::UndoSnapshotTake()
{
    // TextAnswer raises blnUNDOPENDING after each replacement, so the snapshot is taken just
    // before the next one. Lowering the flag makes a second call in a row do nothing, which is why
    // WordReplaceAll can call this again after TextAnswer has.
    if (!blnUNDOPENDING)
        return;
    blnUNDOGROUP = false;
    blnUNDOPENDING = false;
    // The method is called by its name as text, so renaming it in the window class would fail only
    // at run time.
    if (QWidget *form = ActiveDocument::Form())
        QMetaObject::invokeMethod(form, "EditUndoNewEvent");
}

// True lets TextCheckRun go on to the next word; false ends the check.
bool clsSPELLING::TextAnswer(frmSPELLING::Answer answer)
{
    using A = frmSPELLING::Answer;
    switch (answer) {
    case A::Add:
        WordAdd();
        return true;
    case A::Ignore:
        WordIgnoreAll();
        return true;
    case A::IgnoreOnce:
        return true;
    case A::ReplaceOnce:
        UndoSnapshotTake();
        WordReplace();
        blnUNDOPENDING = true;
        DocumentModifiedMark();
        return true;
    case A::Replace:
        UndoSnapshotTake();
        WordReplaceAll();
        blnUNDOPENDING = true;
        if (objSPELLTEXT)
            objSPELLTEXT->setProperty("Tag", QStringLiteral("1"));
        DocumentModifiedMark();
        if (QWidget *form = ActiveDocument::Form())
            QMetaObject::invokeMethod(form, "EditUndoRedoUpdate");
        return true;
    case A::Cancel:
    case A::None:
        FormUnload<frmSPELLING>();
        return false;
    }
    return false;
}

void clsSPELLING::WordAdd()
{
    // The word enters the list in the case it has in the text, although DictionarySave writes it
    // in lower case.
    if (frmSPELLING *dlg = FormIfLoaded<frmSPELLING>())
        DictionaryWordAdd(dlg->txtUNKNOWN->text());
}

void clsSPELLING::WordIgnoreAll()
{
    frmSPELLING *dlg = FormIfLoaded<frmSPELLING>();
    if (!dlg)
        return;
    const QString word = dlg->txtUNKNOWN->text();
    const QString key = WordPhoneticKey(word);
    // The word joins the same buckets as the dictionary's words but not arrADDEDWORDS, so it is
    // accepted for this run and DictionarySave does not write it.
    if (!key.isEmpty())
        DictionaryWordStore(key, word);
}

void clsSPELLING::WordReplace()
{
    frmSPELLING *dlg = FormIfLoaded<frmSPELLING>();
    SpellText box(objSPELLTEXT);
    if (!dlg || !box.valid())
        return;
    // Relies on WordIgnore's selection still standing on the word. Unlike in WordReplaceAll, an
    // empty replacement is carried out and removes the word.
    box.setSelText(dlg->txtREPLACE->text());
}

bool clsSPELLING::WordReplaceAll()
{
    frmSPELLING *dlg = FormIfLoaded<frmSPELLING>();
    SpellText box(objSPELLTEXT);
    if (!dlg || !box.valid())
        return false;
    ScanFlag scanning;
    const QString word = dlg->txtUNKNOWN->text();
    const QString replacement = dlg->txtREPLACE->text();
    const int at = box.selStart();
    UndoSnapshotTake();
    const QString text = box.text();
    // The search starts at the current word, so occurrences before it stay as they are. An empty
    // replacement counts as no hits, which keeps it from deleting the word throughout the text.
    const std::vector<qsizetype> hits = replacement.isEmpty() ? std::vector<qsizetype>()
                                                              : WordOccurrences(text, word, at);
    if (hits.empty()) {
        // The caret moves behind the word even though nothing changed, so that the loop gets past
        // it.
        box.select(at + int(word.size()), 0);
        return false;
    }
    // All occurrences in one edit, worked out on the text as it was: one undo step, and a
    // longer replacement pushes nothing out of reach.
    const qsizetype first = hits.front(), last = hits.back() + word.size();
    QString span;
    span.reserve(last - first + qsizetype(hits.size()) * (replacement.size() - word.size()));
    qsizetype from = first;
    // The hits must be in ascending order and must not overlap, or the length h - from would turn
    // negative. Nothing is copied after the last hit, because the span ends there.
    for (const qsizetype h : hits) {
        span += QStringView(text).sliced(from, h - from);
        span += replacement;
        from = h + word.size();
    }
    box.select(int(first), int(last - first));
    box.setSelText(span);
    // go on after the current word
    const int after = hits.front() == at ? at + int(replacement.size()) : at + int(word.size());
    box.select(after, 0);
    return true;
}
