#include "CaretContext.h"

#include <algorithm>

namespace htmlcol {

QStringView DelimiterText(Delimiter d)
{
    switch (d) {
    case LessThan: return u"<";
    case GreaterThan: return u">";
    case DoubleQuote: return u"\"";
    case Equals: return u"=";
    case CommentOpen: return u"<!--";
    case CommentClose: return u"-->";
    default: return {};
    }
}

int LastWithin(QStringView text, QStringView x, int n)
{
    n = std::min<int>(n, int(text.size()));
    // A plain backward search: the library's lastIndexOf on a shortened view can look past it.
    for (int i = n - int(x.size()); i >= 0; --i)
        if (text.mid(i, x.size()) == x)
            return i + 1;
    return 0;
}

namespace {
void scan(QStringView text, QStringView x, int from, int to, std::vector<int> &into)
{
    // Starts in [from, to) whose occurrence fits in the text.
    from = std::max(0, from);
    to = std::min<int>(to, int(text.size() - x.size() + 1));
    for (int i = from; i < to; ++i) {
        if (text[i] == x[0] && text.mid(i, x.size()) == x)
            into.push_back(i);
    }
}
} // namespace

// One pass over the text: every delimiter starts with one of four characters.
void DelimiterIndex::Rebuild(QStringView text)
{
    for (std::vector<int> &v : m_starts)
        v.clear();
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        switch (text[i].unicode()) {
        case u'<':
            m_starts[LessThan].push_back(i);
            if (text.mid(i, 4) == u"<!--")
                m_starts[CommentOpen].push_back(i);
            break;
        case u'>': m_starts[GreaterThan].push_back(i); break;
        case u'"': m_starts[DoubleQuote].push_back(i); break;
        case u'=': m_starts[Equals].push_back(i); break;
        case u'-':
            if (text.mid(i, 3) == u"-->")
                m_starts[CommentClose].push_back(i);
            break;
        default: break;
        }
    }
    // Grown by doubling, a list can hold twice what it needs for good; it keeps an eighth more,
    // room for what typing adds.
    for (std::vector<int> &v : m_starts) {
        const size_t keep = v.size() + v.size() / 8 + 64;
        if (v.capacity() > keep) {
            std::vector<int> trimmed;
            trimmed.reserve(keep);
            trimmed.assign(v.begin(), v.end());
            v.swap(trimmed);
        }
    }
}

void DelimiterIndex::Update(QStringView newText, int pos, int removed, int added)
{
    const int delta = added - removed;
    for (int d = 0; d < DelimiterCount; ++d) {
        std::vector<int> &v = m_starts[d];
        const QStringView x = DelimiterText(Delimiter(d));
        const int len = int(x.size());
        // Occurrences that overlap the replaced characters or straddle pos are gone.
        auto first = std::lower_bound(v.begin(), v.end(), pos - len + 1);
        auto last = std::lower_bound(first, v.end(), pos + removed);
        for (auto it = last; it != v.end(); ++it)
            *it += delta;
        std::vector<int> found;
        scan(newText, x, pos - len + 1, pos + added, found);
        const auto at = v.erase(first, last);
        v.insert(at, found.begin(), found.end());
    }
}

int DelimiterIndex::Last(Delimiter d, int n) const
{
    const std::vector<int> &v = m_starts[d];
    const int len = int(DelimiterText(d).size());
    if (n < 1)
        return 0;
    // The last start with start + len <= n.
    auto it = std::upper_bound(v.begin(), v.end(), n - len);
    return it == v.begin() ? 0 : *(it - 1) + 1;
}

} // namespace htmlcol
