/*
 * Changes the letter case of plain text or of a page's source. Convert picks the rule,
 * ConvertInPlace adds the promise that the length stays the same, and SourceSentence converts a
 * stretch of HTML but copies back only the characters that are not markup. The last two depend on
 * old and new text matching index by index, so each compares lengths before it trusts a converted
 * string.
 */
#include "TextCase.h"

#include "startup/Services.h"
#include "startup/clsLIBRARY.h"

#include <QLocale>
#include <QVector>

namespace TextCase {
namespace {

QString sentence(const QString &text)
{
    // The service keeps no state for this; a fresh one serves before the services exist.
    if (svc::clsLIBRARY)
        return svc::clsLIBRARY->TEXTCASEReplace(text);
    return clsLIBRARY().TEXTCASEReplace(text);
}

QString localeCase(Kind kind, const QString &text)
{
    const QLocale locale;
    return kind == Kind::Upper ? locale.toUpper(text) : locale.toLower(text);
}

// Which characters of a page's source are markup: tags, comments, the insides of scripts and
// styles, and character references.
QVector<bool> markup(const QString &html)
{
    // One flag for each character of the source, at the same index, so callers can test a position
    // directly.
    const qsizetype n = html.size();
    QVector<bool> mark(n, false);
    auto fill = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k)
            mark[k] = true;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            if (html.mid(i, 4) == QLatin1String("<!--")) {
                const qsizetype close = html.indexOf(QLatin1String("-->"), i + 4);
                const qsizetype end = close < 0 ? n : close + 3;
                fill(i, end);
                i = end;
                continue;
            }
            const QChar next = i + 1 < n ? html.at(i + 1) : QChar();
            if (!next.isLetter() && next != QLatin1Char('/') && next != QLatin1Char('!') && next != QLatin1Char('?')) {
                ++i; // a lone "<" of the text
                continue;
            }
            const qsizetype gt = html.indexOf(QLatin1Char('>'), i + 1);
            qsizetype end = gt < 0 ? n : gt + 1;
            // The content of a script or a style is code, not text.
            const QString name = html.mid(i + 1, 6).toLower();
            for (const char *raw : {"script", "style"}) {
                const QString tag = QString::fromLatin1(raw);
                if (name.startsWith(tag) && (name.size() == tag.size() || !name.at(tag.size()).isLetterOrNumber())) {
                    const qsizetype close = html.indexOf(QLatin1String("</") + tag, end, Qt::CaseInsensitive);
                    // The mark stops in front of the end tag, which the next round marks as an
                    // ordinary tag.
                    end = close < 0 ? n : close;
                }
            }
            fill(i, end);
            i = end;
            continue;
        }
        if (c == QLatin1Char('&')) {
            qsizetype k = i + 1;
            // Reads at most 32 characters of a name. In "&amp;" k stops at the ";" and all five
            // characters are marked; in "AT&T " it stops at the blank, so the "&" stays text.
            while (k < n && k - i <= 32 && (html.at(k).isLetterOrNumber() || html.at(k) == QLatin1Char('#')))
                ++k;
            if (k < n && k > i + 1 && html.at(k) == QLatin1Char(';')) {
                fill(i, k + 1);
                i = k + 1;
                continue;
            }
        }
        ++i;
    }
    return mark;
}

} // namespace

QString Convert(Kind kind, const QString &text)
{
    switch (kind) {
    case Kind::Upper:
    case Kind::Lower: return localeCase(kind, text);
    case Kind::Proper: return clsLIBRARY::TextCaseProper(text);
    case Kind::Sentence: return sentence(text);
    }
    return text;
}

QString ConvertInPlace(Kind kind, const QString &text)
{
    const QString whole = Convert(kind, text);
    // "Straße" in capitals becomes "STRASSE", 7 characters for 6, so the loop below runs instead
    // and gives "STRAßE".
    if (whole.size() == text.size())
        return whole;
    // The locale changed a length: character by character, keeping those that would.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is converted as one unit, since half of it has no case of its own.
        const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, width);
        const QString changed = localeCase(kind, one);
        out += changed.size() == one.size() ? changed : one;
        i += width - 1;
    }
    return out;
}

QString SourceSentence(const QString &html, qsizetype From, qsizetype To)
{
    From = qBound(qsizetype(0), From, html.size());
    To = To < 0 ? html.size() : qBound(From, To, html.size());
    // The tags are converted along with the text so that the sentence rules see each ">"; the
    // altered markup is then dropped by the mask.
    const QString converted = sentence(html.mid(From, To - From));
    // A different length would pair characters with the wrong positions, so the page is returned
    // untouched.
    if (converted.size() != To - From)
        return html;
    const QVector<bool> mark = markup(html);
    QString out = html;
    for (qsizetype k = From; k < To; ++k)
        if (!mark[k])
            out[k] = converted.at(k - From);
    return out;
}

} // namespace TextCase
