/*
 * Turns picture settings into HTML text and reads them back, working on strings alone. Reading
 * finds a start tag with FindStartTag and looks up its attributes; editing hands a tag's text, its
 * parsed form and a list of changes to Rewritten, so attributes not in the list survive.
 * PropertiesRead and PropertiesWrite work as a pair on the same record: the values read first come
 * back as the baseline that tells whether the link was edited. For the rollover, the src from
 * RolloverScriptPlace is what ScriptInclude writes and IncludesScript looks for. No state is kept
 * between calls.
 */
#include "PictureMarkup.h"

#include "HtmlTagText.h"

#include "pageedit/clsPAGEEDIT.h"
#include "startup/modNUMBERS.h"

#include <QDir>

#include <cmath>

using namespace HtmlTagText;
using modNUMBERS::LeadingNumber;

namespace PictureMarkup {

namespace {

// The leading blank lets results be chained straight after a tag name or another attribute.
QString quoted(const char *name, const QString &value)
{
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + Escaped(value) + QLatin1Char('"');
}

QString optional(const char *name, const QString &value) { return value.isEmpty() ? QString() : quoted(name, value); }

// A missing attribute and an empty one both come back as "", so callers can't tell them apart.
QString value(const StartTag &tag, const char *name)
{
    const Attribute *a = tag.find(QLatin1String(name));
    return a ? a->value : QString();
}

// A size as the boxes show it: the unit and stray quotes and semicolons gone.
QString sizeText(QString size)
{
    // Other units stay: "120PX;" becomes "120", while "50%" is kept whole.
    size.remove(u';').remove(QLatin1String("px"), Qt::CaseInsensitive).remove(u'"');
    return size.trimmed();
}

bool plainNumber(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// A size box's text as a style length: a bare number is pixels.
QString cssLength(const QString &size) { return plainNumber(size) ? size.trimmed() + QStringLiteral("px") : size.trimmed(); }

// The 'g' format drops trailing zeros, so "2.50" gives "2.5".
QString numberText(const QString &text) { return QString::number(LeadingNumber(text), 'g', 15); }

std::optional<StartTag> linkTag(const QString &record)
{
    // An anchor without href, such as a named one, is passed over. Each search resumes at the end
    // of the last tag found, which keeps the loop moving forward.
    for (auto a = FindStartTag(record, QStringLiteral("A")); a; a = FindStartTag(record, QStringLiteral("A"), a->end))
        if (a->find(QStringLiteral("href")))
            return a;
    return std::nullopt;
}

std::optional<QString> targetValue(const QString &target)
{
    // No value makes Rewritten drop the attribute. The match is exact, so "none" in small letters
    // is kept as a target.
    if (target.isEmpty() || target == QLatin1String("None"))
        return std::nullopt;
    return target;
}

} // namespace

QString Rounded(double value) { return QString::number(std::round(value), 'f', 0); }

QString InsertTag(const InsertFields &f)
{
    QString tag = QStringLiteral("<img") + quoted("src", f.src) + optional("alt", f.alt) + optional("WIDTH", f.width) +
                  optional("height", f.height) + optional("hspace", f.hspace) + optional("vspace", f.vspace) +
                  quoted("border", f.border);
    if (f.align.compare(QLatin1String("Left"), Qt::CaseInsensitive) != 0)
        tag += quoted("align", f.align);
    return tag + QLatin1Char('>');
}

Properties PropertiesRead(const QString &record, bool *ok)
{
    Properties p;
    const std::optional<StartTag> img = FindStartTag(record, QStringLiteral("IMG"));
    if (ok)
        *ok = bool(img);
    // Without a picture the caller gets the defaults: empty texts, border "0" and no link.
    if (!img)
        return p;
    p.source = value(*img, "src").trimmed();
    const QString style = value(*img, "style");
    // A size the style sets is the one the page shows.
    const QString styleWidth = StyleProperty(style, QStringLiteral("width"));
    const QString styleHeight = StyleProperty(style, QStringLiteral("height"));
    // With style="width: 200px" and width="100" the box shows "200". Each side falls back to its
    // attribute on its own.
    p.width = sizeText(styleWidth.isEmpty() ? value(*img, "width") : styleWidth);
    p.height = sizeText(styleHeight.isEmpty() ? value(*img, "height") : styleHeight);
    p.alt = value(*img, "alt").trimmed();
    p.border = numberText(value(*img, "border"));
    if (const std::optional<StartTag> a = linkTag(record)) {
        p.linked = true;
        p.address = value(*a, "href").trimmed();
        p.target = value(*a, "target").trimmed();
    }
    return p;
}

// Builds the new picture tag first, then decides what surrounds it: nothing, a new link, or the
// old link rewritten. In the result, unlink tells the caller to take the old link away before
// pasting, so a rebuilt link isn't placed inside it.
Paste PropertiesWrite(const QString &record, const Properties &read, const Properties &now)
{
    const std::optional<StartTag> img = FindStartTag(record, QStringLiteral("IMG"));
    if (!img)
        return {record, false};
    const QString oldTag = record.mid(img->start, img->end - img->start);
    // Parsed again from the cut-out text, because the positions in img count from the start of the
    // record and Rewritten needs positions that fit oldTag.
    const StartTag tag = *FindStartTag(oldTag, QStringLiteral("IMG"));
    auto size = [](const QString &box) -> std::optional<QString> {
        // The leading number decides, but the whole text is written: "50%" stays "50%", while ""
        // and "0" give no value and so remove the attribute.
        if (LeadingNumber(box) > 0)
            return box.trimmed();
        return std::nullopt;
    };
    QList<Change> changes{{QStringLiteral("src"), now.source}, {QStringLiteral("alt"), now.alt},
                          {QStringLiteral("border"), numberText(now.border)},
                          {QStringLiteral("width"), size(now.width)}, {QStringLiteral("height"), size(now.height)}};
    const QString style = value(tag, "style");
    QString newStyle = style;
    // Each pass edits newStyle, so the height step builds on the result of the width step. A
    // property the style doesn't declare is not added. A box of "120" is written as "120px"; a box
    // with no number above 0 passes an empty text, which takes the declaration out.
    for (const auto &[property, box] : {std::pair{QStringLiteral("width"), now.width}, std::pair{QStringLiteral("height"), now.height}})
        if (!StyleProperty(newStyle, property).isEmpty())
            newStyle = StyleWith(newStyle, property, LeadingNumber(box) > 0 ? cssLength(box) : QString());
    // An unchanged style is left off the list and keeps its original spelling; one that lost its
    // last declaration takes the attribute with it.
    if (newStyle != style)
        changes << Change{QStringLiteral("style"), newStyle.isEmpty() ? std::nullopt : std::optional<QString>(newStyle)};
    const QString picture = Rewritten(oldTag, tag, changes);

    const std::optional<StartTag> a = linkTag(record);
    // There is no link to take away here, so unlink is false in both results.
    if (!a) {
        if (now.address.isEmpty())
            return {picture, false};
        return {QStringLiteral("<A") + quoted("href", now.address) +
                    (targetValue(now.target) ? quoted("target", *targetValue(now.target)) : QString()) +
                    QLatin1Char('>') + picture + QStringLiteral("</A>"),
                false};
    }
    // An emptied address means the link goes: the bare picture is pasted once the caller has
    // unlinked.
    if (now.address.isEmpty())
        return {picture, true};
    const QString oldLink = record.mid(a->start, a->end - a->start);
    // Compares with the trimmed values PropertiesRead returned, so read must come from this same
    // record; otherwise an untouched link counts as edited.
    const bool same = now.address == read.address && now.target == read.target;
    qsizetype endLength = 0;
    const qsizetype endAt = LastEndTag(record, QStringLiteral("A"), &endLength);
    // The link's content runs up to the last end tag, or to the end of the record when no end tag
    // follows the start tag. For <A HREF="x"><IMG src="a.gif"></A> it is exactly the old IMG tag,
    // so pictureOnly is true.
    const QString inside = endAt > a->end ? record.mid(a->end, endAt - a->end) : record.mid(a->end);
    const bool pictureOnly = inside.trimmed() == oldTag;
    // A link that holds more than the picture stays as it is when only the picture changed;
    // removing it to paste it again would write its other content twice.
    if (same && !pictureOnly)
        return {picture, false};
    QString link = oldLink;
    // An unedited link start tag goes back letter for letter. An edited one is parsed from its own
    // text, again so that positions match, and only href and target change.
    if (!same) {
        const StartTag linkStart = *FindStartTag(oldLink, QStringLiteral("A"));
        link = Rewritten(oldLink, linkStart, {{QStringLiteral("href"), now.address}, {QStringLiteral("target"), targetValue(now.target)}});
    }
    return {link + picture + QStringLiteral("</A>"), true};
}

// For a picture of 600 by 400, typing 300 as the width gives 300 * 400 / 600, so "200" for the
// height.
std::optional<QString> AspectFollow(const QString &typed, double ownTyped, double ownOther)
{
    bool ok = false;
    const double v = typed.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || !(ownTyped > 0) || !(ownOther > 0))
        return std::nullopt;
    return Rounded(v * ownOther / ownTyped);
}

// Works in one pass over the input, so the backslashes it adds are not escaped again: O'Neil
// becomes O\'Neil. Line breaks, including U+2028 and U+2029, are written as escapes because a raw
// one can end a script string literal.
QString ScriptString(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\'': out += QLatin1String("\\'"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case 0x2028: out += QLatin1String("\\u2028"); break;
        case 0x2029: out += QLatin1String("\\u2029"); break;
        default: out += c;
        }
    }
    return out;
}

QString RolloverAnchor(const Rollover &r)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString name = ScriptString(r.name);
    // Two layers of escaping, and their order matters: ScriptString protects the values inside the
    // script literals, then Escaped protects the whole call inside the attribute. The browser
    // undoes them in reverse. The IMG's own name is a plain attribute and gets the second layer
    // only.
    const QString swap = QStringLiteral("MM_swapImage('document.") + name + QStringLiteral("','document.") + name +
                         QStringLiteral("','") + ScriptString(r.over) + QStringLiteral("',1)");
    QString html = QStringLiteral("<A onmouseover=\"") + Escaped(swap) + QLatin1Char('"') + crlf +
                   QStringLiteral("onmouseout = MM_swapImgRestore()");
    if (!r.link.isEmpty()) {
        html += crlf + QStringLiteral("HREF=\"") + Escaped(r.link) + QLatin1Char('"');
        if (r.target != QLatin1String("None"))
            html += QStringLiteral(" TARGET=\"") + Escaped(r.target) + QLatin1Char('"');
    }
    return html + QLatin1Char('>') + crlf + QStringLiteral("<IMG src=\"") + Escaped(r.normal) + QStringLiteral("\" name=\"") +
           Escaped(r.name) + QStringLiteral("\" border=\"") + Escaped(r.border) + QStringLiteral("\"></A>");
}

QString ScriptInclude(const QString &src)
{
    return QStringLiteral("<p>&nbsp;<script language =\"javascript\" src=\"") + Escaped(src) +
           QStringLiteral("\"></script></p>");
}

// Takes the first case that fits: no location, then a chosen folder, then a typed location.
// Backslashes are turned into slashes first, so the later searches for the last slash work on
// Windows paths.
ScriptPlace RolloverScriptPlace(const QString &location, const QString &chosen, const QString &pagePath)
{
    const QString name = QStringLiteral("scripts.js");
    auto forward = [](QString path) { return path.replace(u'\\', u'/'); };
    const QString page = forward(pagePath);
    // Keeps the trailing slash: "C:/site/a.html" gives "C:/site/". An untitled page gives "",
    // which the code below takes to mean there is no page folder.
    const QString pageFolder = page.left(page.lastIndexOf(u'/') + 1);
    auto besidePage = [&](const QString &file) {
        // Both paths are cleaned before comparing, so doubled slashes or ".." parts don't hide
        // that they are the same file.
        return !pageFolder.isEmpty() && QDir::cleanPath(file) == QDir::cleanPath(pageFolder + name);
    };
    ScriptPlace p;
    if (location.isEmpty()) {
        p.src = location == pageFolder ? u'/' + name : forward(chosen) + u'/' + name;
        return p;
    }
    if (!chosen.isEmpty()) {
        // The folder dialog's folder ends in a slash: the include holds two before the name.
        const QString folder = forward(chosen);
        p.file = QDir::cleanPath(folder + u'/' + name);
        p.src = besidePage(p.file) ? name : folder + u'/' + name;
        return p;
    }
    // A typed location is a folder, or the script file itself when it names it; relative to the
    // page's folder, and linked from the page as its other files are.
    const QString typed = forward(location);
    const bool namesFile = typed.mid(typed.lastIndexOf(u'/') + 1) == name;
    // With the page C:/site/a.html, typing "js" or "js/scripts.js" both lead to the file
    // C:/site/js/scripts.js.
    const QString written = namesFile ? typed : typed + u'/' + name;
    if (QDir::isRelativePath(typed)) {
        // A relative location has nothing to start from here, so the include is still named but
        // file stays empty.
        if (pageFolder.isEmpty()) {
            p.src = written;
            return p;
        }
        p.file = QDir::cleanPath(pageFolder + written);
    } else {
        p.file = QDir::cleanPath(written);
    }
    p.src = pageFolder.isEmpty() ? written : clsPAGEEDIT::HTMLFilePathLocator(page, p.file);
    return p;
}

QString HrefAddress(const QString &written)
{
    // Read as the tag it came from, so quotes, blanks and references are taken as a page's.
    const QString tag = QStringLiteral("<A HREF=") + written.trimmed() + QLatin1Char('>');
    // For the text "a.htm" target=_top, with its quotes, the built tag yields a.htm and the target
    // is ignored. If no tag can be read from it, the trimmed text itself is the answer.
    if (const auto a = FindStartTag(tag, QStringLiteral("a")))
        return value(*a, "href").trimmed();
    return written.trimmed();
}

bool IncludesScript(const QString &html, const QString &src)
{
    // The comparison is exact, including case, so another spelling of the same path counts as a
    // different script.
    for (auto s = FindStartTag(html, QStringLiteral("script")); s; s = FindStartTag(html, QStringLiteral("script"), s->end))
        if (value(*s, "src").trimmed() == src)
            return true;
    return false;
}

} // namespace PictureMarkup
