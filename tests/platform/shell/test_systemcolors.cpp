// One table of system colours: each index takes its palette entry, and the buttons, the tab
// strip, the up-down box and the source box all translate system colours by it.
#include "controls/buttons/ButtonDraw.h"
#include "controls/buttons/htmlcol/HTMLCol.h"
#include "pagetabs/OleColor.h"
#include "platform/shell/SystemColors.h"
#include "spinner/OleColor.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {
// A palette in which every group and role has a colour of its own.
QPalette distinctPalette()
{
    QPalette p;
    int n = 1;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            p.setColor(g, QPalette::ColorRole(r), QColor::fromRgb(QRgb(0x010203 * n++ & 0xFFFFFF)));
    return p;
}
} // namespace

TEST(SystemColors, EachIndexTakesItsPaletteEntryAndEveryControlAgrees)
{
    const QPalette before = QApplication::palette();
    const QPalette p = distinctPalette();
    QApplication::setPalette(p);
    const struct {
        int index;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    } cases[] = {
        {0, QPalette::Active, QPalette::Button},       {1, QPalette::Active, QPalette::Dark},
        {5, QPalette::Active, QPalette::Base},         {8, QPalette::Active, QPalette::Text},
        {13, QPalette::Active, QPalette::Highlight},   {15, QPalette::Active, QPalette::Button},
        {17, QPalette::Disabled, QPalette::Text},      {19, QPalette::Disabled, QPalette::WindowText},
        {24, QPalette::Active, QPalette::ToolTipBase}, {28, QPalette::Inactive, QPalette::Mid},
        {30, QPalette::Active, QPalette::Window},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::systemColor(c.index), p.color(c.group, c.role)) << c.index;

    HTMLCol source;
    for (int index : {-1, 0, 1, 3, 5, 7, 8, 12, 19, 25, 26, 28, 30, 31, 0xFF, 0x10005}) {
        SCOPED_TRACE(index);
        const QColor table = platform::systemColor(index);
        EXPECT_EQ(table.isValid(), index >= 0 && index <= 30 && index != 25);
        const quint32 ole = 0x80000000u | quint32(index & 0xFFFFFF);
        if (index < 0)
            continue;
        // The buttons.
        const zavctl::OLE_COLOR button = zavctl::TranslateColor(ole);
        EXPECT_EQ(button == zavctl::InvalidColor ? QColor() : zavctl::ToQColor(button), table);
        // The tab strip.
        quint32 ref = 0;
        const bool tabs = pagetabs::OleTranslateColor(qint32(ole), ref);
        EXPECT_EQ(tabs ? pagetabs::ColorFromRef(ref) : QColor(), table);
        // The up-down box.
        EXPECT_EQ(zavspinner::OleTranslate(ole), table);
        // The source box: a colour that names none leaves its background as it was.
        source.setBackColor(int(0x00123456));
        source.setBackColor(int(ole));
        EXPECT_EQ(source.box()->palette().color(QPalette::Base), table.isValid() ? table : QColor(0x56, 0x34, 0x12));
    }
    QApplication::setPalette(before);
}
