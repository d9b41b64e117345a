#pragma once
// The short whole-text undo history of a source box: eleven snapshots, so ten steps behind the
// newest one. Free of widgets so the window's protocol around it can be tested on its own.
#include <QByteArray>
#include <QList>
#include <QString>

class UndoSnapshots
{
public:
    static constexpr int kTop = 10;

    struct Snapshot {
        QString text;
        QString selStart = "0";
        QString selLength = "0";
        // A coloured text's colours, a byte a character, as entries of palette; none for plain
        // text. Text and colours are the box's own data, shared, not copies: a step costs no
        // memory while the box holds what it holds.
        QByteArray colours = {};
        QList<int> palette = {};
    };

    // Starts the history at a text, caret and selection "0".
    void Restart(const QString &text);
    // The same for a coloured text.
    void Restart(const QString &text, const QByteArray &colours, const QList<int> &palette);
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
    void dropAbove(int position);

    Snapshot m_snaps[kTop + 1];
    int m_pos = 0;
    int m_top = 0;
};
