// The font-characters grid: the font list, the cells in the chosen font, selection by mouse,
// keys and typed characters, and the events each raises.
#include "glyphs/CodePage.h"
#include "glyphs/FontChars.h"
#include "platform/activex/ControlEvents.h"
#include "platform/activex/ControlFactory.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs each case on a fresh FontChars in a shown, active host window and logs its signals as
// strings such as "KeyDown:65", so a test can compare which events came and in what order. A
// cell's index is its character code less 32: 'A' (65) is cell 33, and the 224 cells 0 to 223
// cover codes 32 to 255. Tests empty the log after their preparation, so it holds only the events
// of the step under test.
class FontCharsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The host owns the grid as its parent, so the grid goes with the fixture and needs no
        // delete.
        grid = new FontChars(&host);
        host.resize(grid->size());
        host.show();
        QApplication::setActiveWindow(&host);
        // Keyboard focus exists only in an active window; without this wait the key, focus and
        // highlight checks would depend on timing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        pic = grid->findChild<QWidget *>("picFRAMECHARACTERS");
        list = grid->findChild<QListWidget *>("cboFONTNAME");
        ASSERT_TRUE(pic && list);
        // Every handler appends to the one list, which keeps the order between different signals.
        // The handlers only read the arguments they get by reference.
        auto add = [this](const QString &e) { events << e; };
        QObject::connect(grid, &FontChars::Click, [add] { add("Click"); });
        QObject::connect(grid, &FontChars::DblClick, [add] { add("DblClick"); });
        QObject::connect(grid, &FontChars::KeyDown, [add](short &k, short &) { add("KeyDown:" + QString::number(k)); });
        QObject::connect(grid, &FontChars::KeyUp, [add](short &k, short &) { add("KeyUp:" + QString::number(k)); });
        QObject::connect(grid, &FontChars::KeyPress, [add](short &k) { add("KeyPress:" + QString::number(k)); });
        QObject::connect(grid, &FontChars::MouseDown, [add](short &b, short &, float &, float &) { add("MouseDown:" + QString::number(b)); });
        QObject::connect(grid, &FontChars::MouseUp, [add](short &b, short &, float &, float &) { add("MouseUp:" + QString::number(b)); });
    }

    // Two installed families that draw differently.
    static QStringList twoFamilies()
    {
        // Holds none, one or two names, in the order of the candidates below. Callers check the
        // size first: one family is enough for most cases, the comparison of drawings needs two.
        QStringList found;
        for (const char *f : {"Liberation Serif", "Liberation Mono", "DejaVu Sans", "DejaVu Serif"})
            if (QFontDatabase::hasFamily(f) && found.size() < 2)
                found << f;
        return found;
    }

    bool highlighted(int i) const
    {
        // Compares the cell's background with the application's highlight colour. The selected
        // cell of a grid that has lost the focus is painted in the Dark colour instead, so this is
        // false for it.
        return grid->cell(i)->palette().color(QPalette::Window) == QApplication::palette().color(QPalette::Highlight);
    }

    QWidget host;
    FontChars *grid = nullptr;
    QWidget *pic = nullptr;
    QListWidget *list = nullptr;
    QStringList events;
};

} // namespace

TEST_F(FontCharsTest, StartsWithTheFontListAndTheCharacters)
{
    ASSERT_GT(list->count(), 0);
    // On Windows, names that begin with '@' are the vertical writing variants of a font; the list
    // must leave them out.
    for (int i = 0; i < list->count(); ++i)
        EXPECT_FALSE(list->item(i)->text().startsWith('@'));
    EXPECT_EQ(grid->findChild<QLabel *>("lblFAMOUNT")->text(), QString::number(list->count()) + " Fonts.");
    EXPECT_EQ(list->selectedItems().size(), 0);
    EXPECT_TRUE(grid->strFontName().isEmpty());
    EXPECT_TRUE(grid->strFontChar().isEmpty());
    EXPECT_EQ(grid->cell(0)->text(), " ");
    EXPECT_EQ(grid->cell(33)->text(), "A");
    EXPECT_EQ(grid->cell(6)->text(), "&");
    // Code 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this cell
    // shows that codes are mapped through the code page and not taken as Unicode.
    EXPECT_EQ(grid->cell(0x80 - 32)->text(), QString(QChar(0x20AC))) << "Windows-1252";
    EXPECT_EQ(grid->cell(223)->text(), QString(QChar(0xFF)));
    // Cell 17 is the second cell of the second row (17 = 16 + 1). 360 twips at 15 twips a pixel
    // are 24 pixels, hence the point 24, 24.
    EXPECT_EQ(grid->cell(17)->geometry().topLeft(), QPoint(24, 24)) << "16 cells a row, 360 twips apart";
    EXPECT_TRUE(highlighted(0));
    EXPECT_EQ(qobject_cast<FontChars *>(platform::ControlFactory::create("prjFNTCHR.FontChars"))->cell(33)->text(), "A");
}

TEST_F(FontCharsTest, TheGridShowsTheChosenFontsCharacters)
{
    const QStringList fam = twoFamilies();
    ASSERT_EQ(fam.size(), 2) << "two installed font families";
    auto cellImage = [this](int i) { return grid->cell(i)->grab().toImage(); };
    grid->FontChange(fam[0]);
    for (int i : {0, 33, 100, 223}) {
        EXPECT_EQ(grid->cell(i)->font().family(), fam[0]);
        // font() only repeats the family asked for; QFontInfo tells which one is really used for
        // drawing.
        EXPECT_EQ(QFontInfo(grid->cell(i)->font()).family(), fam[0]) << "the font itself, not a substitute";
        EXPECT_EQ(grid->cell(i)->font().pointSize(), 13);
    }
    EXPECT_EQ(grid->strFontName(), fam[0]);
    EXPECT_EQ(grid->findChild<QLabel *>("lblSELECTED")->text(), "Font name: " + fam[0]);
    // Kept from before the second change. Cell 33 is not selected at either time, so the highlight
    // cannot account for a difference between the pictures.
    const QImage first = cellImage(33);
    const QString dir = QStringLiteral(PELORIN_TEST_OUTPUT);
    QDir().mkpath(dir);
    const QString file = dir + "/fontchars-grid.png";
    ASSERT_TRUE(grid->grab().save(file));
    std::printf("picture of the character grid in %s: %s\n", qPrintable(fam[0]), qPrintable(file));

    grid->FontChange(fam[1]);
    EXPECT_EQ(QFontInfo(grid->cell(33)->font()).family(), fam[1]);
    EXPECT_NE(cellImage(33), first) << "the letter is drawn in the other font";
    EXPECT_TRUE(events.isEmpty()) << "a font change raises nothing";
}

TEST_F(FontCharsTest, AFontChangeToTheSameFontLeavesTheCells)
{
    const QStringList fam = twoFamilies();
    ASSERT_FALSE(fam.isEmpty());
    grid->FontChange(fam[0]);
    // The bold face is a probe: setting the cells' font anew would wipe it out.
    QFont bold = grid->cell(5)->font();
    bold.setBold(true);
    grid->cell(5)->setFont(bold);
    // With another name stored, the second change must still skip the cells, so the skip cannot
    // rest on strFontName; the stored name is nevertheless brought up to date.
    grid->setStrFontName("other");
    grid->FontChange(fam[0]);
    EXPECT_TRUE(grid->cell(5)->font().bold()) << "no cell was touched";
    EXPECT_EQ(grid->strFontName(), fam[0]);
}

TEST_F(FontCharsTest, AClickedCellIsReported)
{
    const QStringList fam = twoFamilies();
    ASSERT_FALSE(fam.isEmpty());
    grid->Font(fam[0]);
    ASSERT_EQ(grid->strFontName(), fam[0]);
    // Font() raises a Click of its own, unlike FontChange(), so the log is emptied before the
    // mouse is used.
    events.clear();
    QTest::mouseClick(grid->cell(33), Qt::LeftButton);
    // One left click gives two Click events: one before MouseDown and one after MouseUp.
    EXPECT_EQ(events, (QStringList{"Click", "MouseDown:1", "MouseUp:1", "Click"}));
    EXPECT_EQ(grid->strFontChar(), "A");
    EXPECT_EQ(grid->strFontName(), fam[0]);
    EXPECT_EQ(grid->selectedCell(), 33);
    EXPECT_EQ(grid->lastClickedCell(), 33);
    EXPECT_TRUE(highlighted(33));
    EXPECT_FALSE(highlighted(0));
    EXPECT_TRUE(pic->hasFocus());

    events.clear();
    QTest::mouseDClick(grid->cell(34), Qt::LeftButton);
    EXPECT_TRUE(events.contains("DblClick"));
    EXPECT_EQ(grid->strFontChar(), "B");

    events.clear();
    QTest::mouseClick(grid->cell(40), Qt::RightButton);
    EXPECT_EQ(events, (QStringList{"MouseDown:2", "MouseUp:2"})) << "only the left button selects";
    EXPECT_EQ(grid->selectedCell(), 33);
}

TEST_F(FontCharsTest, KeysMoveTheSelection)
{
    // "to" is the cell expected after the key, "click" whether a Click is expected with it.
    struct Case { int from; Qt::Key key; Qt::KeyboardModifiers mods; int to; bool click; };
    // With 16 cells a row, cell 37 is row 2, column 5. Shift jumps to the edge: Left to 32, Right
    // to 47, Up to 5 and Down to 13 * 16 + 5 = 213. A plain arrow or page key that would leave the
    // grid stays put without a Click, but Shift+Left at 32, already the row's start, still raises
    // one.
    const Case cases[] = {
        {15, Qt::Key_Right, {}, 16, true},           {0, Qt::Key_Left, {}, 0, false},
        {223, Qt::Key_Right, {}, 223, false},        {37, Qt::Key_Left, Qt::ShiftModifier, 32, true},
        {37, Qt::Key_Right, Qt::ShiftModifier, 47, true}, {37, Qt::Key_Up, Qt::ShiftModifier, 5, true},
        {37, Qt::Key_Down, Qt::ShiftModifier, 213, true}, {32, Qt::Key_Left, Qt::ShiftModifier, 32, true},
        {210, Qt::Key_PageDown, {}, 210, false},     {15, Qt::Key_PageUp, {}, 15, false},
        {20, Qt::Key_PageDown, {}, 36, true},        {20, Qt::Key_Up, {}, 4, true},
        {5, Qt::Key_Up, {}, 5, false},               {207, Qt::Key_Down, {}, 223, true},
        {50, Qt::Key_Home, Qt::ControlModifier, 0, true}, {50, Qt::Key_End, {}, 223, true},
        {37, Qt::Key_Left, Qt::ControlModifier, 37, false}, {37, Qt::Key_Right, Qt::AltModifier, 37, false},
    };
    for (const Case &c : cases) {
        // Home returns to cell 0 whatever the last case left, and each Right then moves one cell,
        // so every start is reached by keys alone.
        QTest::keyClick(pic, Qt::Key_Home);
        for (int i = 0; i < c.from; ++i)
            QTest::keyClick(pic, Qt::Key_Right);
        ASSERT_EQ(grid->selectedCell(), c.from);
        events.clear();
        QTest::keyClick(pic, c.key, c.mods);
        EXPECT_EQ(grid->selectedCell(), c.to) << c.from << " key " << c.key;
        const QString code = QString::number(platform::KeyCode(c.key));
        QStringList expected{"KeyDown:" + code, "KeyUp:" + code};
        if (c.click)
            expected.prepend("Click");
        // Shift, Ctrl and Alt go down and up as keys of their own.
        events.removeIf([](const QString &e) { return e.endsWith(":16") || e.endsWith(":17") || e.endsWith(":18"); });
        EXPECT_EQ(events.join(","), expected.join(",")) << c.from << " key " << c.key;
        EXPECT_TRUE(highlighted(c.to));
    }
}

TEST_F(FontCharsTest, TypingACharacterSelectsItsCell)
{
    QTest::keyClick(pic, 'A');
    EXPECT_EQ(grid->selectedCell(), 33);
    EXPECT_EQ(grid->strFontChar(), "A");
    EXPECT_EQ(events, (QStringList{"KeyDown:65", "Click", "KeyUp:65"})) << "no KeyPress for a character found";

    events.clear();
    // Return is code 13, below the first cell's 32, so no cell matches: KeyPress is raised and the
    // selection stays.
    QTest::keyClick(pic, Qt::Key_Return);
    EXPECT_EQ(events, (QStringList{"KeyDown:13", "KeyPress:13", "KeyUp:13"}));
    EXPECT_EQ(grid->selectedCell(), 33);
    EXPECT_EQ(grid->strFontChar(), "A");
}

TEST_F(FontCharsTest, AListChoiceReportsTheLastClickedCell)
{
    const QStringList fam = twoFamilies();
    ASSERT_FALSE(fam.isEmpty());
    // 'Z' is code 90, so cell 58 is selected, while the last clicked cell is still 0.
    QTest::keyClick(pic, 'Z'); // selected by keyboard only
    events.clear();
    // A choice in the list takes its character from the last clicked cell, not the selected one:
    // the space of cell 0 and not "Z".
    grid->Font(fam[0]);
    EXPECT_EQ(events, QStringList{"Click"});
    EXPECT_EQ(grid->strFontChar(), " ") << "the first cell, clicked by nobody yet";
    EXPECT_EQ(grid->strFontName(), fam[0]);
    EXPECT_EQ(grid->cell(0)->font().family(), fam[0]);
    EXPECT_TRUE(highlighted('Z' - 32)) << "the highlight stays";

    events.clear();
    // A name missing from the list changes nothing: no event is raised and the former choice
    // remains current.
    grid->Font("No Such Font Family");
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(list->currentItem()->text(), fam[0]);
}

TEST_F(FontCharsTest, TheListCanBeDisabledAndItsFontSet)
{
    // The argument is the enabled state: false disables the list and gives it the button colour as
    // background, true restores both.
    grid->FontCBODisabled(false);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(list->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    grid->FontCBODisabled(true);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(list->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

    grid->FontSize("11");
    grid->Fontname("DejaVu Sans");
    for (const char *name : {"cboFONTNAME", "lblFontsList", "lblCHARACTERSSEL", "lblFAMOUNT", "lblSELECTED"}) {
        EXPECT_EQ(grid->findChild<QWidget *>(name)->font().pointSize(), 11) << name;
        EXPECT_EQ(grid->findChild<QWidget *>(name)->font().family(), "DejaVu Sans") << name;
    }
    // The size comes as text; one that is no number is ignored and the 11 points set before
    // remain.
    grid->FontSize("big");
    EXPECT_EQ(list->font().pointSize(), 11);
    EXPECT_NE(grid->cell(33)->font().pointSize(), 11) << "the cells keep their own font";
}

TEST_F(FontCharsTest, TheSelectedCellGreysWhenTheGridLosesFocus)
{
    pic->setFocus();
    QTest::keyClick(pic, Qt::Key_Right);
    ASSERT_TRUE(highlighted(1));
    // Moving the focus to the list keeps the selection but turns its background from Highlight to
    // Dark, with the text colour left as it was. The colours are polled for up to five seconds, so
    // the change need not be immediate.
    list->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(grid->cell(1)->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Dark), 5000);
    EXPECT_EQ(grid->cell(1)->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::HighlightedText));
    pic->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(highlighted(1), 5000);
}
