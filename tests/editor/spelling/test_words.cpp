// The spell checker's word routines without windows: phonetic keys, the word test with its
// switches, the scan of a text, whole-word occurrences, and the suggestions.
#include "common/TestEnv.h"
#include "spelling/WordScanner.h"
#include "spelling/WordStore.h"
#include "spelling/clsSPELLING.h"

#include <gtest/gtest.h>

namespace {

// Keeps the order and the repeats of the list, and the suggestion test relies on both: "thy" given
// twice has to come back twice, in its two places.
WordStore storeOf(std::initializer_list<const char16_t *> words)
{
    WordStore s;
    for (const char16_t *w : words)
        s.Store(QStringView(w));
    return s;
}

// Every unfamiliar word the scan finds, as "start:word".
QStringList scanAll(const WordStore &store, SpellSwitches sw, const QString &text)
{
    WordScanner scanner(store, sw);
    QStringList out;
    WordScanner::Hit hit;
    // Each search resumes right behind the last hit, so the loop moves on only because a hit has a
    // length above zero. The -1 sets no limit to the range, and either end result, RangeEnd or
    // TextEnd, stops the loop.
    qsizetype from = 0;
    while (scanner.Next(text, from, -1, &hit) == WordScanner::Result::Found) {
        out << QString::number(hit.start) + ":" + text.mid(hit.start, hit.length);
        from = hit.start + hit.length;
    }
    return out;
}

} // namespace

// A key is four characters: the upper-case first letter, then digits filled up with zeros, as "b"
// gives B000. "the" and "teh" share T600, which is how a slip of two swapped letters still leads
// to the right word. The empty word keeps the length too, with a blank at its end.
TEST(SpellingWords, PhoneticKeys)
{
    const struct {
        const char16_t *word;
        const char *key;
    } cases[] = {{u"cat", "C400"},   {u"cart", "C940"}, {u"art", "A900"},       {u"arts", "A940"},
                 {u"spelling", "S210"}, {u"the", "T600"}, {u"teh", "T600"},     {u"be", "B000"},
                 {u"b", "B000"},     {u"e.g", "E000"},  {u"Dictionary", "D340"}, {u"", "000 "},
                 {u"Teh", "T600"},   {u"\u0436\u0443\u043a", "\u0416000"}};
    // The expected key is read as UTF-8 because the last one starts with a Cyrillic capital; the
    // other keys are plain ASCII.
    for (const auto &c : cases)
        EXPECT_EQ(clsSPELLING::WordPhoneticKey(QStringView(c.word)), QString::fromUtf8(c.key))
            << QString::fromUtf16(c.word).toStdString();
}

TEST(SpellingWords, WordEndFindStopsAtBlanksAndControlsOnly)
{
    // Positions count from 1 and the result is the word's last character: 5 for "hello" before its
    // blank. A word that runs to the end of the text gives the length plus one, so "world" from 7
    // gives 12 in a text of 11. A start on a stopping character gives start minus one. U+1D49C is
    // stored as the pair D835 DC9C, both from 8000 on, so the word "x" ends at 1.
    const struct {
        const char16_t *text;
        qsizetype start, end;
    } cases[] = {{u"hello world", 1, 5}, {u"hello world", 7, 12}, {u" hello", 1, 0},
                 {u"e.g. this", 1, 4},   {u"a\tb", 1, 1},         {u"hello", 0, 6},
                 // a code read as a signed 16-bit number: from U+8000 on it is below 32
                 {u"\u65e5\u672c \u8a9e", 1, 2}, {u"\u65e5\u8a9e\u672c", 1, 1}, {u"\u8a9e\u65e5", 1, 0},
                 {u"x\U0001D49Cy", 1, 1},         {u"ab\uffff", 2, 2},
                 // any other character stays in the word, whatever space it may be
                 {u"caf\u00e9\u00a0au", 1, 8},    {u"a\u3000b", 1, 4}, {u"a\u7fffb", 1, 4}};
    for (const auto &c : cases)
        EXPECT_EQ(clsSPELLING::WordEndFind(QStringView(c.text), c.start), c.end)
            << QString::fromUtf16(c.text).toStdString() << " from " << c.start;
}

TEST(SpellingWords, WordCheckWithTheSwitchesOnAndOff)
{
    // The case of a stored word matters: "the" also accepts "The", "THE" and "tHe", but "Paris"
    // does not accept "paris" or, with the switches off, "PARIS", and "I" does not accept "i".
    const WordStore store = storeOf({u"Paris", u"the", u"I", u"hello", u"USA", u"\u043f\u0440\u0438\u0432\u0435\u0442"});
    const SpellSwitches on{true, true, true}, off{false, false, false};
    const struct {
        const char16_t *word;
        bool withSwitches, without;
    } cases[] = {
        {u"NASA", true, false},      {u"NASA's", false, false},   {u"U.S.A.", true, true},
        {u"well-known", true, false}, {u"caf\u00e9", true, false}, {u"0", true, false},
        {u"R2D2", true, false},      {u"2nd", true, false},       {u"hello,", true, true},
        {u"hello.", true, true},     {u"Paris", true, true},      {u"paris", false, false},
        {u"PARIS", true, false},     {u"the", true, true},        {u"The", true, true},
        {u"THE", true, true},        {u"tHe", true, true},        {u"I", true, true},
        {u"i", false, false},        {u"   ", false, false},      {u"  the ", true, true},
        // other scripts: exempt as unusual characters, looked up when that switch is off
        {u"\u65e5\u672c\u8a9e", true, false},
        {u"\u041f\u0440\u0438\u0432\u0435\u0442", true, true},
        {u"\u043c\u0438\u0440", true, false},
        {u"\ud55c\uad6d\uc5b4", true, false},
    };
    // Both scanners use the same store, so a difference between the two columns comes from the
    // switches alone.
    WordScanner withSwitches(store, on), without(store, off);
    for (const auto &c : cases) {
        const QString w = QString::fromUtf16(c.word);
        EXPECT_EQ(withSwitches.WordCheck(w), c.withSwitches) << "switches on: " << w.toStdString();
        EXPECT_EQ(without.WordCheck(w), c.without) << "switches off: " << w.toStdString();
    }
}

TEST(SpellingWords, ScanStripsPunctuationAndSkipsNumbers)
{
    const WordStore store = storeOf({u"known"});
    const QString text = "(hello) 12 3rd 4.5kg .5 -1 &H1F 0th O2 e.g. i.e I.E. \"quoted\" [x]  'tis\r\n"
                         "known, known. Known end";
    const QStringList all = scanAll(store, SpellSwitches{false, false, false}, text);
    // Starts count from 0 in the whole text, and stripped characters are left out of the hit: the
    // quote stands at 53, so "quoted" starts at 54, and "I.E." loses only its last period. Numbers
    // such as "3rd" and "&H1F" are passed over even with the switches off, but "0th" is not.
    EXPECT_EQ(all, QStringList({"1:hello", "32:0th", "36:O2", "48:I.E", "54:quoted", "63:x", "68:tis", "93:end"}))
        << all.join(' ').toStdString();
    // with Number Check on, O2 passes
    EXPECT_FALSE(scanAll(store, SpellSwitches{true, false, false}, text).contains("36:O2"));
    // a character from U+8000 on ends a word as a blank does
    EXPECT_EQ(scanAll(store, SpellSwitches{false, false, false}, QString::fromUtf16(u"\u65e5\u672c\u8a9e\u30c6\u30ad \u043c\u0438\u0440")),
              QStringList({QString::fromUtf16(u"0:\u65e5\u672c"), QString::fromUtf16(u"3:\u30c6\u30ad"),
                           QString::fromUtf16(u"6:\u043c\u0438\u0440")}));

    WordScanner scanner(store, SpellSwitches{});
    WordScanner::Hit hit;
    // An empty text reports RangeEnd even without a limit, so a caller can't take TextEnd as the
    // only sign that nothing is left.
    EXPECT_EQ(scanner.Next(QString(), 0, -1, &hit), WordScanner::Result::RangeEnd);
    EXPECT_EQ(scanner.Next(u"known known", 0, -1, &hit), WordScanner::Result::TextEnd);
    // The limit 3 falls inside the first word, so the scan stops before it gets to the unfamiliar
    // "zzz" at 12.
    EXPECT_EQ(scanner.Next(u"known known zzz", 0, 3, &hit), WordScanner::Result::RangeEnd);
}

TEST(SpellingWords, WholeWordOccurrences)
{
    // The expected starts count from 0, and letter case is ignored. One blank can bound two
    // neighbours, so "aa aa aa" gives 0, 3 and 6. An empty word has no occurrences.
    const struct {
        const char16_t *text, *word;
        qsizetype from;
        std::vector<qsizetype> at;
    } cases[] = {
        {u"teh cat, teh. (teh) tehran teh", u"teh", 0, {0, 9, 15, 27}},
        {u"teh cat, teh. (teh) tehran teh", u"teh", 5, {9, 15, 27}},
        // only a blank , ( ) . LF or CR bounds a word, or the text's end
        {u"Teh TEH teh's xteh teh-teh\tteh!", u"teh", 0, {0, 4}},
        {u"(teh)\r\nteh,teh.", u"teh", 0, {1, 7, 11}},
        {u"[teh] \"teh\" teh! teh;", u"teh", 0, {}},
        {u"xteh teh", u"teh", 0, {5}},
        // the word checked, at from, counts whatever stands beside it
        {u"[teh] \"teh\" teh! teh;", u"teh", 1, {1}},
        {u"a\tteh!", u"teh", 2, {2}},
        {u"aa aa aa", u"aa", 0, {0, 3, 6}},
        {u"\u043c\u0438\u0440\u043c\u0438\u0440 \u043c\u0438\u0440", u"\u043c\u0438\u0440", 1, {7}},
        {u"x", u"", 0, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(clsSPELLING::WordOccurrences(QStringView(c.text), QStringView(c.word), c.from), c.at)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(SpellingWords, SuggestionsAreTheWordsBucketInStoredOrder)
{
    // all but tab share the key T600
    const WordStore store = storeOf({u"theocracy", u"though", u"thou", u"thy", u"the", u"thy", u"tab"});
    // Suggestions hold indices into the store rather than texts, so they can be read only with the
    // store that made them.
    auto texts = [&](const WordStore::Suggestions &s) {
        QStringList out;
        for (uint32_t i : s.words)
            out << store.Word(i).toString();
        return out;
    };
    const WordStore::Suggestions s = store.Suggest(u"thw");
    EXPECT_TRUE(s.bucket);
    EXPECT_FALSE(s.exact);
    EXPECT_EQ(texts(s), QStringList({"theocracy", "though", "thou", "thy", "the", "thy"}));
    // A stored word yields itself alone instead of its whole bucket.
    const WordStore::Suggestions exact = store.Suggest(u"thou");
    EXPECT_TRUE(exact.exact);
    EXPECT_EQ(texts(exact), QStringList({"thou"}));
    // No stored word has the key of "zzz", which a caller can tell by the bucket flag.
    EXPECT_FALSE(store.Suggest(u"zzz").bucket);
}
