#include "PagePropsText.h"

#include "documents/DocumentDialogText.h"
#include "startup/clsCOLRSTYLE.h"

#include <QColor>
#include <QRegularExpression>

namespace PagePropsText {

const std::array<const char *, ColourRows> kColourNames = {"BGCOLOR", "TEXT", "LINK", "VLINK", "ALINK"};
const std::array<const char *, MarginRows> kMarginNames = {"topmargin", "leftmargin", "marginwidth", "marginheight"};
const std::array<qint32, ColourRows> kInitialColours = {0xFFFFFF, 0, 0xFF0000, 0x800080, 0xFF};
const std::array<qint32, ColourRows> kDefaultColours = {0xFFFFFF, 0, 0xFF0000, 0x800080, 0xFF};

namespace {

using DocumentDialogText::MarkupEscape;
using DocumentDialogText::MarkupUnescape;

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f'; }

// Walks the attributes from position i and hands each to visit until visit returns true (its
// end is then returned) or a ">" outside a value ends the tag (its position is returned); the
// end of the text gives the text's size.
template <class Visit> qsizetype walkAttributes(const QString &s, qsizetype i, Visit visit)
{
    const qsizetype n = s.size();
    while (i < n) {
        while (i < n && (isBlank(s[i]) || s[i] == u'/'))
            ++i;
        if (i >= n || s[i] == u'>')
            return i;
        Attribute a;
        a.nameStart = i++;
        while (i < n && !isBlank(s[i]) && s[i] != u'=' && s[i] != u'>' && s[i] != u'/')
            ++i;
        a.nameEnd = a.end = i;
        qsizetype j = i;
        while (j < n && isBlank(s[j]))
            ++j;
        if (j < n && s[j] == u'=') {
            ++j;
            while (j < n && isBlank(s[j]))
                ++j;
            a.valueStart = j;
            if (j < n && (s[j] == u'"' || s[j] == u'\'')) {
                a.quoted = true;
                const qsizetype close = s.indexOf(s[j], j + 1);
                a.closed = close >= 0;
                j = close >= 0 ? close + 1 : n;
            } else {
                while (j < n && !isBlank(s[j]) && s[j] != u'>')
                    ++j;
            }
            a.end = i = j;
        }
        if (visit(a))
            return a.end;
    }
    return n;
}

// The value as written, without its quotes.
QString rawValue(const QString &text, const Attribute &a)
{
    if (!a.found() || a.valueStart < 0)
        return QString();
    const qsizetype from = a.valueStart + (a.quoted ? 1 : 0);
    const qsizetype to = a.quoted && a.closed ? a.end - 1 : a.end;
    return text.mid(from, to - from);
}

// The attribute and the blank after it, or the blank before it when it stands last.
QString removeAttribute(const QString &text, const Attribute &a)
{
    qsizetype from = a.nameStart, to = a.end;
    if (to < text.size() && isBlank(text[to]))
        ++to;
    else if (from > 0 && isBlank(text[from - 1]))
        --from;
    QString t = text;
    t.remove(from, to - from);
    return t;
}

// Cut before a NUL character, else trimmed at both ends.
QString nullsTrimmed(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul >= 0 ? text.left(nul) : text.trimmed();
}

QString appended(const QString &text, const QString &name, const QString &value)
{
    QString pair = name + u'=' + value;
    pair.replace(u'\\', u'/');
    return nullsTrimmed(text + u' ' + pair);
}

// Elements whose content is text, in which a "<" starts no tag.
bool textOnly(const QString &name)
{
    for (const char *e : {"script", "style", "textarea", "title", "xmp"})
        if (name.compare(QLatin1String(e), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Line ends and tabs as blanks; a CR LF pair is one blank.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : text)
        if (isBlank(c))
            c = u' ';
    return text;
}

QString attributesOf(const QString &source, const Tag &t)
{
    return source.mid(t.attributesStart, t.attributesEnd - t.attributesStart);
}

QString lineEndOf(const QString &source)
{
    if (source.contains(QLatin1String("\r\n")))
        return QStringLiteral("\r\n");
    return source.contains(u'\n') ? QStringLiteral("\n") : QStringLiteral("\r\n");
}

// Puts markup on a line of its own right after the page's head tag: a line end, the markup and
// its own line end when it asks for one; the head tag's old line end stays behind it. False
// without a head tag.
bool insertAfterHead(QString &s, const QString &markup, const QString &le, bool lineEnd)
{
    const Tag head = StartTagFind(s, QStringLiteral("head"));
    if (!head.found())
        return false;
    s.insert(head.end, le + markup + (lineEnd ? le : QString()));
    return true;
}

// A shown value: line ends as blanks, trimmed.
QString shown(const QString &value) { return oneLine(value).trimmed(); }

QString metaContent(const QString &source, const char *metaName)
{
    const Tag t = MetaTagFind(source, QString::fromLatin1(metaName));
    return t.found() ? BodyAttributeGet(attributesOf(source, t), QStringLiteral("content")) : QString();
}

void metaWrite(QString &s, const char *metaName, const char *writtenName, const QString &value, const QString &loaded,
               const QString &le)
{
    if (value.isEmpty() || value == loaded)
        return;
    const QString content = u'"' + MarkupEscape(value, true) + u'"';
    const Tag t = MetaTagFind(s, QString::fromLatin1(metaName));
    if (!t.found()) {
        insertAfterHead(s, QStringLiteral("<meta name=\"") + QLatin1String(writtenName) + QStringLiteral("\" content=") +
                               content + QStringLiteral("/>"),
                        le, true);
        return;
    }
    // Only the content changes; the tag keeps its spelling and its other attributes.
    const Attribute c = AttributeFind(attributesOf(s, t), QStringLiteral("content"));
    if (c.found() && c.valueStart >= 0)
        s.replace(t.attributesStart + c.valueStart, c.end - c.valueStart, content);
    else if (c.found())
        s.replace(t.attributesStart + c.nameStart, c.end - c.nameStart, QStringLiteral("content=") + content);
    else
        s.insert(t.attributesEnd, QStringLiteral(" content=") + content);
}

// The title element's text as the page holds it: from its start tag to its end tag (or, with
// none, to the next tag); start and end receive where it lies. False without a title.
bool titleSpan(const QString &s, qsizetype *start, qsizetype *end)
{
    const Tag t = StartTagFind(s, QStringLiteral("title"));
    if (!t.found())
        return false;
    qsizetype e = s.indexOf(QLatin1String("</title"), t.end, Qt::CaseInsensitive);
    if (e < 0)
        e = s.indexOf(u'<', t.end);
    if (e < 0)
        return false;
    *start = t.end;
    *end = e;
    return true;
}

void titleWrite(QString &s, const QString &value, const QString &loaded, const QString &le)
{
    if (value.isEmpty() || value == loaded)
        return;
    const QString title = MarkupEscape(value, false);
    qsizetype from = 0, to = 0;
    if (titleSpan(s, &from, &to)) {
        s.replace(from, to - from, title + le);
        return;
    }
    const Tag head = StartTagFind(s, QStringLiteral("head"));
    const bool lower = head.found() && head.name == head.name.toLower();
    const QString open = lower ? QStringLiteral("<title>") : QStringLiteral("<TITLE>");
    const QString close = lower ? QStringLiteral("</title>") : QStringLiteral("</TITLE>");
    // The title ends at its close tag; the head tag's old line end follows it.
    insertAfterHead(s, open + title + le + close, le, false);
}

} // namespace

// --- Attributes --------------------------------------------------------------------------------

Attribute AttributeFind(const QString &text, const QString &name)
{
    Attribute found;
    walkAttributes(text, 0, [&](const Attribute &a) {
        if (QStringView(text).mid(a.nameStart, a.nameEnd - a.nameStart).compare(name, Qt::CaseInsensitive) != 0)
            return false;
        found = a;
        return true;
    });
    return found;
}

QString BodyAttributeGet(const QString &text, const QString &name)
{
    // A stray quote is no part of a value; a quote written as a reference is.
    QString v = rawValue(text, AttributeFind(text, name));
    v.remove(u'"');
    return MarkupUnescape(v);
}

QString BodyAttributeQuotedGet(const QString &text, const QString &name)
{
    const Attribute a = AttributeFind(text, name);
    return a.closed ? BodyAttributeGet(text, name) : QString();
}

QString BodyAttributeSet(const QString &text, const QString &name, const QString &value)
{
    const Attribute a = AttributeFind(text, name);
    const QString rest = a.found() ? removeAttribute(text, a) : text;
    return value.isEmpty() ? rest : appended(rest, name, value);
}

QString BodyAttributeQuotedSet(const QString &text, const QString &name, const QString &value)
{
    const Attribute a = AttributeFind(text, name);
    if (a.found() && a.valueStart >= 0 && a.closed) {
        if (value.isEmpty())
            return removeAttribute(text, a);
        QString t = text;
        t.replace(a.valueStart, a.end - a.valueStart, value);
        return t;
    }
    if (value.isEmpty())
        return text;
    // A bare name of the attribute would be read before the new one: it goes.
    return appended(a.found() && a.valueStart < 0 ? removeAttribute(text, a) : text, name, value);
}

QString PlainValue(const QString &value)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9#%+._-]*$"));
    return plain.match(value).hasMatch() ? value : u'"' + MarkupEscape(value, true) + u'"';
}

// --- Tags --------------------------------------------------------------------------------------

Tag StartTagFind(const QString &s, const QString &element, qsizetype from)
{
    const qsizetype n = s.size();
    qsizetype i = s.indexOf(u'<', from);
    while (i >= 0) {
        if (QStringView(s).mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype e = s.indexOf(QLatin1String("-->"), i + 4);
            if (e < 0)
                return {};
            i = s.indexOf(u'<', e + 3);
            continue;
        }
        qsizetype j = i + 1;
        const bool endTag = j < n && s[j] == u'/';
        if (endTag)
            ++j;
        if (j >= n || !s[j].isLetter()) {
            // "<!DOCTYPE ...>" and "<?xml ...?>" end at their ">"; any other "<" is text.
            if (!endTag && j < n && (s[j] == u'!' || s[j] == u'?')) {
                const qsizetype e = s.indexOf(u'>', j);
                if (e < 0)
                    return {};
                i = s.indexOf(u'<', e + 1);
            } else {
                i = s.indexOf(u'<', i + 1);
            }
            continue;
        }
        qsizetype k = j;
        while (k < n && !isBlank(s[k]) && s[k] != u'>' && s[k] != u'/')
            ++k;
        const QString name = s.mid(j, k - j);
        qsizetype lastValueEnd = k;
        const qsizetype close = walkAttributes(s, k, [&](const Attribute &a) {
            lastValueEnd = a.end;
            return false;
        });
        if (close >= n)
            return {}; // a tag that never ends
        if (!endTag && name.compare(element, Qt::CaseInsensitive) == 0) {
            Tag t;
            t.start = i;
            t.end = close + 1;
            t.name = name;
            qsizetype e = close;
            if (e > lastValueEnd && s[e - 1] == u'/')
                --e; // "<meta ... />"
            while (e > k && isBlank(s[e - 1]))
                --e;
            qsizetype from = k;
            while (from < e && isBlank(s[from]))
                ++from;
            t.attributesStart = from;
            t.attributesEnd = e;
            return t;
        }
        qsizetype next = close + 1;
        if (!endTag && textOnly(name)) {
            const qsizetype e = s.indexOf(QStringLiteral("</") + name, next, Qt::CaseInsensitive);
            if (e < 0)
                return {};
            next = e;
        }
        i = s.indexOf(u'<', next);
    }
    return {};
}

Tag MetaTagFind(const QString &source, const QString &metaName)
{
    qsizetype from = 0;
    for (;;) {
        const Tag t = StartTagFind(source, QStringLiteral("meta"), from);
        if (!t.found())
            return t;
        if (BodyAttributeGet(attributesOf(source, t), QStringLiteral("name")).compare(metaName, Qt::CaseInsensitive) == 0)
            return t;
        from = t.end;
    }
}

// --- Reading and writing -------------------------------------------------------------------------

bool ColourRead(const QString &text, qint32 *colour, bool *hex)
{
    static const QRegularExpression six(QStringLiteral("^#?[0-9A-Fa-f]{6}$"));
    const QString t = text.trimmed();
    if (six.match(t).hasMatch()) {
        *colour = clsCOLRSTYLE().HextoLongRGB(t);
        if (hex)
            *hex = true;
        return true;
    }
    if (hex)
        *hex = false;
    if (t.isEmpty() || !QColor::isValidColor(t))
        return false;
    const QColor c(t);
    *colour = c.red() + 256 * c.green() + 65536 * c.blue();
    return true;
}

QStringList KeywordsSplit(const QString &content)
{
    QString t = content;
    t.remove(u'\r');
    t.remove(u'\n');
    QStringList items = t.split(u',');
    if (items.last().trimmed().isEmpty())
        items.removeLast();
    for (QString &item : items)
        item = item.trimmed();
    return items;
}

QString KeywordsJoin(const QStringList &keywords)
{
    QString text;
    for (const QString &k : keywords)
        text = text.isEmpty() ? k : text + u',' + k;
    return text;
}

Reading Read(const QString &source)
{
    Reading r;
    Page &p = r.page;
    p.description = shown(metaContent(source, "description"));
    qsizetype from = 0, to = 0;
    if (titleSpan(source, &from, &to))
        p.title = shown(MarkupUnescape(source.mid(from, to - from)));
    p.author = shown(metaContent(source, "author"));
    p.keywords = KeywordsSplit(metaContent(source, "keywords"));

    const Tag body = StartTagFind(source, QStringLiteral("body"));
    if (!body.found())
        return r;
    r.body = true;
    r.bodyAttributes = oneLine(attributesOf(source, body)).trimmed();
    const QString &a = r.bodyAttributes;
    p.backgroundFile = BodyAttributeQuotedGet(a, QStringLiteral("BACKGROUND"));
    p.backgroundPicture = !p.backgroundFile.trimmed().isEmpty();
    if (a.isEmpty())
        return r;
    for (int c = 0; c < ColourRows; ++c) {
        const QString v = BodyAttributeGet(a, QString::fromLatin1(kColourNames[c]));
        if (v.size() < 2)
            continue;
        r.colourText[c] = v;
        ColourRead(v, &p.colours[c], &r.colourHex[c]);
    }
    for (int m = 0; m < MarginRows; ++m) {
        const QString v = BodyAttributeGet(a, QString::fromLatin1(kMarginNames[m]));
        if (!v.isEmpty()) {
            p.margin[m] = v;
            p.margins = true;
        }
    }
    if (!p.margins)
        p.margin.fill(QStringLiteral("0"));
    return r;
}

QString Write(const QString &source, const Reading &loaded, const Page &values)
{
    QString s = source;
    const QString le = lineEndOf(source);

    const Tag body = StartTagFind(s, QStringLiteral("body"));
    if (loaded.body && body.found()) {
        QString a = loaded.bodyAttributes;
        a = BodyAttributeQuotedSet(a, QStringLiteral("BACKGROUND"),
                                   values.backgroundPicture ? u'"' + MarkupEscape(values.backgroundFile, true) + u'"' : QString());
        for (int c = 0; c < ColourRows; ++c) {
            // A colour name the user left alone keeps its name.
            if (!loaded.colourText[c].isEmpty() && !loaded.colourHex[c] && values.colours[c] == loaded.page.colours[c])
                continue;
            a = BodyAttributeSet(a, QString::fromLatin1(kColourNames[c]),
                                 clsCOLRSTYLE().ColorWebtoStr(QString::number(values.colours[c] & 0xFFFFFF)));
        }
        // A browser takes the later of leftmargin and marginwidth (topmargin and marginheight):
        // the width and height go first, so the Top and Left boxes give their sides.
        for (int m : {MarginWidth, MarginHeight, TopMargin, LeftMargin})
            a = BodyAttributeSet(a, QString::fromLatin1(kMarginNames[m]), values.margins ? PlainValue(values.margin[m]) : QString());
        a = a.trimmed();
        s.replace(body.start, body.end - body.start, u'<' + body.name + (a.isEmpty() ? QString() : u' ' + a) + u'>');
    }
    metaWrite(s, "author", "author", values.author, loaded.page.author, le);
    metaWrite(s, "description", "description", values.description, loaded.page.description, le);
    titleWrite(s, values.title, loaded.page.title, le);
    if (values.keywords != loaded.page.keywords)
        metaWrite(s, "keywords", "Keywords", KeywordsJoin(values.keywords), QString(), le);
    return s;
}

} // namespace PagePropsText
