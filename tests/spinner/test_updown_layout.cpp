// The number box on the screen: the flat look of this system, its height following the font,
// and a picture of enabled and disabled boxes for a person to look at.
#include "UpDownFixture.h"

#include "platform/shell/Twips.h"
#include "spinner/modUPDOWN.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QToolButton>

using namespace zavspinner;

namespace {
// The position is relative to the widget's own parent, as geometry gives it, so the places of
// widgets with different parents cannot be compared directly. At 15 twips to the pixel, 61 pixels
// become 915.
QRect twips(const QWidget *w)
{
    const QRect r = w->geometry();
    return QRect(platform::pixelsToTwips(r.x()), platform::pixelsToTwips(r.y()), platform::pixelsToTwips(r.width()),
                 platform::pixelsToTwips(r.height()));
}
// An editable combo box with the same font serves as the yardstick for the height. Its size
// depends on the style in use, so the tests measure it and do not expect a fixed number.
int comboHeightTwips(const QFont &f)
{
    QComboBox c;
    c.setEditable(true);
    c.setFont(f);
    return platform::pixelsToTwips(c.sizeHint().height());
}
} // namespace

TEST(UpDownLayout, InsetAndLookOfThisSystem)
{
    // 25 twips is also the inset that the rules tests pass to UpDownLayout as its last argument.
    EXPECT_NEAR(modPRGMAIN::MetricsToTwips(), 25, 1);
    EXPECT_FALSE(modUPDOWN::WindowsVersion().isEmpty());
}

TEST(UpDownLayout, ConstituentsTakeTheFlatLookPlaces)
{
    QWidget host;
    UpDown box(&host);
    box.resize(61, 22); // 915 x 330 twips
    // The layout is asked for directly, so the places can be checked without showing the window.
    box.Refresh();
    ASSERT_EQ(platform::pixelsToTwips(box.height()), std::max(330, comboHeightTwips(box.Font())));
    // The numbers below hold only for a height of 330 twips. A style with a higher combo box makes
    // the test skip, since the different places would be no fault of the layout.
    if (box.height() != 22)
        GTEST_SKIP() << "this style's combo box is higher than 330 twips";
    EXPECT_EQ(twips(box.findChild<QWidget *>("txtBORDER")), QRect(0, 0, 915, 330));
    EXPECT_EQ(twips(box.findChild<QWidget *>("Picture1")), QRect(30, 30, 855, 270));
    EXPECT_EQ(twips(box.findChild<QWidget *>("udnCTRL")), QRect(30, 0, 825, 270));
    const QWidget *t = box.findChild<QWidget *>("txtUPDOWN");
    // Only the corner and the width are compared; the height of the text box is left open here.
    EXPECT_EQ(twips(t).topLeft(), QPoint(0, 30));
    EXPECT_EQ(twips(t).width(), 585);
    // The arrows take the part the text box leaves free.
    const auto *b = box.findChild<UpDownButtons *>("udnCTRL");
    EXPECT_GE(b->upArrow()->geometry().left(), t->geometry().right());
    // In Qt the right edge of a rectangle is left plus width minus 1, so an arrow that ends flush
    // with the buttons has its right edge at their width minus 1.
    EXPECT_EQ(b->upArrow()->geometry().right(), b->width() - 1);
    EXPECT_GT(b->upArrow()->width(), 0);
}

TEST(UpDownLayout, HeightFollowsTheFontAndNeverDropsBelow330)
{
    QWidget host;
    UpDown box(&host);
    box.resize(61, 13); // 200 twips: undone by the layout
    box.Refresh();
    // The expected height is the larger of 330 twips and the combo box height for the font in use.
    const int small = std::max(330, comboHeightTwips(box.Font()));
    EXPECT_EQ(platform::pixelsToTwips(box.height()), small);

    QFont big = box.Font();
    big.setPointSize(12);
    // There is no Refresh after this call: setting a font has to bring the height up to date by
    // itself.
    box.setFont(big);
    const int bigHeight = std::max(330, comboHeightTwips(big));
    // This makes sure that 12 points really need more than the minimum; otherwise the next check
    // would pass without the box having grown.
    EXPECT_GT(bigHeight, 330);
    EXPECT_EQ(platform::pixelsToTwips(box.height()), bigHeight);
    EXPECT_EQ(twips(box.findChild<QWidget *>("txtUPDOWN")).width(), 585) << "whatever the box's height";

    QFont tiny = big;
    tiny.setPointSize(5);
    // Going from the big font to a tiny one shows that the height also shrinks again and stops at
    // 330.
    box.setFont(tiny);
    EXPECT_EQ(platform::pixelsToTwips(box.height()), 330);
}

TEST(UpDownLayout, PictureOfTheBoxes)
{
    QWidget host;
    host.resize(240, 60);
    host.setAutoFillBackground(true);
    UpDown a(&host), b(&host), c(&host);
    a.move(8, 8);
    b.move(88, 8);
    c.move(168, 8);
    a.resize(61, 22);
    b.resize(61, 22);
    c.resize(61, 22);
    a.setText("25");
    b.setText("1.5");
    b.setEnabled(false);
    c.setText("100");
    c.setAlignment(1);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QImage img = host.grab().toImage();
    // PELORIN_TEST_OUTPUT has to be defined as a string literal, because QStringLiteral accepts
    // nothing else.
    const QString dir = QStringLiteral(PELORIN_TEST_OUTPUT);
    QDir().mkpath(dir);
    const QString file = dir + "/updown-boxes.png";
    ASSERT_TRUE(img.save(file));
    std::printf("picture of the number boxes: %s\n", qPrintable(file));
    // The disabled box is painted in the button face colour inside its frame.
    const QPoint inside = b.mapTo(&host, QPoint(b.width() / 2 - 10, b.height() - 4));
    // For a box of 61 by 22 pixels the sample point is at 20, 18: inside the frame and near the
    // bottom, to keep off the digits. It is mapped to the host because the picture shows the whole
    // host.
    EXPECT_EQ(img.pixelColor(inside), QApplication::palette().color(QPalette::Button));
}
