#include "LineEnds.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <cstring>
#include <vector>

namespace LineEnds {

namespace {

struct Lines {
    QList<QStringView> text;
    std::vector<size_t> hash;
};

Lines split(QStringView t)
{
    Lines l;
    qsizetype from = 0;
    for (;;) {
        const qsizetype nl = t.indexOf(u'\n', from);
        const QStringView line = t.sliced(from, (nl < 0 ? t.size() : nl) - from);
        l.text.append(line);
        l.hash.push_back(qHash(line));
        if (nl < 0)
            break;
        from = nl + 1;
    }
    return l;
}

// How many characters two texts share at their start, and at their end (at most limit): whole
// blocks compared at once, as a long text typed into changes in one place only.
constexpr qsizetype kBlock = 2048;

qsizetype commonStart(QStringView a, QStringView b)
{
    const qsizetype n = qMin(a.size(), b.size());
    qsizetype i = 0;
    while (i + kBlock <= n && std::memcmp(a.data() + i, b.data() + i, kBlock * sizeof(QChar)) == 0)
        i += kBlock;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

qsizetype commonEnd(QStringView a, QStringView b, qsizetype limit)
{
    qsizetype i = 0;
    while (i + kBlock <= limit
           && std::memcmp(a.data() + a.size() - i - kBlock, b.data() + b.size() - i - kBlock, kBlock * sizeof(QChar)) == 0)
        i += kBlock;
    while (i < limit && a[a.size() - 1 - i] == b[b.size() - 1 - i])
        ++i;
    return i;
}

bool same(const Lines &a, qsizetype i, const Lines &b, qsizetype j)
{
    return a.hash[size_t(i)] == b.hash[size_t(j)] && a.text[i] == b.text[j];
}

// Beyond this many changed lines, or this much work, the changed region is taken as one: its
// line ends are handed out in order, which is right for the usual edit of a few lines.
constexpr qsizetype kDiffChanges = 1000;
constexpr qint64 kDiffWork = 20'000'000;

// The lines a[a0, a1) and b[b0, b1) that stand unchanged in both, as pairs in order (Myers'
// shortest edit script). Nothing when the script costs more than the bounds above.
std::vector<std::pair<qsizetype, qsizetype>> unchanged(const Lines &a, qsizetype a0, qsizetype a1, const Lines &b,
                                                        qsizetype b0, qsizetype b1)
{
    const qsizetype n = a1 - a0, m = b1 - b0, max = n + m;
    std::vector<std::pair<qsizetype, qsizetype>> pairs;
    if (n == 0 || m == 0)
        return pairs;
    std::vector<qsizetype> v(size_t(2 * max + 2), 0);
    const qsizetype off = max + 1;
    std::vector<std::vector<qsizetype>> trace; // v over k in [-d, d] after step d
    qint64 work = 0;
    qsizetype found = -1;
    for (qsizetype d = 0; d <= qMin(max, kDiffChanges) && found < 0; ++d) {
        for (qsizetype k = -d; k <= d; k += 2) {
            qsizetype x = (k == -d || (k != d && v[size_t(off + k - 1)] < v[size_t(off + k + 1)])) ? v[size_t(off + k + 1)]
                                                                                                  : v[size_t(off + k - 1)] + 1;
            qsizetype y = x - k;
            while (x < n && y < m && same(a, a0 + x, b, b0 + y)) {
                ++x;
                ++y;
                ++work;
            }
            v[size_t(off + k)] = x;
            ++work;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
        trace.emplace_back(v.begin() + (off - d), v.begin() + (off + d + 1));
        if (work > kDiffWork)
            return pairs;
    }
    if (found < 0)
        return pairs;
    // Back from the end: each step's diagonal run is a stretch of unchanged lines.
    qsizetype x = n, y = m;
    for (qsizetype d = found; d >= 0; --d) {
        const auto at = [&](qsizetype dd, qsizetype k) { return trace[size_t(dd)][size_t(k + dd)]; };
        const qsizetype k = x - y;
        qsizetype sx = 0, sy = 0; // where this step's diagonal starts
        qsizetype px = 0, py = 0;
        if (d > 0) {
            const bool down = k == -d || (k != d && at(d - 1, k - 1) < at(d - 1, k + 1));
            const qsizetype pk = down ? k + 1 : k - 1;
            px = at(d - 1, pk);
            py = px - pk;
            sx = down ? px : px + 1;
            sy = sx - k;
        }
        while (x > sx && y > sy) {
            --x;
            --y;
            pairs.emplace_back(a0 + x, b0 + y);
        }
        x = px;
        y = py;
    }
    std::reverse(pairs.begin(), pairs.end());
    return pairs;
}

} // namespace

QLatin1String Chars(char end)
{
    switch (end) {
    case LF: return QLatin1String("\n");
    case CR: return QLatin1String("\r");
    default: return QLatin1String("\r\n");
    }
}

QString Normalised(QStringView raw, QByteArray *ends)
{
    QString t;
    t.reserve(raw.size());
    ends->clear();
    qsizetype from = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != u'\r' && c != u'\n')
            continue;
        t.append(raw.sliced(from, i - from));
        t.append(u'\n');
        if (c == u'\r' && i + 1 < raw.size() && raw[i + 1] == u'\n') {
            ends->append(CRLF);
            ++i;
        } else {
            ends->append(c == u'\r' ? CR : LF);
        }
        from = i + 1;
    }
    t.append(raw.sliced(from));
    return t;
}

QByteArray Carried(QStringView oldText, const QByteArray &knownEnds, QStringView newText, char fallback)
{
    // The lines before the first change and after the last keep their ends as they stand; only
    // the lines between are compared one by one. The start is whole lines up to the last "\n"
    // both texts begin with; the end is whole lines after the first "\n" both texts end with.
    const qsizetype shorter = qMin(oldText.size(), newText.size());
    const qsizetype common = commonStart(oldText, newText);
    const qsizetype headChars = newText.first(common).lastIndexOf(u'\n') + 1;
    const qsizetype headEnds = newText.first(headChars).count(u'\n');
    const qsizetype sameEnd = commonEnd(oldText, newText, shorter - headChars);
    const qsizetype firstNl = newText.sliced(newText.size() - sameEnd).indexOf(u'\n');
    const qsizetype tailChars = firstNl < 0 ? 0 : sameEnd - firstNl - 1;
    const qsizetype tailEnds = newText.last(tailChars).count(u'\n');

    const QStringView oldMid = oldText.sliced(headChars, oldText.size() - tailChars - headChars);
    const QStringView newMid = newText.sliced(headChars, newText.size() - tailChars - headChars);
    // Ends that do not fit the old text (a text put in by the program) count as the fallback.
    const qsizetype oldCount = headEnds + oldMid.count(u'\n') + tailEnds;
    const QByteArray oldEnds = knownEnds.size() == oldCount ? knownEnds : QByteArray(oldCount, fallback);
    const bool endsClosed = firstNl >= 0; // the middle ends with its "\n"
    const auto linesOf = [&](QStringView t) {
        Lines l = split(t);
        if (endsClosed) { // the empty piece after the closing "\n" is the end's first line
            l.text.removeLast();
            l.hash.pop_back();
        }
        return l;
    };
    const Lines a = linesOf(oldMid), b = linesOf(newMid);
    const qsizetype n = a.text.size(), m = b.text.size();
    const qsizetype oldMidEnds = oldEnds.size() - headEnds - tailEnds;
    const qsizetype newMidEnds = endsClosed ? m : m - 1;
    const auto oldEnd = [&](qsizetype i) {
        return i < oldMidEnds && headEnds + i < oldEnds.size() ? oldEnds[headEnds + i] : char(0);
    };

    QByteArray mid(qMax<qsizetype>(0, newMidEnds), char(0));
    std::vector<std::pair<qsizetype, qsizetype>> anchors{{-1, -1}};
    for (const auto &pair : unchanged(a, 0, n, b, 0, m))
        anchors.push_back(pair);
    anchors.emplace_back(n, m);
    for (size_t h = 0; h + 1 < anchors.size(); ++h) {
        const auto [ia, ja] = anchors[h];
        const auto [ib, jb] = anchors[h + 1];
        if (ja >= 0 && ja < newMidEnds)
            mid[ja] = oldEnd(ia);
        // The changed lines between two unchanged ones: the ends they had, in order, the last
        // one closing the region as before; lines added take the end of the line before them.
        QByteArray had;
        for (qsizetype i = ia + 1; i < ib; ++i)
            if (const char e = oldEnd(i))
                had.append(e);
        const qsizetype k = qMin(jb, newMidEnds) - (ja + 1);
        if (had.isEmpty() || k <= 0)
            continue;
        for (qsizetype r = 0; r < k; ++r)
            mid[ja + 1 + r] = r == k - 1 ? had.back() : had[qMin(r, qMax<qsizetype>(had.size() - 2, 0))];
    }
    // A line end where none stood takes the nearest one before it, at the top the first after.
    char before = headEnds > 0 ? oldEnds[headEnds - 1] : char(0);
    for (char &e : mid) {
        if (e)
            before = e;
        else if (before)
            e = before;
    }
    const qsizetype firstKnown = std::find_if(mid.begin(), mid.end(), [](char c) { return c != 0; }) - mid.begin();
    const char after = firstKnown < mid.size() ? mid[firstKnown] : tailEnds > 0 ? oldEnds[oldEnds.size() - tailEnds] : fallback;
    for (qsizetype j = 0; j < firstKnown; ++j)
        mid[j] = after ? after : fallback;
    return oldEnds.first(headEnds) + mid + oldEnds.last(tailEnds);
}

QString Applied(QStringView newText, const QByteArray &ends)
{
    QString t;
    t.reserve(newText.size() + ends.count(CRLF));
    qsizetype from = 0, e = 0;
    for (qsizetype nl; (nl = newText.indexOf(u'\n', from)) >= 0; from = nl + 1, ++e) {
        t.append(newText.sliced(from, nl - from));
        t.append(Chars(e < ends.size() ? ends[e] : CRLF));
    }
    t.append(newText.sliced(from));
    return t;
}

} // namespace LineEnds
