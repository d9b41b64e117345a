// The colouring of HTML source as a pure function, its RTF document, the text builder, the
// caret tests of typing and the rich-text form of the box.
#include "common/TestEnv.h"
#include "controls/buttons/htmlcol/CaretContext.h"
#include "controls/buttons/htmlcol/HtmlColouring.h"
#include "controls/buttons/htmlcol/RichText.h"
#include "controls/buttons/htmlcol/cmSTRING.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <ostream>


using namespace htmlcol;

namespace {

// Each class code becomes one digit, so "<b>x" gives "1110" and a failed comparison prints two
// strings that can be lined up with the source. It holds for codes 0 to 9; a larger one would
// leave the digits.
QString colourString(const QString &text)
{
    QString s;
    for (uint8_t c : ColourCharacters(text))
        s += QChar(u'0' + c);
    return s;
}

QString rep(char c, int n) { return QString(n, QChar(c)); }

// Listed in class order: text, tag, attribute, value, comment. Red is in the lowest byte and blue
// in the highest, so 0xC00000 is the blue192 entry of kHeader, and an entry's place here is the
// number its \cf code uses.
const quint32 kDefaults[5] = {0x000000, 0xC00000, 0xC000C0, 0x00C000, 0x0000FF};

// Serves both ways: as the input the colouring header is cut from and as the exact output expected
// of RtfWrite for empty content, so a change in either form shows up in both tests.
const QString kEmptyDocument = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs20 \r\n"
    "\\par }\r\n");

// The empty document with a colour table and a blank line put in before \viewkind4, and with its
// closing \par and brace left off. ColorHtml's result is this text, then the coloured body, then
// one brace.
const QString kHeader = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}}\r\n"
    "{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue192;\\red192\\green0\\blue192;\\red0\\green192\\blue0;\\red255\\green0\\blue0;}\r\n"
    "\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs20 \r\n");

struct ColourCase {
    const char *name;
    QString text;
    QString colours; // one digit per character: 0 text, 1 tag, 2 attribute, 3 value, 4 comment
};

} // namespace

// The digits are grouped as the source divides: in the worked example "<a" is 11, the space, name
// and equals sign are 222222, and the quoted x with its quotes is 333. After a value the colour
// falls back to tag even outside a tag, which is why " q " gives 111. In the case of > inside a
// value, the value colour stops at that >, b and the quote are text, and the last two characters
// are tag.
TEST(HtmlColouring, GivesEachCharacterItsColour)
{
    const QString ex = QStringLiteral("<a href=\"x\">t</a><!-- c -->");
    // Twenty characters that hold a > and a complete attribute; all of them must stay comment
    // colour, and the z added after them must return to text.
    const QString commentWithTag = QStringLiteral("<!-- a > b x='1' -->");
    const ColourCase cases[] = {
        {"worked example", ex, "11" "222222" "333" "1" "0" "1111" + rep('4', 10)},
        {"< without >", QStringLiteral("a <b c"), "00" "1111"},
        {"comment holding > and an attribute", commentWithTag + "z", rep('4', commentWithTag.size()) + "0"},
        {"unclosed <!--", QStringLiteral("<!-- a>b"), "1111111" "0"},
        {"double-quoted value", QStringLiteral("<p a=\"v\">"), "11" "222" "333" "1"},
        {"single-quoted value", QStringLiteral("<p a='v'>"), "11" "222" "333" "1"},
        {"digit value", QStringLiteral("<p a=12>"), "11" "222" "33" "1"},
        {"unquoted value is no attribute", QStringLiteral("<p c=x>"), rep('1', 7)},
        {"empty quotes are no attribute", QStringLiteral("<p a=\"\">"), rep('1', 8)},
        {"two comments", QStringLiteral("<!--1--><!--2-->t"), rep('4', 16) + "0"},
        {"CR LF line end", QStringLiteral("<b>x</b>\r\ny"), "111" "0" "1111" "00" "0"},
        {"LF in a name run", QStringLiteral("<p a\n='1'>"), "11" "2222" "333" "1"},
        {"CR LF ends a name run", QStringLiteral("<p a\r\n='1'>"), rep('1', 11)},
        {"attribute after CR LF", QStringLiteral("<p\r\na='1'>"), "11" "1" "222" "333" "1"},
        {"attribute outside a tag", QStringLiteral("p x = 5 q <b>z"), "0" "22222" "3" "111" "111" "0"},
        {"name needs white space", QStringLiteral("<ahref='x'>"), rep('1', 11)},
        {"name over several words", QStringLiteral("<p hidden data-x='1'>"), "11" + rep('2', 15) + "333" "1"},
        {"> inside a value ends the tag", QStringLiteral("<a title=\"a>b\">c"), "11" + rep('2', 7) + "333" "00" "1" "1"},
        {"escaped characters", QStringLiteral("{a}\\b"), rep('0', 5)},
        {"> run after a comment", QStringLiteral("<!-- x -->>>y"), rep('4', 10) + "000"},
        {"empty text", QString(), QString()},
    };
    for (const ColourCase &c : cases)
        EXPECT_EQ(colourString(c.text), c.colours) << c.name;
}

// Coloured a piece at a time, cut anywhere, a text gets the colours of one pass over it: the
// cases above and random texts, with matches that run across the cuts.
TEST(HtmlColouring, PiecesColourAsOnePass)
{
    // Nearly all delimiters and white space, so short random texts often form tags, attributes and
    // comments, whole or broken off.
    const QString alphabet = QStringLiteral("<>!-=\"' \n\tax1.:_");
    // The seed is fixed, so a text that fails comes up again on the next run.
    QRandomGenerator rng(20261218);
    // The last two filled texts are long against a step of at most 12 characters: a value whose
    // closing quote does not come in 300 characters, and a comment whose end lies 205 characters
    // from its start. The colourer has to carry both over many cuts.
    QStringList texts = {QStringLiteral("<a href=\"x\">t</a><!-- c -->"), QStringLiteral("<!-- a > b x='1' -->z"),
                         QStringLiteral("p x = 5 q <b>z"), QStringLiteral("<p a=\"") + QString(300, u'v'),
                         QStringLiteral("<!--") + QString(200, u'-') + QStringLiteral(">"), QString()};
    for (int round = 0; round < 2000; ++round) {
        QString t;
        const int n = int(rng.bounded(120));
        for (int i = 0; i < n; ++i)
            t += alphabet[int(rng.bounded(int(alphabet.size())))];
        texts << t;
    }
    for (const QString &t : texts) {
        const std::vector<uint8_t> whole = ColourCharacters(t);
        // 9 is no colour class, so a character that ColourTo leaves unwritten differs from the
        // one-pass result.
        std::vector<uint8_t> pieces(size_t(t.size()), 9);
        SourceColourer colourer(t);
        while (!colourer.Finished()) {
            // The target is 1 to 12 characters past what is done, so each round moves forward and
            // the loop ends. It may lie beyond the text: with 15 of 20 done and a target of 27,
            // Done must answer 20.
            const int next = colourer.Done() + 1 + int(rng.bounded(12));
            colourer.ColourTo(next, pieces.data());
            ASSERT_EQ(colourer.Done(), qMin(next, int(t.size())));
        }
        ASSERT_EQ(pieces, whole) << t.toStdString();
    }
}

TEST(HtmlColouring, RunsJoinEqualColours)
{
    // A run is start, length and colour: the three characters of the tag join into one run at 0,
    // and x starts the next at 3.
    const QVector<ColourRun> runs = ColourRuns(u"<b>x");
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0], (ColourRun{0, 3, TagColour}));
    EXPECT_EQ(runs[1], (ColourRun{3, 1, TextColour}));
}

TEST(HtmlColouring, ColourTableEntry)
{
    // The lowest byte is red. The first value reads the same with red and blue swapped; 0x123456
    // does not, as its bytes 0x56, 0x34 and 0x12 must come out as 86, 52 and 18 in that order.
    EXPECT_EQ(ColorRTFEntry(0xC000C0), QStringLiteral("\\red192\\green0\\blue192;"));
    EXPECT_EQ(ColorRTFEntry(0x0000FF), QStringLiteral("\\red255\\green0\\blue0;"));
    EXPECT_EQ(ColorRTFEntry(0x123456), QStringLiteral("\\red86\\green52\\blue18;"));
}

TEST(HtmlColouring, HeaderFromTheEmptyDocument)
{
    EXPECT_EQ(RtfHeader(RtfHeaderSplit(kEmptyDocument), kDefaults), kHeader);
}

TEST(HtmlColouring, ColouredDocuments)
{
    // One set of patterns colours every case. In the expected bodies the first space after a \cf
    // code ends the code and is not text, hence the two spaces before href. A comment gets the tag
    // code and then its own, and is closed by two \cf0 codes.
    const SourcePatterns p;
    struct {
        QString text, body;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("<a href=\"x\">t</a><!-- c -->"),
         QStringLiteral("\\cf1 <a\\cf2  href=\\cf3 \"x\"\\cf1 >\\cf0 t\\cf1 </a>\\cf0 \\cf1 \\cf4 <!-- c -->\\cf0 \\cf0 ")},
        {QStringLiteral("<!-- x='1' -->"), QStringLiteral("\\cf1 \\cf4 <!-- x='1' -->\\cf0 \\cf0 ")},
        {QStringLiteral("{a}\\b"), QStringLiteral("\\{a\\}\\\\b")},
        {QStringLiteral("<b>x</b>\r\ny"), QStringLiteral("\\cf1 <b>\\cf0 x\\cf1 </b>\\cf0 \\par \\r\ny")},
        {QStringLiteral("<!--1--><!--2-->"),
         QStringLiteral("\\cf1 \\cf4 <!--1-->\\cf0 \\cf0 \\cf1 \\cf4 <!--2-->\\cf0 \\cf0 ")},
        // Line feeds alone still make lines; a lone CR does not swallow the letters after it.
        {QStringLiteral("a\nb"), QStringLiteral("a\\par \nb")},
        {QStringLiteral("a\rb"), QStringLiteral("a\\par \\r b")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(p.ColorHtml(kHeader, c.text), kHeader + c.body + "}") << c.text.toStdString();
}

// The document made by the regular-expression passes shows each character in the colour that
// the direct colouring gives it, for any text.
TEST(HtmlColouring, DocumentAndDirectColouringAgree)
{
    const SourcePatterns p;
    // Carriage returns, braces and backslashes join the alphabet here, because the document has to
    // escape them and the reader has to undo that.
    const QString alphabet = QStringLiteral("<>!-=\"' \n\r\tax1.:_{}\\/");
    // Text before the first colour code has no code of its own: the text colour.
    const QHash<int, int> classOf = {{Automatic, 0}, {0x000000, 0}, {0x0000C0, 1}, {0xC000C0, 2}, {0x00C000, 3}, {0xFF0000, 4}};
    QRandomGenerator rng(20240611);
    for (int round = 0; round < 3000; ++round) {
        QString t;
        const int n = int(rng.bounded(40));
        for (int i = 0; i < n; ++i)
            t += alphabet[int(rng.bounded(int(alphabet.size())))];
        // Goes through the reader and not by comparing RTF, so redundant codes such as \cf1
        // directly before \cf4 make no difference; what counts is the colour each character ends
        // up with.
        const RichContent doc = RtfRead(p.ColorHtml(kHeader, t), false);
        const std::vector<uint8_t> direct = ColourCharacters(t);
        // The document has one "\n" for each CR LF pair, lone CR and lone LF.
        QString expectText, expectColours, gotColours;
        for (int i = 0; i < t.size(); ++i) {
            // A CR LF pair adds one line end with the colour of the CR, and the LF is stepped
            // over: "a\r\nb" has four characters but expects three colours.
            const bool pair = t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n';
            expectText += (t[i] == u'\r') ? QChar(u'\n') : t[i];
            expectColours += QChar(u'0' + direct[size_t(i)]);
            if (pair)
                ++i;
        }
        ASSERT_EQ(doc.text, expectText) << t.toStdString();
        // Colours read back have red in the highest byte, the reverse of kDefaults, so the tag's
        // 0xC00000 is looked up as 0x0000C0. A colour outside the table becomes 9 and fails the
        // comparison.
        for (int c : doc.colours)
            gotColours += QChar(u'0' + classOf.value(c, 9));
        ASSERT_EQ(gotColours, expectColours) << t.toStdString();
    }
}

TEST(HtmlColouring, TextSpliceReplacesInside)
{
    // The arguments are position and length of the part replaced: from 2, the three characters cde
    // give way to XY. A length of 0 only inserts.
    EXPECT_EQ(TextSplice("abcdef", "XY", 2, 3), QStringLiteral("abXYf"));
    EXPECT_EQ(TextSplice("abc", "Z", 0, 0), QStringLiteral("Zabc"));
}

TEST(cmSTRING, GrowsToTwiceTheNeededSize)
{
    // The room changes when the new length no longer fits: 3 characters take 6, the next 2 make 5
    // and still fit, and 10 more make 15 and take 30.
    cmSTRING b;
    b.Append("abc");
    EXPECT_EQ(b.Capacity(), 6);
    b.Append("de");
    EXPECT_EQ(b.Capacity(), 6);
    b.Append("0123456789");
    EXPECT_EQ(b.Capacity(), 30);
    EXPECT_EQ(b.Value(), QStringLiteral("abcde0123456789"));
    // Appending a null string must leave the length at 15.
    b.Append(QString());
    EXPECT_EQ(b.Length(), 15);
    // Clear gives the room back as well as the text, so the capacity returns to 0.
    b.Clear();
    EXPECT_EQ(b.Capacity(), 0);
    EXPECT_EQ(b.Value(), QString());
}

// ---- caret tests of typing ----

namespace {
// Answers the caret tests by searching the text at each call, so they are checked here without the
// index and its own upkeep.
struct Naive {
    QString t;
    int operator()(Delimiter d, int n) const { return LastWithin(t, DelimiterText(d), n); }
};
} // namespace

TEST(CaretContext, Predicates)
{
    // s is the number of characters before the caret. A comment's opening also counts as an open
    // tag, so "<!-- c" is true for both. A value starts directly after the equals sign and ends
    // after the closing double quote; a single quote does not open one, as the last case shows.
    struct {
        QString text;
        int s;
        bool tag, comment, value;
    } cases[] = {
        // No "=" and the caret at the start: s equals last("=", s), both 0.
        {QString(), 0, false, false, true},
        {QStringLiteral("<a"), 0, false, false, true},
        {QStringLiteral("<a"), 2, true, false, false},
        {QStringLiteral("<a>"), 3, false, false, false},
        {QStringLiteral("<a href="), 8, true, false, true},
        {QStringLiteral("<a href=\""), 9, true, false, true},
        {QStringLiteral("<a href=\"x"), 10, true, false, true},
        {QStringLiteral("<a href=\"x\""), 10, true, false, true},
        {QStringLiteral("<a href=\"x\""), 11, true, false, false},
        {QStringLiteral("<a href=\"x\">t</a"), 16, true, false, false},
        {QStringLiteral("<!-- c"), 6, true, true, false},
        {QStringLiteral("<!-- c -->"), 10, false, false, false},
        {QStringLiteral("<!-->"), 5, false, false, false},
        {QStringLiteral("\"<"), 2, true, false, false},
        {QStringLiteral("<p a='x"), 7, true, false, false},
    };
    for (const auto &c : cases) {
        const Naive last{c.text};
        EXPECT_EQ(CaretInTag(last, c.s), c.tag) << c.text.toStdString();
        EXPECT_EQ(CaretInComment(last, c.s), c.comment) << c.text.toStdString();
        EXPECT_EQ(CaretInPropertyValue(last, c.s), c.value) << c.text.toStdString();
    }
}

TEST(CaretContext, LastWithinCountsWholeOccurrences)
{
    // Positions count from 1, and 0 means none. The mark fills characters 2 to 5, so it is found
    // within the first 5 and not within the first 4, where its last dash is cut off.
    EXPECT_EQ(LastWithin(u"a<!--b", u"<!--", 5), 2);
    EXPECT_EQ(LastWithin(u"a<!--b", u"<!--", 4), 0);
    EXPECT_EQ(LastWithin(u"<", u"<", 0), 0);
}

// The index built from a text answers as a search of the text would.
TEST(CaretContext, IndexBuiltFromATextAnswersAsASearch)
{
    const QString alphabet = QStringLiteral("<>!-=\"ab");
    QRandomGenerator rng(11);
    for (int round = 0; round < 300; ++round) {
        QString text;
        for (int i = int(rng.bounded(60)); i > 0; --i)
            text += alphabet[int(rng.bounded(int(alphabet.size())))];
        DelimiterIndex index;
        index.Rebuild(text);
        for (int d = 0; d < DelimiterCount; ++d)
            for (int n = 0; n <= text.size() + 1; ++n)
                ASSERT_EQ(index.Last(Delimiter(d), n), LastWithin(text, DelimiterText(Delimiter(d)), n))
                    << text.toStdString() << " d=" << d << " n=" << n;
    }
}

// The index kept up to date over edits answers as a search of the text would.
TEST(CaretContext, IndexFollowsEdits)
{
    const QString alphabet = QStringLiteral("<>!-=\"ab");
    QRandomGenerator rng(7);
    QString text = QStringLiteral("<!-- a --> <p x=\"1\">");
    DelimiterIndex index;
    index.Rebuild(text);
    for (int step = 0; step < 2000; ++step) {
        const int pos = int(rng.bounded(int(text.size()) + 1));
        // Removes 0 to 4 characters but no more than remain after pos; the added 1 lets the upper
        // limit be drawn and keeps the bound above zero at the end of the text.
        const int removed = int(rng.bounded(qMin(4, int(text.size()) - pos) + 1));
        QString ins;
        for (int i = int(rng.bounded(5)); i > 0; --i)
            ins += alphabet[int(rng.bounded(int(alphabet.size())))];
        text.replace(pos, removed, ins);
        // Update gets the text as it is after the edit, with the counts removed and put in. The
        // index is not rebuilt between steps, so an error in one edit stays and is caught by the
        // searches that follow.
        index.Update(text, pos, removed, int(ins.size()));
        for (int d = 0; d < DelimiterCount; ++d)
            for (int n = 0; n <= text.size(); ++n)
                ASSERT_EQ(index.Last(Delimiter(d), n), LastWithin(text, DelimiterText(Delimiter(d)), n))
                    << text.toStdString() << " d=" << d << " n=" << n;
    }
}

// The index of a big page holds little more memory than its positions need: room for typing,
// not the half-empty lists that growing one position at a time leaves.
TEST(CaretContext, IndexOfABigTextKeepsLittleMoreThanItHolds)
{
    QString text;
    for (int i = 0; i < 70001; ++i)
        text += QStringLiteral("<p a=\"%1\">x</p>").arg(i % 10);
    text += QStringLiteral("<!-- end -->");
    DelimiterIndex index;
    index.Rebuild(text);
    for (int d = 0; d < DelimiterCount; ++d) {
        const std::vector<int> &starts = index.Starts(Delimiter(d));
        // For 140003 positions the limit is 140003 + 17500 + 64 = 157567, while a list grown by
        // doubling from one would hold 262144. The 64 leaves short lists some room.
        EXPECT_LE(starts.capacity(), starts.size() + starts.size() / 8 + 64) << d;
    }
    // Two in each of the 70001 rows and one in the closing comment: 140002 + 1.
    EXPECT_EQ(index.Starts(LessThan).size(), 140003u);
    // Five characters stand before the insertion, so the new < is character 6, and the positions
    // behind it must all move by 3.
    text.insert(5, QStringLiteral("<b>"));
    index.Update(text, 5, 0, 3);
    EXPECT_EQ(index.Last(LessThan, 6), 6);
    EXPECT_EQ(index.Starts(LessThan).size(), 140004u);
}

// ---- rich-text form ----

TEST(RichText, EmptyDocumentForm)
{
    // RTF gives the size in half points: 9.75 points are 19.5, written as \fs20.
    EXPECT_EQ(RtfWrite(RichContent{}, QStringLiteral("Courier New"), 9.75), kEmptyDocument);
}

TEST(RichText, ReadsBackWhatItWrites)
{
    RichContent c;
    // Holds what the writer must escape or encode: braces, a backslash, a letter beyond ASCII, the
    // euro sign, a tab and an empty line.
    c.text = QStringLiteral("<b>{x}\\ \u00e9\u20ac\tz\n\nend");
    // Three characters of one colour come first, then runs of one and two, so the colour changes
    // often. Automatic must come back as Automatic and not as black.
    for (int i = 0; i < c.text.size(); ++i)
        c.colours.push_back(i < 3 ? 0x0000C0 : (i % 3 == 0 ? Automatic : 0x123456));
    const RichContent back = RtfRead(RtfWrite(c, QStringLiteral("Courier New"), 10));
    EXPECT_EQ(back.text, c.text);
    EXPECT_EQ(back.colours, c.colours);
    EXPECT_EQ(RtfRead(kEmptyDocument).text, QString());
}

TEST(RichText, SkipsTablesAndReadsEscapes)
{
    const RichContent c = RtfRead(QStringLiteral(
        "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}{\\*\\generator x;}"
        "\\pard a\\cf1 b\\'e9\\u8364?c\\cf0 d\\par}"));
    EXPECT_EQ(c.text, QString::fromUtf8("ab\xc3\xa9\xe2\x82\xac" "cd"));
    EXPECT_EQ(c.colours, (std::vector<int>{Automatic, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, Automatic}));
}

TEST(RichText, DecodesUtf8ElseWindows1252)
{
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF" "a\xc3\xa9"), QString::fromUtf8("a\xc3\xa9"));
    // 0xE9 opens a three-byte UTF-8 sequence that the text does not finish, so the bytes are read
    // as Windows-1252, where 0xE9 is é and 0x80 the euro sign.
    EXPECT_EQ(DecodeText("a\xe9\x80"), QString::fromUtf8("a\xc3\xa9\xe2\x82\xac"));
}
