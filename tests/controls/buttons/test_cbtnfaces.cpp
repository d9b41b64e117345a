// Every style in every state, rendered into one grid: each face must differ from its
// neighbours except where the looks are drawn step for step alike, and the grid is kept as a
// PNG for a person to look at.
#include "ButtonTestHost.h"

#include <QDir>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>
#include <iostream>

using namespace zavctl;

namespace {
enum Row { Normal, Hot, Pressed, Disabled, Focused, AsDefault, RowCount };
const char *const rowNames[] = {"normal", "hot", "pressed", "disabled", "focused", "default"};

QImage picture()
{
    QImage pic(16, 16, QImage::Format_RGB32);
    pic.fill(Qt::magenta);
    QPainter p(&pic);
    p.fillRect(3, 3, 10, 10, QColor(255, 0, 0));
    p.fillRect(5, 5, 6, 6, QColor(128, 128, 128));
    return pic;
}

QImage face(ButtonTestHost &host, int type, Row row)
{
    cbtn *b = host.button(10, 10, type);
    b->setCaption("Button");
    b->setPicture(picture());
    b->setPictureDisabled(picture());
    b->setPictureVisible(true);
    QImage img;
    switch (row) {
    case Normal: img = b->faceImage(); break;
    case Hot:
        b->UserControlMouseOut(0, 0, 5, 5);
        img = b->faceImage();
        b->UserControlMouseOut(0, 0, -5, -5);
        break;
    case Pressed:
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
        img = b->faceImage();
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
        break;
    case Disabled:
        b->setEnabledProperty(false);
        img = b->faceImage();
        break;
    case Focused:
        b->setFocus();
        QCoreApplication::processEvents();
        img = b->faceImage();
        break;
    case AsDefault:
        b->setAmbientDisplayAsDefault(true);
        b->setButtonType(type); // a reset and a repaint
        img = b->faceImage();
        break;
    default: break;
    }
    delete b;
    return img;
}
} // namespace

TEST(cbtnFaces, EveryStyleInEveryStateRendersDistinctly)
{
    ButtonTestHost host;
    host.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));

    QImage faces[RowCount][15];
    for (int row = 0; row < RowCount; ++row)
        for (int type = 1; type <= 14; ++type) {
            faces[row][type] = face(host, type, Row(row));
            ASSERT_EQ(faces[row][type].size(), QSize(75, 23)) << type << " " << rowNames[row];
        }

    // Looks drawn alike by design: neighbouring styles in one state...
    // (the disabled hyperlink keeps the underline its enabled look switched on).
    const QSet<QString> sameStyles = {"pressed 3 4", "pressed 5 6", "disabled 5 6"};
    for (int row = 0; row < RowCount; ++row)
        for (int type = 1; type < 14; ++type) {
            const QString pair = QString("%1 %2 %3").arg(rowNames[row]).arg(type).arg(type + 1);
            if (sameStyles.contains(pair))
                EXPECT_EQ(faces[row][type], faces[row][type + 1]) << pair.toStdString();
            else
                EXPECT_NE(faces[row][type], faces[row][type + 1]) << pair.toStdString();
        }
    // ...and the states of one style that the looks tell apart.
    const QSet<int> hotDiffers = {5, 7, 8, 11, 13, 14};
    const QSet<int> pressedDiffers = {1, 2, 3, 4, 5, 7, 8, 9, 11, 13, 14};
    for (int type = 1; type <= 14; ++type) {
        EXPECT_EQ(faces[Normal][type] != faces[Hot][type], hotDiffers.contains(type)) << "hot " << type;
        // A press takes the focus, so the pressed face is compared with the focused one.
        EXPECT_EQ(faces[Focused][type] != faces[Pressed][type], pressedDiffers.contains(type)) << "pressed " << type;
        EXPECT_NE(faces[Normal][type], faces[Disabled][type]) << "disabled " << type;
    }
    // The focus rectangle shows on the resting face of every style but the plain push button,
    // which draws it only as the default button or pressed.
    for (int type = 2; type <= 14; ++type)
        EXPECT_NE(faces[Normal][type], faces[Focused][type]) << "focused " << type;
    EXPECT_EQ(faces[Normal][1], faces[Focused][1]);
    EXPECT_NE(faces[Normal][1], faces[AsDefault][1]) << "the default push button has a heavier border";

    // The grid for a person to look at.
    const int cw = 90, ch = 34, left = 70, top = 20;
    QImage grid(left + 14 * cw, top + RowCount * ch, QImage::Format_RGB32);
    grid.fill(Qt::white);
    QPainter p(&grid);
    p.setPen(Qt::black);
    for (int type = 1; type <= 14; ++type)
        p.drawText(QRect(left + (type - 1) * cw, 0, cw, top), Qt::AlignCenter, QString::number(type));
    for (int row = 0; row < RowCount; ++row) {
        p.drawText(QRect(0, top + row * ch, left, ch), Qt::AlignVCenter, rowNames[row]);
        for (int type = 1; type <= 14; ++type)
            p.drawImage(left + (type - 1) * cw + 7, top + row * ch + 5, faces[row][type]);
    }
    p.end();
    const QString dir = QStringLiteral(PELORIN_TEST_OUTPUT);
    QDir().mkpath(dir);
    const QString path = dir + "/cbtn-faces.png";
    ASSERT_TRUE(grid.save(path));
    std::cout << "button faces: " << path.toStdString() << std::endl;
}
