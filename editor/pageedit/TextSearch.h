#pragma once
// Find Next, Replace and Replace All over the text of one text control (the source box, a text
// window's box), free of widgets: the control is reached through four members and the
// messages, undo steps and changed marks through hooks, so a test drives it on a plain string.
//
// Positions are 0-based characters of the control's text. Every action ends on every text:
// each candidate it rejects moves the search on by at least one character, and Replace All
// goes on behind the text it has just put in, so a replacement holding the search text is
// never searched again.
#include <QString>
#include <QStringView>
#include <functional>

namespace TextSearch {

// The members the search uses of a text control.
class Control
{
public:
    virtual ~Control() = default;
    virtual QString text() const = 0;
    // The length of text(), which a control may know without making the text.
    virtual qsizetype length() const { return text().size(); }
    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    virtual void select(int start, int length) = 0;
    // Replaces the selection by the text, the caret behind it.
    virtual void replaceSelection(const QString &text) = 0;
};

enum Action { FindNext = 1, Replace = 2, ReplaceAll = 3 };

struct Options {
    QString find;
    QString replacement;
    bool matchCase = false; // exact comparison; otherwise letters compare without case
    bool wholeWord = false; // no letter or digit of any script on either side of a match
    bool replaceMode = false; // the dialog shows its replace controls: which end message
};

// What the search carries from one action to the next. Where it goes on belongs to the
// control: the end of its selection, which is the last match while the user leaves it there.
struct State {
    long findCount = 0;     // matches accepted since the counters were reset
    long replaceCount = 0;  // the same, since the current Replace or Replace All click began
    bool msgAlready = false;    // the end message of the current click has been shown
    bool replaceAllEnd = false; // the current Replace All ran to the end
};

struct Hooks {
    std::function<void(int number, const QString &findText)> message; // 22 or 23
    std::function<void()> beforeEdit;  // the undo step before the first replacement of an action
    std::function<void()> replaced;    // after each replacement
    std::function<void()> afterEdits;  // the action replaced something
};

// Runs one action; the number of replacements it made. Any other action does nothing, and so
// does an empty search text.
int Run(int action, Control &control, const Options &options, State &state, const Hooks &hooks);

// A character that words are made of: a letter, digit or mark of any script.
bool IsWordChar(char32_t c);
// True when the match of length characters at at stands as a whole word: no word character
// just in front of it or just behind it.
bool WholeWordAt(QStringView text, qsizetype at, qsizetype length);
// The first match at or after from that passes the options' tests; -1 when there is none.
qsizetype NextMatch(QStringView text, const Options &options, qsizetype from);

} // namespace TextSearch
