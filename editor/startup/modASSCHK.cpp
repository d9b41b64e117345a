/*
 * Path and text helpers for the start-up code: the desktop-entry set-up joins and checks the
 * program's path with them, and the hand-off to a running instance splits its command line here.
 */
#include "modASSCHK.h"

#include <QFileInfo>

namespace modASSCHK {

QString PathAddBackslash(const QString &Text)
{
    return Text.endsWith('/') ? Text : Text + "/";
}

QString PathShortName(const QString &LongPath)
{
    return !LongPath.isEmpty() && QFileInfo::exists(LongPath) ? LongPath : QString();
}

long StringFindLast(const QString &Text, const QString &Find, long Start, long Compare)
{
    if (Start == 0)
        return 0;
    const long len = long(Text.size());
    // The last place where Find still fits: "a/b/c" and "/" start at 5 and match at 4. A Find
    // longer than Text leaves Start below 1, so the loop is skipped.
    if (Start < 0)
        Start = len - long(Find.size()) + 1;
    if (Start > len)
        return 0;
    const Qt::CaseSensitivity cs = Compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (long p = Start; p >= 1; --p) {
        if (p - 1 + long(Find.size()) > len)
            continue;
        if (QStringView(Text).mid(p - 1, Find.size()).compare(Find, cs) == 0)
            return p;
    }
    return 0;
}

bool InDevelopmentEnvironment() { return false; }

void StringSplit(const QString &Text, QStringList &Pieces, const QString &Delimiter)
{
    Pieces.clear();
    if (Text.isEmpty() || Delimiter.isEmpty()) {
        Pieces << Text;
        return;
    }
    QList<qsizetype> matches;
    qsizetype from = 0;
    for (;;) {
        const qsizetype m = Text.indexOf(Delimiter, from);
        if (m < 0)
            break;
        matches << m;
        from = m + 1; // one past the start, so overlapping matches are found too
    }
    if (matches.isEmpty()) {
        Pieces << Text;
        return;
    }
    const qsizetype dl = Delimiter.size();
    Pieces << Text.left(matches.first());
    // There is one piece more than there are matches. "aaa" split at "aa" matches at 0 and 1; the
    // second match begins before the first one ends, so its piece is empty instead of getting a
    // negative length.
    for (int i = 1; i < matches.size(); ++i) {
        const qsizetype start = matches[i - 1] + dl;
        Pieces << (matches[i] > start ? Text.mid(start, matches[i] - start) : QString());
    }
    Pieces << Text.mid(matches.last() + dl);
}

} // namespace modASSCHK
