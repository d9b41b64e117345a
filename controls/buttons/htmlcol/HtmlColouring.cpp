#include "HtmlColouring.h"

#include "cmSTRING.h"

namespace htmlcol {

namespace {

// White space of the attribute pattern. A carriage return is not among them: by the time the
// attribute pass runs, every CR has become the control word "\par \r", which starts with a
// backslash, so a CR ends a name and stands between "=" and a value like any other character.
inline bool isSpace(char16_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\v'; }
inline bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }
inline bool isWord(char16_t c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
inline bool isNameChar(char16_t c) { return isWord(c) || isSpace(c) || c == ':' || c == '-' || c == '.'; }

struct Span {
    int start;
    int end; // one past the last character
};

struct Code {
    int pos;
    SourceColour colour;
};

// Searches forward for one character; remembers its last answer, since the attribute scan asks
// with growing starts and a quote that never closes must not be searched for again and again.
class ForwardFinder
{
public:
    ForwardFinder(QStringView t, char16_t c) : m_t(t), m_c(c) {}
    int from(int start)
    {
        if (m_searched && start >= m_from && (m_found < 0 || m_found >= start))
            return m_found;
        m_searched = true;
        m_from = start;
        m_found = int(m_t.indexOf(QChar(m_c), start));
        return m_found;
    }

private:
    QStringView m_t;
    char16_t m_c;
    bool m_searched = false;
    int m_from = 0;
    int m_found = -1;
};

// Attributes: (\s\w[\w\d\s:_\-\.]*\s*=\s*)("[^"]+"|'[^']+'|\d+), every match left to right.
// The name run that follows a start is the same for every start inside one run of name
// characters, so a run that fails once fails for all its starts and is skipped whole.
std::vector<Code> attributeCodes(QStringView t)
{
    std::vector<Code> codes;
    const int n = int(t.size());
    ForwardFinder dq(t, '"'), sq(t, '\'');
    auto valueEnd = [&](int v) -> int {
        if (v >= n)
            return -1;
        const char16_t c = t[v].unicode();
        if (c == '"' || c == '\'') {
            const int q = (c == '"' ? dq : sq).from(v + 1);
            return q > v + 1 ? q + 1 : -1;
        }
        if (!isDigit(c))
            return -1;
        int e = v + 1;
        while (e < n && isDigit(t[e].unicode()))
            ++e;
        return e;
    };
    int i = 0;
    while (i < n - 1) {
        int p = i;
        while (p < n - 1 && !(isSpace(t[p].unicode()) && isWord(t[p + 1].unicode())))
            ++p;
        if (p >= n - 1)
            break;
        int r = p + 2;
        while (r < n && isNameChar(t[r].unicode()))
            ++r;
        if (r < n && t[r] == u'=') {
            int v = r + 1;
            while (v < n && isSpace(t[v].unicode()))
                ++v;
            const int e = valueEnd(v);
            if (e > 0) {
                codes.push_back({p, PropertyColour});
                codes.push_back({v, PropertyValueColour});
                codes.push_back({e, TagColour});
                i = e;
                continue;
            }
        }
        i = r;
    }
    return codes;
}

// Tags: (<[^>]*>*) — a "<", all up to the next ">", and the run of ">" there.
std::vector<Span> tagSpans(QStringView t)
{
    std::vector<Span> spans;
    const int n = int(t.size());
    int i = 0;
    for (;;) {
        const int s = int(t.indexOf(u'<', i));
        if (s < 0)
            break;
        const int g = int(t.indexOf(u'>', s + 1));
        int e = g < 0 ? n : g;
        while (e < n && t[e] == u'>')
            ++e;
        spans.push_back({s, e});
        i = e;
    }
    return spans;
}

// Comments: (<!--[\w\W]*?-->). Once a "<!--" has no "-->" after it, no later one has either.
std::vector<Span> commentSpans(QStringView t)
{
    std::vector<Span> spans;
    int i = 0;
    for (;;) {
        const int s = int(t.indexOf(u"<!--", i));
        if (s < 0)
            break;
        const int e = int(t.indexOf(u"-->", s + 4));
        if (e < 0)
            break;
        spans.push_back({s, e + 3});
        i = e + 3;
    }
    return spans;
}

} // namespace

// The document gives each character the colour of the last colour code before it. The codes at
// one place stand in this order: end of a comment, end of a tag, the attribute codes, start of
// a tag, start of a comment; codes that the tag and attribute passes put inside a comment are
// gone once the comment is put back whole.
void ColourCharacters(QStringView t, uint8_t *out)
{
    const int n = int(t.size());
    const std::vector<Span> comments = commentSpans(t);
    const std::vector<Span> tags = tagSpans(t);
    const std::vector<Code> attrs = attributeCodes(t);

    size_t ce = 0, te = 0, at = 0, ts = 0, cs = 0;
    int activeStart = -1, activeEnd = -1;
    SourceColour cur = TextColour;
    for (int p = 0; p < n; ++p) {
        const bool inside = p > activeStart && p < activeEnd;
        for (; ce < comments.size() && comments[ce].end <= p; ++ce)
            if (!inside)
                cur = TextColour;
        for (; te < tags.size() && tags[te].end <= p; ++te)
            if (!inside)
                cur = TextColour;
        for (; at < attrs.size() && attrs[at].pos <= p; ++at)
            if (!inside)
                cur = attrs[at].colour;
        for (; ts < tags.size() && tags[ts].start <= p; ++ts)
            if (!inside)
                cur = TagColour;
        for (; cs < comments.size() && comments[cs].start <= p; ++cs) {
            activeStart = comments[cs].start;
            activeEnd = comments[cs].end;
            cur = CommentColour;
        }
        out[p] = (p >= activeStart && p < activeEnd) ? CommentColour : cur;
    }
}

std::vector<uint8_t> ColourCharacters(QStringView text)
{
    std::vector<uint8_t> out(size_t(text.size()));
    ColourCharacters(text, out.data());
    return out;
}

QVector<ColourRun> ColourRuns(QStringView text)
{
    const std::vector<uint8_t> c = ColourCharacters(text);
    QVector<ColourRun> runs;
    for (int i = 0; i < int(c.size());) {
        int j = i + 1;
        while (j < int(c.size()) && c[j] == c[i])
            ++j;
        runs.append({i, j - i, SourceColour(c[i])});
        i = j;
    }
    return runs;
}

QString ColorRTFEntry(quint32 colour)
{
    const quint32 red = colour % 256;
    const quint32 green = (colour % 65536) / 256;
    const quint32 blue = colour / 65536;
    return QStringLiteral("\\red%1\\green%2\\blue%3;").arg(red).arg(green).arg(blue);
}

QString TextSplice(const QString &text, const QString &newtext, int position, int length)
{
    return text.left(position) + newtext + text.right(text.size() - position - length);
}

QString RegexReplace(const QString &text, const QRegularExpression &re, const QString &replacement)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    qsizetype last = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out.append(QStringView(text).mid(last, m.capturedStart() - last));
        for (qsizetype i = 0; i < replacement.size(); ++i) {
            const QChar c = replacement[i];
            if (c == u'$' && i + 1 < replacement.size() && (replacement[i + 1] == u'1' || replacement[i + 1] == u'2')) {
                out.append(m.capturedView(replacement[i + 1].digitValue()));
                ++i;
            } else {
                out.append(c);
            }
        }
        last = m.capturedEnd();
    }
    out.append(QStringView(text).mid(last));
    return out;
}

QString ColourTable(const quint32 colours[5])
{
    QString entries;
    for (int i = 0; i < 5; ++i)
        entries += ColorRTFEntry(colours[i]);
    return QStringLiteral("{\\colortbl") + entries + u'}';
}

RtfHeaderParts RtfHeaderSplit(const QString &rtf)
{
    static const QRegularExpression braced(QStringLiteral("\\{(.*)\\}"));
    RtfHeaderParts parts;
    const QRegularExpressionMatch first = braced.match(rtf);
    if (first.hasMatch())
        parts.head = first.captured(0);
    QString rest = RegexReplace(rtf, braced, QString());
    parts.rest = rest.left(qMax<qsizetype>(0, rest.size() - 8));
    return parts;
}

QString RtfHeader(const RtfHeaderParts &parts, const quint32 colours[5])
{
    return parts.head + QStringLiteral("\r\n") + ColourTable(colours) + QStringLiteral("\r\n") + parts.rest;
}

SourcePatterns::SourcePatterns()
    : regCOMMENT(QStringLiteral("(<!--[\\w\\W]*?-->)")),
      regATTRIBUTE(QStringLiteral("(\\s\\w[\\w\\d\\s:_\\-\\.]*\\s*=\\s*)(\"[^\"]+\"|'[^']+'|\\d+)")),
      regESCAPE(QStringLiteral("([{}\\\\])")),
      regLINEEND(QStringLiteral("(\\r)")),
      regTAG(QStringLiteral("(<[^>]*>*)"))
{
    for (QRegularExpression *re : {&regCOMMENT, &regATTRIBUTE, &regESCAPE, &regLINEEND, &regTAG})
        re->optimize();
}

QString SourcePatterns::ColorHtml(const QString &header, const QString &HTMLTEXT) const
{
    cmSTRING builder;
    builder.Append(header);

    QString text = RegexReplace(HTMLTEXT, regESCAPE, QStringLiteral("\\$1"));
    text = RegexReplace(text, regLINEEND, QStringLiteral("\\par \\r"));

    QStringList comments;
    for (auto it = regCOMMENT.globalMatch(text); it.hasNext();)
        comments << it.next().captured(0);

    text = RegexReplace(text, regATTRIBUTE, QStringLiteral("\\cf2 $1\\cf3 $2\\cf1 "));
    text = RegexReplace(text, regTAG, QStringLiteral("\\cf1 $1\\cf0 "));

    // Put every comment back whole in the comment colour, dropping the codes that the attribute
    // and tag passes put inside it. Assembled piece by piece: the same text as splicing each
    // comment in at its position shifted by the growth of those before it.
    QString spliced;
    spliced.reserve(text.size() + comments.size() * 10);
    qsizetype last = 0;
    int k = 0;
    for (auto it = regCOMMENT.globalMatch(text); it.hasNext() && k < comments.size(); ++k) {
        const QRegularExpressionMatch m = it.next();
        spliced.append(QStringView(text).mid(last, m.capturedStart() - last));
        spliced.append(QStringLiteral("\\cf4 ") + comments[k] + QStringLiteral("\\cf0 "));
        last = m.capturedEnd();
    }
    spliced.append(QStringView(text).mid(last));

    // RTF readers skip raw line ends, so a line feed without a carriage return before it
    // gets a paragraph mark of its own, and a lone carriage return's "\r" gets a blank so that
    // it does not run into the letters that follow it.
    static const QString crMark = QStringLiteral("\\par \\r");
    if (spliced.contains(u'\n') || spliced.contains(crMark)) {
        QString marked;
        marked.reserve(spliced.size() + 64);
        for (qsizetype i = 0; i < spliced.size(); ++i) {
            if (spliced[i] == u'\\' && QStringView(spliced).mid(i, crMark.size()) == crMark) {
                marked.append(crMark);
                i += crMark.size();
                if (i < spliced.size() && spliced[i] == u'\n')
                    marked.append(u'\n');
                else
                    marked.append(u' '), --i;
                continue;
            }
            if (spliced[i] == u'\\' && i + 1 < spliced.size()) { // an escaped character
                marked.append(spliced[i]);
                marked.append(spliced[++i]);
                continue;
            }
            if (spliced[i] == u'\n')
                marked.append(QStringLiteral("\\par "));
            marked.append(spliced[i]);
        }
        spliced = marked;
    }

    builder.Append(spliced);
    builder.Append(QStringLiteral("}"));
    const QString result = builder.Value();
    builder.Clear();
    return result;
}

} // namespace htmlcol
