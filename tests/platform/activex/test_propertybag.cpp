/*
 * Checks how control properties are stored and how controls are made by ProgID. Each value goes
 * into a PropertyBag with its default, is read back by name in any letter case, and must survive a
 * trip through JSON text. The factory case registers a maker function and then asks for it under
 * another spelling.
 */
#include "platform/activex/ControlFactory.h"
#include "platform/activex/PropertyBag.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QJsonDocument>
#include <QWidget>
#include <gtest/gtest.h>

using platform::PropertyBag;

TEST(PropertyBag, DefaultsAreNotWrittenAndNamesIgnoreCase)
{
    PropertyBag bag;
    // The third argument is the default: "OK" differs from "" and is kept, while Width, 0 against
    // 0, leaves no entry.
    bag.WriteProperty("Caption", "OK", "");
    bag.WriteProperty("ButtonType", 3, 0);
    bag.WriteProperty("Enabled", true, true);       // the default: not written
    bag.WriteProperty("Width", 0, 0);
    EXPECT_EQ(bag.names(), (QStringList{"ButtonType", "Caption"}));
    EXPECT_EQ(bag.ReadProperty("caption", "").toString(), "OK");
    EXPECT_EQ(bag.ReadProperty("BUTTONTYPE", 0).toInt(), 3);
    EXPECT_EQ(bag.ReadProperty("Enabled", true).toBool(), true);
    bag.WriteProperty("CAPTION", "", "");          // back to the default removes the value
    EXPECT_FALSE(bag.contains("Caption"));
}

TEST(PropertyBag, EveryKindOfValueSurvivesStorage)
{
    QImage picture(7, 5, QImage::Format_ARGB32);
    picture.fill(QColor(10, 200, 30, 128));
    // One opaque pixel in a translucent fill lets the comparison notice lost alpha.
    picture.setPixel(3, 2, qRgba(1, 2, 3, 255));
    QFont font("DejaVu Sans", 11);
    font.setItalic(true);

    PropertyBag bag;
    bag.WriteProperty("Caption", QString("Grüße & more"), "");
    bag.WriteProperty("Value", 42, 0);
    bag.WriteProperty("Ratio", 0.25, 0.0);
    bag.WriteProperty("Flat", true, false);
    bag.WriteProperty("Font", font, QFont());
    bag.WriteProperty("BackColor", QColor(12, 34, 56), QColor());
    bag.WriteProperty("Picture", picture, QImage());

    // Going through bytes forces pictures, fonts and colours into forms that JSON text can hold.
    const QByteArray stored = QJsonDocument(bag.toJson()).toJson();
    const PropertyBag back = PropertyBag::fromJson(QJsonDocument::fromJson(stored).object());
    EXPECT_EQ(back.ReadProperty("caption", "").toString(), "Grüße & more");
    EXPECT_EQ(back.ReadProperty("value", 0).toInt(), 42);
    EXPECT_DOUBLE_EQ(back.ReadProperty("ratio", 0.0).toDouble(), 0.25);
    EXPECT_TRUE(back.ReadProperty("flat", false).toBool());
    EXPECT_EQ(back.ReadProperty("font", QFont()).value<QFont>(), font);
    EXPECT_EQ(back.ReadProperty("backcolor", QColor()).value<QColor>(), QColor(12, 34, 56));
    const QImage img = back.ReadProperty("picture", QImage()).value<QImage>();
    // QImage comparison takes the pixel format into account, so both sides must be ARGB32.
    EXPECT_EQ(img.convertToFormat(QImage::Format_ARGB32), picture);
}

TEST(ControlFactory, CreatesByProgIdWithoutCase)
{
    // Static, so the registration outlives the test body and is built once even if the test is
    // repeated.
    static platform::ControlRegistration reg("Test.Widget", [](QWidget *p) -> QObject * {
        auto *w = new QWidget(p);
        w->setObjectName("made");
        return w;
    });
    QWidget host;
    QObject *o = platform::ControlFactory::create("test.WIDGET", &host);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->objectName(), "made");
    EXPECT_EQ(o->parent(), &host);
    EXPECT_EQ(platform::ControlFactory::create("Test.Nothing"), nullptr);
    EXPECT_TRUE(platform::ControlFactory::progIds().contains("Test.Widget"));
}
