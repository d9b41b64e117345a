#pragma once
// Where a page window hands its newest text to the page editor and the preview: beside a
// page that has its file (the page's path followed by ".tmpfl"), else a new generated file
// in the program folder's "Templates/Temporary Files". A page whose folder cannot be written
// has its copy in that folder too, shown to the views in its place beside the page.
#include "documents/DocumentText.h"

#include <QString>

namespace WorkingCopy {
// The format a page's text is written in: the given one, in the charset the text declares
// when it declares one the page engine reads it by; a format with a byte-order mark stays.
DocumentText::Format PageFormat(const QString &text, DocumentText::Format format);
// A page's text as bytes that the page engine reads back as that text: in PageFormat, with
// the format's line ends and one final line end; a character the charset cannot hold is
// written as a character reference. ok is false when the text cannot be written at all;
// readBack (optional) is false when the engine would not take the declaration from the bytes.
// With saved (the page as last read or written), each line keeps the line end it stood with
// there and a new line takes the end of the line it was split from; saved then becomes what
// is written.
QByteArray PageBytes(const QString &text, DocumentText::Format format, bool *ok, bool *readBack = nullptr,
                     bool finalLineEnd = true, DocumentText::Loaded *saved = nullptr);
// Reads a page file as the page engine reads it: in the charset the page declares where its
// bytes carry no byte-order mark. False with the reason when the file cannot be read.
bool ReadPage(const QString &path, DocumentText::Loaded *doc, QString *reason = nullptr);
// The working copy of a page that has its file.
QString BesidePath(const QString &pagePath);
// A new file name in the temporary folder that no file holds yet; the folders are made when
// missing. "" when the folder cannot be made.
QString NewTemporaryPath();
// Writes the text exactly, with no line end added, to the working copy at path, and returns the
// file the views load it from: path itself, or, for a copy beside a page whose folder cannot be
// written, a file in the temporary folder that the views read as if it lay at path (its links
// and pictures resolve against the page's folder, and the preview reads that folder). "" with
// the reason when nothing could be written.
QString Write(const QString &path, const QString &text, QString *error);
// Removes a working copy, wherever it was written.
void Remove(const QString &path);
// A working copy the page editor wrote at path itself, to be removed with the others.
void Written(const QString &path);
// Removes every working copy made in this run and not removed yet, for an end that closes no
// window.
void RemoveAll();
// Whether two texts are the same page text: the same characters, a line end of any style
// (CR LF, LF or CR) counting as the same line end.
bool SameText(QStringView a, QStringView b);
}
