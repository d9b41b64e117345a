// Every window of the program against the table of its texts (windowtexts.txt): each window is
// opened as the user opens it and its title, captions, tool tips, list and menu items and its
// size are read as shown.
#include "TextTable.h"
#include "WindowTexts.h"
#include "Openings.h"

#include "common/TestEnv.h"
#include "controls/buttons/Separators.h"
#include "platform/shell/Twips.h"

#include <QAction>
#include <QDirIterator>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

using texttable::What;

namespace {

// The table is read once, at the first call, which comes when the range of test parameters is
// drawn. The message is kept beside it and reported at every call. This matters because a
// malformed table is empty and gives no WindowTexts case; CoversEveryWindow then still fails with
// the reason.
const QList<texttable::Window> &table()
{
    static QString error;
    static const QList<texttable::Window> t = texttable::Read(QStringLiteral(WINDOW_TEXTS_FILE), &error);
    if (!error.isEmpty())
        ADD_FAILURE() << error.toStdString();
    return t;
}

// An empty list and a list of one empty text look the same here, both as a pair of quotes.
QString quoted(const QStringList &texts) { return '"' + texts.join("\", \"") + '"'; }

// A separator bar keeps its caption trimmed and followed by two blanks, an empty one included.
bool separator(const QObject *o) { return o && (o->inherits("sepbar") || o->inherits("lneh")); }

// What the window shows for one line of the table.
QStringList shown(QWidget *window, const texttable::Text &t, QString *missing)
{
    // Title and size are read from the window itself and never set `missing`; the other kinds have
    // to find their control first.
    switch (t.what) {
    case What::Title:
        return {windowtexts::Caption(window)};
    case What::Size:
        return {QString::number(platform::pixelsToTwips(window->width())),
                QString::number(platform::pixelsToTwips(window->height()))};
    default:
        break;
    }
    QObject *o = windowtexts::Named(window, t.control);
    if (!o) {
        *missing = t.control;
        // The caller tells a missing control by `missing`, not by the empty result, since a list
        // without items gives an empty result too.
        return {};
    }
    if (t.what == What::Tip)
        return {windowtexts::Tip(o)};
    if (t.what == What::Items)
        return windowtexts::Items(o);
    return {windowtexts::Caption(o)};
}

// Compares one window with its block. The failures do not stop the loop, so one run reports each
// line that differs. The order of the cases matters: absence is settled before a missing control
// counts as a failure, and sizes before texts are compared.
void checkWindow(QWidget *window, const texttable::Window &w)
{
    for (const texttable::Text &t : w.texts) {
        // For an absent control this is an empty list, which is not used: the branch for absence
        // goes on to the next line first.
        QStringList want = t.kept ? t.shown : t.designed;
        QString missing;
        const QStringList got = shown(window, t, &missing);
        const QString where = QStringLiteral("%1.%2 (line %3)").arg(w.form, t.control.isEmpty() ? QStringLiteral("window") : t.control).arg(t.line);
        // Here a missing control is what passes, so `missing` is tested the other way round than
        // below.
        if (t.absent) {
            EXPECT_FALSE(missing.isEmpty()) << where.toStdString() << ": is there, though the table leaves it out";
            continue;
        }
        if (!missing.isEmpty()) {
            ADD_FAILURE() << where.toStdString() << ": no such control";
            continue;
        }
        if (t.what == What::Size) {
            // Sizes are compared in whole pixels: twips that fall between two pixels round.
            const QSize px(platform::twipsToPixels(want.value(0).toInt()), platform::twipsToPixels(want.value(1).toInt()));
            // Both width and height must reach the given size; a window that is wider but lower
            // still fails.
            if (t.grows) {
                EXPECT_TRUE(window->width() >= px.width() && window->height() >= px.height())
                    << where.toStdString() << ": " << got.join(" x ").toStdString() << " twips, smaller than designed";
                continue;
            }
            EXPECT_EQ(window->size(), px) << where.toStdString() << ": " << got.join(" x ").toStdString() << " twips";
            continue;
        }
        // The table holds the caption as designed, while the bar gives back its stored form, so
        // the expected text is brought into that form first.
        if (t.what == What::Caption && separator(windowtexts::Named(window, t.control)))
            want = {zavctl::SeparatorCaption(want.value(0))};
        // "Print Preview - " accepts "Print Preview - a.htm". A text that begins otherwise goes on
        // to the comparison below, which fails and prints both sides. With "instead" the beginning
        // is that of the text shown instead.
        if (t.starts && got.size() == 1 && want.size() == 1 && got[0].startsWith(want[0]))
            continue;
        EXPECT_EQ(got, want) << where.toStdString() << ": shows " << quoted(got).toStdString() << ", the table has "
                             << quoted(want).toStdString();
    }
}

// The parameter is a position in table(), so each block of the table becomes a test of its own.
class WindowTexts : public WindowsFixture, public ::testing::WithParamInterface<int>
{
};

} // namespace

TEST_P(WindowTexts, AsDesigned)
{
    const texttable::Window &w = table().at(GetParam());
    const Opening *o = FindOpening(w.form);
    // Stops the test here, as `o` is dereferenced below.
    ASSERT_NE(o, nullptr) << w.form.toStdString() << " has no way to open it in this test";
    // Names a folder to write to; when it is unset nothing is written. The block
    // frmFINDREPL/Replace goes to frmFINDREPL_Replace.txt.
    const QString dump = qEnvironmentVariable("WINDOWTEXTS_DUMP");
    const bool opened = Visit(*o, [&](QWidget *window) {
        // What the window shows, for a maintainer comparing it with the table.
        if (!dump.isEmpty())
            testenv::writeFile(dump + '/' + QString(w.form).replace('/', '_') + ".txt", windowtexts::Dump(window).toUtf8());
        checkWindow(window, w);
    });
    // The comparisons run only inside the callback, so without this a window that did not open
    // would pass unchecked.
    EXPECT_TRUE(opened) << w.form.toStdString() << " did not open";
}

// The end of the range is left out: a table of 3 blocks gives 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Table, WindowTexts, ::testing::Range(0, int(table().size())),
                         [](const ::testing::TestParamInfo<int> &i) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ within the suite.
                             return QString(table().at(i.param).form).replace('/', '_').toStdString();
                         });

// The table names every window of the program once, and no window that is not one.
TEST(WindowTable, CoversEveryWindow)
{
    QSet<QString> headers;
    for (const char *dir : {"/editor", "/controls"}) {
        QDirIterator it(QStringLiteral(SOURCE_ROOT) + dir, {QStringLiteral("frm*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            headers << QFileInfo(it.next()).completeBaseName();
    }
    // `listed` holds the names cut at the slash and `blocks` the full ones. frmFINDREPL and
    // frmFINDREPL/Replace are two blocks but one window, so the number recorded below can be
    // smaller than that of the blocks.
    QSet<QString> listed;
    int texts = 0;
    QSet<QString> blocks;
    for (const texttable::Window &w : table()) {
        // "frmFINDREPL/Replace": the same window opened another way, with its own texts.
        EXPECT_FALSE(blocks.contains(w.form)) << w.form.toStdString() << " twice";
        blocks << w.form;
        listed << w.form.section('/', 0, 0);
        texts += int(w.texts.size());
        EXPECT_FALSE(w.texts.isEmpty()) << w.form.toStdString();
    }
    // Compared in both directions: a header without a block fails here, a block without a header
    // in the next loop.
    for (const QString &h : headers)
        EXPECT_TRUE(listed.contains(h)) << h.toStdString() << " is not in the table";
    for (const QString &l : listed)
        EXPECT_TRUE(headers.contains(l)) << l.toStdString() << " is no window of the program";
    RecordProperty("windows", int(listed.size()));
    RecordProperty("texts", texts);
    std::cout << listed.size() << " windows, " << texts << " texts\n";
}

// The table's own reading: quoted runs with escapes, kept texts need their reason.
TEST(WindowTable, ReadsItsLines)
{
    QStringList out;
    // The first text takes 9 characters with its quotes and backslashes, the comma and blank 2,
    // the second text 6.
    EXPECT_EQ(texttable::QuotedRun(R"("a \"b\"", "c\\d")", 0, &out), 17);
    EXPECT_EQ(out, QStringList({"a \"b\"", "c\\d"}));
    // QuotedRun appends, so the list is emptied between calls.
    out.clear();
    EXPECT_EQ(texttable::QuotedRun(R"("open)", 0, &out), -1);
    const QString file = testenv::freshDir("table") + "/t.txt";
    QString error;
    ASSERT_TRUE(testenv::writeFile(file, "window frmX\nbtnOK \"OK\" instead \"Ok\"\n"));
    EXPECT_TRUE(texttable::Read(file, &error).isEmpty());
    EXPECT_TRUE(error.contains("line 2")) << error.toStdString();
    ASSERT_TRUE(testenv::writeFile(file, "window frmX\ntitle \"X\"\nsize 100 x 200 grows because fonts\nlst items \"a\",\n  \"b\"\n"
                                         "b tip \"t\" instead \"u\" because v w\nc \"C\" absent because none\n"));
    // Read does not clear `error`, which still holds the message of the first file; success shows
    // in the list alone.
    const QList<texttable::Window> t = texttable::Read(file, &error);
    ASSERT_EQ(t.size(), 1);
    // Six lines follow the window line, but the items run over two of them, which makes five
    // texts.
    ASSERT_EQ(t[0].texts.size(), 5);
    EXPECT_TRUE(t[0].texts[4].absent);
    EXPECT_EQ(t[0].texts[1].designed, QStringList({"100", "200"}));
    EXPECT_TRUE(t[0].texts[1].grows);
    EXPECT_FALSE(t[0].texts[1].kept);
    EXPECT_EQ(t[0].texts[2].designed, QStringList({"a", "b"}));
    EXPECT_TRUE(t[0].texts[3].kept);
    EXPECT_EQ(t[0].texts[3].because, "v w");
}
