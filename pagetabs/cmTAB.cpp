/*
 * Passes a tab's changes of caption, position and activation on to its collection, and skips that
 * step once the tab has left it.
 */
#include "cmTAB.h"

#include "cmITEMS.h"

void cmTAB::setCaption(const QString &text)
{
    // Stored before the call: the change signal is synchronous, and the strip measures the new
    // caption in it.
    m_caption = text;
    if (cmITEMS *items = ParentItems())
        items->NotifyChanged();
}

void cmTAB::setINDEX(int position)
{
    if (cmITEMS *items = ParentItems())
        items->MoveItem(m_key, position);
}

void cmTAB::SetActive()
{
    if (cmITEMS *items = ParentItems())
        items->ActivateIndex(m_index);
}

void cmTAB::SetActiveFORCE()
{
    if (cmITEMS *items = ParentItems())
        items->ActivateIndexQuiet(m_index);
}

bool cmTAB::ContainsPoint(int x, int y) const
{
    return m_rect.left() <= x && x <= m_rect.right() && m_rect.top() <= y && y <= m_rect.bottom();
}
