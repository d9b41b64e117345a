// The word routines of the spelling service: free of state, so the checks, the scan and the
// tests call them directly.
#include "clsSPELLING.h"

#include <QChar>
#include <algorithm>
#include <iterator>

bool clsSPELLING::WordNumberCheck(QStringView word)
{
    for (const QChar c : word)
        if (c >= u'1' && c <= u'9')
            return true;
    return false;
}

bool clsSPELLING::WordCapitalsCheck(QStringView word)
{
    if (word.isEmpty())
        return false;
    for (const QChar c : word)
        if (c < u'A' || c > u'Z')
            return false;
    return true;
}

bool clsSPELLING::WordCharacterCheck(QStringView word)
{
    // Every character code counts as it is: letters of any script are letters here, never
    // blanks passed over.
    for (const QChar c : word) {
        const char16_t u = c.unicode();
        if (u <= 32)
            continue;
        if (u == u'\'' || u == u',' || u == u'.' || (u >= 65 && u <= 122))
            continue;
        return true;
    }
    return false;
}

qsizetype clsSPELLING::WordEndFind(QStringView text, qsizetype start)
{
    if (start < 1)
        start = 1;
    for (qsizetype p = start; p <= text.size(); ++p)
        if (WordBreak(text[p - 1]))
            return p - 1;
    return text.size() + 1;
}

QStringView clsSPELLING::WordStrip(QStringView run, qsizetype *front)
{
    static constexpr char16_t marks[] = {u'\'', u',', u'(', u')', u'[', u']', u'.', u'"'};
    const auto isMark = [](QChar c) { return std::find(std::begin(marks), std::end(marks), c.unicode()) != std::end(marks); };
    if (front)
        *front = 0;
    if (run.isEmpty() || (!isMark(run.front()) && !isMark(run.back())))
        return run; // most words: nothing to strip
    qsizetype count = 0;
    for (int pass = 0; pass < 6; ++pass) {
        for (const char16_t m : marks) {
            if (!run.isEmpty() && run.back() == m)
                run.chop(1);
            if (!run.isEmpty() && run.front() == m) {
                run = run.sliced(1);
                ++count;
            }
        }
    }
    if (front)
        *front = count;
    return run;
}

bool clsSPELLING::WordIsNumber(QStringView w)
{
    // The value that reading the word as a number from its first character gives, as far as
    // it tells 0 from the rest: a digit 1 to 9 of its mantissa.
    qsizetype i = 0;
    const qsizetype n = w.size();
    if (n >= 2 && w[0] == u'&') {
        const QChar radix = w[1].toUpper();
        const auto digit = [&](QChar c) {
            return radix == u'H' ? (c.isDigit() && c.unicode() < 128) || (c.toUpper() >= u'A' && c.toUpper() <= u'F')
                                 : c >= u'0' && c <= u'7';
        };
        if (radix != u'H' && radix != u'O')
            return false;
        for (i = 2; i < n && digit(w[i]); ++i)
            if (w[i] != u'0')
                return true;
        return false;
    }
    if (i < n && (w[i] == u'+' || w[i] == u'-'))
        ++i;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = w[i];
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        if (c != u'0')
            return true;
    }
    return false;
}

namespace {

// The characters that may stand beside a word that Replace replaces.
bool bounds(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u',':
    case u'(':
    case u')':
    case u'.':
    case u'\n':
    case u'\r':
        return true;
    default:
        return false;
    }
}

} // namespace

std::vector<qsizetype> clsSPELLING::WordOccurrences(QStringView text, QStringView word, qsizetype from)
{
    std::vector<qsizetype> out;
    if (word.isEmpty())
        return out;
    for (qsizetype at = text.indexOf(word, qMax<qsizetype>(0, from), Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + 1, Qt::CaseInsensitive)) {
        // The word the check stopped at is one whatever stands beside it: the check cut it
        // out of the text itself.
        const qsizetype end = at + word.size();
        const bool checked = at == from;
        if (checked || ((at > 0 && bounds(text[at - 1])) && (end == text.size() || bounds(text[end])))) {
            out.push_back(at);
            at = end - 1;
        }
    }
    return out;
}
