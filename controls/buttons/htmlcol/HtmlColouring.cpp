#include "HtmlColouring.h"

#include "cmSTRING.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace htmlcol {

namespace {

// White space of the attribute pattern. A carriage return is not among them: by the time the
// attribute pass runs, every CR has become the control word "\par \r", which starts with a
// backslash, so a CR ends a name and stands between "=" and a value like any other character.
// The classes come from a table, since the attribute scan asks them of every character.
enum CharClass : uint8_t { Space = 1, Digit = 2, Word = 4, NameChar = 8 };

constexpr std::array<uint8_t, 128> charClasses()
{
    std::array<uint8_t, 128> t{};
    for (char16_t c : {u' ', u'\t', u'\n', u'\f', u'\v'})
        t[c] = Space | NameChar;
    for (char16_t c = '0'; c <= '9'; ++c)
        t[c] = Digit | Word | NameChar;
    for (char16_t c = 'a'; c <= 'z'; ++c)
        t[c] = t[c - 'a' + 'A'] = Word | NameChar;
    t['_'] = Word | NameChar;
    for (char16_t c : {u':', u'-', u'.'})
        t[c] = NameChar;
    return t;
}
constexpr std::array<uint8_t, 128> kClasses = charClasses();

inline bool is(char16_t c, CharClass k) { return c < 128 && (kClasses[c] & k); }
inline bool isSpace(char16_t c) { return is(c, Space); }
inline bool isDigit(char16_t c) { return is(c, Digit); }
inline bool isWord(char16_t c) { return is(c, Word); }
inline bool isNameChar(char16_t c) { return is(c, NameChar); }

} // namespace

void SourceColourer::findComments(int limit)
{
    // Comments: (<!--[\w\W]*?-->). Once a "<!--" has no "-->" after it, no later one has either.
    while (!m_commentsEnd) {
        if (m_commentNext == -2)
            m_commentNext = int(m_text.indexOf(u"<!--", m_commentFrom));
        if (m_commentNext < 0) {
            m_commentsEnd = true;
            break;
        }
        if (m_commentNext >= limit)
            break;
        const int e = int(m_text.indexOf(u"-->", m_commentNext + 4));
        if (e < 0) {
            m_commentsEnd = true;
            break;
        }
        m_comments.push_back({m_commentNext, e + 3});
        m_commentFrom = e + 3;
        m_commentNext = -2;
    }
}

void SourceColourer::findTags(int limit)
{
    // Tags: (<[^>]*>*) — a "<", all up to the next ">", and the run of ">" there.
    const int n = Size();
    while (!m_tagsEnd) {
        if (m_tagNext == -2)
            m_tagNext = int(m_text.indexOf(u'<', m_tagFrom));
        if (m_tagNext < 0) {
            m_tagsEnd = true;
            break;
        }
        if (m_tagNext >= limit)
            break;
        const int g = int(m_text.indexOf(u'>', m_tagNext + 1));
        int e = g < 0 ? n : g;
        while (e < n && m_text[e] == u'>')
            ++e;
        m_tags.push_back({m_tagNext, e});
        m_tagFrom = e;
        m_tagNext = -2;
    }
}

int SourceColourer::quoteAfter(char16_t quote, int from)
{
    const int k = quote == u'"' ? 0 : 1;
    if (m_quoteFrom[k] >= 0 && from >= m_quoteFrom[k] && (m_quoteFound[k] < 0 || m_quoteFound[k] >= from))
        return m_quoteFound[k];
    m_quoteFrom[k] = from;
    m_quoteFound[k] = int(m_text.indexOf(QChar(quote), from));
    return m_quoteFound[k];
}

// Attributes: (\s\w[\w\d\s:_\-\.]*\s*=\s*)("[^"]+"|'[^']+'|\d+), every match left to right.
// The name run that follows a start is the same for every start inside one run of name
// characters, so a run that fails once fails for all its starts and is skipped whole.
void SourceColourer::findAttributes(int limit)
{
    const QStringView t = m_text;
    const int n = Size();
    auto valueEnd = [&](int v) -> int {
        if (v >= n)
            return -1;
        const char16_t c = t[v].unicode();
        if (c == '"' || c == '\'') {
            const int q = quoteAfter(c, v + 1);
            return q > v + 1 ? q + 1 : -1;
        }
        if (!isDigit(c))
            return -1;
        int e = v + 1;
        while (e < n && isDigit(t[e].unicode()))
            ++e;
        return e;
    };
    int i = m_attributeFrom;
    while (i < n - 1) {
        const int stop = std::min(n - 1, limit);
        int p = i;
        while (p < stop && !(isSpace(t[p].unicode()) && isWord(t[p + 1].unicode())))
            ++p;
        if (p >= stop) {
            i = p; // no start before p: the scan goes on there
            break;
        }
        int r = p + 2;
        while (r < n && isNameChar(t[r].unicode()))
            ++r;
        if (r < n && t[r] == u'=') {
            int v = r + 1;
            while (v < n && isSpace(t[v].unicode()))
                ++v;
            const int e = valueEnd(v);
            if (e > 0) {
                m_attributes.push_back({p, PropertyColour});
                m_attributes.push_back({v, PropertyValueColour});
                m_attributes.push_back({e, TagColour});
                i = e;
                continue;
            }
        }
        i = r;
    }
    m_attributeFrom = i;
}

// The document gives each character the colour of the last colour code before it. The codes at
// one place stand in this order: end of a comment, end of a tag, the attribute codes, start of
// a tag, start of a comment; codes that the tag and attribute passes put inside a comment are
// gone once the comment is put back whole. Between two places that hold codes the colour stays,
// so the sweep goes from one such place to the next.
void SourceColourer::ColourTo(int end, uint8_t *out)
{
    end = std::min(end, Size());
    if (end <= m_done)
        return;
    findComments(end);
    findTags(end);
    findAttributes(end);
    int p = m_done;
    while (p < end) {
        const bool inside = p > m_activeStart && p < m_activeEnd;
        for (; m_ce < m_comments.size() && m_comments[m_ce].end <= p; ++m_ce)
            if (!inside)
                m_cur = TextColour;
        for (; m_te < m_tags.size() && m_tags[m_te].end <= p; ++m_te)
            if (!inside)
                m_cur = TextColour;
        for (; m_at < m_attributes.size() && m_attributes[m_at].pos <= p; ++m_at)
            if (!inside)
                m_cur = m_attributes[m_at].colour;
        for (; m_ts < m_tags.size() && m_tags[m_ts].start <= p; ++m_ts)
            if (!inside)
                m_cur = TagColour;
        for (; m_cs < m_comments.size() && m_comments[m_cs].start <= p; ++m_cs) {
            m_activeStart = m_comments[m_cs].start;
            m_activeEnd = m_comments[m_cs].end;
            m_cur = CommentColour;
        }
        const uint8_t colour = (p >= m_activeStart && p < m_activeEnd) ? CommentColour : m_cur;
        int next = end;
        if (m_ce < m_comments.size())
            next = std::min(next, m_comments[m_ce].end);
        if (m_te < m_tags.size())
            next = std::min(next, m_tags[m_te].end);
        if (m_at < m_attributes.size())
            next = std::min(next, m_attributes[m_at].pos);
        if (m_ts < m_tags.size())
            next = std::min(next, m_tags[m_ts].start);
        if (m_cs < m_comments.size())
            next = std::min(next, m_comments[m_cs].start);
        std::memset(out + p, colour, size_t(next - p));
        p = next;
    }
    m_done = end;
}

void ColourCharacters(QStringView t, uint8_t *out)
{
    SourceColourer colourer(t);
    colourer.ColourTo(int(t.size()), out);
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
