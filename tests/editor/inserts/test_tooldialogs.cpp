// The Calculator, Date, Time, Marquee and Snap To Grid Settings windows over the recording page
// editor: what each inserts in each view, and what each keeps in the settings.
#include "common/TestEnv.h"
#include "InsertsFixture.h"
#include "common/TextFits.h"
#include "startup/modGLOBALS.h"
#include "startup/clsDLGHOOK.h"
#include "startup/modMETRICS.h"
#include "startup/modSYSCOLORS.h"

#include "inserts/frmARNGSNAP.h"
#include "inserts/frmCALCULAT.h"
#include "inserts/frmDATEINST.h"
#include "inserts/frmMARQUEE.h"
#include "inserts/frmTIMEINST.h"

#include "controls/colourbutton/cbtnddp.h"
#include "spinner/UpDown.h"
#include "platform/shell/Twips.h"
#include "startup/PictureBox.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

void closeNow(QWidget *w)
{
    w->close();
    QApplication::processEvents();
}

DateRender::Names english() { return DateRender::Names::FromLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

} // namespace

class ToolDialogsTest : public InsertsTest
{
protected:
    void SetUp() override
    {
        InsertsTest::SetUp();
        frmDATEINST::Today() = [] { return QDate(2006, 3, 15); };
        frmDATEINST::NamesSource() = [] { return english(); };
        frmTIMEINST::Clock() = [] { return QTime(0, 30, 15); };
    }
};

TEST_F(ToolDialogsTest, CalculatorInsertsItsNumberInEveryViewThatTakesText)
{
    call("mnuINSERTCALC_Click");
    frmCALCULAT *calc = FormIfLoaded<frmCALCULAT>();
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->isVisible());
    EXPECT_EQ(calc->parentWidget(), main);
    for (const char *k : {"5", "+", "1", "2", "3", "4", "5", "="})
        calc->Key(k)->click();
    EXPECT_EQ(calc->lblDISPLAYNUMBER->text(), "12,350.00");
    struct Row {
        const char *view;
        const char *box;
        bool modified;
        int snapshots;
        QStringList page;
    };
    const Row rows[] = {
        {"S", "hello 12,350.00", true, 1, {}},
        {"T", "hello 12,350.00", true, 1, {}},
        {"P", "", true, 0, {"12,350.00"}},
        {"V", "", true, 0, {}},  // nothing goes in, but the insert marks the document
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.view);
        reset(r.view);
        calc->btnINSERT->click();
        EXPECT_EQ(boxText(r.view), QString(r.box));
        EXPECT_EQ(modified(r.view), r.modified);
        EXPECT_EQ((QString(r.view) == "T" ? text->snapshots : page->snapshots), r.snapshots);
        EXPECT_EQ(pasted(), r.page);
        EXPECT_TRUE(calc->isVisible()); // Insert leaves it open
    }
    // The memory outlives the window.
    calc->Key("M+")->click();
    EXPECT_EQ(setting("frmCALCULAT", "Memory Store"), "12350");
    EXPECT_TRUE(calc->Key("MR")->isEnabled());
    closeNow(calc);
    call("mnuINSERTCALC_Click");
    calc = FormIfLoaded<frmCALCULAT>();
    EXPECT_EQ(calc->lblDISPLAYMEM->text(), "MEM :12350.00");
    EXPECT_EQ(calc->lblDISPLAYNUMBER->text(), "0");
    EXPECT_TRUE(calc->Key("MR")->isEnabled());
    EXPECT_FALSE(calc->Key("Del")->isEnabled());
    calc->Key("MC")->click();
    EXPECT_EQ(setting("frmCALCULAT", "Memory Store"), "0");
    closeNow(calc);
}

TEST_F(ToolDialogsTest, CalculatorIsWorkedByItsKeysAloneEnterIsEqualsAndEscapeCloses)
{
    call("mnuINSERTCALC_Click");
    frmCALCULAT *calc = FormIfLoaded<frmCALCULAT>();
    ASSERT_NE(calc, nullptr);
    // Typed digits and operators are not the calculator's keys.
    QTest::keyClicks(calc, "12+30*");
    QTest::keyClick(calc, Qt::Key_Backspace);
    EXPECT_EQ(calc->lblDISPLAYNUMBER->text(), "0");
    EXPECT_EQ(calc->lblDISPLAYFUNCTION->text(), "");
    // Enter is "=" even where the focus stands on a key that was tabbed to.
    for (const char *k : {"6", "X", "7"})
        calc->Key(k)->click();
    calc->Key("7")->setFocus();
    QTest::keyClick(calc->Key("7"), Qt::Key_Return);
    EXPECT_EQ(calc->lblDISPLAYNUMBER->text(), "42.00");
    // Escape closes the window at once, whatever the display holds.
    QPointer<frmCALCULAT> gone(calc);
    QTest::keyClick(calc, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!gone || !gone->isVisible());
}

TEST_F(ToolDialogsTest, CalculatorPaintsItsDisplayGradientAtEveryPaintOfTheWindow)
{
    call("mnuINSERTCALC_Click");
    frmCALCULAT *calc = FormIfLoaded<frmCALCULAT>();
    ASSERT_NE(calc, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calc));
    QImage &image = calc->picframSCREEN->Image();
    const QPoint top(image.width() / 2, 1), bottom(image.width() / 2, image.height() - 2);
    ASSERT_TRUE(testenv::waitFor([&] { return image.pixel(top) != image.pixel(bottom); }, 5000));
    const QRgb painted = image.pixel(top);
    ASSERT_NE(painted, QColor(Qt::red).rgb());
    // Anything drawn over the panel is painted over at the window's next paint.
    image.fill(Qt::red);
    calc->update();
    EXPECT_TRUE(testenv::waitFor([&] { return calc->picframSCREEN->Image().pixel(top) == painted; }, 5000));
    EXPECT_NE(calc->picframSCREEN->Image().pixel(bottom), QColor(Qt::red).rgb());
    closeNow(calc);
}

TEST_F(ToolDialogsTest, DateDialogChoosesADayAndInsertsItsRendering)
{
    settingSave("frmDATEINST", "Format", "0");
    call("mnuINSERTDATE_Click");
    frmDATEINST *d = FormIfLoaded<frmDATEINST>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->lstDATEFORMATS->count(), 50);
    EXPECT_EQ(d->lstDATEFORMATS->currentItem()->text(), "Wednesday 15 March 2006");
    EXPECT_EQ(d->udnYEAR->Text(), "2006");
    EXPECT_EQ(d->CurrentCell(), 16);
    // April keeps the day and the current cell; Right moves from the cell, not from the day.
    d->cboMONTH->setCurrentIndex(3);
    EXPECT_EQ(d->SelectedDay(), 15);
    EXPECT_EQ(d->FirstDayCell() + d->SelectedDay() - 1, 19);
    EXPECT_EQ(d->CurrentCell(), 16);
    QTest::keyClick(d->picFRAMEMONTH, Qt::Key_Right);
    EXPECT_EQ(d->SelectedDay(), 13);
    // A blank cell takes no click; any mouse button chooses a day.
    QTest::mouseClick(d->lblDAYNO[41], Qt::LeftButton);
    EXPECT_EQ(d->CurrentCell(), 17);
    QTest::mouseClick(d->lblDAYNO[d->FirstDayCell() + 9], Qt::RightButton);
    EXPECT_EQ(d->SelectedDay(), 10);
    QTest::mouseClick(d->lblDAYNO[d->FirstDayCell() + 12], Qt::LeftButton);
    EXPECT_EQ(d->SelectedDay(), 13);
    // Home in a month whose first cells are blank leaves the current cell blank; Right stays.
    QTest::keyClick(d->picFRAMEMONTH, Qt::Key_Home);
    EXPECT_EQ(d->CurrentCell(), 0);
    QTest::keyClick(d->picFRAMEMONTH, Qt::Key_Right);
    EXPECT_EQ(d->CurrentCell(), 0);
    EXPECT_EQ(d->SelectedDay(), 13);
    QTest::keyClick(d->picFRAMEMONTH, Qt::Key_PageDown);
    EXPECT_EQ(d->CurrentCell(), 7);
    EXPECT_EQ(d->SelectedDay(), 3);
    // 31 January, then February: the 1st.
    d->cboMONTH->setCurrentIndex(0);
    d->CellSelect(d->FirstDayCell() + 30);
    d->cboMONTH->setCurrentIndex(1);
    EXPECT_EQ(d->SelectedDay(), 1);
    // A year past 9999 renders like any other.
    d->udnYEAR->setText("10000");
    d->cboMONTH->setCurrentIndex(0);
    EXPECT_EQ(d->lstDATEFORMATS->item(0)->text(), "Saturday 1 January 10000");
    EXPECT_EQ(d->lstDATEFORMATS->item(3)->text(), "01/01/00");
    // Two digits go through the window.
    d->udnYEAR->setText("19");
    EXPECT_EQ(d->lstDATEFORMATS->item(1)->text(), "2019/01/01");

    d->udnYEAR->setText("2006");
    d->cboMONTH->setCurrentIndex(2);
    d->CellSelect(d->FirstDayCell());
    d->lstDATEFORMATS->setCurrentRow(9);
    for (const char *view : {"S", "T"}) {
        reset(view);
        d->btnINSERT->click();
        EXPECT_EQ(boxText(view), "hello Wed 1 Mar 2006") << view;
        EXPECT_TRUE(modified(view));
    }
    // Another day: the remembered rendering is selected again.
    d->CellSelect(d->FirstDayCell() + 1);
    EXPECT_EQ(d->lstDATEFORMATS->currentRow(), 0);
    d->lstDATEFORMATS->setCurrentRow(9);
    closeNow(d);
    EXPECT_EQ(setting("frmDATEINST", "Format"), "9");

    // A stored position past the list selects nothing, and Insert then inserts and marks nothing.
    settingSave("frmDATEINST", "Format", "50");
    call("mnuINSERTDATE_Click");
    d = FormIfLoaded<frmDATEINST>();
    EXPECT_TRUE(d->lstDATEFORMATS->selectedItems().isEmpty());
    reset("S");
    d->btnINSERT->click();
    EXPECT_EQ(boxText("S"), "hello ");
    EXPECT_FALSE(modified("S"));
    EXPECT_EQ(page->snapshots, 0);
    closeNow(d);
    EXPECT_EQ(setting("frmDATEINST", "Format"), "-1");
    for (const auto &[stored, row] : {std::pair{"49", 49}, {"-1", 0}, {"abc", 0}, {"2.6", 3}}) {
        settingSave("frmDATEINST", "Format", stored);
        call("mnuINSERTDATE_Click");
        d = FormIfLoaded<frmDATEINST>();
        EXPECT_EQ(d->lstDATEFORMATS->currentRow(), row) << stored;
        closeNow(d);
    }
}

TEST_F(ToolDialogsTest, DateCellsTakeTheSystemColours)
{
    call("mnuINSERTDATE_Click");
    frmDATEINST *d = FormIfLoaded<frmDATEINST>();
    ASSERT_NE(d, nullptr);
    auto colours = [](qint32 back, qint32 text) {
        return QStringLiteral("background-color: %1; color: %2;")
            .arg(modSYSCOLORS::ToQColor(back).name(), modSYSCOLORS::ToQColor(text).name());
    };
    // 15 March 2006 is chosen (cell 16); cell 41 is a blank weekend cell, cell 0 a blank weekday.
    const struct {
        int cell;
        qint32 back, text;
    } cells[] = {{0, qint32(0x8000000F), qint32(0x80000008)},  {41, qint32(0x80000010), qint32(0x80000008)},
                 {17, qint32(0x8000000F), qint32(0x80000008)}, {19, qint32(0x80000010), qint32(0x80000008)},
                 {16, qint32(0x8000000D), qint32(0x8000000E)}};
    ASSERT_NE(modSYSCOLORS::ToQColor(qint32(0x80000010)), QApplication::palette().color(QPalette::Mid));
    for (const auto &c : cells)
        EXPECT_TRUE(d->lblDAYNO[c.cell]->styleSheet().contains(colours(c.back, c.text)))
            << c.cell << ": " << d->lblDAYNO[c.cell]->styleSheet().toStdString();
    closeNow(d);
}

TEST_F(ToolDialogsTest, TimeDialogRowsAndTheStoredClock)
{
    const struct {
        QTime t;
        QStringList twelve, twentyFour;
    } rows[] = {
        {QTime(0, 30, 15), {"12:30:15 am", "12:30 am", "12 am", "12:30:15", "12:30"}, {"00:30:15", "00:30", "00"}},
        {QTime(12, 0, 59), {"12:00:59 pm", "12:00 pm", "12 pm", "12:00:59", "12:00"}, {"12:00:59", "12:00", "12"}},
        {QTime(13, 5, 9), {"1:05:09 pm", "1:05 pm", "1 pm", "1:05:09", "1:05"}, {"13:05:09", "13:05", "13"}},
        {QTime(9, 5, 7), {"9:05:07 am", "9:05 am", "9 am", "9:05:07", "9:05"}, {"09:05:07", "09:05", "09"}},
    };
    for (const auto &r : rows) {
        const frmTIMEINST::TimeParts p = frmTIMEINST::TimeSplit(r.t);
        EXPECT_EQ(frmTIMEINST::TimeRows(p, true), r.twelve);
        EXPECT_EQ(frmTIMEINST::TimeRows(p, false), r.twentyFour);
    }

    // No settings: the 12-hour list with row 0.
    settingSave("frmTIMEINST", "Time Format", "1");
    settingSave("frmTIMEINST", "Format", "4");
    call("mnuINSERTTIME_Click");
    frmTIMEINST *t = FormIfLoaded<frmTIMEINST>();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->opt12HOUR->isChecked());
    EXPECT_EQ(t->lstTIMEFORMATS->currentItem()->text(), "12:30");
    // Row 4 has no place in the 24-hour list: row 0, stored.
    t->opt24HOUR->click();
    EXPECT_EQ(t->lstTIMEFORMATS->count(), 3);
    EXPECT_EQ(t->lstTIMEFORMATS->currentRow(), 0);
    EXPECT_EQ(setting("frmTIMEINST", "Format"), "0");
    EXPECT_EQ(setting("frmTIMEINST", "Time Format"), "False");
    t->lstTIMEFORMATS->setCurrentRow(1);
    reset("T");
    t->btnINSERT->click();
    EXPECT_EQ(boxText("T"), "hello 00:30");
    EXPECT_TRUE(t->isVisible());
    // A row only clicked is not stored: the clock change goes back to the stored one.
    t->opt12HOUR->click();
    EXPECT_EQ(t->lstTIMEFORMATS->currentRow(), 0);
    closeNow(t);
    EXPECT_EQ(setting("frmTIMEINST", "Time Format"), "True");
    // Opening with a stored 24-hour clock shows it.
    settingSave("frmTIMEINST", "Time Format", "False");
    settingSave("frmTIMEINST", "Format", "-1");
    call("mnuINSERTTIME_Click");
    t = FormIfLoaded<frmTIMEINST>();
    EXPECT_TRUE(t->opt24HOUR->isChecked());
    EXPECT_EQ(t->lstTIMEFORMATS->currentItem()->text(), "00:30:15");
    closeNow(t);
}

// A stored row no list can have, or a number that is none, selects the first row, as a text
// that is no number does; an index just past the list still selects nothing.
TEST_F(ToolDialogsTest, TimeDialogStoredRowsThatAreNoRow)
{
    const struct {
        const char *stored;
        int row;
    } rows[] = {{"1e12", 0}, {"-1e12", 0}, {"1e999", 0}, {"inf", 0}, {"nan", 0}, {"99999999999", 0},
                {"abc", 0}, {"2", 2}, {"4.4", 4}, {"5", -1}, {"2147483647", -1}};
    for (const auto &r : rows) {
        settingSave("frmTIMEINST", "Time Format", "True");
        settingSave("frmTIMEINST", "Format", r.stored);
        call("mnuINSERTTIME_Click");
        frmTIMEINST *t = FormIfLoaded<frmTIMEINST>();
        ASSERT_NE(t, nullptr) << r.stored;
        EXPECT_EQ(t->lstTIMEFORMATS->count(), 5) << r.stored;
        EXPECT_EQ(t->lstTIMEFORMATS->currentRow(), r.row) << r.stored;
        closeNow(t);
    }
}

TEST_F(ToolDialogsTest, MarqueeMarkupIsWrittenAsTyped)
{
    frmMARQUEE::Marquee m;
    m.text = "Hello";
    EXPECT_EQ(frmMARQUEE::MarqueeHTML(m),
              "<MARQUEE ALIGN =left BEHAVIOR=Scroll BGCOLOR=#FFFFFF DIRECTION=left SCROLLAMOUNT=6 SCROLLDELAY=90>"
              "<FONT COLOR=#0040FF>Hello</FONT></MARQUEE>");
    // Markup typed as the text stays markup; an empty number is an attribute without a value.
    m.text = "a<b>c</b>";
    m.amount.clear();
    m.backColor = 0x563412;
    EXPECT_EQ(frmMARQUEE::MarqueeHTML(m),
              "<MARQUEE ALIGN =left BEHAVIOR=Scroll BGCOLOR=#123456 DIRECTION=left SCROLLAMOUNT= SCROLLDELAY=90>"
              "<FONT COLOR=#0040FF>a<b>c</b></FONT></MARQUEE>");
    m.text.clear();
    EXPECT_TRUE(frmMARQUEE::MarqueeHTML(m).endsWith("<FONT COLOR=#0040FF></FONT></MARQUEE>"));

    call("mnuINSERTMARQUEE_Click");
    frmMARQUEE *d = FormIfLoaded<frmMARQUEE>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->framSPEED->isVisible());
    d->lstLIST->setCurrentRow(2);
    EXPECT_TRUE(d->framFORMAT->isVisible());
    EXPECT_FALSE(d->framSPEED->isVisible());
    d->optALIGN[1]->click();
    d->optBEHAVIOR[2]->click();
    d->optDIRECTION[1]->click();
    d->cbtndBACKCOLOR->setSelectedColor(0x0000FF);
    d->txtTEXTBAR->setText("Tom <i>and</i> Jerry");
    const QString html = "<MARQUEE ALIGN =center BEHAVIOR=Alternate BGCOLOR=#FF0000 DIRECTION=right "
                         "SCROLLAMOUNT=6 SCROLLDELAY=90><FONT COLOR=#0040FF>Tom <i>and</i> Jerry</FONT></MARQUEE>";
    reset("P");
    d->btnINSERT->click();
    EXPECT_EQ(pasted(), QStringList{html});
    EXPECT_TRUE(page->blnDOCUNSAVED);
    EXPECT_EQ(page->strLASTEDITED, "PAGEEDIT");
    // A selected picture takes nothing; nor do the other views and a text window.
    reset("P");
    page->dhtmlEDITOR->failingMembers.insert("htmltext");
    d->btnINSERT->click();
    EXPECT_TRUE(pasted().isEmpty());
    EXPECT_FALSE(page->blnDOCUNSAVED);
    for (const char *view : {"S", "V", "T"}) {
        reset(view);
        d->btnINSERT->click();
        EXPECT_TRUE(pasted().isEmpty()) << view;
        EXPECT_FALSE(modified(view)) << view;
        EXPECT_EQ(page->strLASTEDITED, "PAGEEDIT");
    }
    // More colours: a custom colour is the one the next Insert writes; a cancel changes nothing.
    // The colour dialog opens in the middle of the screen, as every common dialog does.
    auto colourDialog = [](const QColor &pick) {
        QTimer::singleShot(0, [pick] {
            auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            int x = 0, y = 0;
            const QRect screen = dialog->screen()->geometry();
            ModDLGHOOK::CentrePosition(screen.width(), screen.height(), dialog->frameGeometry().width(),
                                       dialog->frameGeometry().height(),
                                       1440.0 / dialog->screen()->logicalDotsPerInchX(), &x, &y);
            EXPECT_EQ(dialog->pos(), screen.topLeft() + QPoint(x, y));
            EXPECT_FALSE(ModDLGHOOK::HookInstalled());
            if (pick.isValid()) {
                dialog->setCurrentColor(pick);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
    };
    colourDialog(QColor(0x12, 0x34, 0x56));
    emit d->cbtndTEXTCOLOR->MoreClick();
    EXPECT_EQ(d->picTEXTCOLOR->property("BackColor").toInt(), 0x563412);
    colourDialog(QColor());
    emit d->cbtndTEXTCOLOR->MoreClick();
    EXPECT_EQ(d->picTEXTCOLOR->property("BackColor").toInt(), 0x563412);
    reset("P");
    d->btnINSERT->click();
    ASSERT_EQ(pasted().size(), 1);
    EXPECT_TRUE(pasted().first().contains("<FONT COLOR=#123456>")) << pasted().first().toStdString();

    // Closing forgets the choices.
    closeNow(d);
    call("mnuINSERTMARQUEE_Click");
    d = FormIfLoaded<frmMARQUEE>();
    const frmMARQUEE::Marquee fresh = d->Choices();
    EXPECT_EQ(fresh.align, "left");
    EXPECT_EQ(fresh.behavior, "Scroll");
    EXPECT_EQ(fresh.direction, "left");
    EXPECT_EQ(fresh.amount, "6");
    EXPECT_EQ(fresh.delay, "90");
    EXPECT_EQ(fresh.backColor, 16777215);
    EXPECT_EQ(fresh.textColor, 16728064);
    EXPECT_EQ(d->picTEXTCOLOR->property("BackColor").toInt(), 16728064);
    closeNow(d);
}

// A colour button's face: the button without caption text up to the etched line (no glyph for
// the caption's blanks, the arrow is no text either), the etched line of a shadow and a
// highlight line where the swatch ends, and the drop arrow in the button-text colour right of it.
TEST_F(ToolDialogsTest, MarqueeColourButtonsShowSwatchEtchedLineAndArrow)
{
    call("mnuINSERTMARQUEE_Click");
    frmMARQUEE *d = FormIfLoaded<frmMARQUEE>();
    ASSERT_NE(d, nullptr);
    d->lstLIST->setCurrentRow(2);
    ASSERT_TRUE(d->framFORMAT->isVisible());
    const int lineX = platform::twipsToPixels(945), top = platform::twipsToPixels(90),
              bottom = top + platform::twipsToPixels(195);
    for (QPushButton *b : {d->btnTEXTCOLOR, d->btnBACKGROUNDCOLOR}) {
        SCOPED_TRACE(b->objectName().toStdString());
        const QImage face = b->grab().toImage();
        QPushButton blank(b->parentWidget());
        blank.setAutoDefault(false);
        blank.setFont(b->font());
        blank.setGeometry(b->geometry());
        blank.show();
        const QImage plain = blank.grab().toImage();
        ASSERT_EQ(face.size(), plain.size());
        int differing = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < lineX; ++x)
                differing += face.pixel(x, y) != plain.pixel(x, y);
        EXPECT_EQ(differing, 0) << "nothing drawn left of the etched line";
        const QRgb shadow = modSYSCOLORS::ToQColor(qint32(0x80000010)).rgb();
        const QRgb highlight = modSYSCOLORS::ToQColor(qint32(0x80000014)).rgb();
        for (int y = top; y < bottom; ++y) {
            EXPECT_EQ(face.pixel(lineX, y), shadow) << "etched line, row " << y;
            EXPECT_EQ(face.pixel(lineX + 1, y), highlight) << "etched line, row " << y;
        }
        const QColor text = b->palette().color(QPalette::Active, QPalette::ButtonText);
        int arrow = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = lineX + 2; x < face.width(); ++x)
                arrow += QColor(face.pixel(x, y)) == text;
        EXPECT_GT(arrow, 4) << "the arrow right of the line";
    }
    closeNow(d);
}

TEST_F(ToolDialogsTest, SnapSettingsChangeTheActivePageEditorOnly)
{
    auto *other = open<FakePage>("/tmp/site/other.html");
    other->dhtmlEDITOR->setSnapToGridX(30);
    reset("P");
    // The dialog is modal: act on it once it shows.
    auto answer = [](std::function<void(frmARNGSNAP *)> act) {
        QTimer::singleShot(0, [act] {
            frmARNGSNAP *d = FormIfLoaded<frmARNGSNAP>();
            ASSERT_NE(d, nullptr);
            act(d);
        });
    };
    answer([](frmARNGSNAP *d) {
        EXPECT_EQ(d->txtSNAPX->text(), "50");
        EXPECT_EQ(d->txtSNAPY->text(), "50");
        EXPECT_TRUE(d->btnOK->isEnabled());
        d->txtSNAPX->setText("ab");
        d->txtSNAPY->setText("20");
        d->btnOK->click();
    });
    call("mnuARRANGESETTINGS_Click");
    EXPECT_FALSE(FormLoaded<frmARNGSNAP>() && FormIfLoaded<frmARNGSNAP>()->isVisible());
    EXPECT_EQ(page->dhtmlEDITOR->SnapToGridX(), 50); // letters are refused
    EXPECT_EQ(page->dhtmlEDITOR->SnapToGridY(), 20);
    // The other window keeps its own spacing.
    EXPECT_EQ(other->dhtmlEDITOR->SnapToGridX(), 30);
    EXPECT_EQ(other->dhtmlEDITOR->SnapToGridY(), 50);
    EXPECT_EQ(setting("mdiPRGMAIN", "SNPX"), "ab");
    EXPECT_EQ(setting("mdiPRGMAIN", "SNPY"), "20");

    answer([](frmARNGSNAP *d) {
        d->btnDEFAULT->click();
        d->btnCANCEL->click();
    });
    call("mnuARRANGESETTINGS_Click");
    EXPECT_EQ(page->dhtmlEDITOR->SnapToGridY(), 20);
    EXPECT_EQ(setting("mdiPRGMAIN", "SNPY"), "20");

    answer([](frmARNGSNAP *d) {
        d->btnDEFAULT->click();
        d->btnOK->click();
    });
    call("mnuARRANGESETTINGS_Click");
    EXPECT_EQ(page->dhtmlEDITOR->SnapToGridX(), 50);
    EXPECT_EQ(page->dhtmlEDITOR->SnapToGridY(), 50);
    EXPECT_EQ(other->dhtmlEDITOR->SnapToGridX(), 30);
    EXPECT_EQ(setting("mdiPRGMAIN", "SNPX"), "50");

    // A page editor opened later starts with the stored spacing.
    settingSave("mdiPRGMAIN", "SNPX", "24");
    settingSave("mdiPRGMAIN", "SNPY", "none");
    platform::FakeDHTMLEdit fresh;
    frmARNGSNAP::StoredSpacingApply(&fresh);
    EXPECT_EQ(fresh.SnapToGridX(), 24);
    EXPECT_EQ(fresh.SnapToGridY(), 50);
}

// In the system's message font, the font the program starts with, the Date dialog's labels,
// formats and month names read whole at its first size.
TEST_F(ToolDialogsTest, DateDialogReadsWholeInTheSystemFont)
{
    const QString face = strUIFONTNAME;
    const long size = lngUIFONTSIZE;
    strUIFONTNAME = modMETRICS::MessageFontName();
    lngUIFONTSIZE = modMETRICS::MessageFontSize().toLong();
    call("mnuINSERTDATE_Click");
    frmDATEINST *d = FormIfLoaded<frmDATEINST>();
    strUIFONTNAME = face;
    lngUIFONTSIZE = size;
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    EXPECT_GT(d->lstDATEFORMATS->count(), 5);
    EXPECT_EQ(textfits::cut(d).toStdString(), "");
    closeNow(d);
}
