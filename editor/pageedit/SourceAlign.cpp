/*
 * Works out which tags must change, or what must be wrapped, to align a selection in raw HTML,
 * without building a document tree. Align scans the source into a flat list of tags, sorts them by
 * their place relative to the selection and returns edits whose positions all refer to the
 * unchanged source. Apply then carries those edits out on a copy. Because the positions are never
 * adjusted, the list must stay in ascending order and be used with the same text it was made from.
 */
#include "SourceAlign.h"

#include <QRegularExpression>

namespace SourceAlign {
namespace {

struct Tag {
    int start = 0;
    int end = 0;      // after the ">"
    QString name;     // upper case
    bool closing = false;
};

// Elements that end an open paragraph where they begin or end.
bool isBlock(const QString &name)
{
    static const QStringList blocks = {"P", "DIV", "H1", "H2", "H3", "H4", "H5", "H6", "UL", "OL", "LI", "DL",
                                       "DT", "DD", "TABLE", "TR", "TD", "TH", "CAPTION", "BLOCKQUOTE", "PRE",
                                       "ADDRESS", "CENTER", "FORM", "FIELDSET", "HR", "DIR", "MENU", "BODY",
                                       "HTML", "SECTION", "ARTICLE", "HEADER", "FOOTER", "NAV", "ASIDE", "MAIN"};
    return blocks.contains(name);
}

// The tags of the source, comments, scripts and styles passed over.
QList<Tag> tags(const QString &html)
{
    QList<Tag> out;
    const int n = int(html.size());
    int i = 0;
    while (i < n) {
        const int lt = int(html.indexOf(QLatin1Char('<'), i));
        if (lt < 0)
            break;
        if (html.mid(lt, 4) == QLatin1String("<!--")) {
            const int close = int(html.indexOf(QLatin1String("-->"), lt + 4));
            // A comment without an end swallows the rest of the source, so no tag behind it is
            // listed.
            i = close < 0 ? n : close + 3;
            continue;
        }
        int p = lt + 1;
        const bool closing = p < n && html.at(p) == QLatin1Char('/');
        if (closing)
            ++p;
        int q = p;
        while (q < n && html.at(q).isLetterOrNumber())
            ++q;
        // A "<" with no letter behind it, as in "a < b", is plain text; the scan resumes one
        // character on.
        if (q == p || !html.at(p).isLetter()) {
            i = lt + 1;
            continue;
        }
        const int gt = int(html.indexOf(QLatin1Char('>'), q));
        const int end = gt < 0 ? n : gt + 1;
        const QString name = html.mid(p, q - p).toUpper();
        out << Tag{lt, end, name, closing};
        i = end;
        if (!closing && (name == QLatin1String("SCRIPT") || name == QLatin1String("STYLE"))) {
            const int close = int(html.indexOf(QLatin1String("</") + name, end, Qt::CaseInsensitive));
            // Resumes at the "</" and not behind it, so the closing SCRIPT or STYLE tag is listed
            // as a tag of its own.
            i = close < 0 ? n : close;
        }
    }
    return out;
}

// The P start tag with the alignment: an align attribute it has is replaced, else one is
// added after the tag's name.
QString aligned(const QString &tag, const QString &align)
{
    // The lookahead keeps longer names such as "align-x" from matching, and the value may be
    // quoted, bare or absent. The blank in front is captured and put back, so <P class=x
    // align="left"> becomes <P class=x align=center>.
    static const QRegularExpression attribute(
        QStringLiteral("(\\s)align(?![\\w-])\\s*(=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]*))?"), QRegularExpression::CaseInsensitiveOption);
    const QString wanted = QLatin1String("align=") + align;
    QString t = tag;
    const QRegularExpressionMatch m = attribute.match(t);
    if (m.hasMatch())
        return t.replace(m.capturedStart(), m.capturedLength(), m.captured(1) + wanted);
    // Position 2 is just behind "<P", which holds because only P start tags are passed in: <P>
    // becomes <P align=center>.
    return t.insert(2, QLatin1Char(' ') + wanted);
}

} // namespace

QList<Replacement> Align(const QString &html, int From, int To, const QString &align)
{
    const int n = int(html.size());
    From = qBound(0, From, n);
    To = qBound(From, To, n);
    const QList<Tag> all = tags(html);

    // The paragraph open where the selection starts, and the paragraphs and blocks inside it.
    const Tag *open = nullptr;
    QList<const Tag *> inside;
    bool blocksInside = false;
    for (const Tag &t : all) {
        // A tag that ends exactly at From counts as before the selection. One cut by either edge
        // matches neither branch and changes nothing.
        if (t.start < From && t.end <= From) {
            if (t.name == QLatin1String("P") && !t.closing)
                open = &t;
            else if (isBlock(t.name))
                open = nullptr;
        } else if (t.start >= From && t.end <= To) {
            if (isBlock(t.name))
                blocksInside = true;
            if (t.name == QLatin1String("P") && !t.closing)
                inside << &t;
        }
    }

    QList<Replacement> out;
    auto retag = [&](const Tag *t) {
        const QString before = html.mid(t->start, t->end - t->start);
        const QString after = aligned(before, align);
        // A paragraph that already reads as wanted adds no edit, so the result can be an empty
        // list.
        if (after != before)
            out << Replacement{t->start, t->end - t->start, after};
    };
    if (open) {
        retag(open);
        for (const Tag *t : inside)
            retag(t);
        return out;
    }
    // P is itself a block, so inside is empty here and the wrapping cannot nest paragraphs. For an
    // empty selection both insertions share one position, and their order in the list decides
    // which comes first.
    if (!blocksInside)
        return {Replacement{From, 0, QLatin1String("<P align=") + align + QLatin1Char('>')},
                Replacement{To, 0, QStringLiteral("</P>")}};
    // Blocks of its own: a division aligns the loose text, and the paragraphs say it too.
    out << Replacement{From, 0, QLatin1String("<DIV align=") + align + QLatin1Char('>')};
    for (const Tag *t : inside)
        retag(t);
    out << Replacement{To, 0, QStringLiteral("</DIV>")};
    return out;
}

QString Apply(const QString &html, const QList<Replacement> &changes)
{
    QString out = html;
    // Going backwards keeps the earlier positions valid. With "ab" and both insertions at 1,
    // "</P>" goes in first and the start tag then lands in front of it.
    for (auto it = changes.crbegin(); it != changes.crend(); ++it)
        out.replace(it->Position, it->Length, it->Text);
    return out;
}

} // namespace SourceAlign
