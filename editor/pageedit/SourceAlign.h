#pragma once
// Alignment in the source view, as a pure text routine: the paragraphs the selection lies in
// or holds take the alignment, so no paragraph is ever put inside another; a selection outside
// any paragraph is wrapped in one (in a division when it holds blocks of its own).
#include <QList>
#include <QString>

namespace SourceAlign {

// One change of the source: Length characters from Position become Text.
struct Replacement {
    int Position = 0;
    int Length = 0;
    QString Text;
    bool operator==(const Replacement &o) const
    {
        return Position == o.Position && Length == o.Length && Text == o.Text;
    }
};

// The changes that give the selection [From, To) of the source the alignment ("left",
// "center", "right" or "justify"), in ascending order and not overlapping. A P start tag
// gets the attribute align= with the value, replacing one it has.
QList<Replacement> Align(const QString &html, int From, int To, const QString &align);

// The source with the changes made, from the last to the first.
QString Apply(const QString &html, const QList<Replacement> &changes);

} // namespace SourceAlign
