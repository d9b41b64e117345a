/*
 * Reads and rewrites strings of page source, keeping no state between calls. For a title,
 * TitleFound cuts out the raw text, TitleShown makes it readable, and TitleReplace takes that raw
 * text again, together with what was typed, to write the new title through MarkupEscape. The other
 * functions pick a picture key for a template folder, shorten a template path and turn plain text
 * into lines of markup.
 */
#include "DocumentDialogText.h"

#include <QStringList>

namespace DocumentDialogText {

QString TextFind(const QString &WebString, const QString &Search)
{
    if (Search.isEmpty())
        return QString();
    const qsizetype at = WebString.indexOf(Search, 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    const qsizetype from = at + Search.size();
    const qsizetype end = WebString.indexOf(QLatin1Char('<'), from);
    if (end < 0)
        return QString();
    return WebString.mid(from, end - from);
}

QString TitleFound(const QString &source) { return TextFind(source, QStringLiteral("<title>")); }

QString TitleShown(const QString &found)
{
    // Quotes and "/>" go before the references are decoded, so those written as "&quot;" or
    // "/&gt;" survive into the shown title.
    QString t = found;
    t.remove(QLatin1Char('"'));
    t.remove(QStringLiteral("/>"));
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return MarkupUnescape(t).trimmed();
}

QString MarkupEscape(const QString &text, bool attributeValue)
{
    QString t = text;
    // Must come first: after the "<" step it would turn "&lt;" into "&amp;lt;".
    t.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    t.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    if (attributeValue)
        t.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return t;
}

QString MarkupUnescape(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // Last, so that "&amp;lt;" stays "&lt;".
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return t;
}

QString TitleReplace(const QString &source, const QString &found, const QString &typed)
{
    if (typed.isEmpty())
        return source;
    // Escaping leaves no "<" in the typed text, so the second replace below cannot match a tag
    // inside it. "A&B" becomes "A&amp;B" and CR LF.
    const QString n = MarkupEscape(typed, false) + QStringLiteral("\r\n");
    QString s = source;
    if (found.isEmpty() && !s.contains(QStringLiteral("<title>"), Qt::CaseInsensitive)) {
        s.replace(QStringLiteral("<HEAD>"), QStringLiteral("<HEAD>\r\n<TITLE>") + n + QStringLiteral("</TITLE>"));
        s.replace(QStringLiteral("<head>"), QStringLiteral("<head>\r\n<title>") + n + QStringLiteral("</title>"));
    } else {
        // found has to be the raw result of TitleFound, since it is matched letter for letter;
        // when it is empty, the new text goes in straight after the tag.
        s.replace(QStringLiteral("<title>") + found, QStringLiteral("<title>") + n);
        s.replace(QStringLiteral("<TITLE>") + found, QStringLiteral("<TITLE>") + n);
    }
    return s;
}

QString TemplateSubjectIcon(const QString &path)
{
    const QString p = path.toUpper();
    // A separator in the last place is not looked at; the last one before it ends the folder.
    const QChar sep = (!p.contains(QLatin1Char('/')) && p.contains(QLatin1Char('\\'))) ? QLatin1Char('\\') : QLatin1Char('/');
    // A negative start would count from the end, so paths under two characters skip the search.
    // "Templates/Letters" gives 9, hence "LETTERS" and the key "LETTER".
    const qsizetype at = p.size() >= 2 ? p.lastIndexOf(sep, p.size() - 2) : -1;
    const QString name = at > 0 ? p.mid(at + 1) : p;
    static const struct { const char *subject, *key; } table[] = {
        {"CARDS", "CARD"},         {"EVENTS", "EVENT"},   {"ENVELOPES", "ENVELOPE"}, {"FAXES", "FAX"},
        {"LABELS", "LABELS"},      {"LETTERS", "LETTER"}, {"PAGES", "PAGES"},        {"PLANNERS", "PLANNER"},
        {"REPORTS", "REPORTS"},    {"RESUMES", "RESUME"}, {"WIZARDS", "WIZARD"},
    };
    for (const auto &row : table)
        if (name == QLatin1String(row.subject))
            return QString::fromLatin1(row.key);
    return QStringLiteral("DOCUMENT");
}

QString TemplateEntry(const QString &path, const QString &templatesPrefix)
{
    QString e = path;
    if (!templatesPrefix.isEmpty())
        e.remove(templatesPrefix);
    return e;
}

QString TextImportFragment(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    // Empty input gives no markup, but a lone line end is one empty line: "\n" is chopped to ""
    // and still yields one "<br>".
    if (t.isEmpty() && text.isEmpty())
        return QString();
    QString out;
    for (QString line : t.split(QLatin1Char('\n'))) {
        line.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
        line.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
        line.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
        out += line + QStringLiteral("<br>\r\n");
    }
    return out;
}

} // namespace DocumentDialogText
