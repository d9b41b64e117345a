/*
 * Turns RTF into a flat sequence of P elements in one pass over the bytes, with a stack holding
 * one Style for each open group. Characters gather in run, and flush writes them in the tags of
 * the top style, so it has to be called before bold, italic or underline change, before the stack
 * changes and before a tag is added to out. A new group copies the style around it, so skip
 * reaches nested groups and ends with the group that set it.
 */
#include "RtfToHtml.h"

#include <QList>

namespace platform::dhtml {

namespace {
struct Style {
    bool b = false, i = false, u = false, skip = false;
};

// Escapes first, so that the tags added around the text stay tags. With all three styles set, B is
// outermost and U innermost.
QString wrap(const QString &text, const Style &s)
{
    QString t = text.toHtmlEscaped();
    if (s.u)
        t = "<U>" + t + "</U>";
    if (s.i)
        t = "<I>" + t + "</I>";
    if (s.b)
        t = "<B>" + t + "</B>";
    return t;
}

// Windows-1252 for \'hh escapes; the upper control range maps like the code page.
QChar cp1252(uchar c)
{
    // Indexed by the byte less 0x80: 0x93 is entry 19, U+201C. Bytes outside 0x80 to 0x9F equal
    // their Unicode value.
    static const char16_t high[32] = {0x20AC, 0x81, 0x201A, 0x192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x2C6, 0x2030, 0x160, 0x2039, 0x152, 0x8D, 0x17D, 0x8F,
                                      0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x2DC, 0x2122, 0x161, 0x203A, 0x153, 0x9D, 0x17E, 0x178};
    return c >= 0x80 && c < 0xA0 ? QChar(high[c - 0x80]) : QChar(c);
}
}

QString rtfToHtml(const QByteArray &rtf)
{
    QList<Style> stack{Style()};
    QString out = "<P>", run;
    int ucSkip = 0;
    auto flush = [&] {
        if (!run.isEmpty())
            out += wrap(run, stack.last());
        run.clear();
    };
    const int n = rtf.size();
    for (int i = 0; i < n; ++i) {
        const char c = rtf.at(i);
        if (c == '{') {
            flush();
            stack.append(stack.last());
            continue;
        }
        if (c == '}') {
            flush();
            // The bottom style stays even with surplus closing braces, because stack.last() needs
            // an entry.
            if (stack.size() > 1)
                stack.removeLast();
            continue;
        }
        // Line breaks in the RTF source are layout; paragraphs come from \par.
        if (c == '\r' || c == '\n')
            continue;
        if (c != '\\') {
            if (ucSkip > 0) {
                --ucSkip;
                continue;
            }
            if (!stack.last().skip)
                run += QChar(uchar(c));
            continue;
        }
        // a control word or symbol
        if (i + 1 >= n)
            break;
        const char d = rtf.at(i + 1);
        if (d == '\\' || d == '{' || d == '}') {
            if (!stack.last().skip)
                run += QChar(d);
            ++i;
            continue;
        }
        if (d == '\'') {
            if (i + 3 < n && !stack.last().skip)
                run += cp1252(uchar(rtf.mid(i + 2, 2).toInt(nullptr, 16)));
            i += 3;
            continue;
        }
        // Marks a destination that a reader may ignore, so the group's text is dropped.
        if (d == '*') {
            stack.last().skip = true;
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < n && isalpha(uchar(rtf.at(j))))
            ++j;
        const QByteArray word = rtf.mid(i + 1, j - i - 1);
        int k = j;
        if (k < n && (rtf.at(k) == '-' || isdigit(uchar(rtf.at(k))))) {
            ++k;
            while (k < n && isdigit(uchar(rtf.at(k))))
                ++k;
        }
        const bool hasArg = k > j;
        // A word without a number counts as 1: \b turns bold on, \b0 turns it off.
        const int arg = hasArg ? rtf.mid(j, k - j).toInt() : 1;
        // One space after a control word belongs to the word and is not text.
        if (k < n && rtf.at(k) == ' ')
            ++k;
        i = k - 1;
        if (word.isEmpty()) {
            if (d == '~' && !stack.last().skip)
                run += QChar(0xA0);
            ++i;
            continue;
        }
        Style &s = stack.last();
        if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info"
            || word == "pict" || word == "header" || word == "footer")
            s.skip = true;
        else if (s.skip)
            continue;
        else if (word == "par") {
            flush();
            out += "</P><P>";
        } else if (word == "line") {
            flush();
            out += "<BR>";
        } else if (word == "tab") {
            run += '\t';
        } else if (word == "b" || word == "i" || word == "ul" || word == "ulnone" || word == "plain") {
            flush();
            if (word == "b") s.b = arg != 0;
            if (word == "i") s.i = arg != 0;
            if (word == "ul") s.u = arg != 0;
            if (word == "ulnone") s.u = false;
            if (word == "plain") s.b = s.i = s.u = false;
        } else if (word == "u") {
            // RTF writes the code as a signed 16-bit number, so -4051 stands for 61485.
            run += QChar(ushort(arg < 0 ? arg + 65536 : arg));
            ucSkip = 1;
        }
    }
    flush();
    out += "</P>";
    // An empty P would show no line, so a blank paragraph gets a no-break space.
    out.replace("<P></P>", "<P>&nbsp;</P>");
    // A closing \par leaves an empty paragraph behind. Its 13 characters are cut unless they are
    // the whole result.
    if (out.endsWith("<P>&nbsp;</P>") && out != "<P>&nbsp;</P>")
        out.chop(13);
    return out;
}

}
