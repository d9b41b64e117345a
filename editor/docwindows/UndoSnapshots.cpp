#include "UndoSnapshots.h"

void UndoSnapshots::Restart(const QString &text)
{
    m_snaps[0] = Snapshot{text, "0", "0"};
    m_pos = m_top = 0;
}

void UndoSnapshots::Push(const Snapshot &s)
{
    ++m_pos;
    if (m_pos > kTop) {
        for (int k = 0; k < kTop; ++k)
            m_snaps[k] = m_snaps[k + 1];
        m_pos = kTop;
    }
    m_top = m_pos;
    m_snaps[m_pos] = s;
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
