/*
 * Runs one HTTP or HTTPS transfer at a time on Qt's network access manager. Start issues the
 * request, and the reply's signals then gather the body in m_buffer while m_idle watches for
 * silence. Once a request is out, success, error, excess size, time-out and cancel all end in
 * finish(), which lets go of the reply, completes m_result and emits finished. A non-null m_reply
 * is what marks a transfer as running.
 */
#include "Inet.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {

Inet::Inet(QObject *parent) : QObject(parent), m_nam(new QNetworkAccessManager(this))
{
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, [this] { finish(Outcome::Timeout, tr("The server did not answer in time.")); });
}

Inet::~Inet()
{
    // Disconnected first because abort() emits the reply's finished signal at once, which would
    // call onFinished on an object being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

bool Inet::Allowed(const QUrl &url)
{
    const QString s = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (s == "http" || s == "https");
}

bool Inet::StillExecuting() const { return !m_reply.isNull(); }

void Inet::Start(const QUrl &url)
{
    // Listeners get finished with Cancelled for the old transfer before m_result is reset for the
    // new one.
    if (m_reply)
        Cancel();
    m_result = Result();
    m_buffer.clear();
    // A refused address is reported from inside Start, before it returns and without any reply
    // being created.
    if (!Allowed(url)) {
        m_result.outcome = Outcome::BadAddress;
        m_result.errorText = tr("Only http and https addresses can be opened.");
        emit finished(m_result);
        return;
    }
    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setMaximumRedirectsAllowed(10);
    req.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("PelorinHTML"));
    m_reply = m_nam->get(req);
    connect(m_reply, &QNetworkReply::readyRead, this, &Inet::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &Inet::onFinished);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        m_idle.start(timeoutMs);
        // A missing length header reads as 0 and passes here; onReadyRead then catches an
        // oversized body as it grows.
        const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > maxBytes)
            finish(Outcome::TooLarge);
    });
    m_idle.start(timeoutMs);
}

void Inet::onReadyRead()
{
    if (!m_reply)
        return;
    m_buffer += m_reply->readAll();
    if (m_buffer.size() > maxBytes) {
        finish(Outcome::TooLarge);
        // finish() has cleared m_reply, which the progress line below dereferences.
        return;
    }
    m_idle.start(timeoutMs);
    emit progress(m_buffer.size(), m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
}

void Inet::onFinished()
{
    if (!m_reply)
        return;
    m_buffer += m_reply->readAll();
    m_result.httpStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_result.finalUrl = m_reply->url();
    if (m_buffer.size() > maxBytes) {
        finish(Outcome::TooLarge);
        return;
    }
    // Qt also reports a status such as 404 as a reply error, so the status is tested before the
    // network error: 404 gives HttpError, a connection lost after a 200 gives NetworkError.
    if (m_reply->error() == QNetworkReply::NoError && m_result.httpStatus >= 200 && m_result.httpStatus < 300) {
        m_result.data = m_buffer;
        finish(Outcome::Ok);
    } else if (m_result.httpStatus >= 300) {
        finish(Outcome::HttpError, m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    } else {
        finish(Outcome::NetworkError, m_reply->errorString());
    }
}

void Inet::finish(Outcome o, const QString &error)
{
    m_idle.stop();
    if (m_reply) {
        if (!m_result.httpStatus)
            m_result.httpStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (m_result.finalUrl.isEmpty())
            m_result.finalUrl = m_reply->url();
        // m_reply is cleared and disconnected before abort(), whose immediate finished signal
        // would otherwise re-enter through onFinished.
        QNetworkReply *r = m_reply;
        m_reply.clear();
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
    m_result.outcome = o;
    if (o != Outcome::Ok)
        m_result.data.clear();
    if (!error.isEmpty())
        m_result.errorText = error;
    else if (o == Outcome::TooLarge)
        m_result.errorText = tr("The page is larger than %1 MB.").arg(maxBytes / (1024 * 1024));
    else if (o == Outcome::Cancelled)
        m_result.errorText = tr("The transfer was cancelled.");
    m_buffer.clear();
    emit finished(m_result);
}

void Inet::Cancel()
{
    if (m_reply)
        finish(Outcome::Cancelled);
}

Inet::Result Inet::OpenURL(const QUrl &url)
{
    QEventLoop loop;
    const auto c = connect(this, &Inet::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    Start(url);
    // A refused address has already finished within Start, leaving nothing to wait for.
    if (StillExecuting())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(c);
    return m_result;
}

} // namespace platform
