// The text search on a plain string: Find Next, Replace and Replace All with their options,
// end messages and undo hooks, and a run over random texts that every action ends and agrees
// with a regular expression's reading of the same search.
#include "pageedit/TextSearch.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace TextSearch;

namespace {

// A text control on a string; it counts the calls so a run that does not end shows.
struct Box : Control {
    QString t;
    int start = 0, length = 0;
    int calls = 0;
    explicit Box(const QString &text, int s = 0, int l = 0) : t(text), start(s), length(l) {}
    QString text() const override { return t; }
    int selStart() const override { return start; }
    int selLength() const override { return length; }
    void select(int s, int l) override
    {
        ++calls;
        start = s;
        length = l;
    }
    void replaceSelection(const QString &r) override
    {
        ++calls;
        t.replace(start, length, r);
        start += int(r.size());
        length = 0;
    }
    QString selected() const { return t.mid(start, length); }
};

struct Search {
    Options o;
    State s;
    QStringList messages; // "22:find"
    int edits = 0, replacedHooks = 0, afterHooks = 0;
    Hooks hooks()
    {
        Hooks h;
        h.message = [this](int n, const QString &f) { messages << QString::number(n) + ":" + f; };
        h.beforeEdit = [this] { ++edits; };
        h.replaced = [this] { ++replacedHooks; };
        h.afterEdits = [this] { ++afterHooks; };
        return h;
    }
    int run(int action, Box &b) { return Run(action, b, o, s, hooks()); }
    Search(const QString &find, bool matchCase = false, bool whole = false, const QString &with = QString())
    {
        o.find = find;
        o.replacement = with;
        o.matchCase = matchCase;
        o.wholeWord = whole;
    }
    // where Find Next leaves the selection: "start,length"
    QString next(Box &b)
    {
        run(FindNext, b);
        return QString("%1,%2").arg(b.start).arg(b.length);
    }
};

} // namespace

TEST(TextSearch, FindNextStepsThroughTheMatchesAndStartsAgainAtTheTop)
{
    Box b("aaaa");
    Search f("aa");
    EXPECT_EQ(f.next(b), "0,2");
    EXPECT_EQ(f.next(b), "2,2");
    EXPECT_EQ(f.next(b), "0,0") << "the end: the caret at the start";
    EXPECT_EQ(f.messages, QStringList({"22:aa"}));
    EXPECT_EQ(f.next(b), "0,2") << "the next search starts at the top";

    // a one-character text
    Box one("a");
    Search a("a");
    EXPECT_EQ(a.next(one), "0,1");
    EXPECT_EQ(a.next(one), "0,0");
    EXPECT_EQ(a.messages, QStringList({"22:a"}));

    // the caret closer to the end than the search text is long: the top, without a message
    Box nearEnd("cat and ca", 9, 0);
    Search c("cat");
    EXPECT_EQ(c.next(nearEnd), "0,3");
    EXPECT_TRUE(c.messages.isEmpty());

    // one message per click: a second end in the same click says nothing
    Box twice("x");
    Search none("y");
    none.run(FindNext, twice);
    none.run(FindNext, twice);
    EXPECT_EQ(none.messages, QStringList({"22:y"}));

    // nothing to search for does nothing
    Box empty("abc", 1, 1);
    Search blank("");
    EXPECT_EQ(blank.next(empty), "1,1");
    EXPECT_TRUE(blank.messages.isEmpty());
}

TEST(TextSearch, WholeWordsAndCase)
{
    const struct {
        const char *text;
        const char *find;
        bool matchCase, whole;
        const char *selected; // where the first Find Next stops; "0,0" with message 22
    } cases[] = {
        {"the cat.", "cat", false, true, "4,3"},
        {"cats", "cat", false, true, "0,0"},
        {"cat s", "cat", false, true, "0,3"},       // a blank ends the word
        {"xcat.", "cat", false, true, "0,0"},       // so does the character in front
        {"xcat cat", "cat", false, true, "5,3"},
        {"cat_ cat", "cat", false, true, "0,3"},    // words are letters and digits
        {"cat1 cat", "cat", false, true, "5,3"},
        {"caf\u00e9 caf", "caf", false, true, "5,3"}, // a letter of any script is a letter
        {"\u043c\u0438\u0440\u043d\u044b\u0439 \u043c\u0438\u0440", "\u043c\u0438\u0440", false, true, "7,3"},
        {"cat a", "a", false, true, "4,1"},         // the 'a' inside 'cat' is passed
        {"ABC", "abc", false, false, "0,3"},
        {"ABC", "abc", true, false, "0,0"},
        {"abc ABC", "ABC", true, false, "4,3"},
        {"Cat cat", "cat", true, true, "4,3"},
    };
    for (const auto &c : cases) {
        Box b(QString::fromUtf8(c.text));
        Search f(QString::fromUtf8(c.find), c.matchCase, c.whole);
        EXPECT_EQ(f.next(b), c.selected) << c.text << " / " << c.find;
        EXPECT_EQ(f.messages.isEmpty(), QString(c.selected) != "0,0") << c.text;
    }
}

TEST(TextSearch, ReplaceTakesTheSelectedMatchOrFindsOneFirst)
{
    // a whole-word match is selected exactly, so Replace replaces the match itself
    Box b("the cat.");
    Search f("cat", false, true, "dog");
    f.run(FindNext, b);
    EXPECT_EQ(f.run(Replace, b), 1);
    EXPECT_EQ(b.t, "the dog.");
    EXPECT_EQ(b.start, 7) << "the caret behind the replacement";
    EXPECT_EQ(f.edits, 1);
    EXPECT_EQ(f.afterHooks, 1);

    // a selection that holds the search text (any case) is replaced without a search
    Box held("a cat b cAT", 8, 3);
    Search r("cat", false, false, "dog");
    EXPECT_EQ(r.run(Replace, held), 1);
    EXPECT_EQ(held.t, "a cat b dog");

    // otherwise the search starts just in front of where the last match would have ended
    Box other("a cat b cat", 6, 2);
    EXPECT_EQ(r.run(Replace, other), 1);
    EXPECT_EQ(other.t, "a cat b dog") << "the match in front of the selection stays";
    EXPECT_EQ(r.s.replaceCount, 1);

    // none left: message 23 and nothing changed, no undo step
    Box gone("a dog", 5, 0);
    Search g("cat", false, false, "dog");
    EXPECT_EQ(g.run(Replace, gone), 0);
    EXPECT_EQ(gone.t, "a dog");
    EXPECT_EQ(g.messages, QStringList({"23:cat"}));
    EXPECT_EQ(g.edits, 0);
    EXPECT_EQ(g.afterHooks, 0);

    // in replace mode, a Find Next that ends after a match the click found and replaced says
    // nothing; after the selected match was replaced it says that all are replaced
    Box found("x cat", 1, 1);
    Search m("cat", false, false, "dog");
    m.o.replaceMode = true;
    m.run(Replace, found);
    m.run(FindNext, found);
    EXPECT_EQ(found.t, "x dog");
    EXPECT_TRUE(m.messages.isEmpty());
    Box selected("cat");
    Search last("cat", false, false, "dog");
    last.o.replaceMode = true;
    last.run(FindNext, selected);
    last.run(Replace, selected);
    last.run(FindNext, selected);
    EXPECT_EQ(last.messages, QStringList({"23:cat"}));
}

TEST(TextSearch, ReplaceAllGoesOnBehindEachReplacement)
{
    const struct {
        const char *text;
        const char *find, *with;
        bool whole;
        int selStart;
        const char *result;
        int count;
    } cases[] = {
        {"aaa", "a", "aa", false, 0, "aaaaaa", 3},
        {"cat cat", "cat", "cats", false, 0, "cats cats", 2},  // the new text is not searched again
        {"aaaa", "aa", "", false, 0, "", 2},
        {"cat concat cat.", "cat", "dog", true, 0, "dog concat dog.", 2},
        {"cat x cat y cat", "cat", "dog", false, 6, "cat x dog y dog", 2}, // from the selection on
        {"nothing here", "cat", "dog", false, 0, "nothing here", 0},
    };
    for (const auto &c : cases) {
        Box b(QString::fromUtf8(c.text), c.selStart, c.selStart ? 3 : 0);
        Search f(c.find, false, c.whole, c.with);
        EXPECT_EQ(f.run(ReplaceAll, b), c.count) << c.text;
        EXPECT_EQ(b.t, c.result) << c.text;
        EXPECT_EQ(f.messages, QStringList({QString("23:") + c.find})) << c.text;
        EXPECT_TRUE(f.s.replaceAllEnd);
        EXPECT_EQ(f.edits, 1) << "one undo step before the first";
        EXPECT_EQ(f.afterHooks, c.count ? 1 : 0) << "the document changes only when something was replaced";
        EXPECT_EQ(f.replacedHooks, c.count);
    }
}

// Random texts, search texts and options: each action ends within a bound, Find Next visits
// exactly the matches a regular expression finds, and Replace All gives what replacing them
// one after another gives.
TEST(TextSearch, RandomTextsEndAndAgreeWithARegularExpression)
{
    QRandomGenerator rnd(20240611);
    const QString alphabet = QString::fromUtf8("aAb \u00e9.\n");
    auto word = [&](int min, int max) {
        QString s;
        const int n = min + int(rnd.bounded(max - min + 1));
        for (int i = 0; i < n; ++i)
            s += alphabet.at(int(rnd.bounded(int(alphabet.size()))));
        return s;
    };
    for (int round = 0; round < 3000; ++round) {
        const QString text = word(0, 40), find = word(1, 3), with = word(0, 4);
        const bool matchCase = rnd.bounded(2), whole = rnd.bounded(2);
        QString pattern = QRegularExpression::escape(find);
        if (whole)
            pattern = "(?<![\\p{L}\\p{N}\\p{M}])" + pattern + "(?![\\p{L}\\p{N}\\p{M}])";
        QRegularExpression re(pattern, QRegularExpression::UseUnicodePropertiesOption
                                           | (matchCase ? QRegularExpression::NoPatternOption
                                                        : QRegularExpression::CaseInsensitiveOption));
        ASSERT_TRUE(re.isValid());

        // Find Next from the top until the end message
        QStringList expected, seen;
        for (qsizetype from = 0;;) {
            const QRegularExpressionMatch m = re.match(text, from);
            if (!m.hasMatch())
                break;
            expected << QString::number(m.capturedStart());
            from = m.capturedStart() + find.size();
        }
        Box b(text);
        Search f(find, matchCase, whole, with);
        for (int press = 0; press <= text.size() + 1 && f.messages.isEmpty(); ++press) {
            f.run(FindNext, b);
            if (f.messages.isEmpty())
                seen << QString::number(b.start);
        }
        ASSERT_EQ(f.messages.size(), 1) << "Find Next ended: " << qPrintable(text);
        ASSERT_EQ(seen, expected) << qPrintable(text) << " / " << qPrintable(find);

        // Replace All from the top
        QString reference = text;
        int count = 0;
        for (qsizetype from = 0;; ++count) {
            const QRegularExpressionMatch m = re.match(reference, from);
            if (!m.hasMatch())
                break;
            reference.replace(m.capturedStart(), find.size(), with);
            from = m.capturedStart() + with.size();
        }
        Box all(text);
        Search r(find, matchCase, whole, with);
        ASSERT_EQ(r.run(ReplaceAll, all), count) << qPrintable(text);
        ASSERT_EQ(all.t, reference) << qPrintable(text) << " / " << qPrintable(find) << " -> " << qPrintable(with);
        ASSERT_LE(all.calls, 2 * (text.size() + 1)) << "each replacement is one selection and one write";
    }
}
