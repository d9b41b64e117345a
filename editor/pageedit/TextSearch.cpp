#include "TextSearch.h"

#include <QChar>

namespace TextSearch {

namespace {

Qt::CaseSensitivity sensitivity(const Options &o) { return o.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive; }

char32_t codePointBefore(QStringView t, qsizetype i)
{
    const QChar c = t.at(i - 1);
    if (c.isLowSurrogate() && i >= 2 && t.at(i - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(t.at(i - 2), c);
    return c.unicode();
}

char32_t codePointAt(QStringView t, qsizetype i)
{
    const QChar c = t.at(i);
    if (c.isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, t.at(i + 1));
    return c.unicode();
}

void call(const std::function<void()> &f)
{
    if (f)
        f();
}

// The end of a Find Next that found nothing more: the message of the dialog's mode, once per
// click, and the next search starts at the top.
void searchEnd(Control &c, const Options &o, State &s, const Hooks &h)
{
    const bool say = o.replaceMode ? s.replaceCount == 0 && !s.msgAlready : !s.msgAlready;
    if (say) {
        if (h.message)
            h.message(o.replaceMode ? 23 : 22, o.find);
        s.msgAlready = true;
    }
    c.select(0, 0);
}

int findNext(Control &c, const Options &o, State &s, const Hooks &h)
{
    const QString text = c.text();
    const qsizetype length = o.find.size();
    // Too close to the end for a match: begin again at the top, without a word.
    if (length > text.size() - c.selStart())
        c.select(0, 0);
    const qsizetype at = NextMatch(text, o, qBound(qsizetype(0), qsizetype(c.selStart() + c.selLength()), text.size()));
    if (at < 0) {
        searchEnd(c, o, s, h);
        return 0;
    }
    c.select(int(at), int(length));
    return 0;
}

int replace(Control &c, const Options &o, State &s, const Hooks &h)
{
    const qsizetype length = o.find.size();
    const QString text = c.text();
    // A selection that holds the search text is the match to replace; otherwise the search
    // starts at the last match, just in front of where the next one would be looked for.
    const QString selected = text.mid(c.selStart(), c.selLength());
    if (selected.compare(o.find, sensitivity(o)) != 0) {
        const qsizetype from = qBound(qsizetype(0), qsizetype(c.selStart() + c.selLength() - length), text.size());
        const qsizetype at = NextMatch(text, o, from);
        if (at < 0) {
            if (h.message)
                h.message(23, o.find);
            s.msgAlready = true;
            return 0;
        }
        c.select(int(at), int(length));
        ++s.findCount;
        ++s.replaceCount;
    }
    call(h.beforeEdit);
    c.replaceSelection(o.replacement);
    call(h.replaced);
    call(h.afterEdits);
    return 1;
}

int replaceAll(Control &c, const Options &o, State &s, const Hooks &h)
{
    QString text = c.text();
    const qsizetype length = o.find.size();
    qsizetype from = qBound(qsizetype(0), qsizetype(c.selStart() + c.selLength() - length), text.size());
    call(h.beforeEdit);
    int count = 0;
    for (qsizetype at = NextMatch(text, o, from); at >= 0; at = NextMatch(text, o, from)) {
        c.select(int(at), int(length));
        c.replaceSelection(o.replacement);
        ++count;
        ++s.findCount;
        ++s.replaceCount;
        call(h.replaced);
        // the control may write a line end its own way: then its own text and caret count
        text.replace(at, length, o.replacement);
        from = at + o.replacement.size();
        if (text.size() != c.length()) {
            text = c.text();
            from = qMax<qsizetype>(at, c.selStart());
        }
    }
    if (count > 0)
        call(h.afterEdits);
    if (h.message)
        h.message(23, o.find);
    s.msgAlready = true;
    s.replaceAllEnd = true;
    return count;
}

} // namespace

bool IsWordChar(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

bool WholeWordAt(QStringView text, qsizetype at, qsizetype length)
{
    if (at > 0 && IsWordChar(codePointBefore(text, at)))
        return false;
    const qsizetype end = at + length;
    return end >= text.size() || !IsWordChar(codePointAt(text, end));
}

qsizetype NextMatch(QStringView text, const Options &o, qsizetype from)
{
    if (o.find.isEmpty())
        return -1;
    for (qsizetype at = text.indexOf(o.find, from, sensitivity(o)); at >= 0;
         at = text.indexOf(o.find, at + 1, sensitivity(o))) {
        if (!o.wholeWord || WholeWordAt(text, at, o.find.size()))
            return at;
    }
    return -1;
}

int Run(int action, Control &control, const Options &options, State &state, const Hooks &hooks)
{
    if (options.find.isEmpty())
        return 0;
    switch (action) {
    case FindNext: return findNext(control, options, state, hooks);
    case Replace: return replace(control, options, state, hooks);
    case ReplaceAll: return replaceAll(control, options, state, hooks);
    default: return 0;
    }
}

} // namespace TextSearch
