#include "HtmlForms.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace platform::dhtml {

namespace {

bool isSpace(QChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isAsciiLetter(QChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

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

const QSet<QString> &urlAttributes()
{
    static const QSet<QString> s = {"href", "src", "background", "action", "lowsrc",
                                    "usemap", "cite", "longdesc"};
    return s;
}

// The object model's spelling of attribute names that are not all lower case there.
QString domSpelling(const QString &lower)
{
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
int referenceLength(const QString &s, int pos)
{
    int i = pos + 1;
    const int n = s.size();
    if (i < n && s.at(i) == '#') {
        ++i;
        const bool hex = i < n && (s.at(i) == 'x' || s.at(i) == 'X');
        if (hex)
            ++i;
        const int start = i;
        auto digit = [&](QChar c) {
            const ushort u = c.unicode();
            return (u >= '0' && u <= '9') || (hex && ((u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')));
        };
        while (i < n && digit(s.at(i)))
            ++i;
        if (i == start || i >= n || s.at(i) != ';')
            return 0;
        return i + 1 - pos;
    }
    const int start = i;
    while (i < n && i - start < 32 && s.at(i).unicode() < 128 && s.at(i).isLetterOrNumber())
        ++i;
    if (i == start || !isAsciiLetter(s.at(start)) || i >= n || s.at(i) != ';')
        return 0;
    return i + 1 - pos;
}

// Text and attribute values: a bare "&" becomes "&amp;"; references stay; U+00A0 is written
// "&nbsp;". In text "<" and ">" are escaped, in values the double quote.
QString escape(const QString &s, bool inValue)
{
    QString out;
    out.reserve(s.size() + 8);
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == '&') {
            const int len = referenceLength(s, i);
            if (len > 0) {
                out += s.mid(i, len);
                i += len - 1;
            } else {
                out += QLatin1String("&amp;");
            }
        } else if (c == QChar(0x00A0)) {
            out += QLatin1String("&nbsp;");
        } else if (!inValue && c == '<') {
            out += QLatin1String("&lt;");
        } else if (!inValue && c == '>') {
            out += QLatin1String("&gt;");
        } else if (inValue && c == '"') {
            out += QLatin1String("&quot;");
        } else {
            out += c;
        }
    }
    return out;
}

bool isSimpleValue(const QString &v)
{
    if (v.isEmpty())
        return false;
    for (QChar c : v) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
                        || u == '#' || u == '-' || u == '.' || u == '_' || u == ':';
        if (!ok)
            return false;
    }
    return true;
}

struct Attr {
    QString name;    // lower case
    QString value;   // raw source text of the value, without quotes
    bool hasValue = false;
};

struct Tag {
    QString name;    // upper case
    bool end = false;
    bool selfClosing = false;
    QList<Attr> attrs;
    int next = 0;    // position after the tag
};

// Reads the tag starting at "<" (pos). Returns false when the text there is no tag.
bool readTag(const QString &s, int pos, Tag &t)
{
    const int n = s.size();
    int i = pos + 1;
    if (i < n && s.at(i) == '/') {
        t.end = true;
        ++i;
    }
    if (i >= n || !isAsciiLetter(s.at(i)))
        return false;
    const int nameStart = i;
    while (i < n && !isSpace(s.at(i)) && s.at(i) != '/' && s.at(i) != '>')
        ++i;
    t.name = s.mid(nameStart, i - nameStart).toUpper();
    for (;;) {
        while (i < n && (isSpace(s.at(i)) || (s.at(i) == '/' && !(i + 1 < n && s.at(i + 1) == '>'))))
            ++i;
        if (i >= n) {
            t.next = n;
            return true;
        }
        if (s.at(i) == '>') {
            t.next = i + 1;
            return true;
        }
        if (s.at(i) == '/') {   // "/>"
            t.selfClosing = true;
            t.next = i + 2;
            return true;
        }
        Attr a;
        const int an = i;
        ++i;   // the first character may be anything but space, "/" and ">" (even "=")
        while (i < n && !isSpace(s.at(i)) && s.at(i) != '/' && s.at(i) != '>' && s.at(i) != '=')
            ++i;
        a.name = s.mid(an, i - an).toLower();
        int j = i;
        while (j < n && isSpace(s.at(j)))
            ++j;
        if (j < n && s.at(j) == '=') {
            ++j;
            while (j < n && isSpace(s.at(j)))
                ++j;
            a.hasValue = true;
            if (j < n && (s.at(j) == '"' || s.at(j) == '\'')) {
                const QChar q = s.at(j);
                const int close = s.indexOf(q, j + 1);
                const int end = close < 0 ? n : close;
                a.value = s.mid(j + 1, end - j - 1);
                i = close < 0 ? n : close + 1;
            } else {
                const int vs = j;
                while (j < n && !isSpace(s.at(j)) && s.at(j) != '>')
                    ++j;
                a.value = s.mid(vs, j - vs);
                i = j;
            }
        }
        if (!t.end) {
            bool dup = false;
            for (const Attr &o : t.attrs)
                dup = dup || o.name == a.name;
            if (!dup)
                t.attrs.append(a);
        }
    }
}

bool isAid(const Tag &t)
{
    for (const Attr &a : t.attrs)
        if (a.name == QLatin1String(kAidAttribute))
            return true;
    return false;
}

QString writeTag(const Tag &t, Form form)
{
    QString out = t.end ? QStringLiteral("</") : QStringLiteral("<");
    out += t.name;
    if (!t.end) {
        for (const Attr &a : t.attrs) {
            if (a.name.startsWith(QLatin1String(kAidPrefix)))
                continue;
            out += ' ';
            out += form == Form::F ? a.name : domSpelling(a.name);
            if (!a.hasValue)
                continue;
            const QString v = toCrLf(a.value);
            if (form == Form::D && isSimpleValue(v) && !urlAttributes().contains(a.name)) {
                out += '=';
                out += v;
            } else {
                out += QLatin1String("=\"");
                out += escape(v, true);
                out += '"';
            }
        }
        if (t.selfClosing && !voidElements().contains(t.name))
            out += QLatin1String(" /");
    }
    out += '>';
    return out;
}

// Position of the end tag "</name" (any case) at or after pos, or -1.
int findEndTag(const QString &s, int pos, const QString &name)
{
    const QString needle = QStringLiteral("</") + name;
    for (int i = s.indexOf(needle, pos, Qt::CaseInsensitive); i >= 0;
         i = s.indexOf(needle, i + 1, Qt::CaseInsensitive)) {
        const int after = i + needle.size();
        if (after >= s.size() || isSpace(s.at(after)) || s.at(after) == '>' || s.at(after) == '/')
            return i;
    }
    return -1;
}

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
    if (lineEnd == QLatin1String("\r\n"))
        return crlfText;
    QString out = crlfText;
    out.replace(QLatin1String("\r\n"), lineEnd);
    return out;
}

QString lineEndOf(const QString &text)
{
    const int i = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (i < 0)
        return QStringLiteral("\r\n");
    if (text.at(i) == '\n')
        return QStringLiteral("\n");
    return i + 1 < text.size() && text.at(i + 1) == '\n' ? QStringLiteral("\r\n") : QStringLiteral("\r");
}

QString rewrite(const QString &html, Form form)
{
    const QString &s = html;
    const int n = s.size();
    QString out;
    out.reserve(n + n / 16);
    int textStart = 0;
    auto flushText = [&](int upTo) {
        if (upTo > textStart)
            out += escape(toCrLf(s.mid(textStart, upTo - textStart)), false);
    };
    int i = 0;
    while (i < n) {
        const int lt = s.indexOf('<', i);
        if (lt < 0)
            break;
        // comments, DOCTYPE, CDATA, processing instructions: as they stand
        if (s.mid(lt, 4) == QLatin1String("<!--")) {
            flushText(lt);
            int end = s.indexOf(QLatin1String("-->"), lt + 4);
            end = end < 0 ? n : end + 3;
            out += toCrLf(s.mid(lt, end - lt));
            i = textStart = end;
            continue;
        }
        if (lt + 1 < n && (s.at(lt + 1) == '!' || s.at(lt + 1) == '?')) {
            flushText(lt);
            int end = s.indexOf('>', lt);
            end = end < 0 ? n : end + 1;
            QString decl = toCrLf(s.mid(lt, end - lt));
            if (decl.startsWith(QLatin1String("<!doctype"), Qt::CaseInsensitive))
                decl.replace(2, 7, QStringLiteral("DOCTYPE"));
            out += decl;
            i = textStart = end;
            continue;
        }
        Tag t;
        if (!readTag(s, lt, t)) {
            i = lt + 1;   // a "<" that opens nothing stays text (escaped)
            continue;
        }
        flushText(lt);
        i = textStart = t.next;
        const bool raw = !t.end && rawTextElements().contains(t.name);
        int rawEnd = -1;
        if (raw)
            rawEnd = t.name == QLatin1String("PLAINTEXT") ? -1 : findEndTag(s, t.next, t.name);
        if (!t.end && isAid(t)) {
            // drop the aid with everything inside it
            if (raw) {
                int after = rawEnd < 0 ? n : s.indexOf('>', rawEnd);
                i = textStart = after < 0 ? n : after + 1;
            } else if (!voidElements().contains(t.name) && !t.selfClosing) {
                int depth = 1, k = t.next;
                while (depth > 0 && k < n) {
                    const int nx = s.indexOf('<', k);
                    if (nx < 0) {
                        k = n;
                        break;
                    }
                    Tag u;
                    const bool isTag = readTag(s, nx, u);
                    if (isTag && u.name == t.name)
                        depth += u.end ? -1 : 1;
                    k = isTag ? u.next : nx + 1;
                }
                i = textStart = k;
            }
            continue;
        }
        out += writeTag(t, form);
        if (raw) {
            const int contentEnd = rawEnd < 0 ? n : rawEnd;
            out += toCrLf(s.mid(t.next, contentEnd - t.next));
            i = textStart = contentEnd;
        }
    }
    flushText(n);
    return out;
}

}
