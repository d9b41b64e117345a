#pragma once
// The short whole-text undo history of a source box: eleven snapshots, so ten steps behind the
// newest one. Free of widgets so the window's protocol around it can be tested on its own.
#include <QString>

class UndoSnapshots
{
public:
    static constexpr int kTop = 10;

    struct Snapshot {
        QString text;
        QString selStart = "0";
        QString selLength = "0";
    };

    // Starts the history at a text, caret and selection "0".
    void Restart(const QString &text);
    // Stores a new newest snapshot and drops the redo steps; the oldest one goes when full.
    void Push(const Snapshot &s);
    // Moves one step back or on; false (and nothing moves) at either end.
    bool StepBack();
    bool StepOn();

    const Snapshot &Current() const { return m_snaps[m_pos]; }
    const Snapshot &At(int position) const { return m_snaps[position]; }
    int lngUNDOPOS() const { return m_pos; }
    int lngUNDOTOP() const { return m_top; }
    bool CanUndo() const { return m_pos > 0; }
    bool CanRedo() const { return m_pos != m_top; }

private:
    Snapshot m_snaps[kTop + 1];
    int m_pos = 0;
    int m_top = 0;
};
