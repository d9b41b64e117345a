#pragma once
// The four letter cases of Format > Text Case, as pure text routines.
#include <QString>

namespace TextCase {

enum class Kind { Upper, Lower, Proper, Sentence };

// The text in that case: upper and lower by the rules of the system's locale, proper case with
// a capital at the start and after each blank, tab, line end or form feed, sentence case by the
// general service's rules (capitals at sentence starts, names of months and days, "I").
QString Convert(Kind kind, const QString &text);
// The same with every character kept in its place, for text that lies in several pieces: where
// the locale would change the length (ß in capitals), that character stays as it was.
QString ConvertInPlace(Kind kind, const QString &text);
// Sentence case of a page's source: only the text between the tags changes; tags, comments,
// scripts, styles and character references stay exactly as they are. A tag's ">" still starts
// a sentence, as it does in the page. With a range, only the characters from From up to To
// change (a selection): what is markup is still judged on the whole source.
QString SourceSentence(const QString &html, qsizetype From = 0, qsizetype To = -1);

} // namespace TextCase
