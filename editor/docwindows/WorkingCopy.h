#pragma once
// Where a page window hands its newest text to the page editor and the preview: beside a
// page that has its file (the page's path followed by ".tmpfl"), else a new generated file
// in the program folder's "Templates/Temporary Files".
#include <QString>

namespace WorkingCopy {
// The working copy of a page that has its file.
QString BesidePath(const QString &pagePath);
// A new file name in the temporary folder that no file holds yet; the folders are made when
// missing. "" when the folder cannot be made.
QString NewTemporaryPath();
// Writes the text exactly, with no line end added; false with the reason when it could not.
bool Write(const QString &path, const QString &text, QString *error);
}
