/*
 * Holds the history in slots 0 to m_top, with m_pos marking the current one. Push writes after
 * m_pos, while stepping only moves m_pos and leaves the caller to put Current back.
 */
#include "UndoSnapshots.h"

#include <utility>

void UndoSnapshots::Restart(const QString &text) { Restart(text, QByteArray(), QList<int>()); }

void UndoSnapshots::Restart(const QString &text, const QByteArray &colours, const QList<int> &palette)
{
    m_snaps[0] = Snapshot{text, "0", "0", colours, palette};
    // Clears up to the old m_top, so it must run before m_top is lowered.
    dropAbove(0);
    m_pos = m_top = 0;
}

void UndoSnapshots::Push(const Snapshot &s)
{
    ++m_pos;
    if (m_pos > kTop) {
        // When slot 10 is taken, slots 1 to 10 move down by one, which discards the oldest and
        // frees slot 10.
        for (int k = 0; k < kTop; ++k)
            m_snaps[k] = std::move(m_snaps[k + 1]);
        m_pos = kTop;
    }
    m_snaps[m_pos] = s;
    dropAbove(m_pos);
    m_top = m_pos;
}

// The steps past the new newest one can no longer be reached; each may be a whole page.
void UndoSnapshots::dropAbove(int position)
{
    for (int k = position + 1; k <= m_top; ++k)
        m_snaps[k] = Snapshot();
}

bool UndoSnapshots::StepBack()
{
    if (m_pos <= 0)
        return false;
    --m_pos;
    return true;
}

bool UndoSnapshots::StepOn()
{
    if (m_pos >= m_top)
        return false;
    ++m_pos;
    return true;
}
