#include "OleColor.h"

#include <QApplication>
#include <QPalette>

namespace zavspinner {

QColor OleTranslate(uint ole)
{
    if (!(ole & 0x80000000u))
        return QColor(int(ole & 0xFF), int((ole >> 8) & 0xFF), int((ole >> 16) & 0xFF));
    const QPalette p = QApplication::palette();
    switch (ole & 0xFF) {
    case 0x05: return p.color(QPalette::Base);            // window background
    case 0x08: return p.color(QPalette::Text);            // window text
    case 0x0D: return p.color(QPalette::Highlight);
    case 0x0E: return p.color(QPalette::HighlightedText);
    case 0x0F: return p.color(QPalette::Button);          // button face
    case 0x10: return p.color(QPalette::Dark);            // button shadow
    case 0x11: return p.color(QPalette::Disabled, QPalette::Text); // grey text
    case 0x12: return p.color(QPalette::ButtonText);
    case 0x14: return p.color(QPalette::Light);           // button highlight
    case 0x15: return p.color(QPalette::Shadow);          // dark shadow
    case 0x17: return p.color(QPalette::ToolTipText);
    case 0x18: return p.color(QPalette::ToolTipBase);
    default: return p.color(QPalette::Window);
    }
}

} // namespace zavspinner
