// Tools > Spelling on a text document: the answers, Replace over the whole text, Cancel, the
// end of the check, and thousands of answers in one flat loop.
#include "SpellingFixture.h"

#include "docwindows/frmDOCTXT.h"
#include "status/frmPLSEWAIT.h"

#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>

namespace {

class TextCheck : public SpellingTest
{
protected:
    frmDOCTXT *textDocument(const QString &text)
    {
        svc::clsDOCUMENTS->DocumentCreateTXT();
        auto *w = qobject_cast<frmDOCTXT *>(active());
        if (w) {
            w->TextSet(text);
            w->SetUnsaved(false);
        }
        return w;
    }
    static QString text(frmDOCTXT *w) { return w->TextBox()->toPlainText(); }
    static QString selected(frmDOCTXT *w) { return w->TextBox()->textCursor().selectedText(); }
};

} // namespace

TEST_F(TextCheck, EachAnswerActsOnItsWordAndTheCheckEndsOnce)
{
    dictionary("is\r\na\r\nof\r\nthe\r\nspelling\r\nchecker\r\nend\r\nThis\r\n");
    frmDOCTXT *w = textDocument("Ths is a tst of teh spelling checker; (tst) teh end");
    ASSERT_NE(w, nullptr);
    DialogAnswers answers({DialogAnswers::replace("This", &frmSPELLING::btnREPLACEONCE),
                           DialogAnswers::press(&frmSPELLING::btnADD), DialogAnswers::replace("the")});
    spell();
    EXPECT_EQ(answers.words, QStringList({"Ths", "tst", "teh"})) << answers.words.join(' ').toStdString();
    EXPECT_TRUE(answers.replaceOnceShown) << "a text document offers Replace Once";
    EXPECT_EQ(text(w), "This is a tst of the spelling checker; (tst) the end");
    EXPECT_EQ(svc::clsSPELLING->AddedWords(), QStringList({"tst"}));
    EXPECT_EQ(messages(), QStringList({"1:"}));
    EXPECT_TRUE(w->blnDOCUNSAVED);
    EXPECT_EQ(w->TextBox()->textCursor().position(), text(w).size()) << "the caret goes to the end";
    EXPECT_FALSE(FormLoaded<frmSPELLING>());

    // one Undo takes back the whole Replace, the next one Replace Once
    w->EditUndo();
    EXPECT_EQ(text(w), "This is a tst of teh spelling checker; (tst) teh end");
    w->EditUndo();
    EXPECT_EQ(text(w), "Ths is a tst of teh spelling checker; (tst) teh end");

    // typing afterwards marks the document again: the check's flag is down
    w->SetUnsaved(false);
    QTest::keyClicks(w->TextBox(), "x");
    EXPECT_TRUE(w->blnDOCUNSAVED);
}

TEST_F(TextCheck, ReplaceReachesEveryWholeWordFromTheStartOfTheText)
{
    dictionary("the\r\ncat\r\n");
    const struct {
        const char *before, *after, *with;
    } cases[] = {
        {"teh cat, teh. (teh) tehran teh", "the cat, the. (the) tehran the", "the"},
        {"Teh cat TEH", "the cat the", "the"},
        // a longer replacement pushes the last ones past the text's old length
        {"aa aa aa aa", "cat cat cat cat", "cat"},
        // beside a word only a blank , ( ) . or a line end counts: not a semicolon, not a tab
        {"teh cat teh; teh", "the cat teh; the", "the"},
        {"teh\r\nteh cat", "the\nthe cat", "the"},
        // the word asked about is replaced whatever stands beside it (an Ignore follows here)
        {"thw\tthw cat", "the\tthw cat", "the"},
    };
    for (const auto &c : cases) {
        frmDOCTXT *w = textDocument(c.before);
        ASSERT_NE(w, nullptr);
        DialogAnswers answers({DialogAnswers::replace(c.with)}, DialogAnswers::ignore());
        spell();
        EXPECT_EQ(text(w), c.after) << c.before << " asked: " << answers.words.join("|").toStdString();
        EXPECT_EQ(messages().count("1:"), 1) << c.before;
        s->status.messages.clear();
        svc::clsDOCUMENTS->DocumentWindowClose(w);
    }
}

TEST_F(TextCheck, ReplaceMarksTheDocumentEvenWhenItReplacedNothing)
{
    dictionary("cat\r\n");
    frmDOCTXT *w = textDocument("teh cat");
    ASSERT_NE(w, nullptr);
    DialogAnswers answers({DialogAnswers::replace("")});
    spell();
    EXPECT_EQ(answers.words, QStringList({"teh"}));
    EXPECT_EQ(text(w), "teh cat") << "an empty replacement changes nothing";
    EXPECT_TRUE(w->blnDOCUNSAVED);
    EXPECT_TRUE(blnUNDOPENDING);
    EXPECT_EQ(messages(), QStringList({"1:"}));
}

// With "Spell Check Load on First" on, every check pauses for the wait window before it
// reads the dictionary, also when the dictionary was read already.
TEST_F(TextCheck, EveryCheckPausesForTheWaitWindow)
{
    struct WaitWindows : QObject {
        int shown = 0;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show && qobject_cast<frmPLSEWAIT *>(o))
                ++shown;
            return false;
        }
    } waits;
    qApp->installEventFilter(&waits);
    dictionary("good\r\n");
    frmDOCTXT *w = textDocument("good good");
    ASSERT_NE(w, nullptr);
    DialogAnswers none({});
    spell();
    spell();
    qApp->removeEventFilter(&waits);
    EXPECT_EQ(waits.shown, 2);
    EXPECT_EQ(messages(), QStringList({"1:", "1:"}));
}

TEST_F(TextCheck, CancelStopsWithTheWordSelectedAndANewCheckStartsAtTheTop)
{
    dictionary("good\r\n");
    frmDOCTXT *w = textDocument("good bda good wrng good");
    ASSERT_NE(w, nullptr);
    {
        DialogAnswers answers({DialogAnswers::press(&frmSPELLING::btnIGNORE), DialogAnswers::cancel()});
        spell();
        EXPECT_EQ(answers.words, QStringList({"bda", "wrng"}));
    }
    EXPECT_EQ(selected(w), "wrng");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(FormLoaded<frmSPELLING>());
    {
        // the close box stops it as Cancel does
        DialogAnswers answers({[](frmSPELLING *d) { d->close(); }});
        spell();
        EXPECT_EQ(answers.words, QStringList({"bda"})) << "a new check begins at the top";
    }
    EXPECT_TRUE(blnSPELLSTOP);
    EXPECT_TRUE(messages().isEmpty());

    // an empty document: the message at once, no dialog
    frmDOCTXT *empty = textDocument("");
    ASSERT_NE(empty, nullptr);
    DialogAnswers none({});
    svc::clsSPELLING->SPELLING();
    EXPECT_TRUE(none.words.isEmpty());
    EXPECT_EQ(messages(), QStringList({"1:"}));
}

TEST_F(TextCheck, ThousandsOfAnswersKeepTheStackFlat)
{
    dictionary("known\r\n");
    QString body;
    QStringList unfamiliar;
    // Each word with a phonetic key of its own, so every question lists one suggestion and the
    // time goes to the answers, not to laying out ever longer lists of the words ignored so far.
    const char16_t classes[] = u"blpctdhnr";
    for (int i = 0; i < 5000; ++i) {
        QString w(QChar(u'a' + i % 26));
        for (int n = i / 26, d = 0; d < 3; ++d, n /= 9)
            w += QChar(classes[n % 9]);
        w += u'y';
        unfamiliar << w;
        body += w + (i % 12 == 11 ? "\n" : " known ");
    }
    frmDOCTXT *w = textDocument(body);
    ASSERT_NE(w, nullptr);
    DialogAnswers answers({}, DialogAnswers::ignore());
    spell();
    ASSERT_EQ(answers.words.size(), 5000);
    EXPECT_EQ(answers.words.last(), unfamiliar.last());
    EXPECT_EQ(messages(), QStringList({"1:"})) << "checked to the end";
    // every answer is given at the same depth: nothing piles up between two words
    const auto [low, high] = std::minmax_element(answers.stack.begin(), answers.stack.end());
    EXPECT_LT(*high - *low, quintptr(4096)) << "the stack moved by " << (*high - *low) << " bytes";
    EXPECT_EQ(answers.stack.front(), answers.stack.back());
}
