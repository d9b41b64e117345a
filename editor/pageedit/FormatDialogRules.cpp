/*
 * Works out what the format dialogs show and send, as functions that keep no state between calls.
 * On the way in, the editor's report becomes something to show: FontSizeEntry, ParagraphShown, or
 * LinkTextParse and then LinkAddressShown. On the way out, the choice becomes command steps or
 * markup: ParagraphSteps, or LinkLocation and then LinkFragment. Sending the steps and inserting
 * the markup is left to the caller.
 */
#include "FormatDialogRules.h"

#include "platform/dhtmledit/DHTMLEditInterface.h"

namespace FormatDialogRules {

// --- Font sizes --------------------------------------------------------------------------------

const QStringList &FontSizeEntries()
{
    static const QStringList entries = {"1 (8 pt)", "2 (10 pt)", "3 (12 pt)", "4 (14 pt)",
                                        "5 (18 pt)", "6 (24 pt)", "7 (36 pt)"};
    return entries;
}

QString FontSizeEntry(const QString &size)
{
    const QString s = size.trimmed();
    // One digit from 1 to 7 keeps the index within 0 to 6: "7" gives index 6, while "10" falls to
    // the default.
    if (s.size() == 1 && s.at(0) >= QLatin1Char('1') && s.at(0) <= QLatin1Char('7'))
        return FontSizeEntries().at(s.at(0).unicode() - '1');
    return FontSizeEntries().at(2);
}

int FontSizePoints(const QString &entry)
{
    // Must stay in step with FontSizeEntries: "6 (24 pt)" starts with 6, so index 5 gives 24.
    static const int points[] = {8, 10, 12, 14, 18, 24, 36};
    if (entry.isEmpty() || entry.at(0) < QLatin1Char('1') || entry.at(0) > QLatin1Char('7'))
        return 0;
    return points[entry.at(0).unicode() - '1'];
}

// --- Paragraph ---------------------------------------------------------------------------------

ParagraphList ParagraphState::list() const
{
    return numbering ? ParagraphList::Numbering : bullets ? ParagraphList::Bullets : ParagraphList::None;
}

ParagraphState ParagraphShown(bool left, bool center, bool right, bool justified, bool bullets, bool numbering)
{
    ParagraphState s;
    // The order of these tests decides when several are on; it differs from the order of the
    // enum's numbers.
    s.align = left ? AlignLeft : center ? AlignCenter : right ? AlignRight : justified ? AlignJustified : AlignLeft;
    s.bullets = bullets;
    s.numbering = numbering;
    return s;
}

QList<ParagraphStep> ParagraphSteps(const ParagraphState &shown, int align, ParagraphList list)
{
    using namespace platform;
    QList<ParagraphStep> out;
    // The alignment chosen is sent every time, changed or not.
    switch (align) {
    case AlignLeft: out << ParagraphStep{DECMD_JUSTIFYLEFT, {}}; break;
    case AlignCenter: out << ParagraphStep{DECMD_JUSTIFYCENTER, {}}; break;
    case AlignRight: out << ParagraphStep{DECMD_JUSTIFYRIGHT, {}}; break;
    // Goes by name with command 0, so whoever carries out the steps has to look at byName.
    case AlignJustified: out << ParagraphStep{0, QStringLiteral("JustifyFull")}; break;
    default: break;
    }
    // The list commands switch: each is sent only where it changes the list.
    switch (list) {
    case ParagraphList::Bullets:
        // With bullets already on nothing is sent, as a second switch would take the list off
        // again.
        if (!shown.bullets)
            out << ParagraphStep{DECMD_UNORDERLIST, {}};
        break;
    case ParagraphList::Numbering:
        if (!shown.numbering)
            out << ParagraphStep{DECMD_ORDERLIST, {}};
        break;
    case ParagraphList::None:
        // Numbering is tested first, as in list(), so one switch at most is sent even with both
        // flags on.
        if (shown.numbering)
            out << ParagraphStep{DECMD_ORDERLIST, {}};
        else if (shown.bullets)
            out << ParagraphStep{DECMD_UNORDERLIST, {}};
        break;
    }
    return out;
}

// --- Links -------------------------------------------------------------------------------------

LinkRecord LinkTextParse(const QString &record)
{
    LinkRecord r;
    const qsizetype first = record.indexOf(QLatin1Char('|'));
    if (first < 0) {
        r.address = record;
        return r;
    }
    r.address = record.left(first);
    const qsizetype last = record.lastIndexOf(QLatin1Char('|'));
    // With a single bar, all after it is link text and the target stays empty.
    if (last == first) {
        r.text = record.mid(first + 1);
        return r;
    }
    // For "a|b|c|d" first is 1 and last is 5, so the text is the 3 characters from 2, "b|c", and
    // the target is "d".
    r.text = record.mid(first + 1, last - first - 1);
    r.target = record.mid(last + 1);
    return r;
}

LinkAddress LinkAddressShown(const QString &address)
{
    LinkAddress a{QStringLiteral("Other"), address};
    if (address.startsWith(QLatin1String("http://"))) {
        a.type = QStringLiteral("http://");
        a.address = address.mid(7);
    }
    // Tested before "www", so an address holding both counts as mail.
    if (a.address.contains(QLatin1Char('@'))) {
        a.type = QStringLiteral("mailto:");
        a.address.remove(QLatin1String("mailto:"));
        a.address.remove(QLatin1String("MAILTO:"));
    } else if (a.address.toLower().contains(QLatin1String("www"))) {
        a.type = QStringLiteral("http://");
    }
    a.address.replace(QLatin1String("&amp;"), QLatin1String("&"));
    a.address.remove(QLatin1Char('"'));
    return a;
}

QString LinkLocation(const QString &typed, const QString &prefix)
{
    QString location = typed;
    // Quotes go before the empty test, so text made only of quotes gives "" and not a bare prefix.
    location.remove(QLatin1Char('"'));
    location.remove(QLatin1Char('\''));
    if (location.isEmpty())
        return QString();
    if (prefix.isEmpty() || prefix == QLatin1String("Other"))
        return location;
    return prefix + location;
}

QString LinkFragment(const QString &location, const QString &target, const QString &textHtml)
{
    // Location and target are escaped here, but textHtml goes in as it stands, so plain text must
    // be escaped by the caller beforehand.
    QString a = QLatin1String("<A HREF=\"") + location.toHtmlEscaped() + QLatin1Char('"');
    if (!target.isEmpty() && target != QLatin1String("None"))
        a += QLatin1String(" TARGET=\"") + target.toHtmlEscaped() + QLatin1Char('"');
    return a + QLatin1Char('>') + textHtml + QLatin1String("</A>");
}

// --- Font characters ---------------------------------------------------------------------------

QString FontCharPage(const QString &font, const QString &character)
{
    // Escaping covers double quotes too, so one in the font name cannot end the FACE value early.
    return QLatin1String("<FONT FACE=\"") + font.toHtmlEscaped() + QLatin1String("\">") + character.toHtmlEscaped()
           + QLatin1String("</font>");
}

QString FontCharSource(const QString &font, const QString &character)
{
    // Trimmed first, then escaped: " & " ends up as "&amp;" between the tags.
    return QLatin1String("<FONT FACE=\"") + font.toHtmlEscaped() + QLatin1String("\">")
           + character.trimmed().toHtmlEscaped() + QLatin1String("</FONT>");
}

} // namespace FormatDialogRules
