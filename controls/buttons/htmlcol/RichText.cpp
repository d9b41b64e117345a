#include "RichText.h"

#include <QSet>
#include <QStringDecoder>
#include <QVector>

namespace htmlcol {

QChar Cp1252(uchar b)
{
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return (b >= 0x80 && b < 0xA0) ? QChar(high[b - 0x80]) : QChar(b);
}

QString DecodeText(const QByteArray &bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.mid(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(body);
    if (!utf8.hasError())
        return s;
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes)
        out.append(Cp1252(uchar(c)));
    return out;
}

bool LooksLikeRtf(const QString &text) { return text.startsWith(QLatin1String("{\\rtf")); }

QString RtfWrite(const RichContent &content, const QString &fontName, double pointSize)
{
    QVector<int> table; // distinct colours, in the order they first appear
    for (int c : content.colours)
        if (c != Automatic && !table.contains(c))
            table.append(c);

    QString out;
    out.reserve(content.text.size() * 11 / 10 + 256);
    out += QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 ")
        + fontName + QStringLiteral(";}}\r\n");
    if (!table.isEmpty()) {
        out += QStringLiteral("{\\colortbl ;");
        for (int c : table)
            out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg((c >> 16) & 255).arg((c >> 8) & 255).arg(c & 255);
        out += QStringLiteral("}\r\n");
    }
    out += QStringLiteral("\\viewkind4\\uc1\\pard\\f0\\fs%1 ").arg(qRound(pointSize * 2));
    int current = Automatic;
    const QString &t = content.text;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const int c = i < qsizetype(content.colours.size()) ? content.colours[size_t(i)] : Automatic;
        if (c != current) {
            out += QStringLiteral("\\cf%1 ").arg(c == Automatic ? 0 : int(table.indexOf(c)) + 1);
            current = c;
        }
        const char16_t ch = t[i].unicode();
        switch (ch) {
        case '\n': out += QStringLiteral("\\par\r\n"); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '{': out += QStringLiteral("\\{"); break;
        case '}': out += QStringLiteral("\\}"); break;
        case '\t': out += QStringLiteral("\\tab "); break;
        default:
            if (ch >= 0x20 && ch < 0x80)
                out += QChar(ch);
            else if (ch < 0x20)
                out += QStringLiteral("\\'%1").arg(int(ch), 2, 16, QLatin1Char('0'));
            else
                out += QStringLiteral("\\u%1?").arg(int(qint16(ch)));
        }
    }
    out += QStringLiteral("\r\n\\par }\r\n");
    return out;
}

namespace {

// Groups whose content is not text.
bool skippedDestination(const QString &word)
{
    static const QSet<QString> names = {
        QStringLiteral("fonttbl"), QStringLiteral("stylesheet"), QStringLiteral("info"),
        QStringLiteral("pict"), QStringLiteral("object"), QStringLiteral("header"),
        QStringLiteral("footer"), QStringLiteral("listtable"), QStringLiteral("listoverridetable"),
        QStringLiteral("rsidtbl"), QStringLiteral("generator"), QStringLiteral("xmlnstbl"),
        QStringLiteral("themedata"), QStringLiteral("colorschememapping"),
        QStringLiteral("latentstyles"), QStringLiteral("datastore"), QStringLiteral("filetbl"),
        QStringLiteral("revtbl"), QStringLiteral("footnote"), QStringLiteral("field")};
    return names.contains(word);
}

struct Reader {
    const QString &s;
    qsizetype i = 0;
    RichContent out;
    QVector<int> table;
    bool lastWasFinalCandidate = false;
    qsizetype lastParTextSize = -1;

    explicit Reader(const QString &src) : s(src) {}

    void put(QChar c, int colour)
    {
        out.text.append(c);
        out.colours.push_back(colour);
    }

    // Reads "\word[-N][ ]" at i (after the backslash); returns the word and sets n/hasN.
    QString controlWord(int &n, bool &hasN)
    {
        const qsizetype b = i;
        while (i < s.size() && s[i].isLetter() && s[i].unicode() < 128)
            ++i;
        const QString word = s.mid(b, i - b);
        hasN = false;
        n = 0;
        const qsizetype nb = i;
        if (i < s.size() && (s[i] == u'-' || s[i].isDigit())) {
            ++i;
            while (i < s.size() && s[i].isDigit())
                ++i;
            n = s.mid(nb, i - nb).toInt(&hasN);
        }
        if (i < s.size() && s[i] == u' ')
            ++i;
        return word;
    }

    void skipGroup()
    {
        int depth = 1;
        while (i < s.size() && depth > 0) {
            const QChar c = s[i++];
            if (c == u'\\')
                ++i;
            else if (c == u'{')
                ++depth;
            else if (c == u'}')
                --depth;
        }
    }

    void colourTable()
    {
        int r = 0, g = 0, b = 0;
        bool any = false;
        while (i < s.size() && s[i] != u'}') {
            const QChar c = s[i];
            if (c == u'\\') {
                ++i;
                int n;
                bool hasN;
                const QString w = controlWord(n, hasN);
                if (w == QLatin1String("red")) r = n, any = true;
                else if (w == QLatin1String("green")) g = n, any = true;
                else if (w == QLatin1String("blue")) b = n, any = true;
            } else if (c == u';') {
                table.append(any ? ((r & 255) << 16 | (g & 255) << 8 | (b & 255)) : Automatic);
                r = g = b = 0;
                any = false;
                ++i;
            } else {
                ++i;
            }
        }
        if (i < s.size())
            ++i; // the closing brace
    }

    void run()
    {
        QVector<int> stack;
        int colour = Automatic;
        int uc = 1;
        int skip = 0; // characters still to drop after a \u
        while (i < s.size()) {
            const QChar c = s[i];
            if (c == u'{') {
                ++i;
                stack.append(colour);
                // A destination group: "{\*..." or a known one.
                if (i < s.size() && s[i] == u'\\') {
                    if (i + 1 < s.size() && s[i + 1] == u'*') {
                        skipGroup();
                        colour = stack.isEmpty() ? Automatic : stack.takeLast();
                        continue;
                    }
                    const qsizetype save = i;
                    ++i;
                    int n;
                    bool hasN;
                    const QString w = controlWord(n, hasN);
                    if (w == QLatin1String("colortbl")) {
                        colourTable();
                        colour = stack.takeLast();
                        continue;
                    }
                    if (skippedDestination(w)) {
                        skipGroup();
                        colour = stack.takeLast();
                        continue;
                    }
                    i = save;
                }
                continue;
            }
            if (c == u'}') {
                ++i;
                if (!stack.isEmpty())
                    colour = stack.takeLast();
                continue;
            }
            if (c == u'\r' || c == u'\n') {
                ++i;
                continue;
            }
            if (c != u'\\') {
                ++i;
                if (skip > 0) {
                    --skip;
                    continue;
                }
                put(c, colour);
                continue;
            }
            // A control symbol or word.
            ++i;
            if (i >= s.size())
                break;
            const QChar d = s[i];
            if (d == u'\\' || d == u'{' || d == u'}') {
                ++i;
                if (skip > 0) { --skip; continue; }
                put(d, colour);
                continue;
            }
            if (d == u'\'') {
                bool ok = false;
                const int byte = s.mid(i + 1, 2).toInt(&ok, 16);
                i += 3;
                if (skip > 0) { --skip; continue; }
                if (ok)
                    put(Cp1252(uchar(byte)), colour);
                continue;
            }
            if (d == u'\r' || d == u'\n') {
                ++i;
                paragraph(colour);
                continue;
            }
            if (d == u'~') { ++i; put(QChar(0xA0), colour); continue; }
            if (!d.isLetter()) { ++i; continue; }
            int n;
            bool hasN;
            const QString w = controlWord(n, hasN);
            if (w == QLatin1String("par")) paragraph(colour);
            else if (w == QLatin1String("line")) paragraph(colour);
            else if (w == QLatin1String("tab")) put(u'\t', colour);
            else if (w == QLatin1String("cf")) colour = (hasN && n >= 0 && n < table.size()) ? table[n] : Automatic;
            else if (w == QLatin1String("plain")) colour = Automatic;
            else if (w == QLatin1String("uc")) uc = hasN ? n : 1;
            else if (w == QLatin1String("u") && hasN) {
                put(QChar(char16_t(n < 0 ? n + 65536 : n)), colour);
                skip = uc;
            }
        }
    }

    void paragraph(int colour)
    {
        put(u'\n', colour);
        lastParTextSize = out.text.size();
    }
};

} // namespace

RichContent RtfRead(const QString &rtf, bool finalParagraphIsEnd)
{
    Reader r(rtf);
    r.run();
    if (finalParagraphIsEnd && r.lastParTextSize == r.out.text.size() && r.lastParTextSize > 0) {
        r.out.text.chop(1);
        r.out.colours.pop_back();
    }
    return r.out;
}

} // namespace htmlcol
