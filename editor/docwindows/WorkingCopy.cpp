#include "WorkingCopy.h"

#include "documents/DocumentText.h"
#include "documents/LineEnds.h"
#include "platform/webbrowser/CharacterReferences.h"
#include "platform/webbrowser/LocalPages.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace WorkingCopy {

namespace {
// The working copies on disk that this run made, each under the path its window knows.
QSet<QString> &made()
{
    static QSet<QString> paths;
    return paths;
}
} // namespace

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
        if (!f.exists() && f.open(QIODevice::NewOnly | QIODevice::WriteOnly)) {
            made().insert(path);
            return path;
        }
    }
    return QString();
}

QString Write(const QString &path, const QString &text, QString *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = QObject::tr("no working copy could be made");
        return QString();
    }
    // The text as it is: a line end added after "</HTML>" would land inside the body when the
    // page editor reads the copy, one more blank line at each trip to the page editor.
    bool ok = true, readBack = true;
    QByteArray bytes = PageBytes(text, DocumentText::Format(), &ok, &readBack, false);
    // A declaration the engine does not find: a byte-order mark tells it the encoding instead.
    if (!ok || !readBack) {
        DocumentText::Format utf8;
        utf8.bom = true;
        bytes = DocumentText::Encode(text, utf8, false, &ok);
    }
    const QString standIn = platform::localpages::servedPath(path);
    QString reason;
    if (DocumentText::WriteFileAtomic(path, bytes, &reason)) {
        made().insert(path);
        if (standIn != path) {
            platform::localpages::removeStandIn(path);
            QFile::remove(standIn);
        }
        return path;
    }
    // The page's folder cannot be written (a read-only folder, a full disk): the copy goes to
    // the temporary folder, and the views read it under its place beside the page, where the
    // page's links and pictures resolve. A temporary copy has no other place to go.
    if (!path.endsWith(QLatin1String(".tmpfl"))) {
        if (error)
            *error = reason;
        return QString();
    }
    const QString elsewhere = standIn != path ? standIn : NewTemporaryPath();
    if (!elsewhere.isEmpty() && DocumentText::WriteFileAtomic(elsewhere, bytes)) {
        platform::localpages::setStandIn(path, elsewhere);
        // Known from now on under its place beside the page.
        made().remove(elsewhere);
        made().insert(path);
        return elsewhere;
    }
    if (error)
        *error = reason;
    return QString();
}

void Remove(const QString &path)
{
    const QString standIn = platform::localpages::servedPath(path);
    if (standIn != path) {
        platform::localpages::removeStandIn(path);
        QFile::remove(standIn);
    }
    QFile::remove(path);
    made().remove(path);
}

void Written(const QString &path) { made().insert(path); }

void RemoveAll()
{
    const QSet<QString> paths = made();
    for (const QString &path : paths)
        Remove(path);
}

DocumentText::Format PageFormat(const QString &text, DocumentText::Format format)
{
    // A byte-order mark names the encoding before any declaration does, for the page engine as
    // for the reader: a page that came with one goes back in it.
    if (format.bom)
        return format;
    // The page engine reads a page in the charset it declares, so that is what it is written in.
    const QByteArray declared = platform::localpages::declaredEncoding(text).toLatin1();
    if (!declared.isEmpty() && declared.compare(format.encoding, Qt::CaseInsensitive) != 0) {
        format.encoding = declared;
        format.bom = format.bom && declared == "UTF-8";
    }
    return format;
}

bool ReadPage(const QString &path, DocumentText::Loaded *doc, QString *reason)
{
    if (!DocumentText::ReadFile(path, doc, reason))
        return false;
    const DocumentText::Format format = PageFormat(doc->text, doc->format);
    if (format.encoding.compare(doc->format.encoding, Qt::CaseInsensitive) == 0)
        return true;
    QString used;
    const QString raw = platform::localpages::decodePage(doc->original, &used);
    if (used.compare(QString::fromLatin1(format.encoding), Qt::CaseInsensitive) == 0) {
        doc->text = LineEnds::Normalised(raw, &doc->lineEnds);
        doc->format.encoding = format.encoding;
    }
    return true;
}

QByteArray PageBytes(const QString &text, DocumentText::Format format, bool *ok, bool *readBack, bool finalLineEnd,
                     DocumentText::Loaded *saved)
{
    format = PageFormat(text, format);
    QByteArray ends;
    const auto encode = [&](const QString &t) {
        if (!saved)
            return DocumentText::Encode(t, format, finalLineEnd, ok);
        DocumentText::Loaded lines = *saved;
        lines.format = format;
        lines.original.clear();
        return DocumentText::BytesToSave(t, lines, finalLineEnd, ok, &ends);
    };
    QString written = text;
    QByteArray bytes = encode(written);
    if (!*ok) {
        written = platform::WithCharacterReferences(text, [&](const QString &ch) {
            bool held = true;
            DocumentText::Encode(ch, format, false, &held);
            return held;
        });
        bytes = encode(written);
    }
    if (saved && *ok) {
        QByteArray raw;
        saved->text = LineEnds::Normalised(written, &raw);
        if (finalLineEnd && !saved->text.endsWith('\n')) {
            saved->text += '\n';
            const char style = format.lineEnd == DocumentText::LineEnd::LF ? LineEnds::LF
                               : format.lineEnd == DocumentText::LineEnd::CR ? LineEnds::CR
                                                                              : LineEnds::CRLF;
            ends.append(ends.isEmpty() ? style : ends.back());
        }
        saved->lineEnds = ends;
        saved->format = format;
        saved->original = bytes;
    }
    if (readBack) {
        QString read;
        platform::localpages::decodePage(bytes, &read);
        const QString written = QString::fromLatin1(format.encoding);
        *readBack = read.compare(written, Qt::CaseInsensitive) == 0
                    || (read == QLatin1String("UTF-8 BOM") && written.compare("UTF-8", Qt::CaseInsensitive) == 0);
    }
    return bytes;
}

bool SameText(QStringView a, QStringView b)
{
    // The same characters (a text and the one it was handed on as, most often) need no walk
    // through their line ends.
    if (a.size() == b.size() && (a.data() == b.data() || a == b))
        return true;
    qsizetype i = 0, j = 0;
    const qsizetype n = a.size(), m = b.size();
    auto lineEnd = [](QStringView t, qsizetype &k) {
        if (t[k] == u'\r') {
            ++k;
            if (k < t.size() && t[k] == u'\n')
                ++k;
            return true;
        }
        if (t[k] == u'\n') {
            ++k;
            return true;
        }
        return false;
    };
    while (i < n && j < m) {
        if (a[i] == b[j] && a[i] != u'\r') {
            ++i;
            ++j;
            continue;
        }
        qsizetype i2 = i, j2 = j;
        if (!lineEnd(a, i2) || !lineEnd(b, j2))
            return false;
        i = i2;
        j = j2;
    }
    return i == n && j == m;
}

} // namespace WorkingCopy
