/*
 * Translates between the table dialogs' settings and HTML text in both directions. For writing,
 * values are escaped and joined into attribute lists for a table and its cells. For reading,
 * FirstTag cuts the start tag out of the markup, TagAttributes splits it into names and decoded
 * values, and TableTagRead picks out those the dialog knows. TableTagChanges reads a tag the same
 * way and answers only the attributes that have to be set or removed to reach the wanted state.
 * Colours are numbers with red in the low byte, turned into and out of RRGGBB text.
 */
#include "TableMarkup.h"

#include "startup/clsCOLRSTYLE.h"
#include "startup/modNUMBERS.h"

#include <QColor>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace TableMarkup {

namespace {

QString quoted(const char *name, const QString &value)
{
    return QString::fromLatin1(name) + "=\"" + AttributeValue(value) + '"';
}

// The digits a value begins with, after its blanks.
QString leadingDigits(const QString &text)
{
    const QString t = text.trimmed();
    int n = 0;
    // isDigit accepts the digits of other scripts as well, so the test below 128 keeps the result
    // to 0 to 9.
    while (n < t.size() && t.at(n).isDigit() && t.at(n).unicode() < 128)
        ++n;
    return t.left(n);
}

// A number the tag gives: its leading digits, 0 when it starts with none.
QString numberText(const QString &value)
{
    const QString digits = leadingDigits(value);
    // Going through a number drops leading zeros: "007px" becomes "7". A sign is not a digit, so
    // "-5" gives "0", and so do digits too long for 64 bits.
    return digits.isEmpty() ? QStringLiteral("0") : QString::number(digits.toLongLong());
}

QString decoded(const QString &value)
{
    if (!value.contains(QLatin1Char('&')))
        return value;
    // Only references closed by a semicolon and named here are decoded; others, such as "&copy;",
    // stay in the value as written.
    static const QRegularExpression ref(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|amp|quot|lt|gt|apos|nbsp);"));
    QString out;
    int at = 0;
    for (auto it = ref.globalMatch(value); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies the plain text between two references. The search runs over the original value
        // and never over the output, so "&amp;lt;" becomes "&lt;" and is not decoded a second
        // time.
        out += value.mid(at, m.capturedStart() - at);
        const QString name = m.captured(1);
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            // "#x41" is read from its third character in base 16 and "#65" from its second in base
            // 10; both give 65, the letter A.
            const uint code = name.at(1).toLower() == QLatin1Char('x') ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok);
            // Zero, a number above 0x10FFFF or one too large to parse is no character, so the
            // reference is kept as text.
            out += ok && code > 0 && code <= 0x10FFFF ? QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1)
                                                      : m.captured(0);
        } else {
            static const QHash<QString, QString> names = {{"amp", "&"}, {"quot", "\""}, {"lt", "<"},
                                                          {"gt", ">"},  {"apos", "'"},  {"nbsp", QString(QChar(0xA0))}};
            out += names.value(name);
        }
        at = int(m.capturedEnd());
    }
    return out + value.mid(at);
}

// When a tag repeats an attribute the earliest one counts, as in HTML. The pointer leads into the
// caller's list and is good only while that list lives unchanged.
const Attribute *first(const QList<Attribute> &attributes, const char *name)
{
    for (const Attribute &a : attributes)
        if (a.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

const Attribute *last(const QList<Attribute> &attributes, const char *name)
{
    const Attribute *found = nullptr;
    for (const Attribute &a : attributes)
        if (a.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            found = &a;
    return found;
}

// The colour attributes, by the dialogs' colour order.
const char *const kColourNames[4] = {"BGCOLOR", "BORDERCOLOR", "BORDERCOLORLIGHT", "BORDERCOLORDARK"};

} // namespace

QString AttributeValue(const QString &text)
{
    QString v = text;
    // The ampersand has to go first. Done later, it would escape the ones the other lines put in,
    // and a quote would end up as "&amp;quot;".
    v.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    v.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    v.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    v.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return v;
}

QString ColourDigits(qint32 colour)
{
    // The low byte is red and is written first, so 255 gives "FF0000". No "#" is put in front; a
    // caller that wants one adds it.
    return QString::asprintf("%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

qint32 ColourValue(const QString &text)
{
    QString t = text.trimmed();
    static const QRegularExpression hex(QStringLiteral("^#?[0-9A-Fa-f]{6}$"));
    // Six hex digits go straight to the conversion at the end. Other text is first tried as a
    // colour Qt knows: "navy" has blue 128 and gives 128 << 16 = 8388608.
    if (!hex.match(t).hasMatch()) {
        const QColor named = QColor::fromString(t);
        if (named.isValid())
            return qint32(named.red() | (named.green() << 8) | (named.blue() << 16));
    }
    return clsCOLRSTYLE().HextoLongRGB(t);
}

// --- Insert Table ------------------------------------------------------------------------------

QString TableAttributes(const NewTable &t)
{
    QStringList parts = {quoted("BORDER", t.borderWidth), quoted("CELLSPACING", t.spacing),
                         quoted("CELLPADDING", t.padding)};
    if (t.sizes)
        parts << quoted("WIDTH", t.width + (t.percent ? "%" : ""));
    if (t.picture)
        parts << quoted("BACKGROUND", t.pictureFile);
    // The same index picks the switch, the name and the colour, so this list settles only the
    // order in which they are written.
    for (const Colour c : {Back, Border, Dark, Light})
        if (t.colourOn[c])
            parts << quoted(kColourNames[c], ColourDigits(t.colour[c]));
    return parts.join(QLatin1Char(' '));
}

int CellWidth(const QString &width, const QString &columns)
{
    const double cols = modNUMBERS::LeadingNumber(columns);
    // Zero columns, or text that counts as zero, gives width 0 instead of a division by zero.
    if (cols == 0)
        return 0;
    // A width of 100 over 3 columns gives 33, so the cells together may come out a little under or
    // over the table's width.
    const double k = modNUMBERS::RoundEven(modNUMBERS::LeadingNumber(width) / cols);
    // Converting a double outside the range of int is undefined in C++, so such results,
    // infinities and NaN become 0 before the cast.
    return std::isfinite(k) && std::abs(k) < 2147483647.0 ? int(k) : 0;
}

QString CellAttributes(const NewTable &t)
{
    QString text;
    if (t.evenColumns)
        text = quoted("WIDTH", QString::number(CellWidth(t.width, t.columns)) + (t.percent ? "%" : ""));
    // Without even columns the text is still empty here and the result begins with a blank.
    return text + ' ' + quoted("VALIGN", t.vAlign) + ' ' + quoted("ALIGN", t.hAlign);
}

// --- The size picker ---------------------------------------------------------------------------

QString PickerTable(int rows, int columns)
{
    // Each cell holds a non-breaking space so that it is not empty. With no rows only the opening
    // and closing table tags come out.
    QString html = QStringLiteral("<TABLE cellSpacing=0 cellPadding=0 width=\" 100%\" border=0>\r\n");
    for (int r = 0; r < rows; ++r) {
        html += QLatin1String(" <tr vAlign=top align=left >\r\n");
        for (int c = 0; c < columns; ++c)
            html += QLatin1String("    <td vAlign=top align=left >&nbsp;</td>\r\n");
        html += QLatin1String("  </tr>\r\n");
    }
    return html + QLatin1String("</table>");
}

// --- Counts ------------------------------------------------------------------------------------

double CountValue(const QString &text) { return modNUMBERS::RoundEven(modNUMBERS::LeadingNumber(text)); }

// --- A table's start tag -----------------------------------------------------------------------

QString FirstTag(const QString &html)
{
    // Looks for the first ">" outside a quoted value: in <TABLE title="a>b" border=1> the one
    // inside the title is passed over and the tag ends after border=1.
    const QString t = html.trimmed();
    const int n = int(t.size());
    QChar quote;
    for (int i = 0; i < n; ++i) {
        const QChar ch = t.at(i);
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
        } else if (ch == QLatin1Char('=')) {
            // A quote mark opens a value only when it follows "=", blanks allowed between, so a
            // stray apostrophe elsewhere cannot swallow the end of the tag.
            int j = i + 1;
            while (j < n && t.at(j).isSpace())
                ++j;
            if (j < n && (t.at(j) == QLatin1Char('"') || t.at(j) == QLatin1Char('\''))) {
                quote = t.at(j);
                i = j;
            }
        } else if (ch == QLatin1Char('>')) {
            return t.left(i + 1).trimmed();
        }
    }
    // No closing ">" was found. TagAttributes turns the empty text into an empty list, and
    // TableTagRead then leaves its defaults alone.
    return QString();
}

QList<Attribute> TagAttributes(const QString &tag)
{
    QList<Attribute> out;
    const int n = int(tag.size());
    int i = 0;
    if (i < n && tag.at(i) == QLatin1Char('<'))
        ++i;
    // Steps over the tag's own name, so that it is not taken for the first attribute.
    while (i < n && !tag.at(i).isSpace() && tag.at(i) != QLatin1Char('>') && tag.at(i) != QLatin1Char('/'))
        ++i;
    for (;;) {
        while (i < n && (tag.at(i).isSpace() || tag.at(i) == QLatin1Char('/')))
            ++i;
        if (i >= n || tag.at(i) == QLatin1Char('>'))
            break;
        const int nameStart = i;
        while (i < n && !tag.at(i).isSpace() && tag.at(i) != QLatin1Char('=') && tag.at(i) != QLatin1Char('>')
               && (tag.at(i) != QLatin1Char('/') || i == nameStart))
            ++i;
        Attribute a;
        a.name = tag.mid(nameStart, i - nameStart);
        // Looks ahead with a second index. In WIDTH = 5 the blanks before "=" are skipped, but
        // after a bare NOWRAP i stays at the end of the name and the next word starts an attribute
        // of its own.
        int k = i;
        while (k < n && tag.at(k).isSpace())
            ++k;
        if (k < n && tag.at(k) == QLatin1Char('=')) {
            a.hasValue = true;
            i = k + 1;
            while (i < n && tag.at(i).isSpace())
                ++i;
            if (i < n && (tag.at(i) == QLatin1Char('"') || tag.at(i) == QLatin1Char('\''))) {
                const QChar quote = tag.at(i);
                const int end = int(tag.indexOf(quote, i + 1));
                // a value that never closes runs to the end of the tag
                const int stop = end >= 0 ? end : (tag.endsWith(QLatin1Char('>')) ? n - 1 : n);
                a.value = decoded(tag.mid(i + 1, stop - i - 1));
                i = end >= 0 ? end + 1 : stop;
            } else {
                // An unquoted value ends at a blank or ">" but not at "/", so that img/a.gif stays
                // whole.
                const int start = i;
                while (i < n && !tag.at(i).isSpace() && tag.at(i) != QLatin1Char('>'))
                    ++i;
                a.value = decoded(tag.mid(start, i - start));
            }
        }
        // A stray "=" with no name before it is dropped along with its value; reading past it
        // keeps the loop moving forward.
        if (!a.name.isEmpty())
            out << a;
    }
    return out;
}

TableTag TableTagRead(const QString &html)
{
    TableTag t;
    const QList<Attribute> attributes = TagAttributes(FirstTag(html));
    if (const Attribute *a = first(attributes, "WIDTH")) {
        // "50%" is stored as width "50" with percent set. A width without leading digits is
        // treated as if the attribute were absent.
        const QString digits = leadingDigits(a->value);
        if (!digits.isEmpty()) {
            t.percent = a->value.contains(QLatin1Char('%'));
            t.width = QString::number(digits.toLongLong());
        }
    }
    if (const Attribute *a = first(attributes, "CELLSPACING"))
        t.spacing = numberText(a->value);
    if (const Attribute *a = first(attributes, "CELLPADDING"))
        t.padding = numberText(a->value);
    // A border named without a value is a border of 1.
    if (const Attribute *a = first(attributes, "BORDER"))
        t.border = a->value.trimmed().isEmpty() ? QStringLiteral("1") : numberText(a->value);
    for (const Colour c : {Back, Border, Light, Dark})
        if (const Attribute *a = first(attributes, kColourNames[c]); a && !a->value.trimmed().isEmpty()) {
            t.colourOn[c] = true;
            t.colour[c] = ColourValue(a->value);
        }
    // For the picture the last of several attributes counts, unlike the others.
    if (const Attribute *a = last(attributes, "BACKGROUND")) {
        t.picture = true;
        t.pictureFile = a->value;
    }
    return t;
}

QList<AttributeChange> TableTagChanges(const QString &tag, const TableTag &wanted)
{
    // One attribute as it should end up: written false means it must be absent, and colour chooses
    // how the old value is compared.
    struct Piece {
        const char *name;
        bool written;
        QString value;
        bool colour;
    };
    auto colour = [&](Colour c) { return "#" + ColourDigits(wanted.colour[c]); };
    // The order of this table is also the order of the changes handed back.
    const Piece pieces[] = {
        {"BORDERCOLOR", wanted.colourOn[Border], colour(Border), true},
        {"CELLSPACING", true, wanted.spacing, false},
        {"BORDERCOLORDARK", wanted.colourOn[Dark], colour(Dark), true},
        {"CELLPADDING", true, wanted.padding, false},
        {"WIDTH", wanted.sizes, wanted.width + (wanted.percent ? "%" : ""), false},
        {"BGCOLOR", wanted.colourOn[Back], colour(Back), true},
        {"BORDERCOLORLIGHT", wanted.colourOn[Light], colour(Light), true},
        {"BACKGROUND", wanted.picture, wanted.pictureFile, false},
        {"BORDER", true, wanted.border, false},
    };
    const QList<Attribute> attributes = TagAttributes(tag);
    QList<AttributeChange> changes;
    for (const Piece &p : pieces) {
        const Attribute *now = first(attributes, p.name);
        // An unwanted attribute needs a removal only if the tag has it, so a tag that already fits
        // yields an empty list.
        if (!p.written) {
            if (now)
                changes << AttributeChange{QString::fromLatin1(p.name), QString(), true};
            continue;
        }
        // A colour written in other letters is the same colour.
        const bool same = now && now->hasValue
                          && (p.colour ? ColourValue(now->value) == ColourValue(p.value)
                                       : now->value.trimmed() == p.value);
        // BGCOLOR="red" against a wanted "#FF0000" is no change, as both read as 255. A bare
        // BORDER is always rewritten, since it has no value to compare, even when a border of 1 is
        // wanted.
        if (!same)
            changes << AttributeChange{QString::fromLatin1(p.name), p.value, false};
    }
    return changes;
}

bool CellEmpty(const QString &innerHtml)
{
    // Only the exact text counts, in either letter case: a cell holding a blank or "&nbsp;" is not
    // empty by this test.
    return innerHtml.isEmpty() || innerHtml.compare(QLatin1String("<BR>"), Qt::CaseInsensitive) == 0;
}

} // namespace TableMarkup
