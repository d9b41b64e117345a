// The face painter: picture faces, the XP looks, the disabled tail, and a grid of every style in
// every state saved for a person to look at.
#include "controls/colourbutton/ColourMath.h"
#include "TestRgb.h"
#include "controls/colourbutton/cbtnddp.h"
#include "controls/colourbutton/cbtnddpFace.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace zavddp;

namespace {

// The value has red in the low byte, as rgb() builds it, so it can be compared with rgb() but not
// with a QRgb from qRgb(), which has blue there.
int pixel(const QImage &img, int x, int y) { return int(zavctl::ButtonDraw::PixelRead(img, x, y)); }

// A classic grey face for the duration of a test.
struct ClassicPalette {
    // This initialiser runs before the constructor body, so it still captures the palette that was
    // in force before the test.
    QPalette saved = QApplication::palette();
    ClassicPalette()
    {
        QPalette p = saved;
        p.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
        // The shadow grey is 100 and not 128, so a grey picture pixel turned into the shadow
        // colour can be told from one left alone.
        p.setColor(QPalette::Dark, QColor(100, 100, 100));
        p.setColor(QPalette::Light, QColor(255, 255, 255));
        p.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
        p.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
        QApplication::setPalette(p);
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
    ~ClassicPalette() { QApplication::setPalette(saved); }
};

// One pixel for each colour the faces may replace, so a test reads the fate of magenta, red and
// grey at x 0, 1 and 2.
QImage keyPicture()
{
    QImage img(3, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 0, 255));  // magenta
    img.setPixel(1, 0, qRgb(255, 0, 0));    // pure red
    img.setPixel(2, 0, qRgb(128, 128, 128));
    return img;
}

} // namespace

TEST(PictureFaces, KeyColoursBecomeTheStylesColours)
{
    // Declared before the face, so the grey palette is in force while the face is built and
    // painted, and is restored after the face is gone.
    ClassicPalette classic;
    cbtnddpFace f;
    f.picBOX.picture = keyPicture();
    struct Case {
        const char *face;
        // The faces share one signature, which lets the table hold them as member pointers and run
        // them on the same box.
        void (cbtnddpFace::*run)(PictureBox &);
        int magenta;
    };
    const Case cases[] = {
        {"normal", &cbtnddpFace::PictureFaceNormal, rgb(192, 192, 192)},
        {"white", &cbtnddpFace::PictureFaceWhite, rgb(255, 255, 255)},
        {"pressed XP", &cbtnddpFace::PictureFacePressedXP, rgb(197, 197, 193)},
        {"toolbar XP", &cbtnddpFace::PictureFaceToolbarXP, rgb(213, 213, 213)},
        {"light XP", &cbtnddpFace::PictureFaceLightXP, rgb(225, 225, 225)},
        {"XP", &cbtnddpFace::PictureFaceXP, rgb(243, 244, 255)},
        {"toolbar hot XP", &cbtnddpFace::PictureFaceToolbarHotXP, rgb(248, 248, 246)},
    };
    // The runs share one box without resetting it. That works because a face reads picture and
    // writes image; a face that wrote back to picture would leave the next case no magenta to
    // replace.
    for (const Case &c : cases) {
        (f.*c.run)(f.picBOX);
        EXPECT_EQ(pixel(f.picBOX.image, 0, 0), c.magenta) << c.face;
        EXPECT_EQ(pixel(f.picBOX.image, 1, 0), rgb(255, 0, 0)) << c.face << ": red is no key here";
    }
    EXPECT_EQ(pixel(f.picBOX.picture, 0, 0), rgb(255, 0, 255)) << "the stored picture is kept";

    // Disabled: red becomes the shadow colour, grey stays grey.
    f.picBOXdis.picture = keyPicture();
    f.PictureFaceDisabled(f.picBOXdis);
    EXPECT_EQ(pixel(f.picBOXdis.image, 1, 0), rgb(100, 100, 100));
    EXPECT_EQ(pixel(f.picBOXdis.image, 2, 0), rgb(128, 128, 128));
    EXPECT_EQ(pixel(f.picBOXdis.image, 0, 0), rgb(192, 192, 192));
    // The XP disabled face keeps its first pass: later faces find no red.
    f.PictureFaceDisabledXP(f.picBOXdis);
    // Here picture itself has changed: its red is now the shadow colour 100. The image goes one
    // step further and turns the 128 grey into 100 as well.
    EXPECT_EQ(pixel(f.picBOXdis.picture, 1, 0), rgb(100, 100, 100));
    EXPECT_EQ(pixel(f.picBOXdis.image, 2, 0), rgb(100, 100, 100)) << "grey becomes the shadow colour";
}

TEST(FacePainter, WindowsXPGradientStepsByHeight)
{
    const int base = ShiftColor(0xE3D7D6, 52);
    // Pairs of height and darkening per row. The steps fit 45 / height in whole numbers: 45 / 22
    // gives 2, and 45 / 50 gives 0, a flat face.
    for (const auto &[h, step] : {std::pair{15, 3}, {22, 2}, {30, 1}, {45, 1}, {50, 0}}) {
        cbtnddpFace f;
        f.ButtonType = 11;
        f.resize(60, h);
        f.ClearAndFill();
        f.DrawLook(0);
        // Row 5 lies five steps below the base colour, so at height 15 it is 3 * 5 = 15 darker in
        // every channel.
        EXPECT_EQ(pixel(f.surface, 10, 5), ShiftColor(base, -step * 5, false)) << h;
    }
}

TEST(FacePainter, ToolbarHotCornerIsDarkerAtTopLeft)
{
    cbtnddpFace f;
    f.ButtonType = 14;
    f.resize(40, 22);
    f.ClearAndFill();
    f.DrawLook(1);
    // White is already at 255 in each channel, so the shift by 33 is clamped and the base stays
    // white.
    const int base = ShiftColor(0xFFFFFF, 33);
    EXPECT_EQ(pixel(f.surface, 1, 1), ShiftColor(base, -72));
    EXPECT_EQ(pixel(f.surface, 38, 1), ShiftColor(base, -48));
    EXPECT_EQ(pixel(f.surface, 0, 0), ShiftColor(base, -25));
}

TEST(FacePainter, DisabledTailPlacesTheShapes)
{
    cbtnddpFace f;
    f.resize(60, 25);
    f.PictureVisible = false;
    f.DisabledTail();
    // The width is set to 0 on both sides because only left, top and height matter here. Top 6
    // fits a shape 13 high centred in 25 rows: (25 - 13) / 2.
    EXPECT_EQ(QRect(f.shpDISABLED.Left, f.shpDISABLED.Top, 0, f.shpDISABLED.Height), QRect(6, 6, 0, 13));
    EXPECT_EQ(QPoint(f.shpDISABLEDHL.Left, f.shpDISABLEDHL.Top), QPoint(7, 7));
    EXPECT_FALSE(f.framDISBOX.Visible);
    f.PictureVisible = true;
    f.DisabledTail();
    EXPECT_EQ(QPoint(f.shpDISABLED.Left, f.shpDISABLED.Top), QPoint(4, 14));
    EXPECT_EQ(QPoint(f.shpDISABLEDHL.Left, f.shpDISABLEDHL.Top), QPoint(5, 15));
    EXPECT_EQ(f.shpDISABLED.Height, 25 - 19);

    // A face too low for the swatch: the negative height is refused.
    cbtnddpFace low;
    low.resize(60, 10);
    // A marker value: if the negative height were let through or clamped to 0, the 7 would be gone
    // after DrawLook.
    low.shpCOLOR.Height = 7;
    low.ButtonType = 1;
    low.DrawLook(0);
    EXPECT_EQ(low.shpCOLOR.Height, 7);
}

TEST(FacePainter, EveryNormalPaintTellsTheHostMouseOut)
{
    QWidget host;
    cbtnddp b(&host);
    b.InitProperties();
    int outs = 0;
    // Connected after InitProperties, so paints caused by the setup are not counted. The checks
    // ask for at least one event, since the number of repaints per change is not fixed.
    QObject::connect(&b, &cbtnddp::MouseOut, [&](short &, short &, float &, float &) { ++outs; });
    b.setCaption("Other");
    EXPECT_GE(outs, 1);
    outs = 0;
    b.setButtonTypeValue(0);  // no such style: only the background, the events still come
    EXPECT_GE(outs, 1);
}

TEST(FaceGrid, EveryStyleInEveryStateForAPersonToSee)
{
    QWidget host;
    host.resize(900, 900);
    const QStringList states = {"normal", "hot", "pressed", "disabled"};
    QImage icon(11, 11, QImage::Format_RGB32);
    icon.fill(qRgb(255, 0, 255));
    // A red and a grey diagonal on magenta give the faces all three key colours. They cross at (5,
    // 5), where grey is written last and stays.
    for (int i = 2; i < 9; ++i) {
        icon.setPixel(i, i, qRgb(255, 0, 0));
        icon.setPixel(10 - i, i, qRgb(128, 128, 128));
    }
    const int cw = 110, ch = 30, rowH = ch + 6, colW = cw + 8, labelW = 40;
    // 28 rows are 14 styles, each without and with a picture, below a 20 pixel header: 512 by 1028
    // pixels in all.
    QImage grid(labelW + 4 * colW, 20 + 28 * rowH, QImage::Format_RGB32);
    grid.fill(Qt::white);
    QPainter gp(&grid);
    gp.setPen(Qt::black);
    for (int s = 0; s < 4; ++s)
        gp.drawText(labelW + s * colW, 14, states[s]);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    for (int style = 1; style <= 14; ++style) {
        for (int withPicture = 0; withPicture < 2; ++withPicture) {
            QList<QImage> faces;
            for (int state = 0; state < 4; ++state) {
                // A fresh button for each state keeps a hover or a press from leaking into the
                // next picture. It needs its own show(), because children added to a host already
                // visible start hidden.
                auto *b = new cbtnddp(&host);
                b->InitProperties();
                b->setGeometry(0, 0, cw, ch);
                b->show();
                b->setCaption(withPicture ? "&Text" : "Colour");
                b->setSelectedColor(0x2060E0);
                if (withPicture) {
                    b->setPicture(icon);
                    b->setPictureDisabled(icon);
                    b->setPictureVisible(true);
                }
                b->setButtonTypeValue(style);
                if (state == 1) {
                    // sendEvent delivers synchronously, so the hot look is in place when faceImage
                    // is read below, whatever the real mouse pointer does.
                    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), b->mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                                     Qt::NoButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(b, &move);
                } else if (state == 2) {
                    // No release follows, so the button is still held down when its face is taken.
                    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), b->mapToGlobal(QPointF(10, 10)),
                                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(b, &press);
                } else if (state == 3) {
                    b->setEnabledProperty(false);
                }
                faces << b->faceImage();
                delete b;
            }
            // Style 1 without a picture is row 0, and style 14 with one is 13 * 2 + 1 = 27, the
            // last of the 28 rows.
            const int row = (style - 1) * 2 + withPicture;
            gp.drawText(2, 20 + row * rowH + 20, QString::number(style) + (withPicture ? "p" : ""));
            for (int s = 0; s < 4; ++s)
                gp.drawImage(labelW + s * colW, 20 + row * rowH, faces[s]);
            SCOPED_TRACE(QString("style %1%2").arg(style).arg(withPicture ? " with picture" : "").toStdString());
            EXPECT_EQ(faces[0].size(), QSize(cw, ch));
            EXPECT_NE(faces[0], faces[3]) << "disabled differs from normal";
            // "Toolbar Checked", "Spin Button Pressed" and "Toolbar Tab Select" look alike pressed.
            if (style != 6 && style != 10 && style != 12) {
                EXPECT_NE(faces[0], faces[2]) << "pressed differs from normal";
            }
        }
    }
    // Painting is ended explicitly so that everything is in the image before it is saved.
    gp.end();
    const QString dir = QStringLiteral(COLOUR_TEST_OUTPUT);
    QDir().mkpath(dir);
    const QString path = dir + "/cbtnddp-faces.png";
    ASSERT_TRUE(grid.save(path));
    std::printf("colour button faces: %s\n", qPrintable(path));
}

TEST(FaceGrid, PaletteWindowsOfSomeLayouts)
{
    QWidget host;
    host.resize(200, 100);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QList<QImage> shots;
    // Layouts 0, 1, 3 and 5 are plain grids; 7 and 11 also have a detail panel.
    for (int layout : {0, 1, 3, 5, 7, 11}) {
        cbtnddp b(&host);
        b.InitProperties();
        b.setPaletteValue(layout);
        b.setSelectedColor(255);
        b.setPaletteValue(layout);  // the selection snaps and the detail panel follows it
        b.ShowPopUp();
        // The button is held down inside the first cell, which starts at (6, 6), while the window
        // is grabbed. The release below comes at negative coordinates, off every cell, and ends
        // the press before the button is destroyed.
        QTest::mousePress(b.paletteWindow(), Qt::LeftButton, {}, QPoint(8, 8));
        shots << b.paletteWindow()->grab().toImage();
        EXPECT_FALSE(shots.last().isNull());
        QTest::mouseRelease(b.paletteWindow(), Qt::LeftButton, {}, QPoint(-5, -5));
    }
    int w = 0, h = 0;
    for (const QImage &s : shots) {
        // Each shot takes its width plus a gap of 10, the same advance the drawing loop uses for
        // x, and the tallest shot sets the height.
        w += s.width() + 10;
        h = qMax(h, s.height());
    }
    QImage sheet(w, h, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter p(&sheet);
    int x = 0;
    for (const QImage &s : shots) {
        p.drawImage(x, 0, s);
        x += s.width() + 10;
    }
    p.end();
    const QString path = QStringLiteral(COLOUR_TEST_OUTPUT) + "/cbtnddp-palettes.png";
    QDir().mkpath(QStringLiteral(COLOUR_TEST_OUTPUT));
    ASSERT_TRUE(sheet.save(path));
    std::printf("colour button palettes: %s\n", qPrintable(path));
}
