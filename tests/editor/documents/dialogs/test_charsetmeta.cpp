/*
 * Checks the functions that list the charsets a page can be saved in, read and replace a page's
 * charset declaration, and turn page text into bytes. The encoding tests work as round trips:
 * EncodePage makes the bytes, the decoder named by ConverterName reads them back, and
 * resolveReferences turns numeric references into characters before the comparison. EncodePage
 * writes line ends as CR LF and adds one at the end, so expected texts allow for that. The
 * declaration tests compare whole strings, which also shows that the text around a declaration
 * stays as it was.
 */
#include "documents/CharsetMeta.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <gtest/gtest.h>

using namespace CharsetMeta;

namespace {
// Counts meta tags that mention a charset. The match has to start at a tag, so "charset=utf-8" in
// body text is not counted, and a tag that mentions it twice counts once.
int metaCount(const QString &html)
{
    static const QRegularExpression re("<meta\\b[^>]*charset", QRegularExpression::CaseInsensitiveOption);
    int n = 0;
    for (auto it = re.globalMatch(html); it.hasNext(); it.next())
        ++n;
    return n;
}

// References stand for the characters a charset lacks.
QString resolveReferences(const QString &s)
{
    // Matches decimal references only; named and hexadecimal ones stay in the text as they are.
    static const QRegularExpression ref("&#(\\d+);");
    QString out;
    qsizetype last = 0;
    for (auto it = ref.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        // Copies the text between the previous reference and this one. The result is not scanned
        // again, so each reference is resolved once.
        out += s.mid(last, m.capturedStart() - last);
        const char32_t cp = m.captured(1).toUInt();
        // Going through UCS-4 gives a surrogate pair for code points above 65535, which a single
        // QChar could not hold.
        out += QString::fromUcs4(&cp, 1);
        last = m.capturedEnd();
    }
    // Adds what follows the last reference; with no reference at all, last is still 0 and the
    // whole text comes back.
    return out + s.mid(last);
}

QString decode(const QByteArray &bytes, const QString &charset)
{
    QStringDecoder d(ConverterName(charset).constData());
    return d.decode(bytes);
}
} // namespace

TEST(CharsetMeta, TheThirtyOneEntriesInListOrder)
{
    const QStringList &e = Entries();
    ASSERT_EQ(e.size(), 31);
    QStringList sorted = e;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(sorted, e) << "the list reads alphabetically";
    EXPECT_EQ(e[DefaultEntry()], "Western European [Windows] : Windows-1252");
    EXPECT_EQ(EntryCharset(e[DefaultEntry()]), "Windows-1252");
    // The default entry is the one whose page value differs from its charset: it is looked up as
    // "windows-1252" but written as "Windows-1252", so the capitalised form finds nothing.
    EXPECT_EQ(EntryForPageValue("windows-1252"), DefaultEntry());
    EXPECT_EQ(EntryForPageValue("Windows-1252"), -1);
    EXPECT_EQ(EntryForPageValue("UTF-8"), -1) << "the comparison keeps case";
    for (int i = 0; i < e.size(); ++i) {
        // Going from index to page value and back also proves that no two entries share a page
        // value.
        EXPECT_EQ(EntryForPageValue(EntryPageValue(i)), i);
        if (i != DefaultEntry())
            EXPECT_EQ(EntryPageValue(i), EntryCharset(e[i]));
    }
}

TEST(CharsetMeta, ReadingTheDeclaration)
{
    EXPECT_EQ(SourceMetaCharset("<head>\r\n<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\r\n</head>"), "utf-8");
    EXPECT_EQ(SourceMetaCharset("<META HTTP-EQUIV=\"Content-Type\" content=\"text/html; charset=koi8-r\" />\n<title>"), "koi8-r");
    EXPECT_EQ(SourceMetaCharset("<p>none</p>"), "");
    bool found = false;
    // HtmlCharset drops the quotes and reads on to the end of the tag, so an attribute after the
    // charset comes along. DeclaredCharset, below, gives the bare name for the same tag.
    EXPECT_EQ(HtmlCharset("<META content=\"text/html; charset=windows-1251\" http-equiv=\"Content-Type\">", &found),
              "windows-1251 http-equiv=Content-Type");
    EXPECT_TRUE(found);
    EXPECT_EQ(HtmlCharset("<META http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">", &found), "utf-8");
    // found is still true from the call before, so the false below shows that the call itself
    // clears it.
    HtmlCharset("<p>x</p>", &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(DeclaredCharset("<meta charset=\"iso-8859-5\">"), "iso-8859-5");
    EXPECT_EQ(DeclaredCharset("<META content=\"text/html; charset=windows-1251\" http-equiv=\"Content-Type\">"), "windows-1251");
    EXPECT_EQ(DeclaredCharset("<meta name=\"author\" content=\"charset\">"), "");
}

TEST(CharsetMeta, MetaReplaceTouchesOnlyTheDeclaration)
{
    const QString body = "<body><p>This page was utf-8 and windows-1252 once; charset=utf-8 is text.</p></body>";
    // The rows cover a declaration replaced in place, one inserted on a new line after a head tag
    // of any case or with attributes, two declarations merged into one, and a page without a head,
    // where it follows the doctype.
    struct Case { QString html, expectedHead; } cases[] = {
        {"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><title>t</title></head>" + body,
         "<html><head>" + MetaTag("koi8-r") + "<title>t</title></head>"},
        {"<html><HEAD><TITLE>t</TITLE></HEAD>" + body, "<html><HEAD>\n" + MetaTag("koi8-r") + "<TITLE>t</TITLE></HEAD>"},
        {"<html><Head lang=\"en\"><title>t</title></Head>" + body, "<html><Head lang=\"en\">\n" + MetaTag("koi8-r") + "<title>t</title></Head>"},
        {"<html><head><meta charset=\"utf-8\"><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"></head>" + body,
         "<html><head>" + MetaTag("koi8-r") + "</head>"},
        {"<!DOCTYPE html>" + body, "<!DOCTYPE html>\n" + MetaTag("koi8-r")},
    };
    for (const Case &c : cases) {
        const QString out = MetaReplace(c.html, "koi8-r");
        EXPECT_EQ(out, c.expectedHead + body) << c.html.toStdString();
        EXPECT_EQ(metaCount(out), 1);
    }
}

TEST(CharsetMeta, CyrillicAndWesternPagesDecodeBackToTheirText)
{
    const QString cyr = QString::fromUtf8("<html><head><title>Привет</title></head><body><p>Съешь же ещё этих мягких "
                                          "французских булок.</p>\n<p>Ёж</p></body></html>");
    const QString west = QString::fromUtf8("<html><head><title>Café</title></head><body><p>Größe, naïve façade, "
                                           "Señor, «guillemets», €5</p></body></html>");
    struct Case { QString text; const char *charset; } cases[] = {
        {cyr, "windows-1251"}, {cyr, "koi8-r"}, {cyr, "iso-8859-5"}, {cyr, "cp866"}, {cyr, "IBM855"},
        {west, "Windows-1252"}, {west, "iso-8859-1"}, {west, "ibm850"}, {cyr, "utf-8"},
    };
    for (const Case &c : cases) {
        // The declaration goes in before encoding, so the bytes name the charset they are written
        // in.
        const QString page = MetaReplace(c.text, c.charset);
        bool exact = false;
        const QByteArray bytes = EncodePage(page, c.charset, &exact);
        ASSERT_FALSE(bytes.isEmpty()) << c.charset;
        EXPECT_FALSE(ConverterName(c.charset).isEmpty()) << c.charset;
        QString back = decode(bytes, c.charset);
        // The euro sign is not in iso-8859-1 or ibm850: it comes back as a reference.
        if (!exact)
            back = resolveReferences(back);
        EXPECT_TRUE(back.endsWith("\r\n")) << c.charset;
        // Takes off the line end EncodePage added; the next line turns the inner CR LF pairs back
        // into the line feeds the page had.
        back.chop(2);
        back.replace("\r\n", "\n");
        EXPECT_EQ(back, page) << c.charset;
        EXPECT_EQ(DeclaredCharset(back), QString::fromLatin1(c.charset));
        EXPECT_EQ(metaCount(back), 1);
        // A round trip would also pass if encoder and decoder shared the same wrong table, so one
        // word is checked against fixed bytes.
        if (QByteArray(c.charset) == "windows-1251")
            EXPECT_TRUE(bytes.contains("\xCF\xF0\xE8\xE2\xE5\xF2")) << "Привет in windows-1251 bytes";
    }
}

TEST(CharsetMeta, EveryEntryWritesTextThatReadsBack)
{
    const QString text = QString::fromUtf8("<p>Plain ASCII, é, Ж, 日本, 한</p>");
    for (const QString &entry : Entries()) {
        const QString charset = EntryCharset(entry);
        const QByteArray bytes = EncodePage(text, charset);
        ASSERT_FALSE(bytes.isEmpty()) << entry.toStdString();
        const QByteArray conv = ConverterName(charset);
        // Without a converter name the bytes are read as Latin-1, one character per byte. Such an
        // entry passes only if it wrote Ж, 日本 and 한 as references.
        QString back = conv.isEmpty() ? QString::fromLatin1(bytes) : QString(QStringDecoder(conv.constData()).decode(bytes));
        EXPECT_EQ(resolveReferences(back), text + "\r\n") << entry.toStdString();
    }
}

TEST(CharsetMeta, CharactersTheCharsetLacksBecomeReferences)
{
    // Starts as true so that the false below must come from the call.
    bool exact = true;
    const QByteArray bytes = EncodePage(QString::fromUtf8("Ж and €"), "iso-8859-1", &exact);
    EXPECT_FALSE(exact);
    // Ж is U+0416, decimal 1046, and the euro sign is U+20AC, decimal 8364.
    EXPECT_EQ(bytes, QByteArray("&#1046; and &#8364;\r\n"));
    EXPECT_EQ(EncodePage("a\nb", "utf-8"), QByteArray("a\r\nb\r\n"));
    EXPECT_EQ(EncodePage(QString::fromUtf8("é"), "x-user-defined"), QByteArray("&#233;\r\n"));
}
