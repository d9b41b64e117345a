// The CSS text against reference files kept in golden/, and the selector table.
#include "StyleSheetsFixture.h"
#include "stylesheets/StyleSheetFormat.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace StyleSheetFormat;

namespace {

Block block(const char *selector, std::initializer_list<std::pair<Field, const char *>> changes = {})
{
    Block b{QString::fromLatin1(selector), Defaults()};
    for (const auto &[field, value] : changes)
        b.values[field] = QString::fromUtf8(value);
    return b;
}

} // namespace

TEST(StyleSheetText, MatchesTheReferenceFiles)
{
    struct Case {
        const char *file;
        QList<Block> blocks;
        const char *cssPath;
    };
    const Case cases[] = {
        // Borders alone, each "1" while untouched.
        {"img.css", {block("Img")}, "/site/css/style.css"},
        // Fonts and colour only.
        {"h1.css", {block("H1")}, "/site/css/style.css"},
        // The twelve lines of a Body still at its defaults: no picture line without a picture.
        {"body.css", {block("Body")}, "/site/css/style.css"},
        // A picture chosen by its full path is written as the style sheet's folder reaches it,
        // quoted, so its ")" does not end url().
        {"picture.css", {block("Body", {{strBACKPICTURE, "/site/pictures/back (1).png"}})}, "/site/css/style.css"},
        // A size that is none of the seven gives 12px; a typed colour cannot end its block.
        {"oddsize.css",
         {block("Img"), block("H2", {{strFONTS, "Georgia, \"Times New Roman\", Times, serif"},
                                     {strFONTSIZE, "9 (99 pt)"},
                                     {strCOLOR, "#FF;}"}})},
         "/site/style.css"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StyleSheetText(c.blocks, QString::fromLatin1(c.cssPath)), golden(c.file)) << c.file;
}

TEST(StyleSheetText, WritesOnlyTheRowsOfItsSelector)
{
    Block hr = block("HR", {{strHEIGHT, "12"}, {strCOLOR, "red\"x"}, {strFONTWEIGHT, "Bold"}});
    EXPECT_EQ(BlockText(hr, "/s/a.css"),
              "HR { \r\n        HEIGHT: 12px;\r\n        COLOR: red\\\"x;\r\n}\r\n\r\n");
    // A relative picture is kept as typed, a full path made relative to the style sheet; quoted
    // only where url() would not read it as it is.
    struct Pic {
        const char *typed, *written;
    };
    for (const Pic &p : {Pic{"img/a\"b.png", "url(\"img/a\\\"b.png\");"}, Pic{"http://x.org/a.png", "url(http://x.org/a.png);"},
                         Pic{"/site/a.png", "url(../a.png);"}, Pic{"/site/css/b.png", "url(b.png);"},
                         Pic{"my pic.png", "url(\"my pic.png\");"}, Pic{"a(1).png", "url(\"a(1).png\");"},
                         Pic{"it's.png", "url(\"it's.png\");"}, Pic{"a;b.png", "url(a;b.png);"}}) {
        const QString text = BlockText(block("Table", {{strBACKPICTURE, p.typed}}), "/site/css/main.css");
        EXPECT_TRUE(text.contains(QLatin1String("background-image: ") + QLatin1String(p.written) + "\r\n")) << text.toStdString();
    }
    // Sizes by the size table.
    for (const auto &[item, px] : {std::pair{"1 (8 pt)", "8px"}, {"5 (18 pt)", "18px"}, {"7 (36 pt)", "36px"}, {"", "12px"},
                                   {"3 (12 PT)", "12px"}})
        EXPECT_EQ(FontSizeValue(item), px) << item;
}

// A typed value goes in as typed; only what would end its declaration or its block early, or
// run on past them, is escaped, so a bad value spoils its own line only.
TEST(StyleSheetText, TypedValuesAreWrittenAsTypedSaveWhatWouldEndTheirLine)
{
    struct Case {
        const char *typed, *written;
    };
    const Case cases[] = {
        {"rgb(0, 0, 255)", "rgb(0, 0, 255)"},
        {"#FF0000", "#FF0000"},
        {"red !important", "red !important"},
        {"2.5", "2.5"},
        {"red; x: y", "red\\; x: y"},
        {"a{b}", "a\\{b\\}"},
        {"a\nb", "a\\a b"},
        {"a\r\nb", "a\\d \\a b"},
        {"'x", "\\'x"},
        {"\"x\" \"y", "\"x\" \\\"y"},
        {"'x;y'", "'x\\;y'"},
        {"'(' x", "'(' x"},
        {"rgb(0,0", "rgb\\(0,0"},
        {"a[1", "a\\[1"},
        {"f(a[b)", "f\\(a\\[b)"},
        {"a)", "a)"},
        {"x\\", "x\\\\"},
        {"\\41 b", "\\41 b"},
        {"x\\\ny", "x\\\\\\a y"},
        {"a/*b", "a/\\*b"},
        {"a/*b*/c", "a/*b*/c"},
    };
    for (const Case &c : cases) {
        const QString text = BlockText(block("HR", {{strCOLOR, c.typed}}), "/s/a.css");
        EXPECT_TRUE(text.contains(QLatin1String("        COLOR: ") + QLatin1String(c.written) + ";\r\n}"))
            << c.typed << " gives " << text.toStdString();
    }
}

TEST(StyleSheetSelectors, OfferTheirRowsAndTitles)
{
    ASSERT_EQ(Selectors().size(), 22);
    EXPECT_EQ(Selectors().first(), "Body");
    EXPECT_EQ(Selectors().last(), "Img");
    struct Case {
        const char *selector, *title;
        std::initializer_list<Row> rows;
    };
    const Case cases[] = {
        {"Body", "Body (General)",
         {RowFonts, RowFontStyle, RowWeight, RowVariant, RowTransform, RowDecoration, RowLetterSpacing, RowWordSpacing,
          RowColor, RowBackColor, RowBackPosition, RowBackPicture}},
        {"HR", "HR (Horizontal Rule)", {RowHeight, RowColor}},
        {"Img", "Img (Pictures)", {RowBorder}},
        {"Select", "Select", {RowFonts, RowFontStyle, RowBorder}},
        {"H4", "H4 (Heading 4)", {RowFonts, RowColor}},
        {"A:visited", "A:visited (Hyperlink visited)",
         {RowFonts, RowFontStyle, RowWeight, RowVariant, RowTransform, RowDecoration, RowColor}},
        {"body", "body", {}}, // names compare with case
    };
    for (const Case &c : cases) {
        unsigned expected = 0;
        for (Row r : c.rows)
            expected |= 1u << r;
        EXPECT_EQ(SelectorRows(c.selector), expected) << c.selector;
        EXPECT_EQ(Title(c.selector), c.title);
    }
    // No selector offers the list-style rows.
    for (const QString &s : Selectors())
        EXPECT_FALSE(Offers(SelectorRows(s), RowListStyleType) || Offers(SelectorRows(s), RowListStylePosition)) << s.toStdString();
}
