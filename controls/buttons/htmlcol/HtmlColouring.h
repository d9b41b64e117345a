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
