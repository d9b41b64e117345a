/*
 * Derives texts from markup strings: the address shown while hovering, the link description in the
 * form address|label|target, the table and picture records and the context menu's name. A Markup
 * holds its text or, when made by Big, only the answers whether it has a link and a block, and
 * reads the text at the first call of whole. HoverLinkAddress therefore asks holdsHref and
 * holdsBlock before whole. Tags are found by plain text searches, so the fixed offsets rely on
 * attributes written as href="...".
 */
#include "PageSelectionRecords.h"
#include "TextTrim.h"

namespace PageSelectionRecords {
namespace {

// The caret positions below are 0-based; -1 is "not found".
qsizetype findAnyCase(const QString &text, const QString &what)
{
    return text.indexOf(what, 0, Qt::CaseInsensitive);
}

QString withoutLineBreaks(QString s)
{
    s.remove('\r');
    s.remove('\n');
    return s;
}

// A picture's opening tag in the text when it holds one, else the text that follows the
// first tag up to the next quote or tag. nullopt when the picture tag is not closed.
std::optional<QString> labelOf(const QString &html)
{
    const qsizetype img = html.toUpper().indexOf(QLatin1String("<IMG"));
    if (img >= 0) {
        const qsizetype close = html.indexOf('>', img);
        if (close < 0)
            return std::nullopt;
        return html.mid(img, close - img + 1);
    }
    const qsizetype gt = html.indexOf('>');
    const QString rest = gt >= 0 ? html.mid(gt + 1) : html;
    // The first quote ends the label; a tag ends it only when no quote follows.
    qsizetype stop = rest.indexOf('"');
    if (stop < 0)
        stop = rest.indexOf('<');
    return stop >= 0 ? rest.left(stop) : rest;
}

QString barred(const QString &s)
{
    return s.isEmpty() ? QString() : QLatin1Char('|') + s + QLatin1Char('|');
}

} // namespace

Markup Markup::Big(bool href, bool block, std::function<QString()> read)
{
    Markup m;
    m.known = false;
    m.href = href;
    // A block matters only in markup that also holds a link, so the flag is dropped without one.
    m.block = href && block;
    m.read = std::move(read);
    return m;
}

bool Markup::holdsHref() const
{
    return known ? findAnyCase(text, QStringLiteral("href")) >= 0 : href;
}

bool Markup::holdsBlock() const
{
    if (!known)
        return block;
    const QString upper = text.toUpper();
    // Tags match by their beginning, so "<P" also covers "<PRE".
    for (const char *tag : {"<BODY", "<HEAD", "<TABLE", "<DIV", "<P"})
        if (upper.contains(QLatin1String(tag)))
            return true;
    return false;
}

const QString &Markup::whole() const
{
    if (!known) {
        // The cache is filled behind a const interface. Once known is true, holdsHref and
        // holdsBlock search the text instead of using the flags. A copy made before the read has
        // to read for itself.
        auto *self = const_cast<Markup *>(this);
        self->text = read ? read() : QString();
        self->known = true;
    }
    return text;
}

std::optional<QString> HoverLinkAddress(const Markup &filtered, const Markup &parentFiltered,
                                        const Markup &selectionHtml, const Markup &selectionText)
{
    const Markup *holder = &filtered;
    if (!holder->holdsHref()) {
        holder = &parentFiltered;
        if (!holder->holdsHref())
            return std::nullopt;
    }
    // An empty text, unlike nullopt, is a value: the caller gets an address to show that is blank.
    if (holder->holdsBlock())
        return QString();
    const QString &link = holder->whole();

    // Past the word, its equals sign and the opening quote.
    const QString rest = link.mid(findAnyCase(link, QStringLiteral("href")) + 6);
    // For a.htm" target=_blank> the search finds position 6, and left(5) drops the closing quote
    // to give a.htm. Without a target the closing bracket serves as the end in the same way.
    QString address;
    const qsizetype target = findAnyCase(rest, QStringLiteral(" target="));
    if (target >= 0) {
        if (target >= 1)
            address = rest.left(target - 1);
    } else {
        const qsizetype gt = rest.indexOf('>');
        if (gt >= 1)
            address = rest.left(gt - 1);
    }

    // Without an address: the selection's text, else its markup, else the parent's.
    QString text;
    // An address holding a tag is no address; text then stays empty and none of the fallbacks is
    // tried.
    if (!address.contains('<')) {
        text = address;
        if (text.isEmpty())
            text = selectionText.whole();
        if (text.isEmpty())
            text = selectionHtml.whole();
        if (text.isEmpty())
            text = parentFiltered.whole();
    }
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&AMP;"), QLatin1String("&"));
    text.remove('"');
    return TrimSpaces(text);
}

QString LinkText(const QString &filtered, const QString &parentFiltered, const QString &selectionHtml,
                 const QString &selectionText)
{
    // An object selection has no text range: no selection HTML and no plain text.
    const QString selected = selectionText.isNull() ? QString() : selectionText;
    // An unclosed picture tag gives an empty label.
    QString label = labelOf(selectionHtml.isNull() ? QString() : selectionHtml).value_or(QString());

    QString linkText;
    if (!filtered.contains(QLatin1String("href"))) {
        linkText = barred(label);
        // Selected text settles the result when the element's own markup has no href; the parent's
        // link is then not looked at.
        if (!selected.isEmpty())
            return barred(selected);
    } else {
        label = TrimSpaces(label);
        linkText = barred(label);
        if (!selected.isEmpty())
            label = linkText = barred(selected);
    }

    // The link's HTML: the element's own, a list item's, or else its parent's.
    QString link = filtered;
    bool found = findAnyCase(link, QStringLiteral("href")) >= 0 || findAnyCase(link, QStringLiteral("<LI")) >= 0;
    if (!found) {
        link = parentFiltered;
        found = findAnyCase(link, QStringLiteral("href")) >= 0;
    }
    link = withoutLineBreaks(link);

    QString address, target;
    if (found) {
        // The offset 4 skips "<LI>". A link following it leaves its own opening tag in the
        // address, which the test for '<' below catches, so only the label remains.
        const qsizetype item = link.indexOf(QLatin1String("<LI"));
        if (item >= 0) {
            link = link.mid(item + 4);
        } else {
            const qsizetype href = findAnyCase(link, QStringLiteral("href"));
            if (href >= 0) {
                link = link.mid(href);
                if (findAnyCase(link, QStringLiteral("href")) >= 0)
                    link = link.mid(6); // href="
            }
        }
        const qsizetype t = findAnyCase(link, QStringLiteral(" target="));
        if (t >= 0) {
            if (t >= 1)
                address = link.left(t - 1);
            const qsizetype gt = link.indexOf('>');
            if (gt >= 0) {
                const QString tag = link.left(gt);
                // The 9 is the closing quote plus the eight characters of " target=". In a.htm"
                // target=_blank the tag has 20 characters and the address 5, so the last 6,
                // _blank, are the target. When " target=" lies beyond the first '>', n is negative
                // and the target stays empty.
                const qsizetype n = tag.size() - 9 - address.size();
                if (n >= 0)
                    target = tag.right(n).remove('"');
            }
        } else {
            const qsizetype gt = link.indexOf('>');
            if (gt >= 1)
                address = link.left(gt - 1);
        }
    }

    // Only a link's markup holds its label: without one, the parent's markup would give the
    // page's text and tags up to the first quote as the text to show.
    QString linkLabel = found ? labelOf(link).value_or(QString()) : QString();
    if (linkLabel.isEmpty())
        linkLabel = label;

    if (address.contains('<')) {
        linkText = barred(label);
    } else if (address.isEmpty()) {
        // With no address, label or target this gives "||", which the last line shortens to "|".
        linkText = QLatin1Char('|') + (label.isEmpty() ? linkLabel : label) + QLatin1Char('|') + target;
    } else {
        // A label taken from selected text carries its own bars, so it is normally not found in
        // the link's label and wins. An empty label is always found, so the link's own text is
        // used. Selecting Go in a link to a.htm gives a.htm||Go||_blank, shortened below to
        // a.htm|Go|_blank.
        const bool labelInLink = linkLabel.toLower().contains(label.toLower());
        linkText = address + QLatin1Char('|') + (labelInLink ? linkLabel : label) + QLatin1Char('|') + target;
    }
    return withoutLineBreaks(linkText).replace(QLatin1String("||"), QLatin1String("|"));
}

QString TableSelected(const QStringList &outerHtmlUpwards)
{
    // Takes the first of at most ten entries that contains a table tag. Without one the last entry
    // looked at is returned: the tenth of twelve, or the third of three.
    for (const QString &html : outerHtmlUpwards.mid(0, 10))
        if (html.contains(QLatin1String("<TABLE")))
            return html;
    return outerHtmlUpwards.isEmpty() ? QString() : outerHtmlUpwards.mid(0, 10).last();
}

QString PictureSelected(const QString &filtered, const QString &parentTagName, const QString &parentFiltered)
{
    // The tag name is compared in upper case only.
    return parentTagName == QLatin1String("A") ? parentFiltered : filtered;
}

QString ContextMenuName(const QString &tagName, std::optional<bool> ctrlKey)
{
    if (tagName == QLatin1String("TR") || tagName == QLatin1String("TD"))
        return QStringLiteral("mnuTABLETOP");
    if (tagName == QLatin1String("TABLE"))
        return QStringLiteral("mnuTABLESELTOP");
    if (tagName == QLatin1String("IMG"))
        return QStringLiteral("mnuPICTURETOP");
    for (const char *field : {"INPUT", "TEXTAREA", "SELECT", "LEGEND", "FIELDSET"})
        if (tagName == QLatin1String(field))
            return QStringLiteral("mnuRCHTMLTOP");
    // An unknown Ctrl state counts as pressed, so the edit menu is named only when Ctrl is known
    // to be up.
    return ctrlKey.value_or(true) ? QString() : QStringLiteral("mnuEDITTOP");
}

} // namespace PageSelectionRecords
