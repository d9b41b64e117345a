// Persisted settings and members of the number box: what a load reads, what a save writes,
// what setters accept and which settings they mark changed, and the disabled look.
#include "UpDownFixture.h"

#include "platform/activex/ControlFactory.h"
#include "spinner/OleColor.h"

#include <QComboBox>
#include <QLabel>

using namespace zavspinner;

namespace {

// The size goes through setPointSizeF because setPointSize takes a whole number and could not hold
// 8.25.
QFont tahoma()
{
    QFont f("Tahoma");
    f.setPointSizeF(8.25);
    return f;
}

// Gives the raw colour number held in the child's BackColor property, before any translation to a
// screen colour. The child is looked up by object name and used at once, so the name must exist in
// the box. A property that is absent would read as 0, which none of the tests expect.
uint backOf(const UpDown &box, const char *name)
{
    return box.findChild<QWidget *>(name)->property("BackColor").toUInt();
}

// Loading from the JSON form makes ReadProperties work on values rebuilt from storage, not on the
// variants the test put in.
platform::PropertyBag viaStorage(const platform::PropertyBag &bag)
{
    return platform::PropertyBag::fromJson(bag.toJson()); // as the host keeps it
}

} // namespace

TEST(UpDownSettings, ReadsTheDefaultsOfKeysNotStored)
{
    QWidget host;
    UpDown box(&host);
    platform::PropertyBag bag;
    bag.WriteProperty("font", tahoma()); // stored keys are matched without case
    bag.WriteProperty("max", 100);
    bag.WriteProperty("SyncBuddy", false);
    bag.WriteProperty("text", "0");
    box.ReadProperties(viaStorage(bag));
    EXPECT_EQ(box.BackColor(), 0x80000005u);
    EXPECT_EQ(box.ForeColor(), 0x80000008u);
    EXPECT_TRUE(box.Enabled());
    EXPECT_EQ(box.BorderStyle(), 1);
    EXPECT_EQ(box.Alignment(), 0);
    EXPECT_TRUE(box.AllowArrowKeys());
    EXPECT_EQ(box.BuddyAlignment(), 0);
    EXPECT_EQ(box.Max(), 100);
    EXPECT_DOUBLE_EQ(box.Interval(), 1);
    EXPECT_FALSE(box.AllowDecPoint());
    EXPECT_EQ(box.MaxLength(), 0);
    EXPECT_EQ(box.Min(), 0);
    EXPECT_FALSE(box.SyncBuddy());
    EXPECT_TRUE(box.ThousandsSeparator());
    EXPECT_EQ(box.Text(), "0");
    EXPECT_EQ(box.Font().family(), "Tahoma");
}

TEST(UpDownSettings, SavedSettingsReadBackAndDefaultsAreNotWritten)
{
    QWidget host;
    host.setFont(tahoma()); // the container's font is the Font default
    UpDown box(&host);
    platform::PropertyBag fresh;
    // No setter has run and the font matches the container's, so every setting is at its default
    // and the bag must stay empty.
    box.WriteProperties(fresh);
    EXPECT_EQ(fresh.count(), 0) << fresh.names().join(",").toStdString();

    box.setInterval(0.1);
    box.setAllowDecPoint(true);
    box.setSyncBuddy(true);
    box.setMax(100);
    box.setMin(1);
    box.setMaxLength(4);
    box.setAlignment(1);
    box.setText("2.5");
    platform::PropertyBag bag;
    box.WriteProperties(bag);
    // The comparison covers order as well as content: the names come out alphabetically, not in
    // the order the setters ran. Settings left alone, such as BackColor and Enabled, must not
    // appear.
    EXPECT_EQ(bag.names(), (QStringList{"Alignment", "AllowDecPoint", "Interval", "Max", "MaxLength", "Min", "SyncBuddy", "Text"}));

    // A second box shows that the values come from the bag and not from state left in the first
    // one.
    UpDown back(&host);
    back.ReadProperties(viaStorage(bag));
    EXPECT_DOUBLE_EQ(back.Interval(), 0.1);
    EXPECT_TRUE(back.AllowDecPoint());
    EXPECT_TRUE(back.SyncBuddy());
    EXPECT_EQ(back.Max(), 100);
    EXPECT_EQ(back.Min(), 1);
    EXPECT_EQ(back.MaxLength(), 4);
    EXPECT_EQ(back.Alignment(), 1);
    EXPECT_EQ(back.Text(), "2.5");

    // Going from true back to the default false must drop the key, so a fresh bag is written to
    // see that it is absent.
    back.setSyncBuddy(false);
    platform::PropertyBag again;
    back.WriteProperties(again);
    EXPECT_FALSE(again.contains("SyncBuddy"));
}

TEST(UpDownSettings, AStoredValueThatDoesNotConvertLeavesItsSetting)
{
    QWidget host;
    UpDown box(&host);
    // Set before the load, so that 50 is the value to be kept when "abc" fails to convert.
    box.setMax(50);
    platform::PropertyBag bag;
    bag.WriteProperty("Max", "abc");
    bag.WriteProperty("Interval", "x");
    bag.WriteProperty("Min", 3);
    bag.WriteProperty("BackColor", -2147483633); // 0x8000000F as a signed 32-bit value
    box.ReadProperties(viaStorage(bag));
    EXPECT_EQ(box.Max(), 50);
    EXPECT_DOUBLE_EQ(box.Interval(), 1);
    EXPECT_EQ(box.Min(), 3) << "the next key still follows";
    // The bit pattern has to survive the sign: -2147483633 + 4294967296 = 2147483663, which is
    // 0x8000000F.
    EXPECT_EQ(box.BackColor(), 0x8000000Fu);
}

TEST(UpDownSettings, ADisabledBoxLoadsInButtonFace)
{
    QWidget host;
    UpDown box(&host);
    platform::PropertyBag bag;
    bag.WriteProperty("BackColor", 0x8000000Fu);
    bag.WriteProperty("Enabled", false);
    box.ReadProperties(viaStorage(bag));
    for (const char *name : {"txtUPDOWN", "lblBACK", "Picture1", "txtBORDER"})
        EXPECT_EQ(backOf(box, name), 0x8000000Fu) << name;
    // isEnabledTo(&box) ignores the state of the box itself. With isEnabled() every child of a
    // disabled box would report false, even one that was never disabled on its own.
    for (const char *name : {"udnCTRL", "txtBORDER", "txtUPDOWN", "cboHEIGHT"})
        EXPECT_FALSE(box.findChild<QWidget *>(name)->isEnabledTo(&box)) << name;
    EXPECT_FALSE(box.isEnabled());
    EXPECT_FALSE(box.Enabled());
}

TEST(UpDownSettings, EnabledReplacesTheBackColourAndMarksItsSettings)
{
    QWidget host;
    UpDown box(&host);
    QStringList marked;
    QObject::connect(&box, &UpDown::settingChanged, [&](const QString &k) { marked << k; });
    box.setBackColor(0x00FF0000u);
    EXPECT_EQ(backOf(box, "lblBACK"), 0x00FF0000u);
    EXPECT_EQ(backOf(box, "Picture1"), 0x80000005u) << "the picture box keeps its colour";
    // Drops the mark left by setBackColor, so the list checked below holds only what setEnabled
    // adds.
    marked.clear();

    box.setEnabled(false);
    for (const char *name : {"txtUPDOWN", "lblBACK", "Picture1", "txtBORDER"})
        EXPECT_EQ(backOf(box, name), 0x8000000Fu) << name;
    // The property keeps the OLE number, while the palette must hold the translated colour that is
    // really painted.
    EXPECT_EQ(box.findChild<QLineEdit *>("txtUPDOWN")->palette().color(QPalette::Base), OleTranslate(ButtonFace));
    for (const char *name : {"udnCTRL", "txtBORDER", "txtUPDOWN", "cboHEIGHT"})
        EXPECT_FALSE(box.findChild<QWidget *>(name)->isEnabledTo(&box)) << name;
    EXPECT_FALSE(box.Enabled());
    // One call marks two settings, because disabling overwrites the back colour too; BackColor is
    // marked first.
    EXPECT_EQ(marked, (QStringList{"BackColor", "Enabled"}));

    box.setEnabled(true);
    EXPECT_TRUE(box.Enabled());
    EXPECT_TRUE(box.findChild<QWidget *>("txtUPDOWN")->isEnabled());
    // The earlier 0x00FF0000 is not restored: enabling puts 0x80000005 on all four children,
    // including Picture1, which setBackColor left alone.
    for (const char *name : {"txtUPDOWN", "lblBACK", "Picture1", "txtBORDER"})
        EXPECT_EQ(backOf(box, name), 0x80000005u) << name;
}

TEST(UpDownSettings, SettersHandValuesOverUncheckedAndMarkTheirKeys)
{
    QWidget host;
    UpDown box(&host);
    QStringList marked;
    QObject::connect(&box, &UpDown::settingChanged, [&](const QString &k) { marked << k; });
    box.setText("abc");
    EXPECT_EQ(box.Text(), "abc");
    box.setMin(20);
    box.setMax(5);
    // Min 20 and Max 5 are crossed, yet neither setter clamps its value or adjusts the other.
    EXPECT_EQ(box.Max(), 5);
    EXPECT_EQ(box.Min(), 20);
    box.setInterval(0);
    EXPECT_DOUBLE_EQ(box.Interval(), 0);
    box.setAlignment(2);
    box.setAlignment(7); // refused by the text box
    EXPECT_EQ(box.Alignment(), 2);
    box.setBorderStyle(0);
    EXPECT_EQ(box.BorderStyle(), 0);
    EXPECT_FALSE(box.findChild<QLineEdit *>("txtBORDER")->hasFrame());
    // Alignment is listed twice because the refused 7 marks its key just as the accepted 2 does.
    EXPECT_EQ(marked, (QStringList{"Text", "Min", "Max", "Interval", "Alignment", "Alignment", "BorderStyle"}));
    // The same through the meta-object system, as a host sets properties by name.
    EXPECT_TRUE(box.setProperty("Text", "42"));
    EXPECT_EQ(box.property("Text").toString(), "42");
    // setProperty returns true only for a property declared to the meta-object system; an unknown
    // name would become a dynamic property and return false.
    EXPECT_TRUE(box.setProperty("Interval", 0.5));
    EXPECT_DOUBLE_EQ(box.property("Interval").toDouble(), 0.5);
}

TEST(UpDownSettings, MembersCallableByName)
{
    QWidget host;
    UpDown box(&host);
    // Starts at a value the call is not expected to return, so a result that was never written
    // shows up.
    int check = -1;
    EXPECT_TRUE(QMetaObject::invokeMethod(&box, "DecimalPointCheck", Q_RETURN_ARG(int, check), Q_ARG(QString, "1.")));
    EXPECT_EQ(check, 1);
    int shifted = -1;
    EXPECT_TRUE(QMetaObject::invokeMethod(&box, "ShiftColor", Q_RETURN_ARG(int, shifted), Q_ARG(int, 0), Q_ARG(int, 20), Q_ARG(bool, false)));
    EXPECT_EQ(shifted, 0);
    QString t = "1.5";
    EXPECT_EQ(box.KeyLock(46, true, t), 0);
    EXPECT_TRUE(QMetaObject::invokeMethod(&box, "Refresh"));
}

TEST(UpDownSettings, TheFactoryCreatesTheBoxByItsProgId)
{
    QWidget host;
    QObject *o = platform::ControlFactory::create("PRJZAVSPINNER.UpDown", &host);
    // The cast gives null for a null object as well as for another type, and ASSERT ends the test
    // there, before the next line dereferences it.
    ASSERT_NE(qobject_cast<UpDown *>(o), nullptr);
    EXPECT_EQ(qobject_cast<UpDown *>(o)->Text(), "1");
}
