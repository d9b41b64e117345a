#pragma once
// Where a page window hands its newest text to the page editor and the preview: beside a
// page that has its file (the page's path followed by ".tmpfl"), else a new generated file
// in the program folder's "Templates/Temporary Files".
#include "documents/DocumentText.h"

#include <QString>

namespace WorkingCopy {
// The format a page's text is written in: the given one, in the charset the text declares
// when it declares one the page engine reads it by.
DocumentText::Format PageFormat(const QString &text, DocumentText::Format format);
// A page's text as bytes that the page engine reads back as that text: in PageFormat, with
// the format's line ends and one final line end; a character the charset cannot hold is
// written as a character reference. ok is false when the text cannot be written at all;
// readBack (optional) is false when the engine would not take the declaration from the bytes.
QByteArray PageBytes(const QString &text, DocumentText::Format format, bool *ok, bool *readBack = nullptr,
                     bool finalLineEnd = true);
// The working copy of a page that has its file.
QString BesidePath(const QString &pagePath);
// A new file name in the temporary folder that no file holds yet; the folders are made when
// missing. "" when the folder cannot be made.
QString NewTemporaryPath();
// Writes the text exactly, with no line end added; false with the reason when it could not.
bool Write(const QString &path, const QString &text, QString *error);
// Whether two texts are the same page text: the same characters, a line end of any style
// (CR LF, LF or CR) counting as the same line end.
bool SameText(QStringView a, QStringView b);
}
