/*
 * Checks how a window's controls receive the user interface font and how system fonts are
 * measured, resolved and listed. The form tests set the two program-wide font globals, build
 * controls under a parent that is not shown, run FormFontsSetup on that parent and then read the
 * fonts or recorded calls back. Because those globals outlive a test, each form test sets both
 * before the call. The remaining tests cover the conversion of font heights and pixels, and the
 * filling of font lists.
 */
#include "controls/buttons/Separators.h"
#include "platform/activex/PropertyBag.h"
#include "platform/shell/Twips.h"
#include "startup/clsFONTS.h"
#include "startup/clsMETRICS.h"
#include "startup/modFONTS.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <gtest/gtest.h>

namespace {
// A control with the members FormFontsSetup calls by name.
class RecordingControl : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Entries keep the order of the calls, and those of Refresh and RefreshFont hold the font as
    // it was at that moment, so a test can tell which font change came before which call.
    QStringList calls;
    Q_INVOKABLE void Refresh() { calls << "Refresh:" + font().family() + ":" + QString::number(font().pointSize()); }
    Q_INVOKABLE void RefreshFont() { calls << "RefreshFont:" + QString::number(font().pointSize()); }
    Q_INVOKABLE void RedrawControl() { calls << "RedrawControl"; }
};

// Builds a child control that starts as DejaVu Serif 14, bold and italic. None of these is what
// the interface font asks for, so whatever a routine leaves alone stays visible. The caption is
// used for button types only; for other types it is dropped at compile time.
template <class W> W *control(QWidget *window, const QString &name, const QString &caption = QString())
{
    auto *w = new W(window);
    w->setObjectName(name);
    if constexpr (std::is_base_of_v<QAbstractButton, W>)
        w->setText(caption);
    QFont f("DejaVu Serif", 14);
    f.setBold(true);
    f.setItalic(true);
    w->setFont(f);
    return w;
}
} // namespace

// Each row starts as DejaVu Serif 14, so the expected values show what was replaced:
// txtBORDERHYPERLINK keeps its face but takes size 9, tabPAGES takes the face but keeps 14, and
// cbtnEMAIL keeps both. Bold and italic go in every row, even where face and size stay.
TEST(FormFonts, PrefixRules)
{
    strUIFONTNAME = "Liberation Sans";
    lngUIFONTSIZE = 9;
    QWidget window;
    struct Case {
        QWidget *w;
        const char *face;
        int size;
    };
    const QString designed = "DejaVu Serif";
    // Near-identical names are paired on purpose: lblTITLE gets Verdana 10 while lblTITLEBAR is an
    // ordinary label, and FramOPTIONS and framOPTIONS match while FRAMOPTIONS does not. A caption
    // of three dots, with or without spaces around it, gives 8 instead of 9.
    const std::vector<Case> cases = {
        {control<QLineEdit>(&window, "txtBORDERHYPERLINK"), "DejaVu Serif", 9},
        {control<QLineEdit>(&window, "txtFRAMENAME"), "Liberation Sans", 9},
        {control<QLabel>(&window, "lblTITLE"), "Verdana", 10},
        {control<QLabel>(&window, "lblTITLEBAR"), "Liberation Sans", 9},
        {control<QPushButton>(&window, "btnBROWSE", " ... "), "Liberation Sans", 8},
        {control<QPushButton>(&window, "btnOK", "OK"), "Liberation Sans", 9},
        {control<QRadioButton>(&window, "optMORE", "..."), "Liberation Sans", 8},
        {control<QPushButton>(&window, "cbtnEMAIL", "Mail"), "DejaVu Serif", 14},
        {control<QWidget>(&window, "FramOPTIONS"), "Liberation Sans", 9},
        {control<QWidget>(&window, "framOPTIONS"), "Liberation Sans", 9},
        {control<QWidget>(&window, "FRAMOPTIONS"), "DejaVu Serif", 14},
        {control<QWidget>(&window, "tabPAGES"), "Liberation Sans", 14},
        {control<QComboBox>(&window, "cboFONTS"), "Liberation Sans", 9},
        {control<QWidget>(&window, "sepbar1"), "Liberation Sans", 9},
        {control<QWidget>(&window, "picBORDERTITLE"), "DejaVu Serif", 14},
    };
    modMETRICS::FormFontsSetup(&window);
    for (const Case &c : cases) {
        EXPECT_EQ(c.w->font().family(), c.face) << c.w->objectName().toStdString();
        EXPECT_EQ(c.w->font().pointSize(), c.size) << c.w->objectName().toStdString();
        EXPECT_FALSE(c.w->font().bold()) << c.w->objectName().toStdString();
        EXPECT_FALSE(c.w->font().italic()) << c.w->objectName().toStdString();
    }
}

// The library's bar paints its caption with its own Font object: that object takes the name
// and size too, and keeps its other settings.
TEST(FormFonts, ABarsFontObjectTakesTheNameAndSize)
{
    strUIFONTNAME = "Liberation Sans";
    lngUIFONTSIZE = 9;
    QWidget window;
    auto *bar = new sepbar(&window);
    bar->setObjectName("sepbarDOCUMENT");
    QFont own("DejaVu Serif");
    own.setPointSizeF(8.25);
    own.setBold(true);
    bar->setFontProperty(own);
    modMETRICS::FormFontsSetup(&window);
    EXPECT_EQ(bar->Font().family(), "Liberation Sans");
    EXPECT_EQ(bar->Font().pointSize(), 9);
    EXPECT_TRUE(bar->Font().bold());
    // The widget's own font is separate from the Font object above, and the routine has to set
    // both.
    EXPECT_EQ(bar->font().family(), "Liberation Sans");
}

TEST(FormFonts, UpDownAndStatusBarMembersAreCalled)
{
    strUIFONTNAME = "Liberation Sans";
    lngUIFONTSIZE = 9;
    QWidget window;
    auto *udn = control<RecordingControl>(&window, "udnSIZE");
    auto *stb = control<RecordingControl>(&window, "stbSTATUS");
    udn->resize(60, 40);
    modMETRICS::FormFontsSetup(&window);
    // The order matters: Refresh already sees the new face but still the old size 14, and
    // RefreshFont comes after the size has become 9.
    EXPECT_EQ(udn->calls, QStringList({"Refresh:Liberation Sans:14", "RefreshFont:9"}));
    // The height goes from 40 pixels to 315 twips, which is 21 pixels at 15 twips a pixel.
    EXPECT_EQ(udn->height(), platform::twipsToPixels(315));
    EXPECT_EQ(stb->calls, QStringList({"RedrawControl"}));
}

// The parts of a hosted control are the control's: the window's routine passes them by, however
// they are named, and the control keeps their look.
TEST(FormFonts, PartsOfAHostedControlArePassedBy)
{
    // Being a PersistentControl is what sets this host apart from the plain widgets above. Its
    // part is named with the udn prefix, which in the previous test led to calls and a new height,
    // so an empty call list and a height of 40 show that the part was not visited.
    struct Hosted : QWidget, platform::PersistentControl {
        using QWidget::QWidget;
        void ReadProperties(const platform::PropertyBag &) override {}
        void WriteProperties(platform::PropertyBag &) const override {}
    };
    strUIFONTNAME = "Liberation Sans";
    lngUIFONTSIZE = 9;
    QWidget window;
    auto *host = new Hosted(&window);
    host->setObjectName("udnROWS");
    auto *part = control<RecordingControl>(host, "udnCTRL");
    part->resize(20, 40);
    auto *box = control<QLineEdit>(host, "txtUPDOWN");
    modMETRICS::FormFontsSetup(&window);
    EXPECT_TRUE(part->calls.isEmpty());
    EXPECT_EQ(part->height(), 40);
    EXPECT_EQ(box->font().family(), "DejaVu Serif");
}

TEST(SystemFonts, LogFontSizes)
{
    modMETRICS::LOGFONT lf;
    // The length of 14 keeps the zero and the text behind it in the array; without it the array
    // would end at the zero and the cut would go untested.
    lf.lfFaceName = QByteArray("Tahoma\0garbage", 14);
    lf.lfWeight = 700;
    lf.lfItalic = 1;
    // A negative height is a character height in pixels, and points are pixels * 72 / 96: 11 gives
    // 8.25 and so 8, 13 gives 9.75 and so 10.
    const std::pair<int, long> cases[] = {{-11, 8}, {-12, 9}, {-13, 10}, {-16, 12}};
    for (const auto &[h, pt] : cases) {
        lf.lfHeight = h;
        const modMETRICS::StdFont f = modMETRICS::LogFontToStdFont(lf, 96);
        EXPECT_EQ(f.Size, pt) << h;
        EXPECT_EQ(f.Name, "Tahoma");
        EXPECT_EQ(f.Weight, 700);
        EXPECT_TRUE(f.Italic);
        EXPECT_FALSE(f.Underline);
    }
    EXPECT_FALSE(modMETRICS::MessageFontName().isEmpty());
    EXPECT_GT(modMETRICS::MessageFontSize().toInt(), 0);
}

TEST(SystemFonts, MetricsGiveTheFixedOffset)
{
    clsMETRICS m;
    EXPECT_EQ(m.MetricsGet(), 25.0);
    const int scroll = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(m.lngSCROLLBARWIDTH, platform::pixelsToTwips(scroll));
    // 340 pixels are 5100 twips at 15 and 4080 at 12; divided back, less 315, both leave 25. The
    // cast to double keeps a fraction that whole-number division would hide.
    for (double tpp : {15.0, 12.0, 10.0})
        EXPECT_EQ(double(clsMETRICS::MetricsToTwips(340, tpp)) / tpp - 315, 25.0) << tpp;
    EXPECT_EQ(clsMETRICS::MetricsToTwips(17, 15), 255);
}

TEST(FontLists, ProgramFontsResolveToInstalledFonts)
{
    // Each name the program uses lands on a real font of the same metrics, never an empty box.
    const std::pair<const char *, QStringList> cases[] = {
        {"Tahoma", {"Tahoma", "DejaVu Sans"}},       {"Arial", {"Liberation Sans"}},
        {"Courier New", {"Liberation Mono"}},        {"Times New Roman", {"Liberation Serif"}},
        {"Verdana", {"DejaVu Sans"}},                {"Symbol", {"Symbol", "DejaVu Sans"}},
        {"Wingdings", {"Wingdings", "DejaVu Sans"}}, {"Webdings", {"Webdings", "DejaVu Sans"}},
        {"Marlett", {"Marlett", "DejaVu Sans"}},
    };
    // A row with two names passes with either the font itself or its substitute, so the result
    // does not depend on which of them the machine has.
    for (const auto &[name, expected] : cases)
        EXPECT_TRUE(expected.contains(modFONTS::ResolvedFamily(name))) << name << " gave "
                                                                        << modFONTS::ResolvedFamily(name).toStdString();
    clsFONTS fonts;
    QComboBox combo;
    fonts.AddFonts(&combo);
    for (const QString &name : modFONTS::ProgramFontNames())
        EXPECT_GE(combo.findText(name), 0) << name.toStdString();
    // Neighbours are compared without regard to case, and equal ones are allowed.
    for (int i = 1; i < combo.count(); ++i)
        ASSERT_LE(combo.itemText(i - 1).compare(combo.itemText(i), Qt::CaseInsensitive), 0) << "sorted";
    // The old entry shows that filling a list replaces its content instead of adding to it.
    QListWidget list;
    list.addItem("old");
    fonts.AddFonts(&list);
    EXPECT_EQ(list.count(), combo.count());
    EXPECT_TRUE(list.findItems("old", Qt::MatchExactly).isEmpty());
}

TEST(FontLists, FontCheckerDropsVerticalFamilies)
{
    clsFONTS fonts;
    QComboBox combo;
    // The two neighbouring @ names catch a loop that steps on after a removal and so skips the
    // item that moved up; the outer two cover both ends of the list.
    combo.addItems({"@First", "Arial", "@Mincho", "@Gothic", "Tahoma", "@Last"});
    fonts.FontChecker(&combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "Arial");
    EXPECT_EQ(combo.itemText(1), "Tahoma");
}

#include "test_fonts.moc"
