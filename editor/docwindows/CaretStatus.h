#pragma once
// The caret's line and column and the Edit menu's text commands, kept in step with the text
// control the user works in.
#include <QString>

class QPlainTextEdit;

namespace CaretStatus {
// "Line: n, Column: m" of a zero-based caret in a text, counting lines as the box shows them
// ("\n" separated, no wrapping).
QString LineColumnText(const QString &text, int caret);
// Writes the caret's line and column of a box into status panel 2; nothing without an active
// document window.
void TextSelectLineNumber(QPlainTextEdit *box);
// Switches Cut, Copy, Delete, Select All, Find, Replace, Find Next and Spelling by the text
// and selection lengths; the standard toolbar's buttons follow their items.
void TextSelectStatus(int lngTEXTLENGTH, int SelectionLength);
// "File Size: 0.0 Kb" of a source of that many characters.
QString FileSizeText(int length);
}
