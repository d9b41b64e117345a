/*
 * Turns a picture file's path into text and puts it into the active document. ImageTag builds the
 * markup for a page. Insert picks markup or plain path by the document's Tag, then the route by
 * the view shown.
 */
#include "PicturePageInsert.h"

#include "documents/ActiveDocument.h"
#include "documents/DocumentWindow.h"
#include "pageedit/clsPAGEEDIT.h"
#include "startup/Services.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace PicturePageInsert {

namespace {

QString attributeEscaped(const QString &value)
{
    QString out = value;
    // The ampersand goes first: replaced last, it would turn an "&lt;" made from "<" into
    // "&amp;lt;".
    out.replace(u'&', QLatin1String("&amp;")).replace(u'"', QLatin1String("&quot;"));
    out.replace(u'<', QLatin1String("&lt;")).replace(u'>', QLatin1String("&gt;"));
    return out;
}

} // namespace

QString ImageTag(const QString &picturePath, const QString &documentPath)
{
    QString src = QDir::fromNativeSeparators(picturePath);
    const QFileInfo doc(documentPath);
    // A page at C:/site/index.htm gives C:/site/img/a.png the src "img/a.png"; without a file on
    // disk the full path stays.
    if (!documentPath.isEmpty() && doc.isFile())
        src = doc.absoluteDir().relativeFilePath(src);
    return "<IMG src=\"" + attributeEscaped(src) + "\">";
}

bool Insert(const QString &picturePath)
{
    DocumentWindow *doc = ActiveDocument::Window();
    if (!doc || picturePath.isEmpty())
        return false;
    QWidget *form = doc->Widget();
    if (doc->Tag() != QLatin1String("HTML")) {
        return svc::clsPAGEEDIT->TextString(picturePath);
    }
    const QString tag = ImageTag(picturePath, doc->Caption());
    if (ActiveDocument::SourceViewShown(form))
        return svc::clsPAGEEDIT->TextString(tag);
    if (!ActiveDocument::PageEditorPaste(form, tag))
        return false;
    // Reached only after the page editor took the tag.
    form->setProperty("strLASTEDITED", QStringLiteral("PAGEEDIT"));
    return true;
}

} // namespace PicturePageInsert
