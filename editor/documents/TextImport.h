#pragma once
// A new page made of a text file: every line of the file, shown as text, ends in a line break.
#include <QString>

namespace TextImport {

// Asks for a file with the program's open dialog and imports it; a cancelled dialog does nothing.
void IMPORTTEXTFILE();
// Creates a new untitled page and pastes the file's lines into it. A file that cannot be read
// gives an empty page. False when no page could be made.
bool TextFileImport(const QString &FileName);

} // namespace TextImport
