// The spell check of the page editor's text, and the page view's find and replace, whose
// Replace All the check uses: both work on the page through text ranges of the page editor's
// object model.
#include "SpellingFlags.h"
#include "clsSPELLING.h"

#include "documents/ActiveDocument.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"
#include "status/clsSTATUS.h"
#include "status/frmPLSEWAIT.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

using platform::DomObject;
using platform::step;

namespace {

constexpr int kWholePage = 1073741823; // characters forward: to the end of the page

platform::DHTMLEditInterface *pageEditor() { return ActiveDocument::PageEditor(ActiveDocument::Form()); }

// A range of the active page editor that still belongs to it.
bool ours(const DomObject &range)
{
    const platform::DHTMLEditInterface *ed = pageEditor();
    return ed && !range.isNull() && range.owner() == ed;
}

void pageEdited()
{
    if (QWidget *form = ActiveDocument::Form())
        form->setProperty("strLASTEDITED", QStringLiteral("PAGEEDIT"));
}

} // namespace

DomObject clsSPELLING::WebSelectionRange() const
{
    DomObject r;
    if (platform::DHTMLEditInterface *ed = pageEditor())
        step([&] { r = ed->DOM().selection().createRange(); });
    return r;
}

DomObject clsSPELLING::WebBodyRange() const
{
    DomObject r;
    if (platform::DHTMLEditInterface *ed = pageEditor())
        step([&] { r = ed->DOM().body().createTextRange(); });
    return r;
}

void clsSPELLING::WebStartSpell()
{
    // A Replace changes the page and the check begins again from the top: a new pass of this
    // loop, not a check nested inside the answer.
    for (bool again = true; again;) {
        intFINDTOTAL = intFINDCURRENT = 0;
        objSPELLTEXT = nullptr;
        for (DomObject *r : {&rngFIND, &rngBODY})
            if (ours(*r))
                step([&] {
                    r->collapse(false);
                    r->select();
                });
        lngFINDFLAGS = 2;
        rngSELECTION = WebSelectionRange();
        rngBODY = WebBodyRange();
        QString text;
        step([&] { text = rngBODY.text(); });
        if (text.isEmpty() && ours(rngFIND))
            step([&] {
                rngFIND.collapse(false);
                rngFIND.select();
            });
        strPAGETEXT = text;
        m_webShift = 0;
        again = WebSpellCheckWord();
    }
    m_webWordAt = -1;
    FormUnload<frmSPELLING>();
    const DomObject body = WebBodyRange();
    step([&] {
        body.collapse(true);
        body.scrollIntoView(true);
        body.select();
        body.collapse(false);
    });
    if (!blnSPELLFINISHED) {
        if (!blnSPELLSTOP && svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(1);
        blnSPELLFINISHED = true;
    }
    if (QWidget *form = ActiveDocument::Form())
        form->setFocus(Qt::OtherFocusReason);
}

bool clsSPELLING::WebSpellCheckWord()
{
    // Words are what blanks and line ends (CR LF) separate; tabs and punctuation stay in them.
    const QString text = strPAGETEXT;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype b = i, gap = 1;
        while (b < n && text.at(b) != u' ') {
            if (text.at(b) == u'\r' && b + 1 < n && text.at(b + 1) == u'\n') {
                gap = 2;
                break;
            }
            ++b;
        }
        if (b > i) {
            m_webWordAt = i;
            m_webWordLength = b - i;
            if (WebWordCheck(text.mid(i, b - i)))
                return true;
        }
        if (blnSPELLSTOP || blnSPELLFINISHED)
            return false;
        i = b + gap;
    }
    return false;
}

bool clsSPELLING::WebWordCheck(const QString &word)
{
    if (!blnDICTIONARYLOADED)
        DictionaryLoadCheck();
    m_switches = SwitchesRead();
    if (WordScanner(m_store, m_switches).WordCheck(word))
        return false;
    Form<frmPLSEWAIT>()->show();
    Form<frmPLSEWAIT>()->show();
    DictionaryMakeList(word);
    frmSPELLING *dlg = Form<frmSPELLING>();
    dlg->txtUNKNOWN->setText(word);
    if (word == QLatin1String("e.g") || word == QLatin1String("i.e") || word.isEmpty() || dlg->isVisible()) {
        FormUnload<frmPLSEWAIT>();
        return false;
    }
    // The first suggestion, when there are real ones; "None Found" is no replacement.
    QListWidget *list = dlg->lstSUGGESTIONS;
    if (list->isEnabled() && list->count() > 0 && list->selectedItems().isEmpty()) {
        list->setCurrentRow(0);
        list->item(0)->setSelected(true);
    }
    return WebAnswer(AskUser());
}

bool clsSPELLING::WebAnswer(frmSPELLING::Answer answer)
{
    using A = frmSPELLING::Answer;
    frmSPELLING *dlg = FormIfLoaded<frmSPELLING>();
    switch (answer) {
    case A::Add:
        WordAdd();
        return false;
    case A::Ignore:
        WordIgnoreAll();
        return false;
    case A::ReplaceOnce:
        if (dlg)
            WebReplaceOnce(dlg->txtREPLACE->text());
        return false;
    case A::Replace: {
        const QString word = dlg ? dlg->txtUNKNOWN->text() : QString();
        const QString replacement = dlg ? dlg->txtREPLACE->text() : QString();
        FormUnload<frmSPELLING>();
        // An empty replacement changes nothing, and the check goes on.
        if (replacement.isEmpty())
            return false;
        const int replaced = WebTextReplaceAll(word, replacement);
        DocumentModifiedMark();
        // Nothing replaced: the check goes on rather than asking about the same word again.
        return replaced > 0;
    }
    case A::IgnoreOnce:
    case A::Cancel:
    case A::None:
        return false;
    }
    return false;
}

void clsSPELLING::WebReplaceOnce(const QString &replacement)
{
    if (m_webWordAt < 0)
        return;
    const QString word = strPAGETEXT.mid(m_webWordAt, m_webWordLength);
    const qsizetype at = m_webWordAt + m_webShift;
    DomObject r = WebBodyRange();
    bool done = false;
    step([&] {
        r.collapse(true);
        r.moveEnd(QStringLiteral("character"), int(at + word.size()));
        r.moveStart(QStringLiteral("character"), int(at));
        // only when the page still shows the word there
        if (r.text() != word)
            return;
        r.setText(replacement);
        done = true;
    });
    if (!done)
        return;
    m_webShift += replacement.size() - word.size();
    pageEdited();
    DocumentModifiedMark();
}

// --- Find and replace ----------------------------------------------------------------------

namespace {
// A hit coincides with a range that starts and ends where it does.
bool coincide(const DomObject &a, const DomObject &b)
{
    bool same = false;
    step([&] { same = a.compareEndPoints("StartToStart", b) == 0 && a.compareEndPoints("EndToEnd", b) == 0; });
    return same;
}

// Selects the range and scrolls it to the top of the window.
void show(const DomObject &r)
{
    step([&] {
        r.select();
        r.scrollIntoView(true);
    });
}
} // namespace

bool clsSPELLING::WebCycleCount(const QString &findText, const DomObject &reference, bool *empty)
{
    rngBODY = WebBodyRange();
    QString text;
    step([&] { text = rngBODY.text(); });
    *empty = text.isEmpty();
    if (*empty)
        return false;
    intFINDTOTAL = 1;
    step([&] {
        while (rngBODY.findText(findText, kWholePage, int(lngFINDFLAGS))) {
            ++intFINDTOTAL;
            if (coincide(rngBODY, reference))
                break;
            rngBODY.collapse(false);
        }
    });
    if (intFINDTOTAL == 1)
        return false;
    rngFIND = WebBodyRange();
    intFINDCURRENT = 0;
    return true;
}

void clsSPELLING::WebCycleEnd(int message, const QString &findText, bool scroll)
{
    if (ours(rngFIND))
        step([&] {
            rngFIND.collapse(false);
            if (scroll)
                show(rngFIND);
            else
                rngFIND.select();
        });
    intFINDTOTAL = intFINDCURRENT = 0;
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(message, QString(), findText);
}

void clsSPELLING::WebTextFind(const QString &findText)
{
    if (findText.isEmpty() || !pageEditor())
        return;
    if (intFINDCURRENT == intFINDTOTAL || !ours(rngFIND)) {
        rngSELECTION = WebSelectionRange();
        bool empty = false;
        if (!WebCycleCount(findText, rngSELECTION, &empty)) {
            WebCycleEnd(22, findText, true);
            return;
        }
    }
    ++intFINDCURRENT;
    if (intFINDCURRENT < intFINDTOTAL) {
        step([&] { rngFIND.findText(findText, kWholePage, int(lngFINDFLAGS)); });
        show(rngFIND);
        step([&] { rngFIND.collapse(false); });
        return;
    }
    // the press after the last hit: the caret behind it
    show(rngFIND);
    WebCycleEnd(22, findText, false);
}

bool clsSPELLING::WebTextReplace(const QString &findText, const QString &replacement)
{
    if (findText.isEmpty() || !pageEditor())
        return false;
    rngFIND = WebSelectionRange();
    QString selected;
    step([&] { selected = rngFIND.text(); });
    // Case counts only when the options ask for it: the hit a whole-word Find Next selected is
    // the one to replace, whatever its case.
    const Qt::CaseSensitivity cs = lngFINDFLAGS & 4 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (!selected.isEmpty() && selected.compare(findText, cs) == 0) {
        if (!step([&] { rngFIND.setText(replacement); }))
            return false;
        pageEdited();
        show(rngFIND);
        step([&] { rngFIND.collapse(false); });
        WebTextFind(findText);
        return true;
    }
    if (intFINDCURRENT == intFINDTOTAL) {
        bool empty = false;
        if (!WebCycleCount(findText, rngFIND, &empty)) {
            if (!empty)
                WebCycleEnd(23, findText, false);
            return false;
        }
    }
    ++intFINDCURRENT;
    if (intFINDCURRENT < intFINDTOTAL) {
        // selecting the next hit is no step: the next Replace replaces it
        step([&] { rngFIND.findText(findText, kWholePage, int(lngFINDFLAGS)); });
        show(rngFIND);
        step([&] { rngFIND.collapse(true); });
        --intFINDCURRENT;
        return false;
    }
    WebCycleEnd(23, findText, false);
    return false;
}

void clsSPELLING::WebCheckBoxes(const QAbstractButton *matchCase, const QAbstractButton *wholeWord)
{
    lngFINDFLAGS = (matchCase && matchCase->isChecked() ? 4 : 0) + (wholeWord && wholeWord->isChecked() ? 2 : 0);
    WebFindResetVals();
}

void clsSPELLING::WebFindResetVals() { intFINDTOTAL = intFINDCURRENT = 0; }

int clsSPELLING::WebTextReplaceAll(const QString &findText, const QString &replacement)
{
    platform::DHTMLEditInterface *ed = pageEditor();
    if (findText.isEmpty() || !ed)
        return 0;
    rngFIND = WebSelectionRange();
    step([&] { rngFIND.collapse(false); });
    rngBODY = WebBodyRange();
    intFINDCURRENT = 0;
    QString text;
    step([&] { text = rngBODY.text(); });
    if (text.isEmpty())
        return 0; // an empty page: nothing to replace, nothing to say
    int replaced = 0;
    if (!replacement.contains(QLatin1Char('<')) && !replacement.contains(QLatin1Char('>'))
        && !replacement.contains(QLatin1Char('&'))) {
        // Without markup the replacement reads the same pasted as HTML or written as text, and
        // one edit of the page does what pasting it hit by hit does without laying a large page
        // out again for every hit.
        step([&] { replaced = ed->TextReplaceAll(findText, replacement, int(lngFINDFLAGS)); });
        if (replaced > 0)
            pageEdited();
    } else {
        // Every hit of the page first, then that many passes from the top.
        intFINDTOTAL = 0;
        step([&] {
            while (rngBODY.findText(findText, kWholePage, int(lngFINDFLAGS))) {
                if (intFINDTOTAL < 32767)
                    ++intFINDTOTAL;
                if (coincide(rngBODY, rngFIND))
                    break;
                rngBODY.collapse(false);
            }
        });
        // one Undo takes the whole Replace All back
        platform::EditStep undoStep(ed);
        rngBODY = WebBodyRange();
        for (int pass = 0; pass < intFINDTOTAL; ++pass) {
            bool found = false;
            step([&] { found = rngBODY.findText(findText, kWholePage, int(lngFINDFLAGS)); });
            if (!found)
                break;
            show(rngBODY);
            // The replacement goes in as HTML: markup typed in it takes effect.
            if (step([&] { rngBODY.pasteHTML(replacement); })) {
                ++replaced;
                pageEdited();
            }
            step([&] { rngBODY.collapse(false); });
        }
    }
    intFINDTOTAL = intFINDCURRENT = 0;
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(23, QString(), findText);
    rngSELECTION = WebSelectionRange();
    rngBODY = WebBodyRange();
    step([&] { strPAGETEXT = rngBODY.text(); });
    if (ours(rngFIND))
        step([&] {
            rngFIND.collapse(false);
            rngFIND.select();
        });
    return replaced;
}
