#include "PageClean.h"

#include <QLocale>
#include <QStringList>

namespace PageClean {

namespace {

struct Pass {
    const char *find;
    const char *replacement;
    int times;
};

// In this order; each run replaces every occurrence once, left to right, and the next run
// works on its result.
constexpr Pass kPasses[] = {
    {"\r\n<br/>", "</BR>", 6},
    {"&nbsp;", " ", 3},
    {"\r\n\r\n", "", 3},
    {"\r\n", "", 3},
    {"&nbsp;&nbsp;", "&nbsp;", 3},
    {"    ", " ", 3},
    {"  ", " ", 3},
    {"> <", "><", 4},
    {"\r\n", "", 5},
    {"><", ">\r\n<", 4},
    {"\r\n</", "</", 6},
    {"<tr>\r\n", "<TR>", 6},
    {"\r\n<td", "<TD", 6},
    {"<TR>\r\n", "<TR>", 6},
    {"\r\n<TD", "<TD", 6},
    {" ,", ",", 6},
    {" .", ".", 6},
    {"\r\n<fon", "<FON", 6},
    {"\r\n<FON", "<FON", 6},
    {"\t", "", 4},
    {"  ", "", 4},
    {"<TBODY>\r\n", "<TBODY>", 6},
    {"<P>\r\n", "<P>", 6},
    {"<p>\r\n", "<P>", 6},
    {"\r\n<STRONG>", "<STRONG>", 6},
    {"</STRONG>\r\n", "</STRONG>", 6},
    {"</I>\r\n", "</I>", 6},
    {"\r\n<I>", "<I>", 6},
    {"\r\n<B>", "<B>", 6},
    {"\r\n<A name", "<A NAME", 6},
    {"</B>\r\n", "</B>", 6},
    {"<UL>\r\n<LI>", "<UL><LI>", 6},
    {"\r\n<OL>", "<OL>", 6},
    {"<LI>\r\n", "<LI>", 6},
    {"<p align=left>\r\n", "<P ALIGN=LEFT>", 6},
    {"<p align=center>\r\n", "<P ALIGN=CENTER>", 6},
    {"<p align=right>\r\n", "<P ALIGN=RIGHT>", 6},
    {"<div align=left>\r\n", "<DIV ALIGN=LEFT>", 6},
    {"<div align=center>\r\n", "<DIV ALIGN=CENTER>", 6},
    {"<div align=right>\r\n", "<DIV ALIGN=RIGHT>", 6},
    {"<div align=justify>\r\n", "<DIV ALIGN=JUSTIFY>", 6},
    {"\r\n<A href", "<A HREF", 2},
    {"\r\n<HTML>", "<HTML>", 2},
    {"\r\n<html>", "<HTML>", 2},
    {"<STRONG>\r\n", "<STRONG>", 2},
    {"<B>\r\n", "<B>", 2},
    {"<TD colSpan=2>\r\n", "<TD COLSPAN=2>", 6},
    {"<TD colSpan=3>\r\n", "<TD COLSPAN=3>", 6},
    {"<TD colSpan=4>\r\n", "<TD COLSPAN=4>", 6},
    {"<TD colSpan=5>\r\n", "<TD COLSPAN=5>", 6},
    {"<TD colSpan=6>\r\n", "<TD COLSPAN=6>", 6},
    {"\r\n<a ", "<A ", 6},
    {"\r\n<A ", "<A ", 6},
    {"<A ", "\r\n<A ", 2},
    {"<a ", "\r\n<A ", 2},
    {"<HTML>\r\n<HEAD>", "<HTML><HEAD>", 2},
    {"</td><td", "</td>\r\n<TD", 7},
    {"</TD><TD", "</TD>\r\n<TD", 7},
    {"<BR>\r\n", "<BR>", 6},
    {"<br>\r\n", "<BR>", 6},
    {"<ul>\r\n", "<UL>", 6},
    {"\r\n</table>", "</TABLE>", 6},
    {"\r\n</TABLE>", "</TABLE>", 6},
    {"<P >", "<P>", 6},
    {"<P></P>", "", 6},
    {"<P> </P>", "", 6},
    {"\r\n\r\n", "\r\n", 8},
    {"</TABLE>", "</TABLE>\r\n", 1},
    {"<TABLE", "\r\n<TABLE", 1},
    {"<table", "\r\n<TABLE", 1},
    {"<td>\r\n", "<TD>", 6},
    {"<UL>\r\n", "<UL>", 6},
    {"<head>", "<HEAD>", 1},
    {"><BR>", ">\r\n<BR>", 3},
    {"><TD", ">\r\n<TD", 3},
    {" <TD", " \r\n<TD", 6},
    {" <P", " \r\n<P", 6},
    {" <TR", " \r\n<TR", 6},
};

// The blocks whose text means what it says, line breaks and blanks included.
constexpr const char *kKeptElements[] = {"pre", "textarea", "script", "style"};

bool nameEnds(const QString &t, qsizetype at)
{
    if (at >= t.size())
        return true;
    const QChar c = t.at(at);
    return c == u'>' || c == u'/' || c.isSpace();
}

// Where a comment that starts at at ends (one past its last character), or -1 when none
// starts there.
qsizetype commentEnd(const QString &t, qsizetype at)
{
    if (t.mid(at, 4) != QLatin1String("<!--"))
        return -1;
    const qsizetype close = t.indexOf(QLatin1String("-->"), at + 4);
    return close < 0 ? t.size() : close + 3;
}

// Where a kept block that starts at at ends (one past its last character), or -1 when no
// kept block starts there.
qsizetype keptBlockEnd(const QString &t, qsizetype at)
{
    for (const char *name : kKeptElements) {
        const QString open = QLatin1Char('<') + QLatin1String(name);
        if (t.mid(at, open.size()).compare(open, Qt::CaseInsensitive) != 0 || !nameEnds(t, at + open.size()))
            continue;
        const QString close = QLatin1String("</") + QLatin1String(name);
        for (qsizetype c = t.indexOf(close, at + open.size(), Qt::CaseInsensitive); c >= 0;
             c = t.indexOf(close, c + 1, Qt::CaseInsensitive)) {
            if (!nameEnds(t, c + close.size()))
                continue;
            const qsizetype gt = t.indexOf(u'>', c + close.size());
            return gt < 0 ? t.size() : gt + 1;
        }
        return t.size();
    }
    return -1;
}

// A character the text does not hold, to mark where a kept block was taken out.
QChar freeMark(const QString &t)
{
    for (char16_t c = 0xE000; c < 0xF8FF; ++c)
        if (!t.contains(QChar(c)))
            return QChar(c);
    return QChar(0xF8FF);
}

} // namespace

QString Clean(const QString &html)
{
    // Kept blocks out, each replaced by a mark that looks like a tag to the passes.
    const QChar mark = freeMark(html);
    QStringList kept;
    QString text;
    text.reserve(html.size());
    for (qsizetype i = 0; i < html.size();) {
        const qsizetype lt = html.indexOf(u'<', i);
        if (lt < 0) {
            text += QStringView(html).mid(i);
            break;
        }
        text += QStringView(html).mid(i, lt - i);
        // A comment is cleaned like the rest, but a block tag written in it opens no block.
        if (const qsizetype comment = commentEnd(html, lt); comment >= 0) {
            text += QStringView(html).mid(lt, comment - lt);
            i = comment;
            continue;
        }
        const qsizetype end = keptBlockEnd(html, lt);
        if (end < 0) {
            text += u'<';
            i = lt + 1;
            continue;
        }
        text += QLatin1Char('<') + mark + QString::number(kept.size()) + mark + QLatin1Char('>');
        kept << html.mid(lt, end - lt);
        i = end;
    }

    // The passes speak of CR LF; a text with LF line ends gets them back as LF.
    const bool crlf = html.contains(QLatin1String("\r\n")) || !html.contains(u'\n');
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    for (const Pass &p : kPasses) {
        const QString find = QString::fromLatin1(p.find), replacement = QString::fromLatin1(p.replacement);
        for (int run = 0; run < p.times; ++run)
            text.replace(find, replacement, Qt::CaseSensitive);
    }
    if (!crlf)
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));

    for (qsizetype k = kept.size() - 1; k >= 0; --k)
        text.replace(QLatin1Char('<') + mark + QString::number(k) + mark + QLatin1Char('>'), kept[k]);
    return text;
}

QString Report(qsizetype before, qsizetype after)
{
    const double saved = double(before - after) / 1000.0;
    QLocale user;
    user.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("Reduced file size by : ") + user.toString(saved, 'g', QLocale::FloatingPointShortest)
           + QStringLiteral(" Kb");
}

} // namespace PageClean
