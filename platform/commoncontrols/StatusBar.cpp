/*
 * Builds the panels of a status bar as labels, with their designed widths in a list parallel to
 * them. Adding a panel and changing the font both size panels through fit, which weighs the
 * designed width against what the text needs.
 */
#include "StatusBar.h"

#include "platform/shell/Twips.h"

#include <QLabel>

namespace platform {

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent) {}

QLabel *StatusBar::AddPanel(const QString &text, int widthTwips, int stretch)
{
    auto *panel = new QLabel(text, this);
    panel->setObjectName(QStringLiteral("Panel%1").arg(m_panels.size() + 1));
    m_panels << panel;
    m_widths << widthTwips;
    // fit reads both lists by index, so the panel and its width must be appended first.
    fit(int(m_panels.size()) - 1);
    addWidget(panel, stretch);
    return panel;
}

QLabel *StatusBar::Panel(int index) const
{
    return index >= 1 && index <= m_panels.size() ? m_panels.at(index - 1) : nullptr;
}

void StatusBar::fit(int i)
{
    QLabel *panel = m_panels.at(i);
    // The designed width where the text fits in it; wider where the font needs more.
    const int text = panel->fontMetrics().horizontalAdvance(panel->text()) + panel->margin() * 2 +
                     panel->frameWidth() * 2 + twipsToPixels(60);
    // A designed width of 100 pixels with a text needing 70 gives a minimum of 70; a text needing
    // 30 gives 50, half the design.
    panel->setMinimumWidth(qMax(twipsToPixels(m_widths.at(i)) / 2, text));
    panel->resize(qMax(panel->minimumWidth(), twipsToPixels(m_widths.at(i))), panel->sizeHint().height());
}

void StatusBar::RedrawControl()
{
    for (int i = 0; i < m_panels.size(); ++i) {
        // The font goes in before fit, which measures the text with the panel's own font.
        m_panels[i]->setFont(font());
        fit(i);
    }
    update();
}

} // namespace platform
