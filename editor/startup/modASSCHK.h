#pragma once
// Small path and string routines without state.
#include <QString>
#include <QStringList>

namespace modASSCHK {
// Text followed by "/" unless it already ends with one; "" gives "/".
QString PathAddBackslash(const QString &Text);
// Linux has no short path form: the path itself when it exists, else "".
QString PathShortName(const QString &LongPath);
// 1-based position of the last occurrence of Find that begins at or before Start (-1: from
// the end); 0 when there is none. Compare 0 is exact, 1 ignores case.
long StringFindLast(const QString &Text, const QString &Find, long Start, long Compare);
// The delivered program never runs inside a development environment.
bool InDevelopmentEnvironment();
// Splits Text at every occurrence of Delimiter, keeping empty pieces.
void StringSplit(const QString &Text, QStringList &Pieces, const QString &Delimiter);
}
