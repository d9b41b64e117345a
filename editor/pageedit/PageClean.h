#pragma once
// The page clean-up, free of widgets: a fixed, ordered series of literal replacements over a
// page's HTML that takes out line breaks, tabs, non-breaking spaces, runs of blanks and blanks
// between tags, joins many tags to their neighbours, writes a set of tags in capitals and puts
// line breaks back in front of a few. It does not parse the page.
//
// What the replacements would damage is kept out of them and comes back byte for byte:
// preformatted text, text areas, scripts and style sheets (from their start tag to their end
// tag, or to the end of the text when it has none; such a tag inside a comment opens none).
// The text's line ends may be CR LF or LF; the result has the same kind.
#include <QString>

namespace PageClean {

QString Clean(const QString &html);
// "Reduced file size by : " and the characters saved in thousands, in the user's decimal
// form ("0" unchanged, negative when the text grew), " Kb".
QString Report(qsizetype before, qsizetype after);

} // namespace PageClean
