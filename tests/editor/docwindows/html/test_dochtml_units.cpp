#include "common/TestEnv.h"
#include "docwindows/CaretStatus.h"
#include "docwindows/UndoSnapshots.h"
#include "docwindows/WorkingCopy.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {
UndoSnapshots::Snapshot snap(int n) { return {QString("push %1").arg(n), QString::number(n), "0"}; }
}

TEST(UndoSnapshots, TwelvePushesKeepTheLastElevenSnapshotsSoTenUndoSteps)
{
    UndoSnapshots h;
    h.Restart("start");
    for (int n = 1; n <= 12; ++n)
        h.Push(snap(n));
    EXPECT_EQ(h.lngUNDOPOS(), 10);
    EXPECT_EQ(h.lngUNDOTOP(), 10);
    for (int p = 0; p <= 10; ++p)
        EXPECT_EQ(h.At(p).text, QString("push %1").arg(p + 2)) << p;
    int steps = 0;
    while (h.StepBack())
        ++steps;
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(h.Current().text, "push 2");
    EXPECT_FALSE(h.CanUndo());
}

TEST(UndoSnapshots, APushAfterUndoDropsTheRedoSteps)
{
    UndoSnapshots h;
    h.Restart("start");
    h.Push(snap(1));
    h.Push(snap(2));
    ASSERT_TRUE(h.StepBack());
    EXPECT_TRUE(h.CanRedo());
    h.Push(snap(3));
    EXPECT_FALSE(h.CanRedo());
    EXPECT_FALSE(h.StepOn());
    EXPECT_EQ(h.Current().text, "push 3");
    ASSERT_TRUE(h.StepBack());
    EXPECT_EQ(h.Current().text, "push 1");
}

TEST(UndoSnapshots, RestartStartsAtTheTextWithCaretZero)
{
    UndoSnapshots h;
    h.Push(snap(1));
    h.Restart("entered");
    EXPECT_EQ(h.lngUNDOPOS(), 0);
    EXPECT_EQ(h.lngUNDOTOP(), 0);
    EXPECT_EQ(h.Current().text, "entered");
    EXPECT_EQ(h.Current().selStart, "0");
    EXPECT_FALSE(h.StepBack());
    EXPECT_FALSE(h.StepOn());
}

// A coloured step holds the box's colours and palette beside its text, and gives them back as
// it was given them, the data shared rather than copied.
TEST(UndoSnapshots, ColouredStepsGiveBackTheirOwnColours)
{
    const QString base = QStringLiteral("<b>x</b>");
    const QByteArray baseColours("11101111");
    const QList<int> palette = {-1, 0x0000C0};
    UndoSnapshots h;
    h.Restart(base, baseColours, palette);
    EXPECT_EQ(h.Current().selStart, "0");
    h.Push({QStringLiteral("<b>xy</b>"), "5", "0", QByteArray("111001111"), {-1, 0x0000C0, 0x112233}});
    h.Push(snap(2));
    ASSERT_TRUE(h.StepBack());
    EXPECT_EQ(h.Current().colours, QByteArray("111001111"));
    EXPECT_EQ(h.Current().palette, (QList<int>{-1, 0x0000C0, 0x112233}));
    ASSERT_TRUE(h.StepBack());
    EXPECT_EQ(h.Current().text.constData(), base.constData());
    EXPECT_EQ(h.Current().colours.constData(), baseColours.constData());
    EXPECT_EQ(h.Current().palette, palette);
    ASSERT_TRUE(h.StepOn());
    ASSERT_TRUE(h.StepOn());
    EXPECT_TRUE(h.Current().colours.isEmpty());
    EXPECT_TRUE(h.Current().palette.isEmpty());
}

// Steps that can no longer be reached, the redo steps a new step replaces and every step a new
// start replaces, let go of the pages they held.
TEST(UndoSnapshots, StepsThatCanNoLongerBeReachedLetGoOfTheirPages)
{
    auto page = [](int n) { return QString(100000, QChar(u'a' + n)); };
    UndoSnapshots h;
    const QString p0 = page(0), p1 = page(1), p2 = page(2), p3 = page(3), p4 = page(4);
    const QByteArray c4(100000, '4');
    h.Restart(p0);
    h.Push({p1, "0", "0"});
    h.Push({p2, "0", "0"});
    h.Push({p3, "0", "0"});
    h.Push({p4, "0", "0", c4, {-1}});
    ASSERT_FALSE(p4.isDetached());
    ASSERT_TRUE(h.StepBack());
    ASSERT_TRUE(h.StepBack());
    ASSERT_TRUE(h.StepBack());
    // Steps 2 to 4 were redo steps; the new step takes the place of 2, and 3 and 4 are gone.
    h.Push(snap(9));
    EXPECT_EQ(h.lngUNDOTOP(), 2);
    EXPECT_TRUE(p3.isDetached()) << "a redo step replaced still holds its page";
    EXPECT_TRUE(p4.isDetached()) << "a redo step replaced still holds its page";
    EXPECT_TRUE(c4.isDetached()) << "a redo step replaced still holds its colours";
    EXPECT_FALSE(p1.isDetached());
    EXPECT_EQ(h.At(1).text, p1);
    h.Restart(QStringLiteral("again"));
    EXPECT_TRUE(p0.isDetached());
    EXPECT_TRUE(p1.isDetached()) << "a step before the new start still holds its page";
    EXPECT_EQ(h.Current().text, "again");
}

namespace {
// A box of the text, unwrapped, with a selection from anchor to caret.
void boxWith(QPlainTextEdit &box, const QString &text, int anchor, int caret)
{
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.setPlainText(text);
    QTextCursor c = box.textCursor();
    c.setPosition(anchor);
    c.setPosition(caret, QTextCursor::KeepAnchor);
    box.setTextCursor(c);
}
}

TEST(CaretStatus, LineAndColumnAreOneBased)
{
    const struct {
        const char *text;
        int caret;
        const char *shown;
    } cases[] = {
        {"", 0, "Line: 1, Column: 1"},
        {"abc", 0, "Line: 1, Column: 1"},
        {"one\ntwo\nthree", 0, "Line: 1, Column: 1"},
        {"one\ntwo\n0123456789xyz", 18, "Line: 3, Column: 11"},
        {"one\ntwo", 4, "Line: 2, Column: 1"},
        {"one\n", 3, "Line: 1, Column: 4"},
    };
    QPlainTextEdit box;
    for (const auto &c : cases) {
        boxWith(box, c.text, c.caret, c.caret);
        EXPECT_EQ(CaretStatus::LineColumnText(&box), c.shown) << c.text;
    }
}

// A selection shows where it starts, whichever end the caret is at.
TEST(CaretStatus, ASelectionShowsItsStart)
{
    QPlainTextEdit box;
    boxWith(box, "one\ntwo three", 4, 12);
    EXPECT_EQ(CaretStatus::LineColumnText(&box), "Line: 2, Column: 1");
    boxWith(box, "one\ntwo three", 12, 4);
    EXPECT_EQ(CaretStatus::LineColumnText(&box), "Line: 2, Column: 1");
}

// A box that wraps counts the rows it shows, as Go To does.
TEST(CaretStatus, AWrappingBoxCountsItsRows)
{
    QPlainTextEdit box;
    box.resize(200, 300);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QString words;
    for (int i = 0; i < 40; ++i)
        words += "word ";
    boxWith(box, "first\n" + words + "\nlast", 0, 0);
    box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    const QTextBlock wrapped = box.document()->findBlockByNumber(1);
    const int rows = CaretStatus::BlockRows(box.document(), wrapped);
    ASSERT_GT(rows, 1) << "forty words wrap in a narrow box";
    QTextCursor c = box.textCursor();
    c.setPosition(box.document()->findBlockByNumber(2).position() + 2);
    box.setTextCursor(c);
    EXPECT_EQ(CaretStatus::LineColumnText(&box), QString("Line: %1, Column: 3").arg(2 + rows));
    // The first character of the wrapped block's second row starts that row.
    const QTextLine second = wrapped.layout()->lineAt(1);
    c.setPosition(wrapped.position() + second.textStart());
    box.setTextCursor(c);
    EXPECT_EQ(CaretStatus::LineColumnText(&box), "Line: 3, Column: 1");
    c.setPosition(wrapped.position() + second.textStart() + 4);
    box.setTextCursor(c);
    EXPECT_EQ(CaretStatus::LineColumnText(&box), "Line: 3, Column: 5");
}

TEST(CaretStatus, FileSizeCountsTwoMoreCharactersInKilobytes)
{
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(CaretStatus::FileSizeText(998), "File Size: 1.0 Kb");
    EXPECT_EQ(CaretStatus::FileSizeText(0), "File Size: 0.0 Kb");
}

// Whether the page editor already holds the text a view hands it: line ends of any style are
// one line end, and nothing else is overlooked.
TEST(WorkingCopy, SameTextTakesEveryLineEndStyleAsOneAndNothingElse)
{
    const struct {
        const char *a, *b;
        bool same;
    } cases[] = {
        {"", "", true},
        {"<P>one</P>\r\n<P>two</P>", "<P>one</P>\n<P>two</P>", true},
        {"a\r\nb\rc\nd", "a\nb\nc\r\nd", true},
        {"a\r\n", "a\n", true},
        {"a\r\n\r\nb", "a\n\nb", true},
        {"a\r\n\r\nb", "a\nb", false},
        {"a\r\nb", "a\n\rb", false},
        {"a\r\n", "a", false},
        {"a", "a\n", false},
        {"abc", "abd", false},
        {"abc", "ab", false},
        {"a b", "a\nb", false},
        {"a\tb", "a b", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(WorkingCopy::SameText(QString(c.a), QString(c.b)), c.same) << c.a << " | " << c.b;
        EXPECT_EQ(WorkingCopy::SameText(QString(c.b), QString(c.a)), c.same) << c.b << " | " << c.a;
    }
}
