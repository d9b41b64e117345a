#pragma once
// Where the caret stands for the typing-time colouring: inside a tag, a comment or an attribute
// value, decided from the last "<", ">", double quote, "=", "<!--" and "-->" before the caret.
//
// last(x, n) is the 1-based position of the last occurrence of x that lies wholly within the
// first n characters, 0 when there is none or n is below 1. DelimiterIndex answers it from
// sorted positions kept up to date with each edit, so a key costs the same anywhere in a big
// page; LastWithin answers it by searching the text, for checking the index.
#include <QString>
#include <QStringView>
#include <array>
#include <vector>

namespace htmlcol {

enum Delimiter { LessThan, GreaterThan, DoubleQuote, Equals, CommentOpen, CommentClose, DelimiterCount };

QStringView DelimiterText(Delimiter d);

// last(x, n) by searching the text backwards.
int LastWithin(QStringView text, QStringView x, int n);

class DelimiterIndex
{
public:
    void Rebuild(QStringView text);
    // The text after an edit that replaced `removed` characters at pos by `added` new ones.
    void Update(QStringView newText, int pos, int removed, int added);
    int Last(Delimiter d, int n) const;
    const std::vector<int> &Starts(Delimiter d) const { return m_starts[d]; }

private:
    std::array<std::vector<int>, DelimiterCount> m_starts; // 0-based starts, ascending
};

// The three tests, over any source of last(); s is the number of characters before the caret.
template <class Last>
bool CaretInTag(const Last &last, int s)
{
    return s != 0 && last(GreaterThan, s) < last(LessThan, s);
}

template <class Last>
bool CaretInComment(const Last &last, int s)
{
    return s != 0 && last(CommentClose, s) < last(CommentOpen, s);
}

template <class Last>
bool CaretInPropertyValue(const Last &last, int s)
{
    const int q = last(DoubleQuote, s);
    const int e = last(Equals, s);
    if (e < q) // this quote opened a value when an "=" stands between it and the one before
        return last(DoubleQuote, q - 1) < last(Equals, q - 1);
    return s == e;
}

} // namespace htmlcol
