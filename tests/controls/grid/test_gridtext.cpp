// The grid's pure text routines: the two-decimal form, the leading-number reader, and the grid
// text file written and read, with a fuzz run of the reader.
#include "controls/grid/GridText.h"

#include <QLocale>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "common/TestEnv.h"

using namespace zavgrid;

TEST(GridText, TwoDecimalsAndLeadingNumbers)
{
    const struct {
        const char *in, *out;
    } formats[] = {{"5", "5.00"},   {"3.5", "3.50"}, {" 7 ", "7.00"}, {"-2.005e1", "-20.05"}, {"abc", "abc"},
                   {"Urgent", "Urgent"}, {"1,5", "1,5"}, {"", ""},       {"inf", "inf"},         {"-0", "0.00"},
                   {"12abc", "12abc"}};
    for (const auto &f : formats)
        EXPECT_EQ(FormatTwoDecimals(QString::fromUtf8(f.in)), QString::fromUtf8(f.out)) << f.in;

    const struct {
        const char *in;
        double v;
    } numbers[] = {{"1.5", 1.5}, {"abc", 0}, {"1,5", 1}, {"  2", 2}, {"", 0}, {"-3x", -3},
                   {"1e2", 100}, {".5", 0.5}, {"1 2", 12}, {"+4.25kg", 4.25}, {"1e", 1}};
    for (const auto &n : numbers)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(n.in)), n.v) << n.in;

    EXPECT_EQ(PasteFilter(QStringLiteral("a,b\"c\r\nd\te")), QStringLiteral("abcde"));
}

// The two-decimal form follows the user's number format: its decimal sign, read and written,
// and no thousands separator; the sum reader keeps "." whatever the format.
TEST(GridText, TwoDecimalsInTheUsersNumberFormat)
{
    const QLocale before;
    const QLocale comma(QLocale::German, QLocale::Germany), dot(QLocale::English, QLocale::UnitedStates);
    const struct {
        const QLocale *locale;
        const char *in, *out;
    } cases[] = {
        {&comma, "3,5", "3,50"},       {&comma, "5", "5,00"},       {&comma, "-2,005e1", "-20,05"},
        {&comma, ",5", "0,50"},        {&comma, "3.5", "3.5"},      {&comma, "1.500", "1.500"},
        {&comma, "1.500,25", "1.500,25"}, {&comma, "-0", "0,00"},   {&comma, "abc", "abc"},
        {&dot, "3.5", "3.50"},         {&dot, "3,5", "3,5"},        {&dot, "1,500.25", "1,500.25"},
        {&dot, "-7", "-7.00"},
    };
    for (const auto &c : cases) {
        QLocale::setDefault(*c.locale);
        EXPECT_EQ(FormatTwoDecimals(QString::fromUtf8(c.in)), QString::fromUtf8(c.out))
            << c.in << " in " << c.locale->name().toStdString();
    }
    QLocale::setDefault(comma);
    EXPECT_EQ(NumberText(3.5), QStringLiteral("3,5"));
    EXPECT_DOUBLE_EQ(LeadingNumber(QStringLiteral("1,5")), 1) << "the sum reads \".\" only";
    EXPECT_DOUBLE_EQ(LeadingNumber(QStringLiteral("1.5")), 1.5);
    QLocale::setDefault(before);
}

// What the writer gives: texts that read back whole are written as they are, the others quoted.
TEST(GridText, FileFormat)
{
    EXPECT_EQ(GridFileWrite(1, QString(), {"x"}), QByteArray("1|\r\nx\r\n"));
    EXPECT_EQ(GridFileWrite(3, "head", {}), QByteArray("3|head\r\n"));
    EXPECT_EQ(GridFileWrite(2, "a|b", {"plain text", ""}), QByteArray("2|a|b\r\nplain text\r\n\r\n"));
    EXPECT_EQ(GridFileWrite(1, "x, y", {"a,b", "say \"hi\"", "  lead", "trail  ", "two\nlines"}),
              QByteArray("\"1|x, y\"\r\n\"a,b\"\r\n\"say \"\"hi\"\"\"\r\n\"  lead\"\r\ntrail  \r\n\"two\nlines\"\r\n"));
    EXPECT_EQ(GridFileWrite(1, QString(), {QString::fromUtf8("Grüße")}), QByteArray("1|\r\nGr\xC3\xBC\xC3\x9F" "e\r\n"));
}

TEST(GridText, RoundTrips)
{
    const struct {
        const char *name;
        int cols;
        QString header;
        QStringList cells;
    } cases[] = {
        {"1x1, empty header", 1, QString(), {"only"}},
        {"zero rows", 4, "no rows", {}},
        {"header with bars", 2, "a|b||c", {"1", "2"}},
        {"comma and quote", 3, "h, \"q\"", {"a,b", "\"", "x\"y,z"}},
        {"leading blanks", 2, QString(), {"   three", "       Urgent"}},
        {"check column", 2, "tasks", {"a", "", "", "a"}},
        {"empty cells", 3, QString(), {"", "", "", "", "", ""}},
        {"line breaks and non-ASCII", 1, QString::fromUtf8("é"), {"one\r\ntwo", QString::fromUtf8("日本")}},
    };
    for (const auto &c : cases) {
        const GridFileContent back = GridFileRead(GridFileWrite(c.cols, c.header, c.cells));
        ASSERT_TRUE(back.ok) << c.name << ": " << back.error.toStdString();
        EXPECT_EQ(back.cols, c.cols) << c.name;
        EXPECT_EQ(back.rows, int(c.cells.size()) / c.cols) << c.name;
        EXPECT_EQ(back.header, c.header) << c.name;
        EXPECT_EQ(back.cells, c.cells) << c.name;
    }
}

// Files written by hand or by the earlier writer, and files that are no grid files.
TEST(GridText, ReadingRulesAndBadFiles)
{
    GridFileContent c = GridFileRead("2|h\r\na, b\r\nc\r\n");
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.cells, (QStringList{"a", "b", "c", ""})) << "a comma splits, blanks lead nothing, a short row is filled";
    EXPECT_EQ(c.rows, 2);

    c = GridFileRead("1|\n\"open quote, never closed\nnext\n");
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.cells, (QStringList{"open quote, never closed", "next"}));

    c = GridFileRead("1|\r\n\"quoted\"tail\r\n");
    EXPECT_EQ(c.cells, QStringList{"quotedtail"});

    c = GridFileRead("1|\r\n\xE9t\xE9\r\n"); // not UTF-8: Windows-1252
    EXPECT_EQ(c.cells, QStringList{QString::fromUtf8("été")});

    c = GridFileRead("");
    EXPECT_TRUE(c.ok && c.cols == 0 && c.rows == 0 && c.header.isEmpty()) << "an empty file is an empty grid";
    c = GridFileRead("0|h\r\n");
    EXPECT_TRUE(c.ok && c.cols == 0 && c.rows == 0) << "a grid of no columns";
    EXPECT_EQ(c.header, "h");

    for (const char *bad : {"2000000000|\r\nx\r\n", "99999999999999999999999|\r\n", "0|\r\nx\r\ny\r\n",
                            "|\r\nx\r\n", "no count\r\nx\r\n", "-3|\r\n", "10002|\r\n"}) {
        c = GridFileRead(bad);
        EXPECT_FALSE(c.ok) << bad;
        EXPECT_FALSE(c.error.isEmpty()) << bad;
        EXPECT_TRUE(c.cells.isEmpty()) << bad;
    }
    EXPECT_TRUE(GridFileRead("10001|\r\n").ok) << "the widest grid";

    // More cells than a grid holds: refused, whatever the count.
    QByteArray many = "2|\r\n";
    many += QByteArray("\r\n").repeated(int(MaxCells) + 2);
    EXPECT_FALSE(GridFileRead(many).ok);
}

namespace {
// A random file: mostly the characters the format gives a meaning, now and then any byte.
QByteArray randomGridFile(QRandomGenerator &rng)
{
    static const char alphabet[] = "0123456789||||,,,\"\"\"\r\n\r\n\n  ab\t";
    QByteArray b;
    const int n = int(rng.bounded(600));
    if (rng.bounded(3) == 0)
        b = QByteArray::number(rng.bounded(5000)) + "|";
    for (int i = 0; i < n; ++i)
        b += rng.bounded(10) == 0 ? char(rng.bounded(256)) : alphabet[rng.bounded(int(sizeof alphabet) - 1)];
    return b;
}
} // namespace

// No file crashes the reader or makes it build more than a grid holds; whatever it accepts is
// written back so that it reads the same again.
TEST(GridText, FuzzReader)
{
    QRandomGenerator rng(20240611);
    int accepted = 0;
    for (int i = 0; i < 4000; ++i) {
        const QByteArray file = randomGridFile(rng);
        const GridFileContent c = GridFileRead(file);
        if (!c.ok) {
            EXPECT_FALSE(c.error.isEmpty());
            continue;
        }
        ++accepted;
        ASSERT_LE(c.cols, MaxCols);
        ASSERT_EQ(c.cells.size(), qsizetype(c.rows) * c.cols) << file.toPercentEncoding().toStdString();
        const GridFileContent again = GridFileRead(GridFileWrite(c.cols, c.header, c.cells));
        ASSERT_TRUE(again.ok);
        EXPECT_EQ(again.header, c.header);
        EXPECT_EQ(again.cells, c.cells) << file.toPercentEncoding().toStdString();
    }
    EXPECT_GT(accepted, 100) << "the run reaches the cell reader";
}
