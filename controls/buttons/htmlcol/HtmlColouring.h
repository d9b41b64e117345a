#pragma once
// The colouring of HTML source as a pure function of the text, shared by the source box and by
// anything else that shows or prints coloured source.
//
// Two forms of the same colouring:
// - ColourCharacters / ColourRuns give each character its colour class directly, in one pass
//   per kind of match; this is what the source box uses, so big pages colour fast.
// - SourcePatterns::ColorHtml builds the coloured RTF document by rewriting the text with the
//   regular-expression passes (escape, line ends, comments, attributes, tags, comments again);
//   its document shows every character in the colour that ColourCharacters gives it.
#include <QRegularExpression>
#include <QString>
#include <QStringView>
#include <QVector>
#include <cstdint>
#include <vector>

namespace htmlcol {

// The colour classes, in the order of the document's colour table (\cf0 .. \cf4).
enum SourceColour : uint8_t {
    TextColour = 0,
    TagColour = 1,
    PropertyColour = 2,      // attribute names with their "="
    PropertyValueColour = 3, // attribute values
    CommentColour = 4,
};

struct ColourRun {
    int start = 0;
    int length = 0;
    SourceColour colour = TextColour;
    bool operator==(const ColourRun &o) const
    {
        return start == o.start && length == o.length && colour == o.colour;
    }
};

// Writes the colour class of each of the text's characters to out (text.size() entries).
void ColourCharacters(QStringView text, uint8_t *out);
std::vector<uint8_t> ColourCharacters(QStringView text);
// The same as maximal runs of one colour.
QVector<ColourRun> ColourRuns(QStringView text);

// The same colouring a piece at a time, from the start of the text on: after ColourTo(n) the
// first n entries of out hold what ColourCharacters gives those characters, however the text
// was cut into pieces. The text must stay as it is while the colourer lives.
class SourceColourer
{
public:
    explicit SourceColourer(QStringView text) : m_text(text) {}
    int Size() const { return int(m_text.size()); }
    int Done() const { return m_done; }
    bool Finished() const { return m_done >= Size(); }
    // Colours the characters from Done() up to end; out holds an entry for every character.
    void ColourTo(int end, uint8_t *out);

private:
    struct Span {
        int start;
        int end; // one past the last character
    };
    struct Code {
        int pos;
        SourceColour colour;
    };
    // Each finds every match that starts before limit, left to right, as one pass over the
    // whole text would; a match may reach past limit.
    void findComments(int limit);
    void findTags(int limit);
    void findAttributes(int limit);
    int quoteAfter(char16_t quote, int from);

    QStringView m_text;
    int m_done = 0;

    std::vector<Span> m_comments, m_tags;
    std::vector<Code> m_attributes;
    // Where each search goes on, the start it found and has not taken yet (-2: none looked
    // for), and whether the text holds no further match.
    int m_commentFrom = 0, m_commentNext = -2, m_tagFrom = 0, m_tagNext = -2, m_attributeFrom = 0;
    bool m_commentsEnd = false, m_tagsEnd = false;
    // The last answer of the search for each kind of quote: the attribute scan asks with growing
    // starts, and a quote that never closes must not be searched for again and again.
    int m_quoteFrom[2] = {-1, -1}, m_quoteFound[2] = {-1, -1};

    // Where the sweep stands: the next comment end, tag end, attribute code, tag start and
    // comment start to take, the comment it is in, and the colour in force.
    size_t m_ce = 0, m_te = 0, m_at = 0, m_ts = 0, m_cs = 0;
    int m_activeStart = -1, m_activeEnd = -1;
    SourceColour m_cur = TextColour;
};

// The colour-table entry of a colour 0x00BBGGRR: "\red192\green0\blue192;" for 0xC000C0.
QString ColorRTFEntry(quint32 colour);
// The first position characters of text, then newtext, then what follows the replaced length.
QString TextSplice(const QString &text, const QString &newtext, int position, int length);
// Replaces every match of re; "$1" and "$2" in replacement stand for the groups, every other
// character (the backslash too) is copied as it stands.
QString RegexReplace(const QString &text, const QRegularExpression &re, const QString &replacement);

// The colour table of the five colours (text, tag, attribute, value, comment), each 0x00BBGGRR.
QString ColourTable(const quint32 colours[5]);

// Splits the box's RTF of an empty document into what goes before and after the colour table:
// head is the first line's braced group (the font table), rest the remainder without the
// closing paragraph and brace. The header is head + CR LF + colour table + CR LF + rest.
struct RtfHeaderParts {
    QString head;
    QString rest;
};
RtfHeaderParts RtfHeaderSplit(const QString &emptyDocumentRtf);
QString RtfHeader(const RtfHeaderParts &parts, const quint32 colours[5]);

// The five patterns of the colouring, made once per source box.
class SourcePatterns
{
public:
    SourcePatterns();
    // The complete coloured RTF document of the text: header, coloured text, "}".
    QString ColorHtml(const QString &header, const QString &HTMLTEXT) const;

    QRegularExpression regCOMMENT;
    QRegularExpression regATTRIBUTE;
    QRegularExpression regESCAPE;
    QRegularExpression regLINEEND;
    QRegularExpression regTAG;
};

} // namespace htmlcol
