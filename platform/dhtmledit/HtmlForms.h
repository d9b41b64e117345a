#pragma once
#include <QString>

namespace platform::dhtml {

// The two ways the page editor hands out markup.
//  F: as saved. Tag names upper case, attribute names lower case, every value double-quoted.
//  D: as the object model gives it. Tag names upper case, attribute names in the object
//     model's spelling (cellSpacing), simple values unquoted, URL values always quoted.
// Both: CR LF line ends, void elements without end tag or "/", comments, SCRIPT and STYLE
// verbatim, the editor's own aids removed.
enum class Form { F, D };

// Where markup comes from. Text: markup as a parser reads it (a page's source, an outerHTML
// handed out before). Page: the engine's writing of the page's tree, which gives a PRE, TEXTAREA
// or LISTING its text right after the start tag: where that text begins with a line break, one
// more goes after the tag, since a parser drops the first one (the text then reads back the same).
enum class Origin { Text, Page };

// Rewrites markup token by token: re-cases, re-quotes and re-escapes what it is given without
// adding, dropping or re-nesting tags, so a fragment (a lone TD or TR) stays what it is.
// Idempotent: rewriting its own output as text changes nothing.
QString rewrite(const QString &html, Form form, Origin origin = Origin::Text);

// The attribute that marks an element the editor added to the page (dropped with its content)
// and the prefix of attributes the editor adds to page elements (dropped).
inline constexpr const char *kAidAttribute = "data-zav-aid";
inline constexpr const char *kAidPrefix = "data-zav-";

// CR LF for every line end (lone CR, lone LF or CR LF).
QString toCrLf(const QString &text);
// The same text with the given line-end style ("\r\n", "\n" or "\r").
QString withLineEnds(const QString &crlfText, const QString &lineEnd);
// The line-end style the text uses first; "\r\n" when it has none.
QString lineEndOf(const QString &text);
// Plain text as markup that shows it: "&", "<", ">" and quotes escaped, each line end a <BR>.
QString plainTextToHtml(const QString &text);

// The DOCTYPE declaration of a page as its text writes it (before the root element, after
// blanks and comments only); "" when it has none.
QString pageDoctype(const QString &text);
// The page's markup with its DOCTYPE declaration written as the page's own text wrote it (in
// CR LF), where both declare the same: the same name in any case, the same public and system
// identifiers. The object model keeps only those, so it writes "<!DOCTYPE HTML>" back as
// "<!DOCTYPE html>" and drops the page's own spacing and quotes.
QString withPageDoctype(const QString &html, const QString &doctype);

}
