/*
 * Walks a text run by run and stops at a word that no exemption or word list entry accepts. Next
 * cuts and strips the runs, then hands them to WordCheck. Both write to members of the scanner, so
 * one scanner must not serve two threads at once.
 */
#include "WordScanner.h"

#include "clsSPELLING.h"

bool WordScanner::WordCheck(QStringView word)
{
    qsizetype from = 0, to = word.size();
    while (from < to && word[from] == u' ')
        ++from;
    while (to > from && word[to - 1] == u' ')
        --to;
    const QStringView w = word.sliced(from, to - from);
    if (w.isEmpty())
        return false;
    if (m_switches.numbers && clsSPELLING::WordNumberCheck(w))
        return true;
    if (m_switches.capitals && clsSPELLING::WordCapitalsCheck(w))
        return true;
    // The tests above see inner punctuation; the character test and the list do not, so "a.b" is
    // looked up as "ab".
    m_word.clear();
    for (const QChar c : w)
        if (c != u',' && c != u'.')
            m_word.push_back(c.unicode());
    // nothing but commas and periods: no word to spell
    if (m_word.empty())
        return true;
    const QStringView bare(m_word.data(), qsizetype(m_word.size()));
    if (m_switches.characters && clsSPELLING::WordCharacterCheck(bare))
        return true;
    return m_store.Accepts(bare, m_folded);
}

WordScanner::Result WordScanner::Next(QStringView text, qsizetype start, qsizetype end, Hit *hit, qsizetype *words)
{
    const qsizetype n = text.size();
    if (n == 0)
        return Result::RangeEnd;
    if (end < 0)
        end = n;
    Result result = Result::RangeEnd;
    qsizetype p = qMax<qsizetype>(0, start);
    // end limits only where a word may begin: in "ab cd", end 3 still tests "cd" whole, while end
    // 2 gives RangeEnd once "ab" passes.
    while (p <= end) {
        qsizetype runEnd = p;
        while (runEnd < n && !clsSPELLING::WordBreak(text[runEnd]))
            ++runEnd;
        const qsizetype run = runEnd - p;
        if (run > 0) {
            qsizetype front = 0;
            const QStringView w = clsSPELLING::WordStrip(text.sliced(p, run), &front);
            if (!w.isEmpty() && !clsSPELLING::WordIsNumber(w)) {
                if (words)
                    ++*words;
                if (!WordCheck(w) && w != u"e.g" && w != u"i.e") {
                    // front counts the characters stripped on the left: an unfamiliar "(teh)" at 0
                    // gives start 1, length 3.
                    if (hit)
                        *hit = {p + front, w.size()};
                    return Result::Found;
                }
            }
        }
        p += run + 1;
        if (p >= n)
            result = Result::TextEnd;
    }
    return result;
}
