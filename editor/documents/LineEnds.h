#pragma once
// Which line end each line of an edited text is written with. A file may mix CR LF, LF and CR;
// every line the user left as it was keeps the line end it was read with, wherever it now
// stands, and a line the user made takes the line end of the line it was split from.
//
// Line ends are kept as one character each: 'c' CR LF, 'l' LF, 'r' CR.
#include <QByteArray>
#include <QString>

namespace LineEnds {

constexpr char CRLF = 'c';
constexpr char LF = 'l';
constexpr char CR = 'r';

// The bytes of a line end character ("\r\n", "\n" or "\r").
QLatin1String Chars(char end);

// The line ends of a text that holds raw ones (CR LF, LF, CR), and the text with each of them
// made one "\n".
QString Normalised(QStringView raw, QByteArray *ends);

// The line ends of newText ("\n" line ends), one for each "\n" in it, given the old text
// ("\n" line ends) and the ends it was read with (one for each "\n" in it). A line that stands
// in both texts keeps its end; a changed or new line takes the end of the old line it replaces
// or was split from; a line end where none stood before takes the nearest one before it (after
// it at the top), else fallback.
QByteArray Carried(QStringView oldText, const QByteArray &oldEnds, QStringView newText, char fallback);

// newText with each "\n" replaced by its line end.
QString Applied(QStringView newText, const QByteArray &ends);

} // namespace LineEnds
