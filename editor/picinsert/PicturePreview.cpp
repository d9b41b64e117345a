/*
 * Reads a preview of a local picture in the background and reports it through Ready. Request
 * stores the address, raises the generation number and restarts a pause timer; when that runs out,
 * start hands copies of the request to a pool thread, which runs Read. A future watcher brings the
 * result back to this object, where it is dropped if the generation has moved on. The members are
 * not touched by the worker.
 */
#include "PicturePreview.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QUrl>
#include <memory>

PicturePreview::PicturePreview(QObject *parent) : QObject(parent)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(PauseMs);
    connect(&m_pause, &QTimer::timeout, this, &PicturePreview::start);
}

QString PicturePreview::LocalFile(const QString &address, const QString &documentPath)
{
    const QString a = address.trimmed();
    if (a.isEmpty())
        return {};
    QString path;
    if (a.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        path = QUrl(a).toLocalFile();
    } else if (a.contains(QLatin1String("://")) || a.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)
               || a.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        return {};
    } else {
        path = QDir::fromNativeSeparators(a);
        if (QDir::isRelativePath(path)) {
            const QFileInfo doc(documentPath);
            if (documentPath.isEmpty() || !doc.isAbsolute())
                return {};
            path = doc.absoluteDir().filePath(path);
        }
    }
    // The name as written is tried first, so a file really called "a%20b.png" wins over "a b.png".
    for (const QString &candidate : {path, QUrl::fromPercentEncoding(path.toUtf8())})
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    return {};
}

PicturePreview::Result PicturePreview::Read(const QString &address, const QString &documentPath, QSize bounds)
{
    Result r;
    r.address = address;
    r.file = LocalFile(address, documentPath);
    if (r.file.isEmpty())
        return r;
    r.facts = clsPAGPROPS::PictureFileFacts(r.file);
    QImageReader reader(r.file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // A 4000 by 3000 picture in bounds of 200 by 200 is decoded at 200 by 150. A very thin one
    // could scale to a height of 0, so each side is held to at least 1. Invalid bounds mean full
    // size.
    if (size.isValid() && !size.isEmpty()) {
        r.pictureSize = size;
        // Large pictures are decoded small, where the format can.
        if (bounds.isValid() && (size.width() > bounds.width() || size.height() > bounds.height()))
            reader.setScaledSize(size.scaled(bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    r.picture = reader.read();
    // Some formats don't tell their size before decoding; the decoded picture then supplies it.
    if (!r.picture.isNull() && !r.pictureSize.isValid())
        r.pictureSize = r.picture.size();
    return r;
}

void PicturePreview::Request(const QString &address, const QString &documentPath, QSize bounds)
{
    m_address = address;
    m_document = documentPath;
    m_bounds = bounds;
    ++m_generation;
    m_pending = true;
    // Starting a running timer restarts it, so the pause counts from the latest request.
    m_pause.start();
}

void PicturePreview::start()
{
    const quint64 generation = m_generation;
    // A QPromise can't be copied; the shared pointer lets the pool's task hold it and keeps it
    // alive until the work is done.
    auto promise = std::make_shared<QPromise<Result>>();
    auto *watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcher<Result>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        // A stale answer leaves m_pending set, because the newer request's answer is still to
        // come.
        if (generation != m_generation || watcher->future().resultCount() == 0)
            return;
        m_pending = false;
        emit Ready(watcher->future().result());
    });
    // Set after the connection is made, so the finished signal can't be missed.
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, address = m_address, document = m_document, bounds = m_bounds] {
            promise->addResult(Read(address, document, bounds));
            promise->finish();
        });
}
