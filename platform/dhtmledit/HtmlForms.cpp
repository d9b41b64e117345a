/*
 * Re-spells markup in one forward pass over views of the source, without building a tree. rewrite
 * looks for each "<", sends the text before it through appendEscaped and has readTag fill a Tag,
 * which is then either dropped with its content or written by writeTag. Comments, declarations and
 * the content of raw elements pass through with new line ends. textStart marks the first character
 * not yet dealt with, so a branch that writes or drops input has to move it together with i. The
 * remaining functions convert line ends and put a page's own DOCTYPE back, comparing declarations
 * by their parsed parts.
 */
#include "HtmlForms.h"

#include <algorithm>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>

namespace platform::dhtml {

namespace {

// HTML's own white space. QChar::isSpace would also accept U+00A0, which belongs to an attribute
// name or unquoted value when it stands in one.
bool isSpace(QChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isAsciiLetter(QChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Upper case, to match Tag::name. writeTag uses the set to leave out the slash, rewrite to know
// that an aid of this kind has no content to skip.
const QSet<QString> &voidElements()
{
    static const QSet<QString> s = {"AREA", "BASE", "BASEFONT", "BGSOUND", "BR", "COL",
                                    "EMBED", "FRAME", "HR", "IMG", "INPUT", "ISINDEX", "KEYGEN",
                                    "LINK", "META", "PARAM", "SOURCE", "TRACK", "WBR"};
    return s;
}

// Elements whose content is not markup: copied as it stands up to their end tag.
const QSet<QString> &rawTextElements()
{
    static const QSet<QString> s = {"SCRIPT", "STYLE", "XMP", "IFRAME", "NOEMBED", "NOFRAMES",
                                    "PLAINTEXT"};
    return s;
}

// Elements whose parser drops a line break right after the start tag.
bool dropsFirstLineBreak(const QString &name)
{
    return name == QLatin1String("PRE") || name == QLatin1String("TEXTAREA") || name == QLatin1String("LISTING");
}

// Lower case, because writeTag looks names up after setLower. Form D keeps the quotes on these
// even where the value is simple.
const QSet<QString> &urlAttributes()
{
    static const QSet<QString> s = {"href", "src", "background", "action", "lowsrc",
                                    "usemap", "cite", "longdesc"};
    return s;
}

// The object model's spelling of attribute names that are not all lower case there.
QString domSpelling(const QString &lower)
{
    // Built on the first call and keyed by the lower-case spelling, so "cellspacing" finds
    // "cellSpacing". A name without an entry comes back as it was given.
    static const QHash<QString, QString> m = [] {
        QHash<QString, QString> h;
        for (const char *n : {"cellSpacing", "cellPadding", "bgColor", "borderColor",
                              "borderColorLight", "borderColorDark", "vAlign", "colSpan",
                              "rowSpan", "noWrap", "maxLength", "readOnly", "tabIndex",
                              "accessKey", "useMap", "isMap", "topMargin", "leftMargin",
                              "rightMargin", "bottomMargin", "marginHeight", "marginWidth",
                              "frameBorder", "vLink", "aLink", "hSpace", "vSpace", "noShade",
                              "noResize", "longDesc", "lowSrc", "codeBase", "codeType",
                              "dateTime", "acceptCharset", "encType", "scrollAmount",
                              "scrollDelay", "trueSpeed", "httpEquiv", "charset"}) {
            const QString s = QString::fromLatin1(n);
            h.insert(s.toLower(), s == "httpEquiv" ? QStringLiteral("http-equiv") : s);
        }
        return h;
    }();
    return m.value(lower, lower);
}

// A character reference at pos ("&amp;", "&#160;", "&#xA0;"): its length, else 0.
int referenceLength(QStringView s, qsizetype pos)
{
    // s[pos] is taken to be the "&" and is not checked. For "&#160;" at 0 the digits run from 2 to
    // 5, the semicolon is at 5 and the result is 6.
    qsizetype i = pos + 1;
    const qsizetype n = s.size();
    if (i < n && s[i] == u'#') {
        ++i;
        const bool hex = i < n && (s[i] == u'x' || s[i] == u'X');
        if (hex)
            ++i;
        const qsizetype start = i;
        auto digit = [&](QChar c) {
            const char16_t u = c.unicode();
            return (u >= '0' && u <= '9') || (hex && ((u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')));
        };
        while (i < n && digit(s[i]))
            ++i;
        // At least one digit and the closing semicolon are required; without them the caller
        // treats the "&" as a bare one.
        if (i == start || i >= n || s[i] != u';')
            return 0;
        return int(i + 1 - pos);
    }
    // The name is checked for its form alone, not looked up, so "&foo;" counts as a reference and
    // stays unescaped. Up to 32 ASCII letters and digits are accepted, the first a letter.
    const qsizetype start = i;
    while (i < n && i - start < 32 && s[i].unicode() < 128 && s[i].isLetterOrNumber())
        ++i;
    if (i == start || !isAsciiLetter(s[start]) || i >= n || s[i] != u';')
        return 0;
    return int(i + 1 - pos);
}

// Appends text with every line end as CR LF.
void appendCrLf(QString &out, QStringView s)
{
    // Start of the stretch not copied yet. Copying whole stretches between line ends saves
    // appending character by character.
    qsizetype run = 0;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c != '\r' && c != '\n')
            continue;
        out.append(s.mid(run, i - run));
        out.append(QLatin1String("\r\n"));
        // CR LF is one line end: its LF is stepped over here, or it would be written as a second
        // one.
        if (c == '\r' && i + 1 < n && s[i + 1] == u'\n')
            ++i;
        run = i + 1;
    }
    out.append(s.mid(run));
}

// Appends text or an attribute value escaped, line ends as CR LF: a bare "&" becomes "&amp;";
// references stay; U+00A0 is written "&nbsp;". In text "<" and ">" are escaped, in values the
// double quote.
void appendEscaped(QString &out, QStringView s, bool inValue)
{
    // As in appendCrLf, run starts the stretch still to be copied. A continue inside the switch
    // goes on with the for loop and leaves the character in that stretch; a break writes the
    // stretch and then rep.
    qsizetype run = 0;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        QLatin1String rep;
        switch (c) {
        case '&': {
            const int len = referenceLength(s, i);
            if (len > 0) {
                // Lands on the semicolon, and the loop's own step goes past it. run stays put, so
                // the reference is copied unchanged and a second pass does not turn "&amp;" into
                // "&amp;amp;".
                i += len - 1;
                continue;
            }
            rep = QLatin1String("&amp;");
            break;
        }
        case 0x00A0: rep = QLatin1String("&nbsp;"); break;
        case '<': if (inValue) continue; rep = QLatin1String("&lt;"); break;
        case '>': if (inValue) continue; rep = QLatin1String("&gt;"); break;
        case '"': if (!inValue) continue; rep = QLatin1String("&quot;"); break;
        case '\r':
            if (i + 1 < n && s[i + 1] == u'\n') {
                out.append(s.mid(run, i - run));
                out.append(QLatin1String("\r\n"));
                // Passes both characters. In "a\r\nb" the CR is at 1, so i becomes 2 and run
                // becomes 3, the position of "b".
                run = ++i + 1;
                continue;
            }
            rep = QLatin1String("\r\n");
            break;
        case '\n': rep = QLatin1String("\r\n"); break;
        default: continue;
        }
        out.append(s.mid(run, i - run));
        out.append(rep);
        run = i + 1;
    }
    out.append(s.mid(run));
}

// Maps one UTF-16 unit to one unit, which setUpper needs because it sizes its buffer beforehand.
// QString::toUpper can lengthen text, as it does when "ß" becomes "SS".
char16_t upperChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return u >= 'a' && u <= 'z' ? char16_t(u - 32) : u;
    return c.toUpper().unicode();
}

char16_t lowerChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u;
    return c.toLower().unicode();
}

// Overwrites buf so that one buffer can serve many tags. s must not be a view into buf, since the
// resize may move its storage.
void setUpper(QString &buf, QStringView s)
{
    buf.resize(s.size());
    QChar *d = buf.data();
    for (qsizetype i = 0; i < s.size(); ++i)
        d[i] = QChar(upperChar(s[i]));
}

void setLower(QString &buf, QStringView s)
{
    buf.resize(s.size());
    QChar *d = buf.data();
    for (qsizetype i = 0; i < s.size(); ++i)
        d[i] = QChar(lowerChar(s[i]));
}

// Decides whether form D may leave out the quotes. An empty value is not simple, or the tag would
// end up with a bare "=". "#ff0000" passes and "100%" does not. Because "&", quotes and spaces
// fail too, a value that passes can be written without escaping.
bool isSimpleValue(QStringView v)
{
    if (v.isEmpty())
        return false;
    for (QChar c : v) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
                        || u == '#' || u == '-' || u == '.' || u == '_' || u == ':';
        if (!ok)
            return false;
    }
    return true;
}

// Views into the text being rewritten: nothing is copied while a tag is read.
struct Attr {
    // Both views point into the source string and are valid only as long as it lives.
    QStringView name;    // as written
    QStringView value;   // raw source text of the value, without quotes
    // Tells a bare attribute from one with an empty value: the first is written as its name alone,
    // the second with ="" after it.
    bool hasValue = false;
};

// Meant to be reused from tag to tag. When readTag returns false, name and next still hold what
// the previous tag left there, so they may be used only after it returns true.
struct Tag {
    QString name;    // upper case
    bool end = false;
    bool selfClosing = false;
    QVarLengthArray<Attr, 12> attrs;
    qsizetype next = 0;    // position after the tag
};

// Reads the tag starting at "<" (pos). Returns false when the text there is no tag.
bool readTag(QStringView s, qsizetype pos, Tag &t)
{
    const qsizetype n = s.size();
    qsizetype i = pos + 1;
    t.end = t.selfClosing = false;
    t.attrs.clear();
    if (i < n && s[i] == u'/') {
        t.end = true;
        ++i;
    }
    // A name has to start with an ASCII letter, so the "<" in "a < b" or "<3" is left to the
    // caller as text.
    if (i >= n || !isAsciiLetter(s[i]))
        return false;
    const qsizetype nameStart = i;
    while (i < n && !isSpace(s[i]) && s[i] != u'/' && s[i] != u'>')
        ++i;
    setUpper(t.name, s.mid(nameStart, i - nameStart));
    for (;;) {
        // A stray "/" between attributes is passed over like a blank. One directly before ">"
        // stops the loop, as it marks the tag as self-closing.
        while (i < n && (isSpace(s[i]) || (s[i] == u'/' && !(i + 1 < n && s[i + 1] == u'>'))))
            ++i;
        // Input that ends inside a tag still yields that tag, and writeTag then closes it.
        if (i >= n) {
            t.next = n;
            return true;
        }
        if (s[i] == u'>') {
            t.next = i + 1;
            return true;
        }
        if (s[i] == u'/') {   // "/>"
            t.selfClosing = true;
            t.next = i + 2;
            return true;
        }
        Attr a;
        const qsizetype an = i;
        ++i;   // the first character may be anything but space, "/" and ">" (even "=")
        while (i < n && !isSpace(s[i]) && s[i] != u'/' && s[i] != u'>' && s[i] != u'=')
            ++i;
        a.name = s.mid(an, i - an);
        // j looks ahead past blanks for a "=". i moves on only if one is found; otherwise it stays
        // behind the name and the next word becomes an attribute of its own.
        qsizetype j = i;
        while (j < n && isSpace(s[j]))
            ++j;
        if (j < n && s[j] == u'=') {
            ++j;
            while (j < n && isSpace(s[j]))
                ++j;
            a.hasValue = true;
            if (j < n && (s[j] == u'"' || s[j] == u'\'')) {
                const QChar q = s[j];
                // A quote that is never closed makes the rest of the input the value.
                const qsizetype close = s.indexOf(q, j + 1);
                const qsizetype end = close < 0 ? n : close;
                a.value = s.mid(j + 1, end - j - 1);
                i = close < 0 ? n : close + 1;
            } else {
                // An unquoted value ends at white space or ">", not at "/", so that paths stay
                // whole. In "clear=all/>" the value is therefore "all/" and the tag does not count
                // as self-closing.
                const qsizetype vs = j;
                while (j < n && !isSpace(s[j]) && s[j] != u'>')
                    ++j;
                a.value = s.mid(vs, j - vs);
                i = j;
            }
        }
        // Attributes of an end tag are read to get past them, then dropped. Of several with the
        // same name in any case the first one counts, as in an HTML parser.
        if (!t.end) {
            bool dup = false;
            for (const Attr &o : t.attrs)
                dup = dup || o.name.compare(a.name, Qt::CaseInsensitive) == 0;
            if (!dup)
                t.attrs.append(a);
        }
    }
}

// The attribute's presence is enough; its value is not looked at.
bool isAid(const Tag &t)
{
    for (const Attr &a : t.attrs)
        if (a.name.compare(QLatin1String(kAidAttribute), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// lower is a scratch buffer lent by rewrite, so that no new string is needed for each attribute
// name.
void writeTag(QString &out, const Tag &t, Form form, QString &lower)
{
    out += t.end ? QLatin1String("</") : QLatin1String("<");
    out += t.name;
    if (!t.end) {
        for (const Attr &a : t.attrs) {
            // Applies to elements that stay in the page: they lose the editor's attributes but
            // keep their content.
            if (a.name.startsWith(QLatin1String(kAidPrefix), Qt::CaseInsensitive))
                continue;
            out += u' ';
            setLower(lower, a.name);
            out += form == Form::F ? lower : domSpelling(lower);
            if (!a.hasValue)
                continue;
            // With form D, border="1" becomes border=1, while href="1" keeps its quotes. lower
            // still holds the lower-case name here, which the lookup needs; domSpelling does not
            // change it.
            if (form == Form::D && isSimpleValue(a.value) && !urlAttributes().contains(lower)) {
                out += u'=';
                out += a.value;
            } else {
                out += QLatin1String("=\"");
                appendEscaped(out, a.value, true);
                out += u'"';
            }
        }
        // The blank matters: without it the slash would become part of an unquoted value before it
        // when the output is read again. Void elements lose the slash, so "<br/>" comes out as
        // "<BR>".
        if (t.selfClosing && !voidElements().contains(t.name))
            out += QLatin1String(" /");
    }
    out += u'>';
}

// Position of the end tag "</name" (any case) at or after pos, or -1.
qsizetype findEndTag(QStringView s, qsizetype pos, const QString &name)
{
    // The needle has no ">", so the character after the name is checked as well: "</SCRIPTX>" does
    // not end a SCRIPT. A name cut off by the end of the text does count.
    const QString needle = QStringLiteral("</") + name;
    for (qsizetype i = s.indexOf(needle, pos, Qt::CaseInsensitive); i >= 0;
         i = s.indexOf(needle, i + 1, Qt::CaseInsensitive)) {
        const qsizetype after = i + needle.size();
        if (after >= s.size() || isSpace(s[after]) || s[after] == u'>' || s[after] == u'/')
            return i;
    }
    return -1;
}

}

QString plainTextToHtml(const QString &text)
{
    // The order matters. Escaping comes first, or the BR tags would be escaped too, and toCrLf
    // turns each kind of line end into CR LF, so one replacement covers them all.
    return toCrLf(text.toHtmlEscaped()).replace(QLatin1String("\r\n"), QLatin1String("<BR>"));
}

QString toCrLf(const QString &text)
{
    if (!text.contains('\n') && !text.contains('\r'))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 32);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == '\r') {
            out += QLatin1String("\r\n");
            if (i + 1 < text.size() && text.at(i + 1) == '\n')
                ++i;
        } else if (c == '\n') {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString withLineEnds(const QString &crlfText, const QString &lineEnd)
{
    // Expects text that has been through toCrLf; a lone CR or LF in it is not converted.
    if (lineEnd == QLatin1String("\r\n"))
        return crlfText;
    QString out = crlfText;
    out.replace(QLatin1String("\r\n"), lineEnd);
    return out;
}

QString lineEndOf(const QString &text)
{
    // The first line end decides for the whole text, even where others differ. A CR as the very
    // last character counts as a lone CR.
    const auto end = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    if (end == text.cend())
        return QStringLiteral("\r\n");
    const qsizetype i = end - text.cbegin();
    if (text.at(i) == '\n')
        return QStringLiteral("\n");
    return i + 1 < text.size() && text.at(i + 1) == '\n' ? QStringLiteral("\r\n") : QStringLiteral("\r");
}

QString rewrite(const QString &html, Form form, Origin origin)
{
    const QStringView s(html);
    const qsizetype n = s.size();
    QString out;
    out.reserve(n + n / 16);
    QString lower;
    Tag t;
    qsizetype textStart = 0;
    // Writes the pending text but does not move textStart; the caller has to do that once it knows
    // where the token ends.
    auto flushText = [&](qsizetype upTo) {
        if (upTo > textStart)
            appendEscaped(out, s.mid(textStart, upTo - textStart), false);
    };
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = s.indexOf(u'<', i);
        if (lt < 0)
            break;
        // comments, DOCTYPE, CDATA, processing instructions: as they stand
        if (s.mid(lt, 4) == QLatin1String("<!--")) {
            flushText(lt);
            // A comment that is not closed takes the rest of the input.
            qsizetype end = s.indexOf(QLatin1String("-->"), lt + 4);
            end = end < 0 ? n : end + 3;
            appendCrLf(out, s.mid(lt, end - lt));
            i = textStart = end;
            continue;
        }
        if (lt + 1 < n && (s[lt + 1] == u'!' || s[lt + 1] == u'?')) {
            flushText(lt);
            qsizetype end = s.indexOf(u'>', lt);
            end = end < 0 ? n : end + 1;
            // Remembers where this declaration starts in the output, so that the keyword can be
            // re-cased there. The 2 skips "<!", and both spellings have 7 letters; the rest of the
            // declaration keeps its case.
            const qsizetype at = out.size();
            appendCrLf(out, s.mid(lt, end - lt));
            if (QStringView(out).mid(at).startsWith(QLatin1String("<!doctype"), Qt::CaseInsensitive))
                out.replace(at + 2, 7, QStringLiteral("DOCTYPE"));
            i = textStart = end;
            continue;
        }
        if (!readTag(s, lt, t)) {
            // textStart stays where it is, so the "<" is written with the text around it.
            i = lt + 1;   // a "<" that opens nothing stays text (escaped)
            continue;
        }
        flushText(lt);
        i = textStart = t.next;
        const bool raw = !t.end && rawTextElements().contains(t.name);
        qsizetype rawEnd = -1;
        // PLAINTEXT has no end tag in HTML, so its content runs to the end even if something like
        // one appears in it.
        if (raw)
            rawEnd = t.name == QLatin1String("PLAINTEXT") ? -1 : findEndTag(s, t.next, t.name);
        if (!t.end && isAid(t)) {
            // drop the aid with everything inside it
            if (raw) {
                // rawEnd is the start of the end tag, so the ">" that closes it has to be found
                // too. Without an end tag i becomes n + 1, which the loop test and flushText both
                // take as nothing left.
                const qsizetype after = rawEnd < 0 ? n : s.indexOf(u'>', rawEnd);
                i = textStart = after < 0 ? n : after + 1;
            } else if (!voidElements().contains(t.name) && !t.selfClosing) {
                const QString name = t.name;
                // Counts tags with the aid's own name only, so an unclosed P inside a DIV does no
                // harm. For a DIV aid holding another DIV the depth goes 1, 2, 1, 0 and copying
                // resumes after the second end tag. An aid that is not closed takes everything to
                // the end.
                int depth = 1;
                qsizetype k = t.next;
                Tag u;
                while (depth > 0 && k < n) {
                    const qsizetype nx = s.indexOf(u'<', k);
                    if (nx < 0) {
                        k = n;
                        break;
                    }
                    const bool isTag = readTag(s, nx, u);
                    if (isTag && u.name == name)
                        depth += u.end ? -1 : 1;
                    k = isTag ? u.next : nx + 1;
                }
                i = textStart = k;
            }
            continue;
        }
        writeTag(out, t, form, lower);
        // The line break itself is still to come with the text, so a PRE whose text is "\nabc"
        // gets two. A parser drops the first and gives back "\nabc".
        if (origin == Origin::Page && !t.end && !t.selfClosing && dropsFirstLineBreak(t.name) && t.next < n
            && (s[t.next] == u'\n' || s[t.next] == u'\r'))
            out += QLatin1String("\r\n");
        if (raw) {
            // Stops in front of the end tag, which the next turn reads and writes like any other.
            // If there is none, none is added.
            const qsizetype contentEnd = rawEnd < 0 ? n : rawEnd;
            appendCrLf(out, s.mid(t.next, contentEnd - t.next));
            i = textStart = contentEnd;
        }
    }
    flushText(n);
    return out;
}

namespace {
// Where the DOCTYPE declaration stands in a page's text, before its root element: its start
// and its length, or -1.
std::pair<qsizetype, qsizetype> doctypeAt(QStringView s)
{
    // A byte order mark may come before the declaration; U+FEFF is not white space to
    // QChar::isSpace, so it is skipped by itself.
    qsizetype i = s.startsWith(QChar(0xFEFF)) ? 1 : 0;
    for (;;) {
        while (i < s.size() && s[i].isSpace())
            ++i;
        if (s.mid(i, 4) != QLatin1String("<!--"))
            break;
        const qsizetype end = s.indexOf(QLatin1String("-->"), i + 4);
        if (end < 0)
            return {-1, 0};
        i = end + 3;
    }
    if (!s.mid(i, 9).startsWith(QLatin1String("<!doctype"), Qt::CaseInsensitive))
        return {-1, 0};
    const qsizetype end = s.indexOf(u'>', i);
    return end < 0 ? std::pair<qsizetype, qsizetype>{-1, 0} : std::pair<qsizetype, qsizetype>{i, end + 1 - i};
}

// What a DOCTYPE declares, as the object model keeps it: the name in lower case, the public and
// the system identifier. Empty for a declaration it cannot read.
QStringList declared(QStringView d)
{
    // The three helpers below share this cursor, so the order of their calls follows the order of
    // the declaration's parts.
    qsizetype i = 9; // past "<!doctype"
    const auto blanks = [&] {
        const qsizetype from = i;
        while (i < d.size() && d[i].isSpace())
            ++i;
        return i > from;
    };
    const auto word = [&] {
        const qsizetype from = i;
        while (i < d.size() && !d[i].isSpace() && d[i] != u'>')
            ++i;
        return d.mid(from, i - from).toString();
    };
    // Leaves i alone when it fails. That lets the system identifier after PUBLIC be optional: the
    // check at the end rejects whatever is still unread.
    const auto quoted = [&](QString *out) {
        if (i >= d.size() || (d[i] != u'"' && d[i] != u'\''))
            return false;
        const qsizetype end = d.indexOf(d[i], i + 1);
        if (end < 0)
            return false;
        *out = d.mid(i + 1, end - i - 1).toString();
        i = end + 1;
        return true;
    };
    if (!blanks())
        return {};
    const QString name = word().toLower();
    QString publicId, systemId;
    blanks();
    // Empty when the ">" follows the name, as word stops there; both identifiers then stay empty.
    const QString keyword = word().toUpper();
    blanks();
    if (keyword == QLatin1String("PUBLIC")) {
        if (!quoted(&publicId))
            return {};
        blanks();
        quoted(&systemId);
        blanks();
    } else if (keyword == QLatin1String("SYSTEM")) {
        if (!quoted(&systemId))
            return {};
        blanks();
    } else if (!keyword.isEmpty()) {
        return {};
    }
    // The cursor must have reached the final ">", so leftover text makes the declaration
    // unreadable. In "<!DOCTYPE HTML>", 15 characters long, i goes from 9 to 10 to 14, the last
    // index.
    if (name.isEmpty() || i != d.size() - 1 || d[i] != u'>')
        return {};
    return {name, publicId, systemId};
}
} // namespace

QString pageDoctype(const QString &text)
{
    const auto [at, length] = doctypeAt(text);
    return at < 0 ? QString() : text.mid(at, length);
}

QString withPageDoctype(const QString &html, const QString &doctype)
{
    const QStringList own = declared(doctype);
    const auto [at, length] = doctypeAt(html);
    // The isEmpty test is needed besides the comparison: two unreadable declarations both give an
    // empty list and would pass as equal.
    if (own.isEmpty() || at < 0 || declared(QStringView(html).mid(at, length)) != own)
        return html;
    QString out = html;
    out.replace(at, length, toCrLf(doctype));
    return out;
}

}
