/*
 * Turns the style settings chosen for a list of selectors into the text of a CSS style sheet. The
 * table kSelectors decides which rows of settings each selector offers, and BlockText writes
 * declarations for just those rows. StyleSheetText joins the blocks in list order. Values picked
 * from a ValueList go out as they stand, except the font size, which FontSizeValue translates;
 * typed values pass through typedValue, and picture addresses through PictureLocation and then
 * urlValue. Nothing here keeps changing state: the tables are constant and each result depends on
 * the arguments.
 */
#include "StyleSheetFormat.h"

#include "pageedit/clsPAGEEDIT.h"

#include <QDir>

namespace StyleSheetFormat {

namespace {

const QString kEol = QStringLiteral("\r\n");

// Each Row is one bit of an unsigned mask, so the enumerators have to stay below the number of
// bits in that type.
constexpr unsigned bit(Row r) { return 1u << r; }

constexpr unsigned kTextRows = bit(RowFonts) | bit(RowFontStyle) | bit(RowWeight) | bit(RowVariant) | bit(RowTransform)
                               | bit(RowDecoration) | bit(RowColor);
constexpr unsigned kPageRows = kTextRows | bit(RowLetterSpacing) | bit(RowWordSpacing) | bit(RowBackColor)
                               | bit(RowBackPosition) | bit(RowBackPicture);
constexpr unsigned kFieldRows = bit(RowFonts) | bit(RowFontStyle) | bit(RowBorder);

// One entry per selector: the name exactly as written into the sheet, the mask of rows it offers,
// and the text Title puts after the name. The suffix is for display and does not reach the CSS.
struct Selector {
    const char *name;
    unsigned rows;
    const char *suffix;
};

// The list-style rows are offered by no selector: their defaults ("None") would switch off the
// numbers and bullets of every list whose fonts the user sets.
const Selector kSelectors[] = {
    {"Body", kPageRows, " (General)"},
    {"Table", kPageRows, ""},
    {"Form", bit(RowFonts) | bit(RowFontStyle), ""},
    {"Input", kFieldRows, ""},
    {"TextArea", kFieldRows, ""},
    {"Select", kFieldRows, ""},
    {"HR", bit(RowHeight) | bit(RowColor), " (Horizontal Rule)"},
    {"OL", kTextRows, " (Bullets)"},
    {"LI", kTextRows, " (Numbering)"},
    {"A:link", kTextRows, ""},
    {"A:visited", kTextRows, " (Hyperlink visited)"},
    {"A:hover", kTextRows, " (Hyperlink hover)"},
    {"H1", bit(RowFonts) | bit(RowColor), " (Heading 1)"},
    {"H2", bit(RowFonts) | bit(RowColor), " (Heading 2)"},
    {"H3", bit(RowFonts) | bit(RowColor), " (Heading 3)"},
    {"H4", bit(RowFonts) | bit(RowColor), " (Heading 4)"},
    {"H5", bit(RowFonts) | bit(RowColor), " (Heading 5)"},
    {"H6", bit(RowFonts) | bit(RowColor), " (Heading 6)"},
    {"P", kTextRows, " (Paragraph)"},
    {"Div", kTextRows, ""},
    {"Span", kTextRows, ""},
    {"Img", bit(RowBorder), " (Pictures)"},
};

// The match is exact, case included: "Body" is found, "body" is not. The pointer leads into the
// constant table, so nobody frees it; callers have to handle nullptr for an unknown name.
const Selector *selectorOf(const QString &name)
{
    for (const Selector &s : kSelectors)
        if (name == QLatin1String(s.name))
            return &s;
    return nullptr;
}

// A CSS string in double quotes.
QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        // A line end cannot stand raw in a CSS string, so it becomes a hex escape. The blank after
        // it ends the escape: without it a line feed followed by "b" would read as the single code
        // \ab.
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c == u'\n')
            out += QStringLiteral("\\a ");
        else if (c == u'\r')
            out += QStringLiteral("\\d ");
        else
            out += c;
    }
    return out + u'"';
}

// A value the user typed, written as typed ("rgb(0, 0, 255)", "2.5") except what could end the
// declaration or the block early, or run on past them: ";", "{", "}" and a line end, a quote,
// bracket or comment that the value does not close, a backslash with nothing to escape. Those
// are escaped, so a bad value spoils its own line only.
QString typedValue(const QString &text)
{
    const qsizetype n = text.size();
    // False past the end of the text, which lets the callers ask about i + 1.
    auto lineEnd = [&](qsizetype i) { return i < n && (text[i] == u'\n' || text[i] == u'\r'); };
    // First the characters that open something the value never closes.
    QList<qsizetype> unclosed, brackets;
    // The first pass only collects positions; the second one writes. Closed strings and comments
    // are jumped over whole, so brackets inside them do not count as opened or closed.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < n && !lineEnd(i + 1)) {
            ++i;
        } else if (c == u'"' || c == u'\'') {
            qsizetype j = i + 1;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string. The step of 2 may carry j past n, which the test below treats as not closed.
            while (j < n && text[j] != c)
                j += text[j] == u'\\' ? 2 : 1;
            // When the quote is never closed, i stays on it and the scan goes on with the next
            // character, so later openers are still found.
            if (j < n)
                i = j;
            else
                unclosed << i;
        } else if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const qsizetype close = text.indexOf(QLatin1String("*/"), i + 2);
            if (close >= 0)
                i = close + 1;
            else
                unclosed << i + 1;
        } else if (c == u'(' || c == u'[') {
            // Open brackets wait on a stack, and only a closing one of the same kind as the
            // innermost takes it off. In "(a]" the "(" therefore stays open.
            brackets << i;
        } else if ((c == u')' || c == u']') && !brackets.isEmpty() && text[brackets.last()] == (c == u')' ? u'(' : u'[')) {
            brackets.removeLast();
        }
    }
    // Whatever is left on the stack was never closed: "rgb(0, 0" leaves position 3 and comes out
    // as "rgb\(0, 0".
    unclosed << brackets;
    QString out;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // The same test as in the first pass, so both agree on which characters are already
        // escaped. The pair is copied whole; escaping its backslash again would change the value's
        // meaning.
        if (c == u'\\' && i + 1 < n && !lineEnd(i + 1)) {
            out += c;
            out += text[++i]; // an escape of the user's own
        } else if (c == u'\n') {
            out += QStringLiteral("\\a ");
        } else if (c == u'\r') {
            out += QStringLiteral("\\d ");
        } else if (c == u';' || c == u'{' || c == u'}' || c == u'\\' || unclosed.contains(i)) {
            // Also reached by a backslash at the end of the text or before a line end, which is
            // doubled so that it cannot swallow what follows. A ";" inside a closed string is
            // escaped too, but CSS reads "\;" there as a plain ";".
            out += u'\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

// A picture's address in url(): as it is when a browser reads it so, else as a CSS string.
QString urlValue(const QString &address)
{
    // One such character is enough to quote the whole address: my pic.gif becomes "my pic.gif" in
    // quotes, with any backslashes doubled by quoted().
    for (const QChar c : address)
        if (c.isSpace() || c == u'"' || c == u'\'' || c == u'(' || c == u')' || c == u'\\' || c.category() == QChar::Other_Control)
            return quoted(address);
    return address;
}

// The ending carries the unit and the semicolon: HEIGHT with "1" and "px;" gives "HEIGHT: 1px;",
// indented by eight blanks.
QString line(const char *property, const QString &value, const char *ending)
{
    return QStringLiteral("        ") + QLatin1String(property) + QStringLiteral(": ") + value + QLatin1String(ending)
           + kEol;
}

} // namespace

// The array is indexed by Row, so its order has to follow the enum. A value outside the range
// gives a null string.
QString RowPanelName(Row row)
{
    static const char *const names[RowCount] = {
        "picFONTS",         "picFONTSTYLE",   "picWEIGHT",      "picVARIANT",      "picTRANSFORM",     "picFONTDECORATION",
        "picLETTERSPACING", "picWORDSPACING", "picHEIGHT",      "picCOLOR",        "picBACKCOLOR",     "picBACKPOSITION",
        "picBACKPICTURE",   "picBORDER",      "picLISTSTYLETYPE", "picLISTTYLEPOSITION"};
    return row >= 0 && row < RowCount ? QString::fromLatin1(names[row]) : QString();
}

// The starting values, which for fields with a fixed list are spelled as in ValueList.
// strBACKPICTURE is not set here, and while it is empty BlockText leaves out the background-image
// line.
TagValues Defaults()
{
    TagValues v;
    v[strFONTS] = QStringLiteral("Arial, Helvetica, sans-serif");
    v[strFONTSIZE] = QStringLiteral("3 (12 pt)");
    v[strFONTSTYLE] = v[strFONTWEIGHT] = v[strFONTVARIANT] = QStringLiteral("Normal");
    v[strFONTTRANSFORM] = v[strFONTDECORATION] = QStringLiteral("None");
    v[strLETTERSPACING] = v[strWORDSPACING] = QStringLiteral("0");
    v[strHEIGHT] = QStringLiteral("1");
    v[strCOLOR] = QStringLiteral("#000000");
    v[strBACKCOLOR] = QStringLiteral("#FFFFFF");
    v[strBACKPOSITIONHPOSN] = QStringLiteral("Left");
    v[strBACKPOSITIONVPOSN] = QStringLiteral("Top");
    v[strBORDERLEFT] = v[strBORDERRIGHT] = v[strBORDERTOP] = v[strBORDERBOTTOM] = QStringLiteral("1");
    v[strLISTSTYLETYPE] = QStringLiteral("None");
    v[strLISTSTYLEPOSITION] = QStringLiteral("Inside");
    return v;
}

// The choices for fields with a fixed list; the others, such as colours, spacings and borders,
// give an empty list. BlockText writes entries without escaping, so each font entry has to be
// valid CSS already, including the quotes around names with blanks.
QStringList ValueList(Field field)
{
    switch (field) {
    case strFONTS:
        return {QStringLiteral("Arial, Helvetica, sans-serif"), QStringLiteral("Verdana,Arial, Helvetica, sans-serif"),
                QStringLiteral("Courier New,Courier, monospace"), QStringLiteral("Tahoma, sans-serif"),
                QStringLiteral("\"Times New Roman\", Times, serif"), QStringLiteral("Geneva,Arial, Helvetica, sans-serif"),
                QStringLiteral("Georgia, \"Times New Roman\", Times, serif")};
    case strFONTSIZE:
        // The order matters: FontSizeValue uses an entry's position to find its pixel size.
        return {QStringLiteral("1 (8 pt)"),  QStringLiteral("2 (10 pt)"), QStringLiteral("3 (12 pt)"),
                QStringLiteral("4 (14 pt)"), QStringLiteral("5 (18 pt)"), QStringLiteral("6 (24 pt)"),
                QStringLiteral("7 (36 pt)")};
    case strFONTSTYLE: return {QStringLiteral("Normal"), QStringLiteral("Italic"), QStringLiteral("Oblique")};
    case strFONTWEIGHT:
        return {QStringLiteral("Normal"), QStringLiteral("Bold"), QStringLiteral("Bolder"), QStringLiteral("Lighter")};
    case strFONTVARIANT: return {QStringLiteral("Normal"), QStringLiteral("Small-Caps")};
    case strFONTTRANSFORM:
        return {QStringLiteral("None"), QStringLiteral("Capitalize"), QStringLiteral("Uppercase"),
                QStringLiteral("Lowercase")};
    case strFONTDECORATION:
        return {QStringLiteral("None"), QStringLiteral("Underline"), QStringLiteral("Overline"),
                QStringLiteral("Line-through")};
    case strBACKPOSITIONHPOSN: return {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};
    case strBACKPOSITIONVPOSN: return {QStringLiteral("Top"), QStringLiteral("Center"), QStringLiteral("Bottom")};
    case strLISTSTYLETYPE:
        return {QStringLiteral("None"),        QStringLiteral("Disc"),        QStringLiteral("Circle"),
                QStringLiteral("Square"),      QStringLiteral("Decimal"),     QStringLiteral("Lower-Roman"),
                QStringLiteral("Upper-Roman"), QStringLiteral("Upper-Alpha"), QStringLiteral("Lower-Alpha")};
    case strLISTSTYLEPOSITION: return {QStringLiteral("Inside"), QStringLiteral("Outside")};
    default: return {};
    }
}

const QStringList &Selectors()
{
    // Built at the first call and kept, so the returned reference stays valid while the program
    // runs. The order is that of kSelectors.
    static const QStringList names = [] {
        QStringList out;
        for (const Selector &s : kSelectors)
            out << QString::fromLatin1(s.name);
        return out;
    }();
    return names;
}

unsigned SelectorRows(const QString &selector)
{
    const Selector *s = selectorOf(selector);
    // An unknown selector offers no rows, so BlockText writes an empty block for it.
    return s ? s->rows : 0;
}

QString Title(const QString &selector)
{
    const Selector *s = selectorOf(selector);
    // "H1" becomes "H1 (Heading 1)"; an unknown selector comes back unchanged.
    return s ? selector + QLatin1String(s->suffix) : selector;
}

QString FontSizeValue(const QString &item)
{
    // Runs parallel to the strFONTSIZE list: "4 (14 pt)" stands at index 3 and gives "14px". An
    // entry added to that list needs one here too, or the index would run past the array. Text
    // that is not in the list falls back to "12px", the size of the default entry.
    static const char *const sizes[] = {"8px", "10px", "12px", "14px", "18px", "24px", "36px"};
    const int index = int(ValueList(strFONTSIZE).indexOf(item));
    return QString::fromLatin1(index >= 0 ? sizes[index] : "12px");
}

QString PictureLocation(const QString &picture, const QString &cssPath)
{
    // A relative path or a web address is kept as given. An absolute path is kept as well while
    // the sheet has no path of its own, since there is nothing to locate it against.
    if (!QDir::isAbsolutePath(picture) || cssPath.isEmpty())
        return picture;
    return clsPAGEEDIT::HTMLFilePathLocator(cssPath, picture);
}

// Writes one rule, with its declarations in a fixed order that does not depend on the order in
// which the values were set. Each row is tested against the selector's mask, so values held for
// rows it does not offer stay out of the sheet.
QString BlockText(const Block &block, const QString &cssPath)
{
    const TagValues &v = block.values;
    const unsigned rows = SelectorRows(block.selector);
    QString out = block.selector + QStringLiteral(" { ") + kEol;
    if (Offers(rows, RowFonts)) {
        out += line("font-family", v[strFONTS], ";");
        out += line("font-size", FontSizeValue(v[strFONTSIZE]), ";");
    }
    if (Offers(rows, RowFontStyle))
        out += line("font-style", v[strFONTSTYLE], ";");
    if (Offers(rows, RowWeight))
        out += line("font-weight", v[strFONTWEIGHT], ";");
    if (Offers(rows, RowVariant))
        out += line("font-variant", v[strFONTVARIANT], ";");
    if (Offers(rows, RowTransform))
        out += line("text-transform", v[strFONTTRANSFORM], ";");
    if (Offers(rows, RowDecoration))
        out += line("text-decoration", v[strFONTDECORATION], ";");
    if (Offers(rows, RowBackColor))
        out += line("background-color", typedValue(v[strBACKCOLOR]), ";");
    if (Offers(rows, RowBackPosition))
        out += line("background-position", v[strBACKPOSITIONHPOSN] + u' ' + v[strBACKPOSITIONVPOSN], ";");
    // The location is worked out first, so urlValue judges the address that is really written. The
    // ending ");" closes the bracket opened by "url(".
    if (Offers(rows, RowBackPicture) && !v[strBACKPICTURE].isEmpty())
        out += line("background-image", QStringLiteral("url(") + urlValue(PictureLocation(v[strBACKPICTURE], cssPath)), ");");
    if (Offers(rows, RowHeight))
        out += line("HEIGHT", typedValue(v[strHEIGHT]), "px;");
    // The unit is added here, so the field holds the bare number: "0.1" becomes "0.1em".
    if (Offers(rows, RowLetterSpacing))
        out += line("letter-spacing", typedValue(v[strLETTERSPACING]), "em;");
    if (Offers(rows, RowWordSpacing))
        out += line("word-spacing", typedValue(v[strWORDSPACING]), "em;");
    if (Offers(rows, RowColor))
        out += line("COLOR", typedValue(v[strCOLOR]), ";");
    if (Offers(rows, RowBorder)) {
        out += line("BORDER-RIGHT", typedValue(v[strBORDERRIGHT]), "px;");
        out += line("BORDER-TOP", typedValue(v[strBORDERTOP]), "px;");
        out += line("BORDER-LEFT", typedValue(v[strBORDERLEFT]), "px;");
        out += line("BORDER-BOTTOM", typedValue(v[strBORDERBOTTOM]), "px;");
    }
    if (Offers(rows, RowListStyleType))
        out += line("list-style-type", v[strLISTSTYLETYPE], ";");
    if (Offers(rows, RowListStylePosition))
        out += line("list-style-position", v[strLISTSTYLEPOSITION], ";");
    // The second line end leaves an empty line between blocks.
    return out + QStringLiteral("}") + kEol + kEol;
}

QString StyleSheetText(const QList<Block> &blocks, const QString &cssPath)
{
    QString out;
    for (const Block &b : blocks)
        out += BlockText(b, cssPath);
    // A sheet with blocks ends with one more line end, while an empty list gives an empty text.
    // Two blocks for the same selector are both written, and in CSS the later one wins.
    return blocks.isEmpty() ? out : out + kEol;
}

} // namespace StyleSheetFormat
