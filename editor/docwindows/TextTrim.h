#pragma once
// Trimming as the counting and link rules mean it: spaces only, not tabs or line ends.
#include <QString>

inline QString TrimSpaces(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    return s.mid(b, e - b);
}
