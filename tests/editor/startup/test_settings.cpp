/*
 * Checks the program's stored settings through clsREGISTRY: texts and numbers written and read
 * back, window places restored and saved, the palette size, and a few facts about the system. A
 * shared fixture supplies the hive and root key, so the tests differ in the subkeys they touch.
 * The placement tests follow one path: put texts in a window's subkey, let FormDimensionsSetup
 * apply them to a widget, then compare its geometry in pixels with the stored twips. Some go on to
 * FormDimensionsSave and read the subkey back. Values stay in the store between steps, so several
 * checks depend on what an earlier step wrote.
 */
#include "platform/registry/Registry.h"
#include "platform/shell/Twips.h"
#include "startup/Services.h"
#include "startup/clsCOLRSTYLE.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
struct Settings : ::testing::Test {
    clsREGISTRY reg;
    QString hkcu, root;
    void SetUp() override
    {
        // The library is loaded before its two texts are copied; every key the tests build starts
        // from these copies.
        modTEXTLIB::TextLibraryLoad();
        hkcu = modTEXTLIB::strHKCU;
        root = modTEXTLIB::strREGROOT;
    }
    // The marker "<default>" is a text no test stores, so a missing value can be told from a
    // stored empty one.
    QString load(const QString &sub, const QString &item) { return reg.StringLoad(hkcu, root + sub, item, "<default>"); }
    // Measures the whole screen in twips, the unit places are stored in. The extreme-value test
    // uses the available area instead, which can be smaller.
    QSize screenTw() const
    {
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        return {platform::pixelsToTwips(g.width()), platform::pixelsToTwips(g.height())};
    }
};

// Target for the palette tests: the property is reachable by name through Qt's meta-object system
// and lands in the plain member. As a Q_OBJECT class defined in a .cpp, it needs the moc include
// at the end, after the class is complete.
class PaletteHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Palette MEMBER Palette)
public:
    int Palette = 0;
};
} // namespace

TEST_F(Settings, TextsOfAnyLengthEmptyTextsAndOtherTypes)
{
    // Each text overwrites the one before under the same name. "1.5" has to stay last, because the
    // lookup in other letter case at the end of the test expects to find it.
    for (const QString &t : {QString(254, 'a'), QString(255, 'b'), QString(4000, 'c'), QString(""), QString("1.5")}) {
        ASSERT_TRUE(reg.StringSave(hkcu, root + "frmTEST\\Details", "Value", t));
        EXPECT_EQ(load("frmTEST\\Details", "Value"), t) << t.size();
    }
    EXPECT_EQ(load("frmTEST\\Details", "Never Written"), "<default>");
    EXPECT_EQ(reg.StringLoad("not a hive", root + "frmTEST\\Details", "Value", "d"), "d");
    EXPECT_FALSE(reg.StringSave(modTEXTLIB::strHKLM, root + "frmTEST\\Details", "Value", "x"));
    // Written straight to the registry layer, since StringSave would store a text and the type
    // mismatch could not be produced.
    platform::Registry::instance().setValue(platform::Registry::HKEY_CURRENT_USER, root + "frmTEST\\Details", "Number",
                                            platform::RegValue::fromDword(42));
    EXPECT_EQ(load("frmTEST\\Details", "Number"), "<default>") << "a DWORD value reads as the default";
    // Names compare without case through the store as well.
    EXPECT_EQ(reg.StringLoad(hkcu, root.toLower() + "FRMTEST\\details", "VALUE", "d"), "1.5");
}

TEST_F(Settings, NumbersAlwaysUseADot)
{
    EXPECT_EQ(clsREGISTRY::NumberText(1234), "1234");
    EXPECT_EQ(clsREGISTRY::NumberText(0.25), "0.25");
    EXPECT_EQ(clsREGISTRY::NumberText(-300), "-300");
    double v = 0;
    // German writes a decimal comma, so parsing or formatting that followed the default locale
    // would fail on "1.5" and 2.75. The checks up to the reset are all EXPECTs, so a failure does
    // not leave the German locale set for later tests.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_TRUE(clsREGISTRY::NumberParse("1.5", &v));
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_EQ(clsREGISTRY::NumberText(2.75), "2.75");
    QLocale::setDefault(QLocale::c());
    EXPECT_FALSE(clsREGISTRY::NumberParse("abc", &v));
    // The conversion reads these as numbers; none is a place, a size or a count.
    for (const char *t : {"nan", "NaN", "inf", "-inf", "+INF", "infinity", "1e400"}) {
        // The 7 is a sentinel: a refused text must return false and also leave the caller's
        // variable untouched.
        v = 7;
        EXPECT_FALSE(clsREGISTRY::NumberParse(t, &v)) << t;
        EXPECT_EQ(v, 7) << t;
    }
    // Huge but finite, so it counts as a number, while 1e400 overflows a double and is refused.
    // Bringing such sizes down to the screen is therefore left to the placement code.
    EXPECT_TRUE(clsREGISTRY::NumberParse("1e300", &v));
}

// Stored places and sizes no screen has: the window opens inside the screen's free area,
// whatever is stored, a value that is no place or size leaves the window's own, and what the
// window saves afterwards is a place inside that area again.
TEST_F(Settings, ExtremePlacementValuesKeepTheWindowInsideTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int designW = 240, designH = 160;
    const QString good = QString::number(platform::pixelsToTwips(120)); // 120 pixels, a real size
    // Left and Top have no expected value of their own; they are only required to keep the window
    // inside the area. In the sixth row the width is good and the height is "abc", so 120 by the
    // design height of 160 is expected: each size is judged separately.
    struct Row {
        QString state, left, top, width, height;
        int expectW, expectH; // pixels; 0: as wide or high as the area allows, -1: the design size
    } rows[] = {
        {"0", "2147483000", "2147483000", "99999999999", "1e300", 0, 0},
        {"0", "-2147483000", "-1e300", "1e300", "99999999999", 0, 0},
        {"0", "nan", "inf", "nan", "inf", -1, -1},
        {"0", "-inf", "NaN", "-inf", "-inf", -1, -1},
        {"0", "100", "100", "-5", "0", -1, -1},
        {"0", "1e15", "-1", good, "abc", 120, -1},
        {"nan", "150", "150", "inf", good, -1, 120},
        {"1e300", "150", "150", good, good, 120, 120},
        {"-1", "150", "150", good, good, 120, 120},
    };
    const QString sub = "frmEXTREME\\Window";
    for (const Row &r : rows) {
        const std::string label = QStringList{r.state, r.left, r.top, r.width, r.height}.join(' ').toStdString();
        // All five values are rewritten for each row, because the save at the end of the previous
        // pass replaced them.
        reg.StringSave(hkcu, root + sub, "Window State", r.state);
        reg.StringSave(hkcu, root + sub, "Left", r.left);
        reg.StringSave(hkcu, root + sub, "Top", r.top);
        reg.StringSave(hkcu, root + sub, "Width", r.width);
        reg.StringSave(hkcu, root + sub, "Height", r.height);
        QWidget w;
        // The object name matches the first part of the subkey; that is how the stored values and
        // this widget meet.
        w.setObjectName("frmEXTREME");
        w.resize(designW, designH);
        reg.FormDimensionsSetup(&w, true);
        EXPECT_FALSE(w.isMaximized()) << label << ": no state but 1 or 2 maximises";
        EXPECT_TRUE(area.contains(w.geometry())) << label << " at " << w.x() << "," << w.y() << " " << w.width() << "x"
                                                 << w.height();
        // As large as the area allows is the area less the window's frame.
        const auto check = [&](int actual, int e, int design, int most) {
            // Only the clamped case gets a tolerance, 60 pixels for the frame; a stored or design
            // size must match exactly.
            if (e == 0)
                EXPECT_NEAR(actual, most, 60) << label;
            else
                EXPECT_EQ(actual, e == -1 ? design : e) << label;
        };
        check(w.width(), r.expectW, designW, area.width());
        check(w.height(), r.expectH, designH, area.height());

        // Saved as it stands, the place reads back as numbers inside the area.
        reg.FormDimensionsSave(&w, true);
        double left = 0, top = 0, width = 0, height = 0;
        ASSERT_TRUE(clsREGISTRY::NumberParse(load(sub, "Left"), &left)) << label;
        ASSERT_TRUE(clsREGISTRY::NumberParse(load(sub, "Top"), &top)) << label;
        ASSERT_TRUE(clsREGISTRY::NumberParse(load(sub, "Width"), &width)) << label;
        ASSERT_TRUE(clsREGISTRY::NumberParse(load(sub, "Height"), &height)) << label;
        EXPECT_GE(left, platform::pixelsToTwips(area.left())) << label;
        EXPECT_GE(top, platform::pixelsToTwips(area.top())) << label;
        // QRect's right() is the last pixel inside, so 1 is added to get the edge: an area 800
        // wide from 0 has right() 799 and its edge at 800.
        EXPECT_LE(left + width, platform::pixelsToTwips(area.right() + 1)) << label;
        EXPECT_LE(top + height, platform::pixelsToTwips(area.bottom() + 1)) << label;
        EXPECT_EQ(load(sub, "Window State"), "0") << label;
    }

    // A fixed-size dialog is placed by Left and Top alone, with the same care.
    for (const char *v : {"2147483000", "1e300", "nan", "-inf", "-2147483000"}) {
        // Width and Height still hold the 120 by 120 pixels saved by the last row above. The
        // dialog must nevertheless keep 240 by 160, which shows that passing false leaves stored
        // sizes out.
        reg.StringSave(hkcu, root + sub, "Left", v);
        reg.StringSave(hkcu, root + sub, "Top", v);
        QWidget d(nullptr, Qt::Dialog);
        d.setObjectName("frmEXTREME");
        d.resize(designW, designH);
        reg.FormDimensionsSetup(&d, false);
        EXPECT_TRUE(area.contains(d.geometry())) << v;
        EXPECT_EQ(d.size(), QSize(designW, designH)) << v;
    }
}

TEST_F(Settings, PlacementOffScreenValuesAreCentred)
{
    const QSize s = screenTw();
    QWidget w;
    w.setObjectName("frmPLACE");
    const QString sub = "frmPLACE\\Window";
    auto store = [&](const QString &state, int l, int t, int wd, int ht) {
        reg.StringSave(hkcu, root + sub, "Window State", state);
        reg.StringSave(hkcu, root + sub, "Left", QString::number(l));
        reg.StringSave(hkcu, root + sub, "Top", QString::number(t));
        reg.StringSave(hkcu, root + sub, "Width", QString::number(wd));
        reg.StringSave(hkcu, root + sub, "Height", QString::number(ht));
    };
    const int wd = 3000, ht = 2250; // 200 by 150 pixels at 15 twips a pixel
    // Left is off the screen and Top is not. On a screen 1024 pixels wide, 15360 twips, the
    // centred Left is (15360 - 3000) / 2 = 6180 twips, or pixel 412; Top stays at 450 twips, pixel
    // 30.
    store("0", -300, 450, wd, ht);
    reg.FormDimensionsSetup(&w, true);
    EXPECT_EQ(w.width(), platform::twipsToPixels(wd));
    EXPECT_EQ(w.x(), platform::twipsToPixels((s.width() - wd) / 2)) << "negative Left becomes the centred Left";
    EXPECT_EQ(w.y(), platform::twipsToPixels(450)) << "Top is judged on its own";

    // The right edge lies 1500 twips past the screen and Top is one pixel above it, so both
    // coordinates are replaced this time.
    store("0", s.width() - wd / 2, -15, wd, ht);
    reg.FormDimensionsSetup(&w, true);
    EXPECT_EQ(w.x(), platform::twipsToPixels((s.width() - wd) / 2)) << "half off the right edge";
    EXPECT_EQ(w.y(), platform::twipsToPixels((s.height() - ht) / 2));

    // Plain centring would give (width - 2 * width) / 2, a negative Left, so the result has to
    // stop at 0.
    store("0", 150, 300, s.width() * 2, s.height() * 2);
    reg.FormDimensionsSetup(&w, true);
    EXPECT_EQ(w.pos(), QPoint(0, 0)) << "a window larger than the screen stays on it";

    store("1", 150, 300, wd, ht);
    QWidget m;
    m.setObjectName("frmPLACE");
    reg.FormDimensionsSetup(&m, true);
    EXPECT_TRUE(m.isMaximized()) << "a stored minimised state opens maximised";
}

// A window with no stored place opens over the middle of its owner, or of the main window;
// the place it is saved at is the place it opens at next time.
TEST_F(Settings, AWindowWithoutAStoredPlaceOpensOverItsOwnerAndComesBackWhereItWasSaved)
{
    // FormDimensionsSetup is handed no pointer to this window, so the case without a parent
    // depends on it being found by other means, with this object name in place.
    QWidget main;
    main.setObjectName("mdiPRGMAIN");
    main.setGeometry(60, 90, 600, 400);
    main.show();
    QWidget owner;
    owner.setGeometry(500, 300, 300, 200);
    owner.show();
    struct Case {
        const char *name;
        QWidget *parent;
        QWidget *over;
    } cases[] = {{"frmNOPLACEMAIN", nullptr, &main}, {"frmNOPLACEOWNED", &owner, &owner}};
    for (const Case &c : cases) {
        // Clears places left by an earlier run; with one present the window would open there and
        // not over its owner. The hive is held as a number in text form, hence toInt().
        for (const char *value : {"Left", "Top"})
            platform::Registry::instance().deleteValue(hkcu.toInt(), root + c.name + "\\Window", value);
        QWidget w(c.parent, Qt::Dialog);
        w.setObjectName(c.name);
        w.resize(200, 100);
        reg.FormDimensionsSetup(&w, false);
        w.show();
        // Two pixels of slack cover the rounding when odd and even sizes are halved.
        EXPECT_LE((w.frameGeometry().center() - c.over->frameGeometry().center()).manhattanLength(), 2) << c.name;
        // Moves the window off the centre, so that the second one cannot pass merely by being
        // centred again.
        w.move(w.pos() + QPoint(30, 45));
        const QPoint saved = w.pos();
        reg.FormDimensionsSave(&w, false);
        QWidget again(c.parent, Qt::Dialog);
        again.setObjectName(c.name);
        again.resize(200, 100);
        reg.FormDimensionsSetup(&again, false);
        again.show();
        // pos() of a top-level window includes the frame, so it is compared with the frame's
        // corner and not with geometry().
        EXPECT_EQ(again.frameGeometry().topLeft(), saved) << c.name;
    }
}

TEST_F(Settings, PlacementSaveRules)
{
    QWidget w;
    w.setObjectName("frmSAVE");
    w.setGeometry(40, 60, 200, 100);
    reg.FormDimensionsSave(&w, true);
    EXPECT_EQ(load("frmSAVE\\Window", "Window State"), "0");
    EXPECT_EQ(load("frmSAVE\\Window", "Left"), QString::number(platform::pixelsToTwips(40)));
    EXPECT_EQ(load("frmSAVE\\Window", "Height"), QString::number(platform::pixelsToTwips(100)));

    w.setWindowState(Qt::WindowMaximized);
    reg.FormDimensionsSave(&w, true);
    EXPECT_EQ(load("frmSAVE\\Window", "Window State"), "2");
    EXPECT_EQ(load("frmSAVE\\Window", "Left"), QString::number(platform::pixelsToTwips(40))) << "last normal placement kept";

    QWidget d;
    d.setObjectName("frmFIXED");
    d.setGeometry(30, 45, 100, 100);
    d.setWindowState(Qt::WindowMaximized);
    reg.FormDimensionsSave(&d, false);
    // The expected place is read from the widget after the state change, not taken as 30 and 45.
    // Unlike the sizable window above, this one stores its place while maximised.
    EXPECT_EQ(load("frmFIXED\\Window", "Left"), QString::number(platform::pixelsToTwips(d.x())));
    EXPECT_EQ(load("frmFIXED\\Window", "Top"), QString::number(platform::pixelsToTwips(d.y())));
    // Here, and for the minimised window below, "<default>" proves nothing was written only if the
    // store held no such value beforehand.
    EXPECT_EQ(load("frmFIXED\\Window", "Window State"), "<default>");
    EXPECT_EQ(load("frmFIXED\\Window", "Width"), "<default>");

    QWidget mini;
    mini.setObjectName("frmMINI");
    mini.setWindowState(Qt::WindowMinimized);
    reg.FormDimensionsSave(&mini, true);
    EXPECT_EQ(load("frmMINI\\Window", "Window State"), "<default>") << "a minimised window stores nothing";
}

TEST_F(Settings, PaletteSizeAndSystemFacts)
{
    const QString prefs = root + "frmPREFRNCE\\Details";
    // The store's routine and the colour service's are one: a whole number, halves to even.
    struct Case { QString stored; int expect; };
    svc::CreateAll(); // the colour service reads through the program's store
    clsCOLRSTYLE colours;
    // Whole numbers 1, 2 and 3 pass through, 4 becomes 5, and the rest leave the property alone.
    // "3.6" rounds to 4 and so gives 5, "2.5" goes to the even 2, and "&H2" is read as
    // hexadecimal.
    for (const Case &c : {Case{"1", 1}, Case{"2", 2}, Case{"3", 3}, Case{"4", 5}, Case{"7", -1}, Case{"x", -1},
                          Case{"3.6", 5}, Case{"2.5", 2}, Case{" 1 ", 1}, Case{"&H2", 2}, Case{"", -1}, Case{"0", -1}}) {
        reg.StringSave(hkcu, prefs, "Palette Size", c.stored);
        PaletteHolder b, d;
        // Starting from -1 makes an untouched property visible, since no accepted size yields that
        // number.
        b.Palette = d.Palette = -1;
        reg.DropDownPaletteSize(&b);
        EXPECT_EQ(b.Palette, c.expect) << c.stored.toStdString();
        colours.DropDownPaletteSize(&d);
        EXPECT_EQ(d.Palette, c.expect) << c.stored.toStdString();
    }
    // Qt's setProperty would add a dynamic property to an object lacking one, so the check is that
    // no "Palette" has appeared.
    QObject plain;
    reg.DropDownPaletteSize(&plain);
    EXPECT_FALSE(plain.property("Palette").isValid()) << "an object without the property is left alone";
    EXPECT_EQ(reg.CompanyName(), platform::Registry::registeredOwner());
    EXPECT_GT(reg.WindowsVersion().toDouble(), 4.99);
    EXPECT_FALSE(reg.SpecialFLDRMyDocuments().isEmpty());
    EXPECT_FALSE(reg.SpecialFLDRDesktop().isEmpty());
    // A folder number that matches nothing gives an empty text.
    EXPECT_EQ(reg.SpecialFLDRWindows(9999), "");
}

#include "test_settings.moc"
