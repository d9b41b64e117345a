#pragma once
// A page's characters that its charset cannot hold, written as numeric character references
// ("&#8364;"), so that a page is never written with a character lost.
#include <QString>

namespace platform {

// The text with every character (a surrogate pair counts as one) for which holds(character)
// is false replaced by its reference; *exact tells whether every character was held.
template <class Holds> QString WithCharacterReferences(const QString &text, Holds holds, bool *exact = nullptr)
{
    QString out;
    out.reserve(text.size());
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QString ch = text.mid(i, pair ? 2 : 1);
        if (holds(ch)) {
            out += ch;
        } else {
            all = false;
            out += QStringLiteral("&#%1;").arg(pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode());
        }
        if (pair)
            ++i;
    }
    if (exact)
        *exact = all;
    return out;
}

} // namespace platform
