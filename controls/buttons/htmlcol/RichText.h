#pragma once
// The rich-text form of the source box's content: plain text with one colour per character.
// The writer gives the form the box hands out as TextRTF; the reader takes that form, the
// coloured documents of the colouring and RTF of other writers (unknown groups are skipped).
#include <QByteArray>
#include <QString>
#include <vector>

namespace htmlcol {

// A colour of a character: 0xRRGGBB, or Automatic for the box's own text colour.
constexpr int Automatic = -1;

struct RichContent {
    QString text;             // line ends as "\n"
    std::vector<int> colours; // one per character of text
};

// The box's RTF of the content, in the given font. An empty content gives exactly
//   {\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fnil\fcharset0 <font>;}}
//   \viewkind4\uc1\pard\f0\fs<2 x size> 
//   \par }
// each line ended by CR LF.
QString RtfWrite(const RichContent &content, const QString &fontName, double pointSize);

// Reads an RTF document. The document's closing paragraph mark, which every box writes after
// the last line, is dropped when finalParagraphIsEnd is set.
RichContent RtfRead(const QString &rtf, bool finalParagraphIsEnd = true);

// True when the text starts as an RTF document does.
bool LooksLikeRtf(const QString &text);

// Bytes of a text file: UTF-8 when they are valid UTF-8 (a BOM is honoured), else Windows-1252.
QString DecodeText(const QByteArray &bytes);
// The Windows-1252 character of a byte.
QChar Cp1252(uchar byte);

} // namespace htmlcol
