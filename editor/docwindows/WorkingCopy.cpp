#include "WorkingCopy.h"

#include "documents/DocumentText.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace WorkingCopy {

QString BesidePath(const QString &pagePath) { return pagePath + ".tmpfl"; }

QString NewTemporaryPath()
{
    const QString folder = svc::clsFILEFOLDR->TempInternetFolderLocation();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    // A generated name that is already taken is drawn again, so two windows never share one.
    for (int tries = 0; tries < 100; ++tries) {
        const QString path = QDir(folder).filePath(svc::clsFILEFOLDR->FileNameCreateTemp("html"));
        QFile f(path);
        if (!f.exists() && f.open(QIODevice::NewOnly | QIODevice::WriteOnly))
            return path;
    }
    return QString();
}

bool Write(const QString &path, const QString &text, QString *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = QObject::tr("no working copy could be made");
        return false;
    }
    DocumentText::Format format;
    bool ok = true;
    // The text as it is: a line end added after "</HTML>" would land inside the body when the
    // page editor reads the copy, one more blank line at each trip to the page editor.
    const QByteArray bytes = DocumentText::Encode(text, format, false, &ok);
    return DocumentText::WriteFileAtomic(path, bytes, error);
}

} // namespace WorkingCopy
