#pragma once
// The caret's line and column and the Edit menu's text commands, kept in step with the text
// control the user works in.
#include <QString>

class QPlainTextEdit;
class QTextBlock;
class QTextDocument;

namespace CaretStatus {
// Rows a block of a box's document shows: each of its wrapped rows, at least one.
int BlockRows(QTextDocument *doc, const QTextBlock &block);
// The zero-based line of a box that holds a character, as the box shows its lines (a box that
// wraps counts its rows), and that line's first character in lineStart.
int DisplayLine(QPlainTextEdit *box, int position, int *lineStart);
// "Line: n, Column: m" of the selection's start in a box, both counted from 1.
QString LineColumnText(QPlainTextEdit *box);
// Writes the line and column of the selection's start in a box into status panel 2; nothing
// without an active document window.
void TextSelectLineNumber(QPlainTextEdit *box);
// Switches Cut, Copy, Delete, Select All, Find, Replace, Find Next and Spelling by the text
// and selection lengths; the standard toolbar's buttons follow their items.
void TextSelectStatus(int lngTEXTLENGTH, int SelectionLength);
// "File Size: 0.0 Kb" of a source of that many characters.
QString FileSizeText(int length);
}
