/*
 * Maps between the dialog's entries, the charset named inside a page and the converter that turns
 * the page into bytes. The entry functions index one fixed table; the readers and MetaReplace
 * search the text by pattern, without parsing the page. EncodePage and DecodePage both go through
 * ConverterName, so the same charset name leads to the same converter in both directions. Neither
 * touches the declaration: a caller that changes the charset must pass the same name to
 * MetaReplace and EncodePage.
 */
#include "CharsetMeta.h"

#include "platform/webbrowser/CharacterReferences.h"

#include "DocumentDialogText.h"
#include "DocumentText.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

namespace CharsetMeta {

namespace {
// The entry text must end in a blank and the charset, which EntryCharset relies on; pageValue is
// the exact spelling EntryForPageValue compares.
struct Item {
    const char *entry;
    const char *pageValue;
};
// In the order the list shows them: alphabetical, case ignored, punctuation first.
const Item kItems[] = {
    {"Baltic [DOS] : ibm775", "ibm775"},
    {"Baltic [Windows] : windows-1257", "windows-1257"},
    {"Central European [DOS] : ibm852", "ibm852"},
    {"Central European [ISO] : iso-8859-2", "iso-8859-2"},
    {"Central European [windows] : windows-1250", "windows-1250"},
    {"Chinese Simplified [GB2312] : gb2312", "gb2312"},
    {"Chinese Traditional [Big5] : big5", "big5"},
    {"Cyrillic [DOS] : cp866", "cp866"},
    {"Cyrillic [ISO] : iso-8859-5", "iso-8859-5"},
    {"Cyrillic [KOI8-R] : koi8-r", "koi8-r"},
    {"Cyrillic [Windows] : windows-1251", "windows-1251"},
    {"Greek [DOS] : ibm737", "ibm737"},
    {"Greek [ISO] : iso-8859-7", "iso-8859-7"},
    {"Greek [Windows] : windows-1253", "windows-1253"},
    {"Greek Modern [DOS] : ibm869", "ibm869"},
    {"Japanese [EUC] : euc-jp", "euc-jp"},
    {"Japanese [JIS] : iso-2022-jp", "iso-2022-jp"},
    {"Japanese [shift-JIS] : shift_jis", "shift_jis"},
    {"Korean : ks_c_5601-1987", "ks_c_5601-1987"},
    {"Korean [EUC] : euc-kr", "euc-kr"},
    {"Korean [ISO] : iso-2022-kr", "iso-2022-kr"},
    {"OEM Cyrillic : IBM855", "IBM855"},
    {"OEM United States : IBM437", "IBM437"},
    {"Turkish [DOS] : ibm857", "ibm857"},
    {"Turkish [Windows] : windows-1254", "windows-1254"},
    {"Unicode [UTF-7] : utf-7", "utf-7"},
    {"Unicode [UTF-8] : utf-8", "utf-8"},
    {"User Defined : x-user-defined", "x-user-defined"},
    {"Western European [DOS] : ibm850", "ibm850"},
    {"Western European [ISO] : iso-8859-1", "iso-8859-1"},
    {"Western European [Windows] : Windows-1252", "windows-1252"},
};
constexpr int kCount = int(sizeof(kItems) / sizeof(kItems[0]));

const QRegularExpression &metaTagRe()
{
    // The word boundary keeps a metadata tag out, and the negated class lets a tag run over
    // several lines.
    static const QRegularExpression re(QStringLiteral("<meta\\b[^>]*>"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// A META tag that declares the page's charset, in either of the two forms pages use.
bool declaresCharset(const QString &tag)
{
    // The first alternative also takes a content-type tag that names no charset: MetaReplace
    // rewrites such a tag, while DeclaredCharset passes over it.
    static const QRegularExpression re(
        QStringLiteral("http-equiv\\s*=\\s*[\"']?\\s*content-type|\\bcharset\\s*="),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(tag).hasMatch();
}

// Both directions are needed, since EncodePage decodes what it encoded to check it.
bool encoderValid(const QByteArray &name)
{
    return QStringEncoder(name.constData()).isValid() && QStringDecoder(name.constData()).isValid();
}
} // namespace

const QStringList &Entries()
{
    static const QStringList list = [] {
        QStringList l;
        for (const Item &i : kItems)
            l << QString::fromLatin1(i.entry);
        return l;
    }();
    return list;
}

QString EntryPageValue(int i)
{
    return (i >= 0 && i < kCount) ? QString::fromLatin1(kItems[i].pageValue) : QString();
}

QString EntryCharset(const QString &entry)
{
    // "Greek [ISO] : iso-8859-7" gives "iso-8859-7"; text without a blank comes back whole.
    const qsizetype blank = entry.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? entry : entry.mid(blank + 1);
}

// "windows-1252" gives 30, while "Windows-1252", as EntryCharset returns it for that row, gives
// -1.
int EntryForPageValue(const QString &value)
{
    for (int i = 0; i < kCount; ++i)
        if (value == QLatin1String(kItems[i].pageValue))
            return i;
    return -1;
}

// Relies on the Windows-1252 row staying last in kItems: with 31 rows this is 30.
int DefaultEntry() { return kCount - 1; }

QString SourceMetaCharset(const QString &source)
{
    QString t = DocumentDialogText::TextFind(source, QStringLiteral("meta http-equiv=\"content-type\""));
    t = t.trimmed();
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // This goes before the quotes are stripped, because the pattern holds a quote itself. Likewise
    // the slash with its bracket goes before the bare bracket, or the slash would stay behind.
    // Letter case and spacing must match exactly.
    t.remove(QStringLiteral("content=\"text/html; charset="));
    t.remove(QLatin1Char('"'));
    t.remove(QStringLiteral("/>"));
    t.remove(QLatin1Char('>'));
    return t.trimmed();
}

QString HtmlCharset(const QString &html, bool *found)
{
    const qsizetype at = html.indexOf(QStringLiteral("charset="), 0, Qt::CaseInsensitive);
    if (found)
        *found = at >= 0;
    if (at < 0)
        return QString();
    // "charset=" is 8 characters long. With charset="utf-8" the slice starts at the opening quote,
    // and removing the quotes leaves utf-8.
    const qsizetype from = at + 8;
    const qsizetype end = html.indexOf(QLatin1Char('>'), from);
    QString v = html.mid(from, end < 0 ? -1 : end - from);
    v.remove(QLatin1Char('"'));
    return v;
}

QString DeclaredCharset(const QString &html)
{
    // The value ends at a quote, blank, semicolon, slash or closing bracket, so both
    // charset="utf-8" and text/html; charset=utf-8 give utf-8.
    static const QRegularExpression valueRe(QStringLiteral("charset\\s*=\\s*[\"']?\\s*([^\"'\\s;/>]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    auto it = metaTagRe().globalMatch(html);
    while (it.hasNext()) {
        const QString tag = it.next().captured(0);
        if (!declaresCharset(tag))
            continue;
        const auto m = valueRe.match(tag);
        if (m.hasMatch())
            return m.captured(1);
    }
    return QString();
}

QString MetaTag(const QString &charset)
{
    return QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html; charset=") + charset
        + QStringLiteral("\">");
}

QString MetaReplace(const QString &html, const QString &charset)
{
    QString out;
    // The new tag has 62 fixed characters, so 80 leaves room for a charset name of 18.
    out.reserve(html.size() + 80);
    // Marks the end of the last declaring tag handled. Other META tags do not move it, so they are
    // copied along with the text around them.
    qsizetype last = 0;
    bool written = false;
    auto it = metaTagRe().globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!declaresCharset(m.captured(0)))
            continue;
        out += QStringView(html).mid(last, m.capturedStart(0) - last);
        if (!written)
            out += MetaTag(charset);
        written = true;
        last = m.capturedEnd(0);
    }
    out += QStringView(html).mid(last);
    if (written)
        return out;

    // No declaration yet: it belongs first in the head.
    static const QRegularExpression headRe(QStringLiteral("<head\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression htmlRe(QStringLiteral("<html\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression doctypeRe(QStringLiteral("<!doctype\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    // The order matters: the tag goes after the head tag if there is one, then after the html tag,
    // then after the doctype, which so stays in front. With none of them it opens the page.
    for (const QRegularExpression *re : {&headRe, &htmlRe, &doctypeRe}) {
        const auto m = re->match(html);
        if (m.hasMatch()) {
            QString r = html;
            r.insert(m.capturedEnd(0), QLatin1Char('\n') + MetaTag(charset));
            return r;
        }
    }
    return MetaTag(charset) + QLatin1Char('\n') + html;
}

QByteArray ConverterName(const QString &charset)
{
    const QByteArray name = charset.trimmed().toLatin1();
    // Bytes above 127 of this charset stand for no characters; only ASCII is meant by it.
    if (name.isEmpty() || name.compare("x-user-defined", Qt::CaseInsensitive) == 0)
        return QByteArray();
    // The name as declared comes first; the respellings below serve only names that fail here.
    if (encoderValid(name))
        return name;
    // Code-page names as the converters spell them.
    static const QRegularExpression digits(QStringLiteral("^(?:ibm|cp)-?(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    const auto m = digits.match(charset.trimmed());
    if (m.hasMatch()) {
        const QByteArray number = m.captured(1).toLatin1();
        // A failed "ibm852" is tried as IBM852, ibm-852 and cp852, in that order.
        const QByteArray spellings[] = {QByteArray("IBM").append(number), QByteArray("ibm-").append(number),
                                        QByteArray("cp").append(number)};
        for (const QByteArray &alt : spellings)
            if (encoderValid(alt))
                return alt;
    }
    if (name.compare("ks_c_5601-1987", Qt::CaseInsensitive) == 0) {
        for (const char *alt : {"windows-949", "EUC-KR"})
            if (encoderValid(alt))
                return alt;
    }
    return QByteArray();
}

QByteArray EncodePage(const QString &text, const QString &charset, bool *exact)
{
    QString lf = text;
    // Pairs go first: replacing lone CRs before them would turn each CR LF into two line ends.
    lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lf.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    const QByteArray conv = ConverterName(charset);
    // Remembers the answer for each character tested, since a test builds a new encoder and
    // decoder.
    QHash<QString, bool> canHold;
    auto holds = [&](const QString &one) {
        if (one.size() == 1 && one[0].unicode() < 0x80)
            return true;
        if (conv.isEmpty())
            return false;
        auto found = canHold.constFind(one);
        if (found != canHold.constEnd())
            return *found;
        QStringEncoder enc(conv.constData());
        const QByteArray b = enc.encode(one);
        QStringDecoder dec(conv.constData());
        // A converter may put in a substitute without reporting an error, so the character must
        // also come back unchanged. In windows-1251 a Cyrillic letter does, but é does not and
        // becomes a reference.
        const bool ok = !enc.hasError() && QString(dec.decode(b)) == one;
        canHold.insert(one, ok);
        return ok;
    };
    const QString escaped = platform::WithCharacterReferences(lf, holds, exact);

    DocumentText::Format f;
    // Without a converter, holds has refused everything beyond ASCII, so the UTF-8 bytes are plain
    // ASCII.
    f.encoding = conv.isEmpty() ? QByteArray("UTF-8") : conv;
    f.bom = false;
    f.lineEnd = DocumentText::LineEnd::CRLF;
    bool ok = false;
    QByteArray bytes = DocumentText::Encode(escaped, f, true, &ok);
    if (ok)
        return bytes;
    // A stateful converter that refused the whole text: ASCII with references still says it all.
    const QString ascii =
        platform::WithCharacterReferences(lf, [](const QString &one) { return one.size() == 1 && one[0].unicode() < 0x80; });
    // The first pass may have reported true; this one writes as references even characters the
    // charset can hold.
    if (exact)
        *exact = false;
    f.encoding = "UTF-8";
    return DocumentText::Encode(ascii, f, true, &ok);
}

QString DecodePage(const QByteArray &bytes, const QString &charset)
{
    const QByteArray conv = ConverterName(charset);
    // References made by EncodePage stay in the text as markup; only bytes are turned into
    // characters here.
    QStringDecoder dec(conv.isEmpty() ? "UTF-8" : conv.constData());
    return dec.decode(bytes);
}

} // namespace CharsetMeta
