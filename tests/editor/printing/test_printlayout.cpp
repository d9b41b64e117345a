// The page arithmetic of printing without a printer: rectangles, the paper sample, the header
// and footer places, the preview's rules, and the one page layout.
#include "common/TestEnv.h"
#include "printing/HeaderFooter.h"
#include "printing/PageGeometry.h"
#include "printing/Paginator.h"
#include "printing/PreviewRules.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace PageGeometry;

namespace {

// --- Rectangles

struct RectCase {
    const char *name;
    Paper paper;
    Margins margins;
    Rect render;
};

class PageRectangleTable : public ::testing::TestWithParam<RectCase> {};

TEST_P(PageRectangleTable, RenderAreaFromThePapersEdges)
{
    const RectCase &c = GetParam();
    const Rectangles r = PageRectangles(c.paper, c.margins);
    EXPECT_EQ(r.printable, (Rect{0, 0, c.paper.printableWidth, c.paper.printableHeight}));
    EXPECT_EQ(r.render.left, c.render.left);
    EXPECT_EQ(r.render.top, c.render.top);
    EXPECT_EQ(r.render.right, c.render.right);
    EXPECT_EQ(r.render.bottom, c.render.bottom);
}

// Letter with a quarter and a sixth of an inch that the printer cannot reach.
const Paper kLetterOffsets{12240, 15840, 11520, 15360, 360, 240};
const Paper kLetter{12240, 15840, 12240, 15840, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Margins, PageRectangleTable,
    ::testing::Values(
        RectCase{"OneInchWithOffsets", kLetterOffsets, Margins{1, 1, 1, 1}, Rect{1080, 1200, 10440, 14160}},
        // 1.5, 1, 0.5, 2: 2160 from the left, 720 from the top, 1440 and 2880 short of the far edges.
        RectCase{"FractionsWithOffsets", kLetterOffsets, Margins{1.5, 1, 0.5, 2}, Rect{1800, 480, 10440, 12720}},
        RectCase{"FractionsWithoutOffsets", kLetter, Margins{1.5, 1, 0.5, 2}, Rect{2160, 720, 10800, 12960}},
        // A margin inside the printer's border is held at the printable area, nothing is cut off.
        RectCase{"ZeroMarginsStayPrintable", kLetterOffsets, Margins{0, 0, 0, 0}, Rect{0, 0, 11520, 15360}},
        // Margins wider than the paper leave an empty area, never a negative one.
        RectCase{"NoRoom", kLetter, Margins{5, 5, 1, 1}, Rect{7200, 1440, 7200, 14400}}),
    [](const ::testing::TestParamInfo<RectCase> &i) { return std::string(i.param.name); });

TEST(PageGeometry, PixelsToInches)
{
    EXPECT_DOUBLE_EQ(PageConversion(5100, 3), 10.625);
    EXPECT_DOUBLE_EQ(PageConversion(6600, 3), 13.75);
    EXPECT_DOUBLE_EQ(PageConversion(1200, 1.2), 1);
    EXPECT_DOUBLE_EQ(PageConversion(5100, 0), 0); // no printer to ask
}

// --- Paper sizes and the sample page

TEST(PaperSizes, ThirtyNineNamesBothWays)
{
    const QVector<PaperSize> &sizes = PaperSizes();
    ASSERT_EQ(sizes.size(), 39);
    EXPECT_EQ(sizes.first().name, "A4, 210 X 297 mm");
    EXPECT_EQ(sizes[36].name, "Quarto, 215 X 275 mm "); // trailing blank
    EXPECT_EQ(sizes.last().name, "User-defined ");
    QSet<int> codes;
    QSet<QString> names;
    for (const PaperSize &p : sizes) {
        codes << p.code;
        names << p.name;
        EXPECT_EQ(PaperCode(p.name), p.code) << p.name.toStdString();
        EXPECT_EQ(PaperName(p.code), p.name);
    }
    EXPECT_EQ(codes.size(), 39);
    EXPECT_EQ(names.size(), 39);
    EXPECT_EQ(PaperName(30), "Envelope C4, 229 X 324 mm");
    EXPECT_EQ(PaperName(25), QString());
    EXPECT_EQ(PaperCode("a4, 210 x 297 mm"), 0); // case matters
    EXPECT_EQ(PaperCodeOf(QSizeF(210, 297)), 9);
    EXPECT_EQ(PaperCodeOf(QSizeF(215.9, 279.4)), 1);
    EXPECT_EQ(PaperCodeOf(QSizeF(100, 100)), 256);
}

TEST(PageSample, WholeInchesOfThePrintableArea)
{
    const struct {
        double inches;
        int sample;
    } cases[] = {{7.93, 8}, {8.0, 8}, {7.0, 8}, {10.5, 11}, {11.36, 12}, {8.27, 9}, {0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(SampleInches(c.inches), c.sample) << c.inches;
}

struct SampleCase {
    const char *name;
    double wide, high;
    const char *left, *right, *top, *bottom;
    SampleRect page, area, text, shadow;
};

class PageSampleTable : public ::testing::TestWithParam<SampleCase> {};

void expectRect(const SampleRect &got, const SampleRect &want, const char *what)
{
    EXPECT_NEAR(got.left, want.left, 1e-6) << what;
    EXPECT_NEAR(got.top, want.top, 1e-6) << what;
    EXPECT_NEAR(got.width, want.width, 1e-6) << what;
    EXPECT_NEAR(got.height, want.height, 1e-6) << what;
}

TEST_P(PageSampleTable, PlacesInTwipsOfTheSampleArea)
{
    const SampleCase &c = GetParam();
    const SampleRect before{77, 88, 99, 111};
    const Sample s = PageSample(c.wide, c.high, c.left, c.right, c.top, c.bottom, before, before);
    expectRect(s.page, c.page, "page");
    expectRect(s.marginArea, c.area, "margin area");
    expectRect(s.textArea, c.text, "text area");
    expectRect(s.shadow, c.shadow, "shadow");
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PageSampleTable,
    ::testing::Values(
        SampleCase{"Portrait", 7.93, 11.36, "1", "1", "1", "1", {1060, 690, 1680, 2520}, {195, 195, 1260, 2100},
                   {210, 210, 1230, 2070}, {1180, 810, 1680, 2520}},
        SampleCase{"Landscape", 11.36, 7.93, "1", "1", "1", "1", {740, 910, 2520, 1680}, {195, 195, 2100, 1260},
                   {210, 210, 2070, 1230}, {860, 1030, 2520, 1680}},
        // Left and right together wider than the sample: no width, the left edge and the text
        // area's width stay as they were, the height loses 15 twips.
        SampleCase{"SidesOverlap", 7.93, 11.36, "5", "5", "1", "1", {1060, 690, 1680, 2520}, {77, 195, 0, 2085},
                   {92, 210, 99, 2055}, {1180, 810, 1680, 2520}},
        SampleCase{"TopAndBottomOverlap", 7.93, 11.36, "1", "1", "7", "6", {1060, 690, 1680, 2520},
                   {195, 1455, 1260, 0}, {210, 1470, 1230, 111}, {1180, 810, 1680, 2520}},
        // A margin of 0, or an emptied box, puts the edge 15 twips outside the page.
        SampleCase{"ZeroAndEmpty", 7.93, 11.36, "0", "1", "", "1.5", {1060, 690, 1680, 2520}, {-15, -15, 1470, 2205},
                   {0, 0, 1440, 2175}, {1180, 810, 1680, 2520}}),
    [](const ::testing::TestParamInfo<SampleCase> &i) { return std::string(i.param.name); });

TEST(PageSample, PaperLabelsInInches)
{
    EXPECT_EQ(InchesLabel("Width", 11906.0 / 1440), "Width 8.27\"");
    EXPECT_EQ(InchesLabel("Height", 16838.0 / 1440), "Height 11.69\"");
    EXPECT_EQ(InchesLabel("Width", 0.5), "Width .50\"");
    EXPECT_EQ(InchesLabel("Width", 10.625), "Width 10.63\"");
}

// --- Header and footer places

HeaderFooter::Settings everything()
{
    HeaderFooter::Settings s;
    s.title = s.headerLine = s.date = s.time = s.name = s.fileName = s.footerLine = s.pageNumber = true;
    s.titleText = "X";          // one character, placed as if it had nine
    s.nameText = "Jane Doe";    // 8 characters
    s.fileNameText = "page.html"; // 9 characters
    return s;
}

QString describe(const QVector<HeaderFooter::Item> &items)
{
    QStringList out;
    for (const HeaderFooter::Item &i : items) {
        if (i.kind == HeaderFooter::Item::Line)
            out << QStringLiteral("line %1,%2-%3,%4").arg(i.line.x1()).arg(i.line.y1()).arg(i.line.x2()).arg(i.line.y2());
        else
            out << QStringLiteral("%1 at %2,%3").arg(i.text).arg(i.at.x()).arg(i.at.y());
    }
    return out.join(" | ");
}

TEST(HeaderFooterPlaces, PaperAndPreviewTable)
{
    const QDateTime now(QDate(2024, 3, 7), QTime(9, 5, 3));
    // Letter, margins left 1440, top 1440, bottom 1440, right 1080.
    const QString paper = describe(
        HeaderFooter::Items(HeaderFooter::Target::Paper, 12240, 15840, 1440, 1440, 1440, 1080, everything(), "12", now));
    EXPECT_EQ(paper, "line 1240,1020-11160,1020 | 07/03/2024 at 1540,740 | 9:05:03 at 9740,740 | "
                     "X at 5805,740 | line 1240,14600-11160,14600 | Jane Doe at 2780,14699 | "
                     "page.html at 8585,14699 | 12 at 6050,14699");
    // The preview's picture is 2 twips smaller; its rule starts at the margin, its date 200 in.
    const QString preview = describe(HeaderFooter::Items(HeaderFooter::Target::Preview, 12240, 15840, 1440, 1440,
                                                         1440, 1080, everything(), "12", now));
    EXPECT_EQ(preview, "line 1440,1140-11158,1140 | 07/03/2024 at 1640,740 | 9:05:03 at 9738,740 | "
                       "X at 5804,740 | line 1440,14598-11158,14598 | Jane Doe at 2779.5,14758 | "
                       "page.html at 8583.5,14758 | 12 at 6049,14758");
}

TEST(HeaderFooterPlaces, FollowTheMarginsAndTheSwitches)
{
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_TRUE(HeaderFooter::Items(HeaderFooter::Target::Paper, 12240, 15840, 1440, 1440, 1440, 1440,
                                    HeaderFooter::Settings{}, "1", now)
                    .isEmpty());
    HeaderFooter::Settings s;
    s.pageNumber = s.footerLine = true;
    // A bottom margin of 2 inches raises the footer by one inch from the 1-inch place.
    const auto low = HeaderFooter::Items(HeaderFooter::Target::Paper, 12240, 15840, 1440, 1440, 1440, 1440, s, "1", now);
    const auto high = HeaderFooter::Items(HeaderFooter::Target::Paper, 12240, 15840, 1440, 1440, 2880, 1440, s, "1", now);
    ASSERT_EQ(low.size(), 2);
    ASSERT_EQ(high.size(), 2);
    EXPECT_DOUBLE_EQ(low[0].line.y1() - high[0].line.y1(), 1440);
    EXPECT_DOUBLE_EQ(low[1].at.y() - high[1].at.y(), 1440);
    EXPECT_EQ(low[1].text, "1");
    EXPECT_TRUE(HeaderFooter::SwitchOn("1"));
    EXPECT_TRUE(HeaderFooter::SwitchOn(" 1.0 "));
    EXPECT_FALSE(HeaderFooter::SwitchOn("2"));
    EXPECT_FALSE(HeaderFooter::SwitchOn("yes"));
    EXPECT_FALSE(HeaderFooter::SwitchOn(""));
}

// --- The preview's rules

struct NavCase {
    int pages;
    const char *page;
    PreviewRules::PageButtons states;
};

TEST(PreviewRules, PageButtonStatesTable)
{
    const NavCase cases[] = {
        {1, "1", {false, false, false, false}},  {0, "1", {false, false, false, false}},
        {5, "1", {false, false, true, true}},    {5, "5", {true, true, false, false}},
        {5, "3", {true, true, true, true}},      {5, "", {true, true, true, true}},
        {2, "2", {true, true, false, false}},    {2, "1", {false, false, true, true}},
    };
    for (const NavCase &c : cases)
        EXPECT_EQ(PreviewRules::PageButtonStates(c.pages, c.page), c.states) << c.pages << " pages at " << c.page;
}

TEST(PreviewRules, PageMovesTable)
{
    using PreviewRules::Move;
    const struct {
        Move move;
        int pages;
        const char *from, *to;
    } cases[] = {
        {Move::Next, 5, "2", "3"},  {Move::Next, 5, "5", ""},  {Move::Previous, 5, "2", "1"},
        {Move::Previous, 5, "1", ""}, {Move::Start, 5, "4", "1"}, {Move::End, 5, "2", "5"},
        {Move::End, 1, "1", ""},    {Move::Start, 1, "1", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PreviewRules::PageMove(c.move, c.pages, c.from), c.to) << c.from;
}

TEST(PreviewRules, ZoomSteps)
{
    EXPECT_EQ(PreviewRules::ZoomEntries().size(), 6);
    EXPECT_EQ(PreviewRules::ZoomInStep("75 %"), "100 %");
    EXPECT_EQ(PreviewRules::ZoomInStep("200 %"), "");
    EXPECT_EQ(PreviewRules::ZoomOutStep("50 %"), "25 %");
    EXPECT_EQ(PreviewRules::ZoomOutStep("25 %"), "");
    EXPECT_EQ(PreviewRules::ZoomInStep("75%"), ""); // the texts compare exactly
    EXPECT_DOUBLE_EQ(PreviewRules::ZoomPercent("150 %"), 150);
    EXPECT_DOUBLE_EQ(PreviewRules::ZoomPercent(""), 0);
    // A stored zoom that is no entry would show no page: the default serves instead.
    EXPECT_EQ(PreviewRules::ZoomRestored("150 %"), "150 %");
    EXPECT_EQ(PreviewRules::ZoomRestored("33 %"), "75 %");
    EXPECT_EQ(PreviewRules::ZoomRestored(""), "75 %");
    const auto at25 = PreviewRules::ZoomButtonStates("25 %");
    EXPECT_TRUE(at25.known && at25.zoomIn && !at25.zoomOut);
    const auto at200 = PreviewRules::ZoomButtonStates("200 %");
    EXPECT_TRUE(at200.known && !at200.zoomIn && at200.zoomOut);
    EXPECT_FALSE(PreviewRules::ZoomButtonStates("12 %").known);
}

TEST(PreviewRules, PictureFitsOrOverflows)
{
    const PreviewRules::Area area{9000, 8000, 255};
    // 50 % of Letter fits: centred with the 45-twip allowance, both bars off.
    const auto small = PreviewRules::PictureAt(12240, 15840, 50);
    EXPECT_EQ(small.width, 6120);
    EXPECT_EQ(small.height, 7920);
    EXPECT_EQ(PreviewRules::PictureLeft(area, small), 1290);
    EXPECT_EQ(PreviewRules::PictureTop(area, small), 0); // 7920 + 255 does not fit 8000
    const auto bars = PreviewRules::ScrollBars(area, small);
    EXPECT_FALSE(bars.horizontalEnabled);
    EXPECT_TRUE(bars.verticalEnabled);
    EXPECT_EQ(bars.horizontalMax, 6120 - 9000 - 255 + 505);
    EXPECT_EQ(bars.verticalMax, 7920 - 8000 - 255 + 520);
    // 200 % overflows: at 0, 0 with both bars on.
    const auto big = PreviewRules::PictureAt(12240, 15840, 200);
    EXPECT_EQ(PreviewRules::PictureLeft(area, big), 0);
    const auto both = PreviewRules::ScrollBars(area, big);
    EXPECT_TRUE(both.horizontalEnabled && both.verticalEnabled);
    EXPECT_EQ(PreviewRules::PictureEdge(3000), -3015);
}

// --- The one page layout

QString numberedLines(int n)
{
    QString t;
    for (int i = 1; i <= n; ++i)
        t += QStringLiteral("Line %1 of the text\n").arg(i);
    return t;
}

PrintContent content(const QString &text)
{
    PrintContent c;
    c.text = text;
    c.font = QFont("Courier New", 10);
    return c;
}

TEST(Paginator, PagesFollowTheBodyAndStartAtLines)
{
    const QString text = numberedLines(300);
    const Paginator pages(content(text), QSizeF(9360, 12960));
    ASSERT_GT(pages.PageCount(), 3);
    // Every page after the first starts at a line's start, later than the one before.
    int before = 0;
    EXPECT_EQ(pages.PageStart(0), 0);
    for (int p = 1; p < pages.PageCount(); ++p) {
        const int start = pages.PageStart(p);
        EXPECT_GT(start, before);
        EXPECT_EQ(text[start - 1], '\n') << "page " << p + 1;
        before = start;
    }
    EXPECT_LT(Paginator(content(text), QSizeF(9360, 2 * 12960)).PageCount(), pages.PageCount());
    EXPECT_GT(Paginator(content(text), QSizeF(9360, 12960 / 2)).PageCount(), pages.PageCount());
}

TEST(Paginator, EdgeCases)
{
    EXPECT_EQ(Paginator(content(QString()), QSizeF(9360, 12960)).PageCount(), 1);
    EXPECT_TRUE(Paginator(content(QString()), QSizeF(9360, 12960)).IsEmptyText());
    // No room: no pages, and no endless loop.
    EXPECT_EQ(Paginator(content(numberedLines(10)), QSizeF(0, 12960)).PageCount(), 0);
    EXPECT_EQ(Paginator(content(numberedLines(10)), QSizeF(9360, 0)).PageCount(), 0);
    // A text that fills its last page exactly gets no empty page after it: the line end
    // after the last line starts no line.
    const Paginator one(content("a\n"), QSizeF(9360, 12960));
    const int perPage = [&] {
        for (int n = 1; n < 500; ++n)
            if (Paginator(content(numberedLines(n)), QSizeF(9360, 12960)).PageCount() > 1)
                return n - 1;
        return 0;
    }();
    ASSERT_GT(perPage, 10);
    EXPECT_EQ(Paginator(content(numberedLines(perPage)), QSizeF(9360, 12960)).PageCount(), 1);
    EXPECT_EQ(Paginator(content(numberedLines(perPage + 1)), QSizeF(9360, 12960)).PageCount(), 2);
    EXPECT_EQ(one.PageCount(), 1);
    // A line wider than the body wraps instead of running off the page.
    EXPECT_GT(Paginator(content(QString(20000, 'x')), QSizeF(9360, 12960)).PageCount(), 1);
}

TEST(Paginator, TheSameLayoutOnEveryDevice)
{
    // The pages are laid out in twips: drawing a page on a screen image and on a 300-dpi image
    // puts the same lines there, the font's size in proportion.
    const Paginator pages(content(numberedLines(120)), QSizeF(9360, 12960));
    auto inkRows = [&](double pixelsPerTwip) {
        QImage img(int(12240 * pixelsPerTwip), int(15840 * pixelsPerTwip), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.scale(pixelsPerTwip, pixelsPerTwip);
        pages.DrawPage(&p, 1, QPointF(1440, 1440));
        p.end();
        // The lowest inked row, as a share of the page's height.
        for (int y = img.height() - 1; y >= 0; --y)
            for (int x = 0; x < img.width(); x += 2)
                if (qGray(img.pixel(x, y)) < 128)
                    return double(y) / img.height();
        return 0.0;
    };
    const double screen = inkRows(1.0 / 15), fine = inkRows(300.0 / 1440);
    EXPECT_GT(screen, 0.5);
    EXPECT_NEAR(screen, fine, 0.01);
}

} // namespace
