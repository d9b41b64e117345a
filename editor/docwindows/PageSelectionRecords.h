#pragma once
// What the page editor's mouse events make of the element under the mouse and the current
// selection, free of any window: the link address for the status bar, the link description
// (address|label|target), the table around the element, the picture or the link around it,
// and the context menu that fits the element.
//
// The texts come from the page editor: "filtered" HTML in its saved form (tag names upper
// case, attribute names lower case, values in double quotes), outer HTML and selection HTML
// in the document's form (tag names upper case, attribute names in the DOM's spelling,
// simple values unquoted). A text that could not be read is passed as a null QString where a
// routine says so.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace PageSelectionRecords {

// A markup as the analyses take it: the text itself, or of a big element only what the page
// told of it (whether it holds "href" in any letter case, and then whether it holds "<BODY",
// "<HEAD", "<TABLE", "<DIV" or "<P" compared in upper case), with the way to read it whole
// should an analysis need more. A text converts to a Markup that knows it.
struct Markup {
    Markup() = default;
    Markup(const QString &t) : text(t) {}
    Markup(const char *t) : text(QString::fromUtf8(t)) {}
    static Markup Big(bool href, bool block, std::function<QString()> read);

    bool holdsHref() const;
    bool holdsBlock() const;
    // The text, read once when it was not known.
    const QString &whole() const;

    QString text;
    bool known = true;
    bool href = false, block = false;
    std::function<QString()> read;
};

// The link address to show in status panel 1 while the mouse is over an element.
//   filtered        the element's filtered HTML
//   parentFiltered  its parent's filtered HTML
//   selectionHtml   the selection range's HTML; selectionText its plain text
// No value when neither the element nor its parent holds "href": the panel keeps its text.
// An empty text when the element is a block holding a link (a paragraph, a table, the body),
// otherwise the address with "&amp;" as "&", quotes removed and blanks trimmed.
// The selection and the parent are read only when the address is empty.
std::optional<QString> HoverLinkAddress(const Markup &filtered, const Markup &parentFiltered,
                                        const Markup &selectionHtml, const Markup &selectionText);

// The link description written at every mouse release: address|label|target, or
// "|" + label + "|" without a link, or "" when there is nothing to describe.
//   filtered        the element's filtered HTML
//   parentFiltered  its parent's filtered HTML
//   selectionHtml   the selection range's HTML, null when the selection is an object
//   selectionText   the selection range's plain text, null when the selection is an object
QString LinkText(const QString &filtered, const QString &parentFiltered, const QString &selectionHtml,
                 const QString &selectionText);

// The table the element stands in: the first outer HTML holding "<TABLE" among the
// element's and its ancestors' (element first, up to the 9th ancestor, as far as they could
// be read); when none does, the last of them; "" when none could be read.
QString TableSelected(const QStringList &outerHtmlUpwards);

// The picture record: the element's filtered HTML, or its parent's when the parent is a
// link ("A").
QString PictureSelected(const QString &filtered, const QString &parentTagName, const QString &parentFiltered);

// The name of the context menu for a right click on an element of this tag name; "" for no
// menu. ctrlKey without a value (unreadable) counts as held.
QString ContextMenuName(const QString &tagName, std::optional<bool> ctrlKey);

} // namespace PageSelectionRecords
