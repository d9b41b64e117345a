#pragma once
// The text work of the document dialogs, free of widgets: finding and rewriting a page's title,
// the picture key of a template subject, the recently-opened entries and the page made of a
// text file.
#include <QString>

namespace DocumentDialogText {

// The text after the first occurrence of Search (letter case ignored) up to the next "<"; ""
// when Search does not occur or no "<" follows it.
QString TextFind(const QString &WebString, const QString &Search);

// The title as found in a source text: the raw text after the first "<title>" up to the next
// "<" (line ends and quotes included).
QString TitleFound(const QString &source);
// The found title as the box shows it: quotes and "/>" removed, line ends made blanks,
// trimmed, and the "&lt;", "&gt;" and "&amp;" that stand for "<", ">" and "&" in a page's
// source turned back into the characters.
QString TitleShown(const QString &found);
// The source with the typed title written in: the found title replaced after every "<title>"
// and "<TITLE>", or, when the page has no title element, one inserted after "<HEAD>" / "<head>".
// An empty typed title leaves the source as it is. A "<" or "&" typed in a title is written as
// "&lt;" or "&amp;", so that it cannot end the element or start a reference.
QString TitleReplace(const QString &source, const QString &found, const QString &typed);

// A typed text as it may stand in a page: "&" and "<" as character references, and in a
// double-quoted attribute value also '"', so that the text can neither end its element or its
// value nor start a reference of its own.
QString MarkupEscape(const QString &text, bool attributeValue);
// The references a page writes for "<", ">", '"' and "&" as their characters, each once.
QString MarkupUnescape(const QString &text);

// The picture key of a template subject folder by the folder's last name ("Letters" -> "LETTER").
QString TemplateSubjectIcon(const QString &path);
// A template path as the recently-opened list keeps it: every occurrence of templatesPrefix
// (the Templates folder and its separator) removed, exact and case-sensitive.
QString TemplateEntry(const QString &path, const QString &templatesPrefix);

// The page fragment made of a text: every line (ended by CR LF, CR or LF) as text, with "<", ">"
// and "&" written as character references, followed by "<br>" and CR LF. The line end after the
// last line adds nothing.
QString TextImportFragment(const QString &text);

} // namespace DocumentDialogText
