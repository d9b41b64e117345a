#pragma once
// How the Picture Explorer hands a picture to the active document: a page gets an IMG tag at
// its selection (the page editor's, or the source editor's caret when that view is shown),
// a text document the picture's path at its caret.
#include <QString>

class QWidget;

namespace PicturePageInsert {

// The IMG tag for a picture file in a page whose file is documentPath ("" when untitled):
// the path relative to the page's folder, as an escaped attribute value.
QString ImageTag(const QString &picturePath, const QString &documentPath);
// Inserts the picture into the active document; false when there is none or it failed.
bool Insert(const QString &picturePath);

} // namespace PicturePageInsert
