// The HTML source box: its members, events and stored settings, the whole-text colouring and
// the colouring while the user types.
#include "controls/buttons/htmlcol/HTMLCol.h"
#include "controls/buttons/htmlcol/HtmlColouring.h"
#include "controls/buttons/htmlcol/RichText.h"
#include "common/TestEnv.h"
#include "platform/activex/ControlFactory.h"
#include "platform/shell/Twips.h"
#include "platform/webbrowser/SyncWait.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QWheelEvent>
#include <QMouseEvent>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

#include <memory>
#include <string>
#include <utility>

using namespace htmlcol;

namespace {

// Colour classes of the default colours, as the box hands them out (0xRRGGBB).
int classOf(int rgb)
{
    switch (rgb) {
    case 0x000000: return 0;
    case 0x0000C0: return 1;
    case 0xC000C0: return 2;
    case 0x00C000: return 3;
    case 0xFF0000: return 4;
    case Automatic: return 8;
    default: return 9;
    }
}

// The colours of the box's characters, one digit each.
QString boxColours(const HTMLCol &c)
{
    QString s;
    for (int rgb : RtfRead(c.TextRTF()).colours)
        s += QChar(u'0' + classOf(rgb));
    return s;
}

QString directColours(const QString &text)
{
    QString s;
    for (uint8_t c : ColourCharacters(text))
        s += QChar(u'0' + c);
    return s;
}

// The whole-text colouring as its regular-expression passes make it, one digit a character.
QString documentColours(const HTMLCol &c, const QString &text)
{
    QString s;
    for (int rgb : RtfRead(c.ColorHtml(text), false).colours)
        s += QChar(u'0' + (rgb == Automatic ? 0 : classOf(rgb)));
    return s;
}

// The colour class of the ink drawn in a character's cell, on the box's background: the
// direction of (background - pixel) tells the colour whatever share of the pixel the glyph
// covers. "." where nothing is drawn.
QChar inkClass(const QImage &img, const QRect &cell, QColor ground)
{
    static const QColor classes[5] = {QColor(0, 0, 0), QColor(0, 0, 0xC0), QColor(0xC0, 0, 0xC0), QColor(0, 0xC0, 0),
                                      QColor(0xFF, 0, 0)};
    int best = 0;
    QColor ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (!img.rect().contains(x, y))
                continue;
            const QColor p = img.pixelColor(x, y);
            const int d = std::abs(ground.red() - p.red()) + std::abs(ground.green() - p.green())
                          + std::abs(ground.blue() - p.blue());
            if (d > best)
                best = d, ink = p;
        }
    if (best < 60)
        return u'.';
    int found = 9;
    double closest = -2;
    for (int k = 0; k < 5; ++k) {
        const double a[3] = {double(ground.red() - ink.red()), double(ground.green() - ink.green()),
                             double(ground.blue() - ink.blue())};
        const double b[3] = {double(ground.red() - classes[k].red()), double(ground.green() - classes[k].green()),
                             double(ground.blue() - classes[k].blue())};
        const double cosine = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2])
                              / (std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) * std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]) + 1e-9);
        if (cosine > closest)
            closest = cosine, found = k;
    }
    return QChar(u'0' + found);
}

// The cell of the character at pos in the box's view.
QRect cellOf(QPlainTextEdit *box, int pos)
{
    QTextCursor c(box->document());
    c.setPosition(pos);
    const QRect r = box->cursorRect(c);
    const QChar ch = box->document()->characterAt(pos);
    return QRect(r.x() + 1, r.top(), qMax(1, box->fontMetrics().horizontalAdvance(ch) - 1), r.height());
}

// What the box draws for its characters from..to, one sign each as inkClass gives it. The
// caret, a line of its own, is kept out: the box has no focus while it is drawn.
QString drawnColours(HTMLCol &c, int from, int to)
{
    QPlainTextEdit *box = c.box();
    box->clearFocus();
    const QImage img = box->viewport()->grab().toImage();
    const QColor ground = box->palette().color(QPalette::Base);
    QString s;
    for (int i = from; i < to; ++i)
        s += inkClass(img, cellOf(box, i), ground);
    return s;
}

// The colours a text's characters are drawn in where each draws ink: the classes of the
// whole-text colouring, "." for blanks.
QString expectedDrawn(const QString &text, const QString &colours)
{
    QString s = colours;
    for (int i = 0; i < text.size(); ++i)
        if (text[i].isSpace())
            s[i] = u'.';
    return s;
}

// A page of about n characters with every kind of source: tags, attributes and values of each
// kind, comments across lines, scripts, text, long lines.
QString bigPage(int n)
{
    const QString parts[] = {
        QStringLiteral("<p class=\"text\" id='p%1' width=80>Some text of line %1 &amp; more</p>\n"),
        QStringLiteral("<!-- section %1: <b x='1'> inside\n   and a second line -->\n"),
        QStringLiteral("<script type=\"text/javascript\">\n  var s%1 = {id: %1, kind: 'x'};\n"
                       "  if (a < b && c > d) { f(\"q\"); }\n</script>\n"),
        QStringLiteral("<a href=\"p%1.html\" target=_top title=\"A > B\">link</a> plain p x = 5 q\n"),
        QStringLiteral("<table border=\"0\" cellspacing=\"2\"><tr><td align=\"right\">%1</td></tr></table>\n"),
    };
    QString s;
    for (int i = 0; s.size() < n; ++i)
        s += parts[i % 5].arg(i);
    return s;
}

class HTMLColTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        col = std::make_unique<HTMLCol>();
        col->resize(600, 400);
        col->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(col.get()));
        col->box()->setFocus();
    }
    void type(const QString &keys)
    {
        for (QChar k : keys)
            QTest::keyClick(col->box(), k.toLatin1());
    }
    std::unique_ptr<HTMLCol> col;
};

} // namespace

TEST_F(HTMLColTest, MadeByItsProgId)
{
    std::unique_ptr<QObject> o(platform::ControlFactory::create(QStringLiteral("zavcontrols.htmlcol")));
    EXPECT_NE(qobject_cast<HTMLCol *>(o.get()), nullptr);
}

TEST_F(HTMLColTest, SettingTextRaisesChangeAndDoesNotColour)
{
    QString seenInHandler;
    int changes = 0;
    col->TextHTML = QStringLiteral("before");
    QObject::connect(col.get(), &HTMLCol::Change, [&] {
        ++changes;
        seenInHandler = col->TextHTML;
    });
    col->setProperty("text", QStringLiteral("<b>x</b>"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seenInHandler, QStringLiteral("before"));
    EXPECT_EQ(col->TextHTML, QStringLiteral("<b>x</b>"));
    EXPECT_EQ(boxColours(*col), QStringLiteral("88888888"));

    col->ColorUpdate();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(boxColours(*col), QStringLiteral("11101111"));
    EXPECT_EQ(col->text(), QStringLiteral("<b>x</b>"));
}

TEST_F(HTMLColTest, LineEndsReadBackAsLineFeeds)
{
    const struct {
        QString text, read;
    } cases[] = {
        {QStringLiteral("a\r\nb\rc\n\u00a0"), QStringLiteral("a\nb\nc\n\u00a0")},
        {QStringLiteral("a\u2028b\u2029c"), QStringLiteral("a\nb\nc")},
        {QStringLiteral("a\uFDD0b\uFDD1c\r"), QStringLiteral("a\nb\nc\n")},
        {QStringLiteral("\r\n\r\n\n\r"), QStringLiteral("\n\n\n\n")},
        {QStringLiteral("<b>\u201c\u00e9\u20ac</b>\n"), QStringLiteral("<b>\u201c\u00e9\u20ac</b>\n")},
    };
    for (const auto &c : cases) {
        col->setText(c.text);
        EXPECT_EQ(col->text(), c.read);
        // As the document holds it, character for character.
        QTextCursor all(col->box()->document());
        all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        QString doc = all.selectedText();
        doc.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
        EXPECT_EQ(col->text(), doc);
    }
}

TEST_F(HTMLColTest, EditStatus)
{
    struct {
        QString text;
        int caret, lCHAR, lLINE, CCOL, lCOL;
    } cases[] = {
        {QString(), 0, 1, 1, 0, 1},
        {QStringLiteral("abc"), 2, 3, 1, 3, 3},
        {QStringLiteral("ab\ncde\nf"), 4, 5, 2, 3, 2},
    };
    for (const auto &c : cases) {
        col->setText(c.text);
        col->setSelStart(QString::number(c.caret));
        col->GetEditStatus();
        EXPECT_EQ(col->lCHAR, c.lCHAR) << c.text.toStdString();
        EXPECT_EQ(col->lLINE, c.lLINE) << c.text.toStdString();
        EXPECT_EQ(col->CCOL, c.CCOL) << c.text.toStdString();
        EXPECT_EQ(col->lCOL, c.lCOL) << c.text.toStdString();
    }
}

TEST_F(HTMLColTest, SelectionAsText)
{
    col->setText(QStringLiteral("0123456789"));
    col->setSelStart(QStringLiteral("0"));
    EXPECT_EQ(col->property("SelStart").toString(), QStringLiteral("0"));
    col->setSelStart(QStringLiteral("5"));
    EXPECT_EQ(col->box()->textCursor().position(), 5);
    col->setSelStart(QStringLiteral("five"));
    EXPECT_EQ(col->SelStart(), QStringLiteral("5"));
    col->setSelLength(QStringLiteral("3"));
    EXPECT_EQ(col->SelText(), QStringLiteral("567"));
    col->setSelText(QStringLiteral("ab"));
    EXPECT_EQ(col->text(), QStringLiteral("01234ab89"));
    EXPECT_EQ(col->SelStart(), QStringLiteral("7"));
    EXPECT_EQ(col->SelLength(), QStringLiteral("0"));
}

TEST_F(HTMLColTest, ScrollBarsStayBoth)
{
    QSignalSpy changed(col.get(), &HTMLCol::PropertyChanged);
    col->setProperty("ScrollBars", 0);
    EXPECT_EQ(col->property("ScrollBars").toInt(), 3);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("ScrollBars"));
}

TEST_F(HTMLColTest, ResizeSetsTheWrapMargin)
{
    col->resize(205, 100); // 3075 twips at 96 dpi
    const int width = platform::pixelsToTwips(205);
    EXPECT_FLOAT_EQ(col->RightMargin(), float(width - 300));
}

TEST_F(HTMLColTest, SettingsWithNoKeyGiveDefaults)
{
    HTMLCol fresh;
    fresh.ReadProperties(platform::PropertyBag());
    EXPECT_TRUE(fresh.Enabled());
    EXPECT_FALSE(fresh.Locked());
    EXPECT_EQ(fresh.text(), QString());
    EXPECT_EQ(fresh.BackColor(), int(0x80000005u));
    EXPECT_FLOAT_EQ(fresh.RightMargin(), 0);
    EXPECT_EQ(fresh.Font(), QApplication::font());
    fresh.setText(QStringLiteral("<b>"));
    fresh.ColorUpdate();
    EXPECT_EQ(boxColours(fresh), QStringLiteral("111"));
}

TEST_F(HTMLColTest, SettingsRoundTrip)
{
    platform::PropertyBag bag;
    bag.WriteProperty(QStringLiteral("hltagcolor"), 0x112233, 0xC00000);
    bag.WriteProperty(QStringLiteral("Locked"), true, false);
    bag.WriteProperty(QStringLiteral("RightMargin"), 2775.0f, 0.0f);
    bag.WriteProperty(QStringLiteral("Text"), QStringLiteral("<p>"), QString());
    col->ReadProperties(bag);
    EXPECT_TRUE(col->Locked());
    EXPECT_FLOAT_EQ(col->RightMargin(), 2775);
    EXPECT_EQ(col->text(), QStringLiteral("<p>"));

    platform::PropertyBag out;
    col->WriteProperties(out);
    EXPECT_EQ(out.ReadProperty(QStringLiteral("HLTagColor")).toInt(), 0x112233);
    EXPECT_FALSE(out.contains(QStringLiteral("HLTextColor")));
    EXPECT_FALSE(out.contains(QStringLiteral("Enabled")));
    EXPECT_EQ(out.ReadProperty(QStringLiteral("ScrollBars")).toInt(), 3);
    EXPECT_EQ(out.ReadProperty(QStringLiteral("Text")).toString(), QStringLiteral("<p>"));

    HTMLCol again;
    again.ReadProperties(out);
    EXPECT_EQ(again.text(), QStringLiteral("<p>"));
    EXPECT_TRUE(again.Locked());
}

// Stored colours colour the whole text at once, not only after SetNewFontInfo.
TEST_F(HTMLColTest, StoredColoursColourFromTheStart)
{
    platform::PropertyBag bag;
    bag.WriteProperty(QStringLiteral("HLTagColor"), 0x112233, 0xC00000);
    col->ReadProperties(bag);
    col->setText(QStringLiteral("<b>x"));
    col->ColorUpdate();
    const RichContent c = RtfRead(col->TextRTF());
    EXPECT_EQ(c.colours.front(), 0x332211);
    EXPECT_TRUE(col->ColorHtml(QStringLiteral("<b>")).contains(QStringLiteral("\\red51\\green34\\blue17;")));
    // Typing uses it too.
    col->setText(QString());
    type(QStringLiteral("<"));
    EXPECT_EQ(RtfRead(col->TextRTF()).colours.front(), 0x332211);
}

TEST_F(HTMLColTest, ColorHtmlLeavesTheBoxAlone)
{
    col->setText(QStringLiteral("abc"));
    col->setSelStart(QStringLiteral("2"));
    const QString doc = col->ColorHtml(QStringLiteral("<a href=\"x\">t</a><!-- c -->"));
    EXPECT_TRUE(doc.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_TRUE(doc.endsWith(QStringLiteral("\\cf1 \\cf4 <!-- c -->\\cf0 \\cf0 }")));
    EXPECT_EQ(col->text(), QStringLiteral("abc"));
    EXPECT_EQ(col->SelStart(), QStringLiteral("2"));
}

// The worked typing example ends with the colours a full colouring gives the same text, and
// the "=" and ">" that the box inserts itself raise no Change.
TEST_F(HTMLColTest, TypingTheWorkedExampleMatchesFullColouring)
{
    const QString typed = QStringLiteral("<a href=\"x\">t</a><!-- c -->");
    int changes = 0;
    QObject::connect(col.get(), &HTMLCol::Change, [&] { ++changes; });
    type(typed);
    EXPECT_EQ(col->text(), typed);
    EXPECT_EQ(changes, typed.size() - typed.count(u'=') - typed.count(u'>'));
    EXPECT_EQ(boxColours(*col), directColours(typed));
    EXPECT_EQ(boxColours(*col), QStringLiteral("11222222333101111") + QString(10, u'4'));
}

TEST_F(HTMLColTest, TypingCases)
{
    struct {
        const char *name;
        QString keys, colours;
    } cases[] = {
        // An unquoted value: "=" in the attribute colour, "x" in the value colour.
        {"unquoted value", QStringLiteral("<p a=x>"), QStringLiteral("1122231")},
        {"> inside an open comment", QStringLiteral("<!-- <b>c"), QStringLiteral("444444444")},
        {"text and tag at the start", QStringLiteral("a<"), QStringLiteral("01")},
        {"single-quoted value inherits", QStringLiteral("<p a='v'>"), QStringLiteral("112223331")},
    };
    for (const auto &c : cases) {
        col->setText(QString());
        type(c.keys);
        EXPECT_EQ(boxColours(*col), c.colours) << c.name;
    }
    col->ColorUpdate();
    EXPECT_EQ(boxColours(*col), QStringLiteral("112223331"));
}

TEST_F(HTMLColTest, HostSeesAndCancelsKeys)
{
    QList<short> seen;
    QObject::connect(col.get(), &HTMLCol::KeyPress, [&](short &k) {
        seen << k;
        if (k == 'q')
            k = 0;
    });
    type(QStringLiteral("<a q="));
    EXPECT_EQ(col->text(), QStringLiteral("<a ="));
    EXPECT_EQ(seen, (QList<short>{'<', 'a', ' ', 'q', '='}));
}

TEST_F(HTMLColTest, HostStopsAKeyAtKeyDown)
{
    QObject::connect(col.get(), &HTMLCol::KeyDown, [&](short &code, short &shift) {
        if (code == 'B')
            code = 0, shift = 0;
    });
    type(QStringLiteral("abc"));
    EXPECT_EQ(col->text(), QStringLiteral("ac"));
}

// X's Linefeed key (what a typing tool sends for "\n") ends a line as Return does, and the host
// sees it as Return.
TEST_F(HTMLColTest, ALinefeedKeyEndsTheLineAsReturnDoes)
{
    QList<short> downs;
    QObject::connect(col.get(), &HTMLCol::KeyDown, [&](short &code, short &) { downs << code; });
    type(QStringLiteral("ab"));
    QTest::sendKeyEvent(QTest::Press, col->box(), Qt::Key_unknown, QStringLiteral("\n"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, col->box(), Qt::Key_unknown, QStringLiteral("\n"), Qt::NoModifier);
    type(QStringLiteral("cd"));
    EXPECT_EQ(col->text(), QStringLiteral("ab\ncd"));
    EXPECT_EQ(downs.value(2), 13);
}

TEST_F(HTMLColTest, DashWithSelectionIsInsertedAtItsStart)
{
    col->setText(QStringLiteral("<p xyz"));
    col->ColorUpdate();
    col->setSelStart(QStringLiteral("3"));
    col->setSelLength(QStringLiteral("2"));
    type(QStringLiteral("-"));
    EXPECT_EQ(col->text(), QStringLiteral("<p -xyz"));
}

TEST_F(HTMLColTest, TypingInsideTextColoursOnlyTheNewCharacter)
{
    col->setText(QStringLiteral("<b x>t"));
    col->ColorUpdate();
    const QString before = boxColours(*col);
    col->setSelStart(QStringLiteral("4"));
    type(QStringLiteral(">"));
    EXPECT_EQ(col->text(), QStringLiteral("<b x>>t"));
    EXPECT_EQ(boxColours(*col), before.left(4) + u'1' + before.mid(4));
}

// Text put in other than by typing takes the whole-text colours where it lands in plain text,
// and the colour around it inside a tag or a comment; the text after it keeps its colours.
TEST_F(HTMLColTest, InsertedTextTakesTheColoursOfItsPlace)
{
    struct {
        const char *name;
        QString text;
        int start, length;
        QString inserted, colours;
    } cases[] = {
        {"a tag pair around a word", QStringLiteral("<b>t</b>"), 3, 1, QStringLiteral("<i>t</i>"),
         QStringLiteral("111") + QStringLiteral("11101111") + QStringLiteral("1111")},
        {"a tag with an attribute in text", QStringLiteral("ab"), 1, 0, QStringLiteral("<a href=\"x\">"),
         QStringLiteral("0") + QStringLiteral("112222223331") + QStringLiteral("0")},
        {"into an attribute value", QStringLiteral("<p a=\"v\">"), 6, 0, QStringLiteral("<w>"),
         QStringLiteral("112223") + QStringLiteral("333") + QStringLiteral("331")},
        {"into a comment", QStringLiteral("<!-- c -->"), 6, 0, QStringLiteral("<b>"),
         QString(13, u'4')},
        {"at the very start", QStringLiteral("x"), 0, 0, QStringLiteral("<b>"), QStringLiteral("1110")},
        {"an unclosed comment is a tag, as in the whole-text colouring", QStringLiteral("a<b>"), 1, 0,
         QStringLiteral("<!--"), QStringLiteral("0") + QStringLiteral("1111") + QStringLiteral("111")},
    };
    for (const auto &c : cases) {
        col->setText(c.text);
        col->ColorUpdate();
        col->setSelStart(QString::number(c.start));
        col->setSelLength(QString::number(c.length));
        col->setSelText(c.inserted);
        EXPECT_EQ(boxColours(*col), c.colours) << c.name;
    }
}

// A paste is not typing either: the pasted tags show as tags.
TEST_F(HTMLColTest, PastedTagsTakeTheirColours)
{
    col->setText(QStringLiteral("ab"));
    col->ColorUpdate();
    QApplication::clipboard()->setText(QStringLiteral("<b x=\"1\">"));
    col->setSelStart(QStringLiteral("1"));
    QTest::keyClick(col->box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(col->text(), QStringLiteral("a<b x=\"1\">b"));
    EXPECT_EQ(boxColours(*col), QStringLiteral("0112223331") + QStringLiteral("0"));
}

// Pasting from an empty clipboard leaves the text as it is (and must not crash).
TEST_F(HTMLColTest, PasteFromAnEmptyClipboardDoesNothing)
{
    col->setText(QStringLiteral("ab"));
    QApplication::clipboard()->clear();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(col->box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(col->text(), QStringLiteral("ab"));
}

// Copying a selected tag, or any control key that writes nothing, leaves its colours alone.
// The keys come as X gives them, with the control character as their text.
TEST_F(HTMLColTest, CopyLeavesTheSelectionsColours)
{
    auto control = [&](Qt::Key key, char16_t code) {
        QTest::sendKeyEvent(QTest::Press, col->box(), key, QString(QChar(code)), Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::Release, col->box(), key, QString(QChar(code)), Qt::ControlModifier);
    };
    col->setText(QStringLiteral("t\n<b x=\"1\">"));
    col->ColorUpdate();
    const QString before = boxColours(*col);
    col->setSelStart(QStringLiteral("2"));
    col->setSelLength(QStringLiteral("9"));
    control(Qt::Key_C, 3);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("<b x=\"1\">"));
    EXPECT_EQ(boxColours(*col), before);
    control(Qt::Key_E, 5);
    EXPECT_EQ(boxColours(*col), before);
}

// What is typed is drawn in its colours at once, not only held for the rich text.
TEST_F(HTMLColTest, TypedColoursAreDrawnAtOnce)
{
    type(QStringLiteral("<a href=\"x\">t"));
    EXPECT_EQ(drawnColours(*col, 0, 13), QStringLiteral("11.22222333") + QStringLiteral("1") + QStringLiteral("0"));
}

TEST_F(HTMLColTest, RichTextRoundTrip)
{
    col->setText(QStringLiteral("<a href='x'>t</a>\n<!-- c -->"));
    col->ColorUpdate();
    const QString rtf = col->TextRTF();
    const QString colours = boxColours(*col);
    QSignalSpy changes(col.get(), &HTMLCol::Change);
    col->setText(QString());
    col->setTextRTF(rtf);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(col->text(), QStringLiteral("<a href='x'>t</a>\n<!-- c -->"));
    EXPECT_EQ(boxColours(*col), colours);
}

// The colours and the rich text are made again only when something they come from changed:
// asked for again after each kind of change, they show it.
TEST_F(HTMLColTest, ColoursAndRichTextFollowEveryChangeWhenAskedAgain)
{
    col->setText(QStringLiteral("<b>x</b>"));
    col->ColorUpdate();
    const QString first = col->TextRTF();
    col->ColorUpdate();
    EXPECT_EQ(col->TextRTF(), first);
    EXPECT_EQ(boxColours(*col), QStringLiteral("11101111"));

    struct {
        const char *name;
        std::function<void()> change;
        QString text, colours;
    } steps[] = {
        {"a typed character", [&] { col->setSelStart(QStringLiteral("8")); type(QStringLiteral("y")); },
         QStringLiteral("<b>x</b>y"), QStringLiteral("111011110")},
        {"colouring again", [&] { col->ColorUpdate(); }, QStringLiteral("<b>x</b>y"), QStringLiteral("111011110")},
        {"another tag colour, coloured again",
         [&] {
             platform::PropertyBag bag;
             bag.WriteProperty(QStringLiteral("HLTagColor"), 0x112233, 0xC00000);
             bag.WriteProperty(QStringLiteral("Text"), QStringLiteral("<b>x</b>y"), QString());
             col->ReadProperties(bag);
             col->ColorUpdate();
         },
         QStringLiteral("<b>x</b>y"), QStringLiteral("999099990")},
        {"the colours back to their defaults, the text as it was, coloured again",
         [&] {
             col->InitProperties();
             col->ColorUpdate();
         },
         QStringLiteral("<b>x</b>y"), QStringLiteral("111011110")},
        {"the same text set again", [&] { col->setText(QStringLiteral("<b>x</b>y")); }, QStringLiteral("<b>x</b>y"),
         QStringLiteral("888888888")},
        {"coloured once more", [&] { col->ColorUpdate(); }, QStringLiteral("<b>x</b>y"), QStringLiteral("111011110")},
    };
    for (const auto &step : steps) {
        step.change();
        EXPECT_EQ(RtfRead(col->TextRTF()).text, step.text) << step.name;
        EXPECT_EQ(boxColours(*col), step.colours) << step.name;
    }
    // Another font size is in the rich text asked for next.
    const QString before = col->TextRTF();
    QFont f = col->Font();
    f.setPointSize(f.pointSize() + 7);
    col->setBoxFont(f);
    EXPECT_NE(col->TextRTF(), before);
    EXPECT_TRUE(col->TextRTF().contains(QStringLiteral("\\fs%1").arg(2 * f.pointSize()))) << col->TextRTF().left(300).toStdString();
}

TEST_F(HTMLColTest, NewFontInfoReloadsColoured)
{
    col->setText(QStringLiteral("<b>x"));
    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(14);
    col->setBoxFont(f);
    QSignalSpy changes(col.get(), &HTMLCol::Change);
    col->SetNewFontInfo();
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(boxColours(*col), QStringLiteral("1110"));
    EXPECT_TRUE(col->ColorHtml(QString()).contains(QStringLiteral("\\fs28 ")));
}

TEST_F(HTMLColTest, FilesRoundTrip)
{
    const QString dir = testenv::freshDir(QStringLiteral("htmlcol"));
    col->setText(QStringLiteral("<b>\u00e9</b>"));
    col->ColorUpdate();
    col->SaveFile(dir + "/a.rtf");
    col->SaveFile(dir + "/a.txt", 1);
    EXPECT_EQ(testenv::readFile(dir + "/a.txt"), QStringLiteral("<b>\u00e9</b>").toUtf8());

    HTMLCol other;
    other.LoadFile(dir + "/a.rtf");
    EXPECT_EQ(other.text(), QStringLiteral("<b>\u00e9</b>"));
    EXPECT_EQ(boxColours(other), QStringLiteral("11101111"));
    other.LoadFile(dir + "/a.txt");
    EXPECT_EQ(other.text(), QStringLiteral("<b>\u00e9</b>"));
}

TEST_F(HTMLColTest, MouseEventsInTwips)
{
    QSignalSpy down(col.get(), &HTMLCol::MouseDown);
    QSignalSpy clicks(col.get(), &HTMLCol::Click);
    QTest::mouseClick(col->box()->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(0).value<short>(), 1);
    EXPECT_EQ(down.at(0).at(1).value<short>(), 1);
    const QPoint inCol = col->box()->viewport()->mapTo(col.get(), QPoint(10, 20));
    EXPECT_FLOAT_EQ(down.at(0).at(2).toFloat(), float(inCol.x() * platform::twipsPerPixel()));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(HTMLColTest, HandleFindsTheBox)
{
    EXPECT_EQ(HTMLCol::BoxFromHwnd(col->property("hwnd").toInt()), col->box());
    EXPECT_EQ(HTMLCol::BoxFromHwnd(0), nullptr);
}

TEST_F(HTMLColTest, LockedBoxTakesNoTypedCharacters)
{
    col->setText(QStringLiteral("<p a"));
    col->setSelStart(QStringLiteral("4"));
    col->setLocked(true);
    int keys = 0;
    QObject::connect(col.get(), &HTMLCol::KeyPress, [&](short &) { ++keys; });
    type(QStringLiteral("=>x"));
    EXPECT_EQ(keys, 3);
    EXPECT_EQ(col->text(), QStringLiteral("<p a"));
}

// Lines far down a long page show their colours once scrolled into view, though the colouring
// in idle time has not come so far yet.
TEST_F(HTMLColTest, LinesShowTheirColoursWhenScrolledTo)
{
    QString page;
    for (int i = 0; i < 20000; ++i)
        page += QStringLiteral("<b x='1'>t</b>\n");
    col->setText(page);
    col->ColorUpdate();
    EXPECT_TRUE(col->ColouringPending());
    const int line = int(page.size()) - 15;
    col->setSelStart(QString::number(line));
    col->box()->ensureCursorVisible();
    EXPECT_EQ(drawnColours(*col, line, line + 14), QStringLiteral("11.22333101111"));
}

// The colouring of a big page in idle time, in slices and from the lines on show, ends with the
// colours of the whole-text colouring, for pages of every kind of source.
TEST_F(HTMLColTest, ColouringInIdleTimeEndsAsTheWholeTextColouring)
{
    const QString long_comment = QStringLiteral("<!--") + QString(70000, u'c') + QStringLiteral("-->");
    const struct {
        const char *name;
        QString text;
    } pages[] = {
        {"a page of every kind", bigPage(300000)},
        {"a comment across slices", bigPage(40000) + long_comment + bigPage(40000)},
        {"a tag across slices", bigPage(50000) + QStringLiteral("<p ") + QString(80000, u'a') + QStringLiteral(" x='1'>t")},
        {"a quote that never closes", bigPage(70000) + QStringLiteral("<p a=\"") + bigPage(70000)},
        {"an unclosed comment at the end", bigPage(70000) + QStringLiteral("<!-- ") + bigPage(10000)},
        {"a < with no > at the end", bigPage(70000) + QStringLiteral("<b ") + QString(70000, u'z')},
    };
    for (const auto &page : pages) {
        col->setText(page.text);
        col->ColorUpdate();
        EXPECT_TRUE(col->ColouringPending()) << page.name;
        col->box()->viewport()->repaint();
        ASSERT_TRUE(testenv::waitFor([&] { return !col->ColouringPending(); }, 8000)) << page.name;
        const QString colours = boxColours(*col);
        EXPECT_TRUE(colours == documentColours(*col, page.text)) << page.name;
        EXPECT_TRUE(colours == directColours(page.text)) << page.name;
    }
}

// What reads the colours before the idle colouring has ended gets the final ones: the rich
// text (printing, the undo steps), the file saved, the stored settings.
TEST_F(HTMLColTest, ColoursReadBeforeTheIdleColouringEndsAreFinal)
{
    const QString page = bigPage(200000);
    const QString expected = directColours(page);
    const QString dir = testenv::freshDir(QStringLiteral("htmlcol-lazy"));
    const struct {
        const char *name;
        std::function<QString()> read;
    } readers[] = {
        {"TextRTF", [&] { return col->TextRTF(); }},
        {"SaveFile", [&] {
             col->SaveFile(dir + "/p.rtf");
             return QString::fromUtf8(testenv::readFile(dir + "/p.rtf"));
         }},
        {"WriteProperties", [&] {
             platform::PropertyBag bag;
             col->WriteProperties(bag);
             return bag.ReadProperty(QStringLiteral("TextRTF")).toString();
         }},
    };
    for (const auto &r : readers) {
        col->setText(page);
        col->ColorUpdate();
        ASSERT_TRUE(col->ColouringPending()) << r.name;
        QString got;
        for (int rgb : RtfRead(r.read()).colours)
            got += QChar(u'0' + classOf(rgb));
        EXPECT_TRUE(got == expected) << r.name;
    }
}

// A change of the text while the idle colouring is under way comes after the whole-text
// colouring, as it does once that has ended.
TEST_F(HTMLColTest, AChangeDuringTheIdleColouringComesAfterIt)
{
    const QString page = bigPage(200000);
    const struct {
        const char *name;
        std::function<void(HTMLCol &)> change;
    } changes[] = {
        {"a key far down", [&](HTMLCol &c) {
             c.setSelStart(QString::number(page.size() - 100));
             c.box()->setFocus();
             QTest::keyClick(c.box(), '<');
         }},
        {"a tag put in", [&](HTMLCol &c) {
             c.setSelStart(QString::number(page.size() / 2));
             c.setSelText(QStringLiteral("<i x='1'>"));
         }},
        {"a colour set on a selection", [&](HTMLCol &c) {
             c.setSelStart(QString::number(page.size() - 300));
             c.setSelLength(QStringLiteral("50"));
             c.box()->setFocus();
             QTest::keyClick(c.box(), '=');
         }},
    };
    for (const auto &ch : changes) {
        HTMLCol settled;
        settled.setText(page);
        settled.ColorUpdate();
        ASSERT_TRUE(testenv::waitFor([&] { return !settled.ColouringPending(); }, 8000)) << ch.name;
        ch.change(settled);

        col->setText(page);
        col->ColorUpdate();
        ASSERT_TRUE(col->ColouringPending()) << ch.name;
        ch.change(*col);
        EXPECT_EQ(col->text(), settled.text()) << ch.name;
        EXPECT_TRUE(boxColours(*col) == boxColours(settled)) << ch.name;
    }
}

// The lines on show are coloured when first drawn, before the rest of the page.
TEST_F(HTMLColTest, TheLinesOnShowAreColouredFirst)
{
    const QString page = bigPage(300000);
    col->setText(page);
    col->ColorUpdate();
    const QString first = page.left(page.indexOf(u'\n'));
    EXPECT_EQ(drawnColours(*col, 0, int(first.size())), expectedDrawn(first, directColours(page).left(first.size())));
    EXPECT_TRUE(col->ColouringPending());
}

// A line the box cannot draw glyph by glyph (a tab, another script, a character outside the
// basic plane) is still drawn in its characters' colours.
TEST_F(HTMLColTest, LinesOfAnyScriptAreDrawnInTheirColours)
{
    const struct {
        const char *name;
        QString text;
    } cases[] = {
        {"tabs", QStringLiteral("<b\tx='1'>\tt</b>")},
        {"right to left", QStringLiteral("<b x='\u05d0\u05d1'>t</b>")},
        {"outside the basic plane", QStringLiteral("<b x='1'>\U0001F600</b>t")},
        {"Latin with marks", QStringLiteral("<b x='e\u0301'>t</b>")},
    };
    for (const auto &c : cases) {
        col->setText(c.text);
        col->ColorUpdate();
        const QString want = expectedDrawn(c.text, directColours(c.text));
        const QString got = drawnColours(*col, 0, int(c.text.size()));
        // Characters that draw no ink of their own (a mark on the letter before, the second
        // half of a pair) are left out of the comparison.
        for (int i = 0; i < c.text.size(); ++i)
            if (c.text[i].isMark() || c.text[i].isLowSurrogate() || c.text[i].isHighSurrogate() || want[i] == u'.'
                || got[i] == u'.')
                continue;
            else
                EXPECT_EQ(got[i], want[i]) << c.name << " at " << i;
        EXPECT_GT(got.count(u'1'), 3) << c.name;
    }
}

// A selection is drawn on the highlight, its text in the highlighted-text colour; the rest of
// the line keeps its colours.
TEST_F(HTMLColTest, SelectionIsDrawnHighlighted)
{
    const QString text = QStringLiteral("<a href=\"x\">text</a>");
    col->setText(text);
    col->ColorUpdate();
    col->box()->setFocus();
    col->setSelStart(QStringLiteral("12"));
    col->setSelLength(QStringLiteral("4"));
    const QImage img = col->box()->viewport()->grab().toImage();
    const QPalette pal = col->box()->palette();
    const QColor highlight = pal.color(QPalette::Active, QPalette::Highlight);
    for (int i = 12; i < 16; ++i) {
        const QRect cell = cellOf(col->box(), i);
        int ground = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                ground += img.pixelColor(x, y) == highlight;
        EXPECT_GT(ground, cell.width() * cell.height() / 2) << i;
        EXPECT_NE(inkClass(img, cell, highlight), u'.') << i;
    }
    const QString rest = QString(inkClass(img, cellOf(col->box(), 1), pal.color(QPalette::Base)))
                         + inkClass(img, cellOf(col->box(), 17), pal.color(QPalette::Base));
    EXPECT_EQ(rest, QStringLiteral("11"));
}

// An undo step keeps the text, its colours and the palette in place of the rich text. Put back,
// they give a box what the rich text gives it, with the same events: in the box they came from
// and in one whose palette came about in another order.
TEST_F(HTMLColTest, ColouredTextPutsBackWhatItsRichTextPutsBack)
{
    // Colours of every origin: stored ones outside the five, the whole-text colouring still
    // under way in idle time, typing; characters the rich text writes escaped.
    RichContent stored;
    stored.text = QStringLiteral("{x}\\y\t\u00e9\u05d0 \U0001F600 plain\n");
    for (int i = 0; i < stored.text.size(); ++i)
        stored.colours.push_back(i % 3 == 0 ? 0x123456 : i % 3 == 1 ? Automatic : 0xABCDEF);
    col->setTextRTF(RtfWrite(stored, col->Font().family(), col->Font().pointSizeF()));
    col->setSelStart(QString::number(stored.text.size()));
    type(QStringLiteral("<b x=\"1\">t"));
    const QString added = bigPage(200000);
    col->box()->textCursor().insertText(added);
    col->setSelStart(QStringLiteral("3"));
    type(QStringLiteral("<i>"));
    col->ColorUpdate();
    ASSERT_TRUE(col->ColouringPending());

    const QByteArray colours = col->Colours();
    const QString text = col->text();
    const QVector<int> palette = col->boxPalette();
    const QString rtf = col->TextRTF();
    ASSERT_EQ(colours.size(), text.size());

    HTMLCol other;
    RichContent first;
    first.text = QStringLiteral("ab");
    first.colours = {0xABCDEF, 0x00C000};
    other.setTextRTF(RtfWrite(first, other.Font().family(), other.Font().pointSizeF()));
    ASSERT_NE(other.boxPalette().indexOf(0xABCDEF), palette.indexOf(0xABCDEF));

    // What a box raises while it takes the text, and where its caret is then.
    auto events = [](HTMLCol *box, const std::function<void()> &put) {
        box->setText(QStringLiteral("<p>another text</p>"));
        QStringList seen;
        const auto change = QObject::connect(box, &HTMLCol::Change, [&] { seen << QStringLiteral("Change"); });
        const auto setting = QObject::connect(box, &HTMLCol::PropertyChanged, [&](const QString &name) { seen << name; });
        put();
        QObject::disconnect(change);
        QObject::disconnect(setting);
        return seen.join(u' ') + u' ' + box->SelStart() + u'/' + box->SelLength();
    };
    for (HTMLCol *box : {col.get(), &other}) {
        const QString coloured = events(box, [&] { box->setColouredText(text, colours, palette); });
        EXPECT_EQ(box->text(), text);
        EXPECT_TRUE(box->TextRTF() == rtf);
        const QString rich = events(box, [&] { box->setTextRTF(rtf); });
        EXPECT_TRUE(box->TextRTF() == rtf);
        EXPECT_EQ(coloured, rich);
    }
}

// The colours handed out are the box's own data, not a copy of them, and so is the text; what
// the box does next copies them first, so that what was handed out stays as it was.
TEST_F(HTMLColTest, ColoursHandedOutStayAsTheyWereWhileTheBoxChanges)
{
    col->setText(bigPage(100000));
    col->ColorUpdate();
    const QString text = col->text();
    const QVector<int> palette = col->boxPalette();
    const QByteArray kept = col->Colours();
    EXPECT_EQ(col->Colours().constData(), kept.constData());
    const QByteArray before(kept.constData(), kept.size());

    const std::pair<const char *, std::function<void()>> changes[] = {
        {"typing at the start", [&] { col->setSelStart(QStringLiteral("0")); type(QStringLiteral("<b x=\"1\">")); }},
        {"typing over a selection", [&] {
             col->setSelStart(QStringLiteral("100"));
             col->setSelLength(QStringLiteral("20"));
             type(QStringLiteral("q>"));
         }},
        {"a paste", [&] { col->setSelText(QStringLiteral("<i>pasted</i>")); }},
        {"colouring again in idle time", [&] {
             col->ColorUpdate();
             col->box()->viewport()->repaint();
             ASSERT_TRUE(testenv::waitFor([&] { return !col->ColouringPending(); }, 8000));
         }},
    };
    for (const auto &[name, change] : changes) {
        col->setColouredText(text, kept, palette);
        EXPECT_EQ(col->Colours().constData(), kept.constData()) << name;
        EXPECT_EQ(col->text().constData(), text.constData()) << name;
        change();
        EXPECT_NE(col->Colours().constData(), kept.constData()) << name;
        EXPECT_TRUE(kept == before) << name;
    }
}

// Shown at another width, a box of unwrapped lines scrolls and places its caret as a plain
// editor of the same text does, whether its lines fit or not, growing or shrinking.
TEST_F(HTMLColTest, UnwrappedLinesAtANewWidthScrollAsInAPlainEditor)
{
    col->setRightMargin(99999);
    ASSERT_EQ(col->box()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QPlainTextEdit bare;
    bare.setFrameShape(QFrame::NoFrame);
    bare.setLineWrapMode(QPlainTextEdit::NoWrap);
    bare.setUndoRedoEnabled(false);
    bare.setFont(col->Font());
    QString shortLines;
    for (int i = 0; i < 400; ++i)
        shortLines += QStringLiteral("<td>%1</td>\n").arg(i);
    const struct {
        const char *name;
        QString text;
    } pages[] = {
        {"short lines", shortLines},
        {"a page of every kind", bigPage(40000)},
        {"a line wider than some widths", shortLines.left(200) + QString(90, u'm') + u'\n' + shortLines},
        {"a line wider than every width", QString(400, u'w') + u'\n' + shortLines},
        {"a long line far down, seen before", shortLines + bigPage(20000) + QString(300, u'x') + u'\n' + shortLines},
    };
    for (const auto &page : pages) {
        col->box()->resize(600, 300);
        bare.resize(600, 300);
        bare.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare));
        col->setText(page.text);
        bare.setPlainText(col->text());
        // The far line is laid out when shown, and stays so when the view goes back up.
        const int far = int(page.text.indexOf(QString(300, u'x')));
        for (QPlainTextEdit *box : {col->box(), &bare}) {
            QTextCursor c(box->document());
            for (const int pos : {far, 0}) {
                c.setPosition(qMax(0, pos));
                box->setTextCursor(c);
                box->ensureCursorVisible();
                box->viewport()->repaint();
            }
        }
        for (const int width : {900, 450, 1300, 320, 700}) {
            col->box()->resize(width, 300);
            bare.resize(width, 300);
            col->box()->viewport()->repaint();
            bare.viewport()->repaint();
            QApplication::processEvents();
            const std::string at = std::string(page.name) + " at " + std::to_string(width);
            EXPECT_EQ(col->box()->horizontalScrollBar()->maximum(), bare.horizontalScrollBar()->maximum()) << at;
            EXPECT_EQ(col->box()->verticalScrollBar()->maximum(), bare.verticalScrollBar()->maximum()) << at;
            for (const int pos : {0, 250, 300, 420, 1000}) {
                QTextCursor a(col->box()->document()), b(bare.document());
                a.setPosition(qMin(pos, int(col->text().size())));
                b.setPosition(a.position());
                EXPECT_EQ(col->box()->cursorRect(a), bare.cursorRect(b)) << at << " position " << pos;
            }
        }
    }
}

namespace {

// What a box tells its host as a big text goes in and the caret moves, one line an event.
struct Heard {
    QStringList events;
    explicit Heard(HTMLCol &c)
    {
        QObject::connect(&c, &HTMLCol::Change, [this, &c] { events << "change " + QString::number(c.text().size()) + " " + c.TextHTML.left(8); });
        QObject::connect(&c, &HTMLCol::SelChange, [this, &c] { events << "selection " + c.SelStart() + "+" + c.SelLength(); });
    }
};

// The document inside the box, looked at without asking the box for it.
int documentCharacters(HTMLCol &c) { return c.findChild<QPlainTextEdit *>()->document()->characterCount(); }

} // namespace

// Out of sight a big text keeps no document of its own in the box; the box tells the host
// the same things as a box in sight, in the same order, and in sight again it shows the text
// with the caret and the place it had.
TEST_F(HTMLColTest, ABigTextOutOfSightIsTheSameWithoutItsDocument)
{
    const QString page = bigPage(700000), next = bigPage(650000);
    HTMLCol hidden;
    hidden.resize(600, 400);
    Heard inSight(*col), outOfSight(hidden);
    const auto steps = [&](HTMLCol &c) {
        c.setText(page);
        c.setSelStart("1000");
        c.setSelLength("25");
        c.setProperty("text", next);
        c.setSelStart("600000");
    };
    steps(*col);
    steps(hidden);
    // (a box in sight tells of its caret once more in the middle of a new text, at no place)
    inSight.events.removeAll("selection -1+0");
    EXPECT_EQ(outOfSight.events, inSight.events);
    EXPECT_LE(documentCharacters(hidden), 1) << "a document made out of sight";
    EXPECT_EQ(hidden.text(), next);
    EXPECT_EQ(hidden.SelStart(), "600000");
    hidden.setSelLength("7");
    EXPECT_EQ(hidden.SelText(), next.mid(600000, 7));
    col->ColorUpdate();
    hidden.ColorUpdate();
    EXPECT_EQ(hidden.TextRTF(), col->TextRTF());

    // in sight: the document holds the text, the caret where it was put
    hidden.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hidden));
    EXPECT_EQ(documentCharacters(hidden), int(next.size()) + 1);
    EXPECT_EQ(hidden.box()->textCursor().selectionStart(), 600000);
    EXPECT_EQ(hidden.box()->textCursor().selectionEnd(), 600007);
    EXPECT_EQ(hidden.box()->toPlainText(), next);
    // scrolled, out of sight and back: the same place and caret, the document gone between
    hidden.box()->verticalScrollBar()->setValue(5000);
    const int place = hidden.box()->verticalScrollBar()->value();
    ASSERT_GT(place, 0);
    hidden.hide();
    ASSERT_TRUE(testenv::waitFor([&] { return documentCharacters(hidden) <= 1; }, 5000));
    EXPECT_EQ(hidden.SelStart(), "600000");
    hidden.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hidden));
    EXPECT_EQ(hidden.box()->verticalScrollBar()->value(), place);
    EXPECT_EQ(hidden.box()->textCursor().selectionStart(), 600000);
    // a new text that comes out of sight shows from its start
    hidden.hide();
    ASSERT_TRUE(testenv::waitFor([&] { return documentCharacters(hidden) <= 1; }, 5000));
    hidden.setText(page);
    hidden.setSelStart("600000");
    hidden.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hidden));
    QPlainTextEdit fresh;
    fresh.setPlainText(page);
    EXPECT_EQ(hidden.box()->verticalScrollBar()->value(), fresh.verticalScrollBar()->value());
    // typed into, it is the box as ever
    hidden.box()->setFocus();
    QTest::keyClick(hidden.box(), 'z');
    EXPECT_EQ(hidden.text(), page.left(600000) + "z" + page.mid(600000));
}

namespace {

// A box of its own with a big text, shown once and then out of sight, its document given back.
struct SleptBox {
    HTMLCol box;
    explicit SleptBox(const QString &text)
    {
        box.resize(600, 400);
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        box.setText(text);
        box.ColorUpdate();
        box.TextRTF(); // coloured to its end
        box.hide();
        EXPECT_TRUE(testenv::waitFor([&] { return documentCharacters(box) <= 1; }, 5000));
    }
    QString document() { return box.findChild<QPlainTextEdit *>()->document()->toPlainText(); }
};

} // namespace

// In sight again a big text shows its top at once, from a document that holds the lines on
// show, and takes the rest in idle time; the lines are drawn in their colours all the while,
// and the scroll bars come to the whole text's length.
TEST_F(HTMLColTest, ABigTextInSightAgainShowsItsTopAtOnceAndTheRestInIdleTime)
{
    const QString page = bigPage(700000);
    SleptBox again(page), whole(page);
    QPlainTextEdit *inner = again.box.findChild<QPlainTextEdit *>();
    again.box.show();
    // (what showing posts, without the idle time)
    QCoreApplication::sendPostedEvents();
    const QString held = again.document();
    ASSERT_LT(held.size(), page.size() / 8) << "the whole document made at once";
    EXPECT_TRUE(page.startsWith(held));
    EXPECT_GT(held.count(u'\n'), inner->viewport()->height() / inner->fontMetrics().lineSpacing());
    const QImage top = inner->viewport()->grab().toImage();
    whole.box.show();
    QCoreApplication::sendPostedEvents();
    QPlainTextEdit *made = whole.box.box(); // asked for: made whole at once
    EXPECT_EQ(made->document()->toPlainText(), page);
    EXPECT_EQ(top, made->viewport()->grab().toImage());

    ASSERT_TRUE(testenv::waitFor([&] { return documentCharacters(again.box) == page.size() + 1; }, 20000));
    EXPECT_EQ(again.document(), page);
    EXPECT_EQ(inner->verticalScrollBar()->maximum(), made->verticalScrollBar()->maximum());
    EXPECT_EQ(inner->viewport()->grab().toImage(), top);
}

// What reaches the box before its document is whole meets the whole text: a jump to the end
// goes to the text's end, and what is typed there lands there.
TEST_F(HTMLColTest, KeysTypedAtOnceInSightAgainMeetTheWholeText)
{
    const QString page = bigPage(700000);
    SleptBox again(page);
    again.box.show();
    QPlainTextEdit *inner = again.box.shownBox();
    ASSERT_LT(documentCharacters(again.box), page.size()) << "the whole document made at once";
    inner->setFocus();
    QTest::keyClick(inner, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(again.box.SelStart().toInt(), page.size());
    QTest::keyClick(inner, Qt::Key_Return);
    QTest::keyClick(inner, 'q');
    EXPECT_EQ(again.box.text(), page + "\nq");
    EXPECT_EQ(again.document(), again.box.text());
}

// A click, a wheel turn or a scroll bar's use before the document is whole meets the whole
// text too; the pointer passing over the box leaves it to its idle time.
TEST_F(HTMLColTest, TheMouseInSightAgainMeetsTheWholeText)
{
    const QString page = bigPage(700000);
    const std::pair<const char *, std::function<void(QPlainTextEdit *)>> cases[] = {
        {"a click in the text", [](QPlainTextEdit *b) { QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, QPoint(40, 20)); }},
        {"a wheel turn", [](QPlainTextEdit *b) {
             QWheelEvent w(QPointF(40, 20), b->viewport()->mapToGlobal(QPointF(40, 20)), QPoint(), QPoint(0, -120),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(b->viewport(), &w);
         }},
        {"a click on the scroll bar", [](QPlainTextEdit *b) {
             QScrollBar *bar = b->verticalScrollBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 20));
         }},
    };
    for (const auto &[name, input] : cases) {
        SleptBox again(page);
        again.box.show();
        QCoreApplication::sendPostedEvents();
        QPlainTextEdit *inner = again.box.shownBox();
        QMouseEvent pass(QEvent::MouseMove, QPointF(40, 20), inner->viewport()->mapToGlobal(QPointF(40, 20)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(inner->viewport(), &pass);
        ASSERT_LT(documentCharacters(again.box), page.size()) << name;
        input(inner);
        EXPECT_EQ(documentCharacters(again.box), page.size() + 1) << name;
    }
}

// The rest of the document waits while a command waits for a page: the wait is the
// command's, and the user's, and no slice of the box's own work goes into it.
TEST_F(HTMLColTest, ABigTextsDocumentIsNotMadeInsideAWaitForAPage)
{
    const QString page = bigPage(700000);
    SleptBox again(page);
    again.box.show();
    const int held = documentCharacters(again.box);
    ASSERT_LT(held, page.size());
    platform::waitUntil([] { return false; }, 100);
    EXPECT_EQ(documentCharacters(again.box), held);
    ASSERT_TRUE(testenv::waitFor([&] { return documentCharacters(again.box) == page.size() + 1; }, 20000));
    EXPECT_EQ(again.document(), page);
}

// The caret put at the start of a text the box holds out of sight shows the start in sight
// again, as in a box in sight, where it had been scrolled far down before.
TEST_F(HTMLColTest, ACaretPutAtTheStartOutOfSightShowsTheStart)
{
    const QString page = bigPage(700000);
    HTMLCol c;
    c.resize(600, 400);
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    c.setText(page);
    c.box()->verticalScrollBar()->setValue(c.box()->verticalScrollBar()->maximum() / 2);
    c.box()->horizontalScrollBar()->setValue(c.box()->horizontalScrollBar()->maximum());
    ASSERT_GT(c.box()->verticalScrollBar()->value(), 0);
    c.hide();
    ASSERT_TRUE(testenv::waitFor([&] { return documentCharacters(c) <= 1; }, 5000));
    c.setSelStart("0");
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    EXPECT_EQ(c.box()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(c.box()->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(c.box()->textCursor().position(), 0);
}
