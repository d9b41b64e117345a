#include "OleColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace pagetabs {

namespace {

struct PaletteRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Windows system colours 0..30 in index order, each with the palette entry that plays its part.
// Index 25 has no colour on Windows either.
constexpr int kNoRole = -1;
const PaletteRole *systemRole(int index)
{
    static const PaletteRole roles[] = {
        {QPalette::Active, QPalette::Button},             // scroll bar
        {QPalette::Active, QPalette::Dark},               // desktop
        {QPalette::Active, QPalette::Highlight},          // active caption
        {QPalette::Inactive, QPalette::Mid},              // inactive caption
        {QPalette::Active, QPalette::Window},             // menu
        {QPalette::Active, QPalette::Base},               // window
        {QPalette::Active, QPalette::Shadow},             // window frame
        {QPalette::Active, QPalette::WindowText},         // menu text
        {QPalette::Active, QPalette::Text},               // window text
        {QPalette::Active, QPalette::HighlightedText},    // caption text
        {QPalette::Active, QPalette::Button},             // active border
        {QPalette::Inactive, QPalette::Button},           // inactive border
        {QPalette::Active, QPalette::Dark},               // application workspace
        {QPalette::Active, QPalette::Highlight},          // highlight
        {QPalette::Active, QPalette::HighlightedText},    // highlighted text
        {QPalette::Active, QPalette::Button},             // button face
        {QPalette::Active, QPalette::Dark},               // button shadow
        {QPalette::Disabled, QPalette::Text},             // grey text
        {QPalette::Active, QPalette::ButtonText},         // button text
        {QPalette::Disabled, QPalette::WindowText},       // inactive caption text
        {QPalette::Active, QPalette::Light},              // button highlight
        {QPalette::Active, QPalette::Shadow},             // 3D dark shadow
        {QPalette::Active, QPalette::Midlight},           // 3D light
        {QPalette::Active, QPalette::ToolTipText},        // info text
        {QPalette::Active, QPalette::ToolTipBase},        // info background
        {QPalette::Active, QPalette::ColorRole(kNoRole)}, // unused
        {QPalette::Active, QPalette::Link},               // hot-tracked item
        {QPalette::Active, QPalette::Highlight},          // active caption gradient
        {QPalette::Inactive, QPalette::Mid},              // inactive caption gradient
        {QPalette::Active, QPalette::Highlight},          // menu highlight
        {QPalette::Active, QPalette::Window},             // menu bar
    };
    const int count = int(sizeof roles / sizeof roles[0]);
    if (index < 0 || index >= count || roles[index].role == QPalette::ColorRole(kNoRole))
        return nullptr;
    return &roles[index];
}

} // namespace

bool OleTranslateColor(qint32 oleColor, quint32 &colorRef)
{
    const quint32 v = quint32(oleColor);
    switch (v >> 24) {
    case 0x00: // plain RGB
    case 0x02: // palette-relative RGB: the flag travels on to the drawing call
        colorRef = v;
        return true;
    case 0x80: {
        const PaletteRole *r = systemRole(int(v & 0xFFFFFF));
        if (!r)
            return false;
        const QColor c = QGuiApplication::palette().color(r->group, r->role);
        colorRef = quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
        return true;
    }
    default: // palette indexes need a palette, which the surface never has
        return false;
    }
}

} // namespace pagetabs
