/*
 * Checks the text and number helpers of clsLIBRARY, mostly with tables of inputs and expected
 * results that also fix the answers for empty and unusual input. Most helpers only return a value;
 * the zero check also reports through the program-wide status object, which its test replaces with
 * a recorder.
 */
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "status/clsSTATUS.h"

#include <QListWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Records the messages shown instead of opening the message window.
struct RecordingStatus : clsSTATUS {
    // Only the message numbers are kept, in the order shown.
    QList<long> shown;
    void MessageBoxOpen(long Number, const QString &, const QString &) override { shown << Number; }
};

QStringList items(const QListWidget &l)
{
    QStringList out;
    for (int i = 0; i < l.count(); ++i)
        out << l.item(i)->text();
    return out;
}
} // namespace

TEST(TextRoutines, KeyFilters)
{
    // A filter returns the key code to accept, or 0 to swallow the key. Hex digits come back as
    // capitals, and backspace (8) passes both filters.
    clsLIBRARY lib;
    struct Case {
        char key;
        int hex;
    } hexCases[] = {{'c', 'C'}, {'7', '7'}, {'\b', 8}, {'g', 0}, {'.', 0}, {'F', 'F'}, {'a', 'A'}, {'G', 0}};
    for (const Case &k : hexCases)
        EXPECT_EQ(lib.KeyLockHEX(k.key), k.hex) << k.key;
    for (char k : {'.', '-', 'a', 'Z'})
        EXPECT_EQ(lib.KeyLock(k, false, ""), 0) << k;
    for (char k : {'0', '9', '\b'})
        EXPECT_EQ(lib.KeyLock(k, false, ""), k);
    // The flag admits a decimal point, but only while the text has none: "12" accepts one, "1.2"
    // does not.
    EXPECT_EQ(lib.KeyLock('.', true, "12"), '.');
    EXPECT_EQ(lib.KeyLock('.', true, "1.2"), 0);
    EXPECT_EQ(lib.MathDPointCheck(""), 0);
    EXPECT_EQ(lib.MathDPointCheck("a.b"), 1);
}

TEST(TextRoutines, ListAddUniqueMovesToTheTop)
{
    clsLIBRARY lib;
    QWidget window;
    QListWidget list(&window);
    list.addItems({"one", "two", "three", "four"});
    lib.ListAddUnique(&list, "three");
    EXPECT_EQ(items(list), QStringList({"three", "one", "two", "four"}));
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_FALSE(list.isHidden());
    // The first addition selected row 0, so the selection is cleared to show that the empty text
    // makes none.
    list.setCurrentRow(-1);
    lib.ListAddUnique(&list, "");
    EXPECT_EQ(items(list), QStringList({"", "three", "one", "two", "four"}));
    EXPECT_EQ(list.currentRow(), -1) << "an empty text selects nothing";
}

TEST(TextRoutines, NumberFormats)
{
    clsLIBRARY lib;
    // Asking for 0 places gives two, the same as asking for 2; text that is no number comes back
    // unchanged.
    EXPECT_EQ(lib.MathFormat("3.14159", 2), "3.14");
    EXPECT_EQ(lib.MathFormat("3.14159", 0), "3.14");
    EXPECT_EQ(lib.MathFormat("2", 3), "2.000");
    EXPECT_EQ(lib.MathFormat("abc", 2), "abc");
    // Sizes show three digits: 150000 / 1024 is 146.48 and gives 146Kb, 20480 / 1024 gives 20.0Kb.
    // Type 1 adds the exact byte count, except where the size is already in bytes.
    const std::tuple<qint32, int, const char *> sizes[] = {
        {500, 2, "500 Bytes"},       {1536, 2, "1.50Kb"}, {150000, 2, "146Kb"}, {1048576, 2, "1.00Mb"},
        {1536, 1, "1.50Kb (1,536 Bytes)"}, {500, 1, "500 Bytes"}, {20480, 2, "20.0Kb"},
        {1073741824, 2, "1.00Gb"},   {52428800, 2, "50.0Mb"},
    };
    for (const auto &[size, type, text] : sizes)
        EXPECT_EQ(lib.MathFormatSize(size, type), text) << size << " " << type;
}

TEST(TextRoutines, ZeroCheckTellsTheUser)
{
    clsLIBRARY lib;
    RecordingStatus status;
    // The recorder lives on this test's stack, so the pointer has to be cleared before the test
    // ends.
    svc::clsSTATUS = &status;
    for (const char *zero : {"0", "0.0", "0,000", "", "abc"}) {
        status.shown.clear();
        EXPECT_TRUE(lib.MathZeroCheck(zero)) << zero;
        EXPECT_EQ(status.shown, QList<long>({5})) << zero;
    }
    for (const char *nonzero : {"0.5", "1,000"}) {
        status.shown.clear();
        EXPECT_FALSE(lib.MathZeroCheck(nonzero)) << nonzero;
        EXPECT_TRUE(status.shown.isEmpty());
    }
    svc::clsSTATUS = nullptr;
}

TEST(TextRoutines, NullsStringsAndPieces)
{
    clsLIBRARY lib;
    // A text with a zero character is cut there and keeps its leading spaces; one without is
    // trimmed at both ends.
    EXPECT_EQ(lib.NullsTrm(QString(QChar(0)) + "abc"), "");
    EXPECT_EQ(lib.NullsTrm("  abc  "), "abc");
    EXPECT_EQ(lib.NullsTrm("  ab" + QString(QChar(0)) + "cd"), "  ab");

    EXPECT_TRUE(lib.StringFind("hello world", "o w"));
    EXPECT_FALSE(lib.StringFind("hello world", "World"));
    EXPECT_FALSE(lib.StringFind("", "a"));
    EXPECT_TRUE(lib.StringFind("abc", ""));
    EXPECT_TRUE(lib.StringFind(QString(10000, 'a') + "b", "ab"));

    // Pieces count from 1. A number outside the range gives "0", while a piece that exists but is
    // empty gives an empty text.
    const std::tuple<const char *, const char *, int, const char *> pieces[] = {
        {"a|b|c", "|", 2, "b"}, {"a|b|c", "|", 3, "c"}, {"a|b|c", "|", 4, "0"}, {"a|b|c", "|", 0, "0"},
        {"a||b", "|", 2, ""},   {"a||b", "||", 1, "a||b"}, {"a||b", "||", 2, "0"},
    };
    for (const auto &[text, sep, n, out] : pieces)
        EXPECT_EQ(lib.StringPiece(text, sep, n), out) << text << " " << sep << " " << n;

    // A run of spaces is one gap, and a line break separates words even after a hyphen.
    EXPECT_EQ(lib.StringWordCount("two   words"), 2);
    EXPECT_EQ(lib.StringWordCount("hyphen-\r\nated"), 2);
    EXPECT_EQ(lib.StringWordCount("one\r\ntwo three"), 3);
    EXPECT_EQ(lib.StringWordCount("   "), 0);
    EXPECT_EQ(lib.StringWordCount(""), 0);
}

TEST(TextRoutines, SentenceCase)
{
    clsLIBRARY lib;
    // A sentence also starts after a line break or behind a leading tag, and other capitals are
    // lowered, as in WORLD.
    const std::pair<const char *, const char *> cases[] = {
        {"hello WORLD. this is may", "Hello world. This is May"},
        {"the dismay", "The disMay"},
        {"i think", "I think"},
        {"so i think", "So I think"},
        {"we met on monday.\r\nnext week", "We met on Monday.\r\nNext week"},
        {"<b>bold text</b>", "<b>Bold text</b>"},
        {"it's i'm here", "It's I'm here"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(lib.TEXTCASEReplace(in), out) << in;
}
