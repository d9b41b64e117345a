#include "PicturePageInsert.h"

#include "documents/ActiveDocument.h"
#include "documents/DocumentWindow.h"
#include "startup/modGLOBALS.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QWidget>

namespace PicturePageInsert {

namespace {

QString attributeEscaped(const QString &value)
{
    QString out = value;
    out.replace(u'&', QLatin1String("&amp;")).replace(u'"', QLatin1String("&quot;"));
    out.replace(u'<', QLatin1String("&lt;")).replace(u'>', QLatin1String("&gt;"));
    return out;
}

// Text at the caret of a plain text box: one edit, so the box's own undo and change
// handling see it. (The source editor's text insertion routine takes this over.)
bool caretInsert(QObject *box, const QString &text)
{
    auto *edit = qobject_cast<QPlainTextEdit *>(box);
    if (!edit) {
        if (QWidget *w = qobject_cast<QWidget *>(box))
            edit = w->findChild<QPlainTextEdit *>();
    }
    if (!edit || edit->isReadOnly())
        return false;
    edit->textCursor().insertText(text);
    return true;
}

} // namespace

QString ImageTag(const QString &picturePath, const QString &documentPath)
{
    QString src = QDir::fromNativeSeparators(picturePath);
    const QFileInfo doc(documentPath);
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
        QObject *box = form->findChild<QObject *>(bytWORDWRAP == 1 ? "txtTEXTMAIN" : "txtTEXTMAINWRAPPED");
        return caretInsert(box, picturePath);
    }
    const QString tag = ImageTag(picturePath, doc->Caption());
    if (ActiveDocument::SourceViewShown(form))
        return caretInsert(form->findChild<QObject *>("srcTEXT"), tag);
    if (!ActiveDocument::PageEditorPaste(form, tag))
        return false;
    form->setProperty("strLASTEDITED", QStringLiteral("PAGEEDIT"));
    return true;
}

bool DocumentText(QWidget *form, QString *text) { return ActiveDocument::NewestText(form, text); }

} // namespace PicturePageInsert
