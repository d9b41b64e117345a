/*
 * Parses start tags straight out of HTML text and edits them by position, so that whatever is not
 * changed keeps its exact spelling. FindStartTag locates a tag and has readAttributes record each
 * attribute's offsets in the whole text; Rewritten then needs that same, unmodified text, because
 * it cuts and inserts at those offsets. Values are decoded by Unescaped when read and encoded by
 * Escaped when written. StyleProperty and StyleWith work one level down, on an already decoded
 * style value, which declarations splits into its parts.
 */
#include "HtmlTagText.h"

#include <algorithm>

namespace HtmlTagText {

namespace {

bool blank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f'; }

// Returns the text's size when only blanks are left, so callers check the result before reading a
// character there.
qsizetype skipBlanks(const QString &t, qsizetype p)
{
    while (p < t.size() && blank(t.at(p)))
        ++p;
    return p;
}

// Reads the attributes from p up to the tag's end; false when the tag does not close.
bool readAttributes(const QString &t, qsizetype p, StartTag &tag)
{
    const qsizetype n = t.size();
    for (;;) {
        p = skipBlanks(t, p);
        if (p >= n)
            return false;
        const QChar c = t.at(p);
        if (c == u'>') {
            tag.attributesEnd = p;
            tag.end = p + 1;
            return true;
        }
        // Tested before the lone slash below, so that attributesEnd falls in front of the whole
        // "/>".
        if (c == u'/' && p + 1 < n && t.at(p + 1) == u'>') {
            tag.attributesEnd = p;
            tag.end = p + 2;
            return true;
        }
        if (c == u'/') {
            ++p;
            continue;
        }
        Attribute a;
        a.start = p;
        while (p < n && !blank(t.at(p)) && t.at(p) != u'=' && t.at(p) != u'>'
               && !(t.at(p) == u'/' && p + 1 < n && t.at(p + 1) == u'>'))
            ++p;
        a.name = t.mid(a.start, p - a.start);
        a.end = p;
        // Looks ahead with q while p stays at the name's end: without a "=", the blanks after a
        // bare name such as "ismap" are not part of the attribute.
        qsizetype q = skipBlanks(t, p);
        if (q < n && t.at(q) == u'=') {
            q = skipBlanks(t, q + 1);
            if (q >= n)
                return false;
            a.hasValue = true;
            const QChar quote = t.at(q);
            if (quote == u'"' || quote == u'\'') {
                // Only the same quote ends the value, so ">" or the other kind of quote may stand
                // inside it.
                const qsizetype close = t.indexOf(quote, q + 1);
                if (close < 0)
                    return false;
                a.value = Unescaped(t.mid(q + 1, close - q - 1));
                p = close + 1;
            } else {
                const qsizetype from = q;
                // A slash does not end a bare value: in "<a href=x/>" the value is "x/" and the
                // tag closes with ">" alone.
                while (q < n && !blank(t.at(q)) && t.at(q) != u'>')
                    ++q;
                a.value = Unescaped(t.mid(from, q - from));
                p = q;
            }
            a.end = p;
        }
        if (a.name.isEmpty()) {
            // A stray character such as a lone quote: pass it.
            ++p;
            continue;
        }
        tag.attributes << a;
    }
}

// The declarations of a style, split at ";" outside quotes and brackets.
QStringList declarations(const QString &style)
{
    QStringList out;
    QString current;
    QChar quote;
    int depth = 0;
    for (const QChar c : style) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            // Kept from going below zero, since after a stray ")" a negative depth would stop
            // every later ";" from splitting.
            depth = std::max(0, depth - 1);
        } else if (c == u';' && depth == 0) {
            // In "background:url(data:image/png;base64,AA);color:red" the first ";" is at depth 1
            // and stays, the second splits.
            out << current;
            current.clear();
            continue;
        }
        current += c;
    }
    out << current;
    QStringList kept;
    for (const QString &d : out)
        if (!d.trimmed().isEmpty())
            kept << d.trimmed();
    return kept;
}

// A declaration without a colon gives an empty name, so it matches no real property and StyleWith
// passes it through unchanged.
QString propertyOf(const QString &declaration)
{
    const qsizetype colon = declaration.indexOf(u':');
    return colon < 0 ? QString() : declaration.left(colon).trimmed();
}

} // namespace

// The first of several attributes with the same name wins. The pointer refers into this tag's list
// and is good only while that list lives unchanged.
const Attribute *StartTag::find(const QString &attribute) const
{
    for (const Attribute &a : attributes)
        if (a.name.compare(attribute, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

std::optional<StartTag> FindStartTag(const QString &text, const QString &element, qsizetype from)
{
    const QString open = QLatin1Char('<') + element;
    for (qsizetype at = text.indexOf(open, std::max<qsizetype>(0, from), Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(open, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + open.size();
        if (after < text.size() && !blank(text.at(after)) && text.at(after) != u'>' && text.at(after) != u'/')
            continue; // a longer name ("<IMGX", "<ABBR")
        StartTag tag;
        tag.name = text.mid(at + 1, element.size());
        tag.start = at;
        // An unclosed tag ends the search; later tags of the same name are not tried.
        if (!readAttributes(text, after, tag))
            return std::nullopt;
        return tag;
    }
    return std::nullopt;
}

qsizetype LastEndTag(const QString &text, const QString &element, qsizetype *length)
{
    const QString close = QStringLiteral("</") + element;
    // A match at 0 ends the loop explicitly, because lastIndexOf takes a start of -1 as the last
    // character and would search the whole text again without end.
    for (qsizetype at = text.lastIndexOf(close, -1, Qt::CaseInsensitive); at >= 0;
         at = at == 0 ? -1 : text.lastIndexOf(close, at - 1, Qt::CaseInsensitive)) {
        const qsizetype p = skipBlanks(text, at + close.size());
        // Requiring ">" after the name and optional blanks rejects longer names: "</a" also
        // matches the beginning of "</abbr>".
        if (p < text.size() && text.at(p) == u'>') {
            if (length)
                *length = p + 1 - at;
            return at;
        }
    }
    return -1;
}

QString Escaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    // One pass over the input, so the "&" of a reference just written is not escaped again.
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default: out += c;
        }
    }
    return out;
}

QString Unescaped(const QString &value)
{
    if (!value.contains(u'&'))
        return value;
    static const std::pair<const char *, char16_t> named[] = {
        {"amp", u'&'}, {"quot", u'"'}, {"lt", u'<'}, {"gt", u'>'}, {"apos", u'\''}, {"nbsp", u'\u00A0'}};
    QString out;
    qsizetype p = 0;
    while (p < value.size()) {
        const qsizetype semi = value.at(p) == u'&' ? value.indexOf(u';', p + 1) : -1;
        // At least one character must stand between "&" and ";", and the ";" may be at most 10
        // places on, which still admits "&#x10FFFF;" (9 places).
        if (semi > p + 1 && semi - p <= 10) {
            const QString ref = value.mid(p + 1, semi - p - 1);
            std::optional<char32_t> c;
            if (ref.startsWith(u'#')) {
                bool ok = false;
                const bool hex = ref.size() > 1 && (ref.at(1) == u'x' || ref.at(1) == u'X');
                const uint n = ref.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
                // Zero, surrogates and numbers beyond Unicode's range are refused, and the
                // reference stays as literal text.
                if (ok && n > 0 && n <= 0x10FFFF && !(n >= 0xD800 && n <= 0xDFFF))
                    c = char32_t(n);
            } else {
                for (const auto &[name, ch] : named)
                    if (ref.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                        c = ch;
            }
            if (c) {
                out += QString::fromUcs4(&*c, 1);
                // Continues behind the reference without reading its result again: "&amp;lt;"
                // becomes "&lt;", not "<".
                p = semi + 1;
                continue;
            }
        }
        out += value.at(p++);
    }
    return out;
}

// Returns the whole text, not just the tag. Edits are first collected with offsets into the
// original text and only then applied.
QString Rewritten(const QString &text, const StartTag &tag, const QList<Change> &changes)
{
    struct Edit {
        qsizetype from, to;
        QString with;
    };
    QList<Edit> edits;
    QString appended;
    for (const Change &c : changes) {
        bool first = true;
        for (const Attribute &a : tag.attributes) {
            if (a.name.compare(c.name, Qt::CaseInsensitive) != 0)
                continue;
            // The attribute keeps its name as written but always gets double quotes, which is the
            // form Escaped encodes for: SRC=a becomes SRC="b".
            if (first && c.value) {
                edits << Edit{a.start, a.end, a.name + QStringLiteral("=\"") + Escaped(*c.value) + QLatin1Char('"')};
            } else {
                // Removed, or a second of the same name that would contradict the first.
                qsizetype from = a.start;
                while (from > tag.start && blank(text.at(from - 1)))
                    --from;
                edits << Edit{from, a.end, QString()};
            }
            first = false;
        }
        // Still first means that the tag has no such attribute; removing an absent one therefore
        // does nothing.
        if (first && c.value)
            appended += QLatin1Char(' ') + c.name + QStringLiteral("=\"") + Escaped(*c.value) + QLatin1Char('"');
    }
    // Behind the last attribute, or behind the element name when there are none, so a new
    // attribute lands before the closing: "<br/>" becomes "<br clear="all"/>".
    const qsizetype insertAt = tag.attributes.isEmpty() ? tag.start + 1 + tag.name.size() : tag.attributes.last().end;
    if (!appended.isEmpty())
        edits << Edit{insertAt, insertAt, appended};
    // Applied from the back to the front, so a replacement of another length does not shift the
    // offsets of edits still to come. An insertion behind a removed last attribute also goes
    // first, and the removal then leaves it intact.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.from > b.from; });
    QString out = text;
    for (const Edit &e : edits)
        out.replace(e.from, e.to - e.from, e.with);
    return out;
}

QString StyleProperty(const QString &style, const QString &property)
{
    for (const QString &d : declarations(style))
        if (propertyOf(d).compare(property, Qt::CaseInsensitive) == 0)
            return d.mid(d.indexOf(u':') + 1).trimmed();
    return QString();
}

QString StyleWith(const QString &style, const QString &property, const QString &value)
{
    QStringList out;
    bool done = false;
    for (const QString &d : declarations(style)) {
        if (propertyOf(d).compare(property, Qt::CaseInsensitive) != 0) {
            // Later declarations of the same property are dropped, even when the first is
            // replaced: "width:1px; color:red; width:2px" with width set to 5px gives "width: 5px;
            // color:red".
            out << d;
        } else if (!done) {
            done = true;
            if (!value.isEmpty())
                out << propertyOf(d) + QStringLiteral(": ") + value;
        }
    }
    if (!done && !value.isEmpty())
        out << property + QStringLiteral(": ") + value;
    return out.join(QStringLiteral("; "));
}

} // namespace HtmlTagText
