#pragma once
// The figures of Tools > Word Count, free of any window: words and characters of a text,
// the lines its store shows and the printed pages it fills. The dialog picks the texts and
// shows the numbers.
#include "printing/PageGeometry.h"

#include <QFont>
#include <QString>

namespace WordCount {

// The four page margins in inches, as Page Setup stores them.
using Margins = PageGeometry::Margins;

struct Figures {
    int words = 0, characters = 0, lines = 0, pages = 0;
    int wordsSelected = 0, charactersSelected = 0;
};

// Width of the hidden store that lays out the text for the line count, in pixels at 96 dpi
// (94695 twips): it wraps only lines wider than that.
constexpr double kStoreWidthPixels = 94695.0 / 15.0;

// Every lone CR, lone LF and paragraph separator as CR LF, the line end the counting rules
// are written for (text controls here hand out LF, a cursor's selection U+2029).
QString CrLfText(const QString &text);
// Words: a hyphen at a line end joins its two halves, line ends count as spaces, and only
// real words count (a run of spaces or an empty line adds none). An empty text counts 0.
int Words(const QString &text);
// Characters: a line end counts as one character; spaces and line ends at either end don't.
int Characters(const QString &text);
// Lines: 1 + the line, as the store lays the text out with this font, on which the last
// counted character stands. An empty or blank text has 1 line.
int Lines(const QString &text, const QFont &font);
// Printed pages of the text laid out with this font on a Letter page with the margins given
// in whole inches. 0 when the margins leave no room to print.
int Pages(const QString &text, const QFont &font, int left, int top, int right, int bottom);
// The same on any paper with the margins as stored: the printing layout itself.
int Pages(const QString &text, const QFont &font, const Margins &margins, const PageGeometry::Paper &paper);
// The stored margins ("Page Margin 0" to "3" of the print preview's details; "1" when
// missing, 0 when the value is no number).
Margins MarginsLoad();
// All six figures; the pages are counted on the current printer's paper with each margin
// taken as the nearest whole inch, halves going to the even one.
Figures Count(const QString &documentText, const QString &selectionText, const QFont &font, const Margins &margins);

} // namespace WordCount
