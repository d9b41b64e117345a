// Word Count's figures: words, characters, lines and pages of a text, and the margins it
// reads from the settings.
#include "docwindows/WordCount.h"
#include "printing/clsPRINTING.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace WordCount;

namespace {

// The expected figures follow the text in the order words, characters, lines. Each figure comes
// from its own function, so one can fail without the others.
struct TextCase {
    const char *name;
    QString text;
    int words, characters, lines;
};

class TextFigures : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextFigures, WordsCharactersLines)
{
    const TextCase &c = GetParam();
    EXPECT_EQ(Words(c.text), c.words);
    EXPECT_EQ(Characters(c.text), c.characters);
    EXPECT_EQ(Lines(c.text, QApplication::font()), c.lines);
}

// A line end counts as one character, CR LF too: "well-\r\nknown" is 5 + 1 + 5 = 11. Characters
// leave out blanks at both ends, but lines drop only the trailing ones: "\n\nabc\ndef" has 7
// characters and 4 lines. Text without any words still has one line. Words split at blanks only,
// so the HTML sample gives "<P", "class=x>Hello" and "world</P>".
INSTANTIATE_TEST_SUITE_P(
    Rules, TextFigures,
    ::testing::Values(
        TextCase{"Empty", "", 0, 0, 1},
        TextCase{"HyphenAtLineEndCrLf", "well-\r\nknown", 2, 11, 2},
        TextCase{"HyphenAtLineEndLf", "well-\nknown", 2, 11, 2},
        TextCase{"LoneCarriageReturns", "one\rtwo\rthree", 3, 13, 3},
        TextCase{"RunsOfSpacesAndEmptyLines", "  one   two\n\n\nthree  \n\n", 3, 17, 4},
        TextCase{"OnlyBlanks", "   \n \n  ", 0, 0, 1},
        TextCase{"LeadingBlankLines", "\n\nabc\ndef", 2, 7, 4},
        TextCase{"ParagraphSeparatorOfASelection", QStringLiteral("ab") + QChar::ParagraphSeparator + "cd", 2, 5, 2},
        TextCase{"HtmlSourceCountsTags", "<P class=x>Hello world</P>", 3, 26, 1}),
    [](const ::testing::TestParamInfo<TextCase> &i) { return std::string(i.param.name); });

TEST(WordCountLines, OnlyALineWiderThanTheStoreWraps)
{
    const QFont font = QApplication::font();
    EXPECT_EQ(Lines(QString(200, 'x'), font), 1);
    // Only a lower bound, since the number of wrapped lines depends on the width of the font.
    EXPECT_GE(Lines(QString(5000, 'x'), font), 2);
    // A line end after a wrapped line adds exactly one line, whatever the wrapping came to.
    EXPECT_EQ(Lines(QString(5000, 'x') + "\nend", font), Lines(QString(5000, 'x'), font) + 1);
}

TEST(WordCountPages, GrowWithTheTextAndTheMargins)
{
    const QFont font = QApplication::font();
    QString longText;
    for (int i = 0; i < 400; ++i)
        longText += QStringLiteral("line %1\n").arg(i);
    EXPECT_EQ(Pages(QString(), font, 1, 1, 1, 1), 1);
    EXPECT_EQ(Pages("one short line", font, 1, 1, 1, 1), 1);
    // The base for the comparisons below. They are relative because the count itself changes with
    // the font.
    const int normal = Pages(longText, font, 1, 1, 1, 1);
    EXPECT_GT(normal, 3);
    // The second and fourth margins grow from 1 to 3, which leaves less height on each page and so
    // needs more pages.
    EXPECT_GT(Pages(longText, font, 1, 3, 1, 3), normal);
    EXPECT_LT(Pages(longText, font, 0, 0, 0, 0), normal);
    // Margins that leave no room to print give no count.
    EXPECT_EQ(Pages(longText, font, 4, 1, 5, 1), 0);
    // Here the second and fourth margins use up 11 inches between them; above, the first and third
    // use up 9. Either pair alone is enough for a count of 0.
    EXPECT_EQ(Pages(longText, font, 1, 6, 1, 5), 0);
}

// The page count takes each margin as the nearest whole inch, halves to the even one.
TEST(WordCountPages, MarginsCountAsWholeInches)
{
    const QFont font = QApplication::font();
    QString longText;
    for (int i = 0; i < 2000; ++i)
        longText += QStringLiteral("line %1\n").arg(i);
    // Both sides must be counted on the same paper: the printer's when the printing service
    // exists, otherwise the default.
    const PageGeometry::Paper paper =
        svc::clsPRINTING ? svc::clsPRINTING->Printer().Paper() : PageGeometry::Paper{};
    const struct {
        double stored, used;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {1.4, 1}, {3.5, 4}, {1, 1}};
    for (const auto &c : cases) {
        const Margins stored{1, 1, c.stored, c.stored};
        const Margins used{1, 1, c.used, c.used};
        // Count rounds the stored margins itself, while Pages uses what it is given. Passing Pages
        // the rounded values shows that the two agree.
        EXPECT_EQ(Count(longText, QString(), font, stored).pages, Pages(longText, font, used, paper)) << c.stored;
    }
    // The rounding shows in the count: half an inch counts as none.
    EXPECT_LT(Count(longText, QString(), font, Margins{1, 1, 0.5, 0.5}).pages,
              Pages(longText, font, Margins{1, 1, 0.5, 0.5}, paper));
}

TEST(WordCountFigures, DocumentAndSelection)
{
    const QString text = QStringLiteral("The quick brown fox\r\njumps over the lazy dog.\r\n\r\nWell-\r\nknown words.\r\n");
    const Figures f = Count(text, QStringLiteral("brown fox\r\njumps"), QApplication::font(), Margins{});
    EXPECT_EQ(f.words, 12);
    // 19 + 1 + 24 + 1 + 1 + 5 + 1 + 12 = 64: the text of each line and one for each line end
    // between them. The final line end is not counted.
    EXPECT_EQ(f.characters, 64);
    EXPECT_EQ(f.lines, 5);
    EXPECT_EQ(f.pages, 1);
    EXPECT_EQ(f.wordsSelected, 3);
    EXPECT_EQ(f.charactersSelected, 15);
    const Figures none = Count(text, QString(), QApplication::font(), Margins{});
    EXPECT_EQ(none.wordsSelected, 0);
    EXPECT_EQ(none.charactersSelected, 0);
}

TEST(WordCountMargins, ReadFromThePrintPreviewDetails)
{
    modTEXTLIB::TextLibraryLoad(); // the settings root and hive, filled at start-up
    // Made only when no registry service is there yet, so one set up earlier stays in use and is
    // not replaced.
    std::unique_ptr<clsREGISTRY> registry;
    if (!svc::clsREGISTRY) {
        registry = std::make_unique<clsREGISTRY>();
        svc::clsREGISTRY = registry.get();
    }
    const QString sub = modTEXTLIB::strREGROOT + "frmPRNTPRVW" + modTEXTLIB::strREGDETAILS;
    // The number in the value's name is the side: 0 left, 1 right, 3 bottom. Number 2, the top, is
    // deliberately not written and must be absent for the check of the default 1.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, sub, "Page Margin 0", "0.5");
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, sub, "Page Margin 1", "none");
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, sub, "Page Margin 3", "2.5");
    const Margins m = MarginsLoad();
    EXPECT_DOUBLE_EQ(m.left, 0.5);
    EXPECT_DOUBLE_EQ(m.right, 0);   // no number
    EXPECT_DOUBLE_EQ(m.top, 1);     // missing
    EXPECT_DOUBLE_EQ(m.bottom, 2.5);
    // The service is a plain pointer to an object that dies with this test, so it is cleared
    // before it would dangle.
    if (registry)
        svc::clsREGISTRY = nullptr;
}

} // namespace
