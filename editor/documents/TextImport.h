#pragma once
// A new page made of a text file: every line of the file, shown as text, ends in a line break.
// The main window's IMPORTTEXTFILE asks for the file and runs it.
#include <QString>

namespace TextImport {

// Creates a new untitled page and pastes the file's lines into it. A file that cannot be read
// gives an empty page. False when no page could be made.
bool TextFileImport(const QString &FileName);

} // namespace TextImport
