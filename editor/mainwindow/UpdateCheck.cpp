/*
 * Fetches the version file through the Inet object it was given and reports the text by one
 * Finished signal per accepted check. Start builds the address, marks the check as running and
 * connects for a single reply.
 */
#include "UpdateCheck.h"

#include "platform/inet/Inet.h"
#include "startup/MakerAddresses.h"
#include "startup/modTEXTLIB.h"

#include <QTimer>

UpdateCheck::UpdateCheck(platform::Inet *transfer, QObject *parent) : QObject(parent), m_net(transfer) {}

bool UpdateCheck::Running() const { return m_running; }

QUrl UpdateCheck::VersionFileUrl(const QString &server)
{
    QString s = server.trimmed();
    if (s.isEmpty())
        return QUrl();
    if (!s.contains("://"))
        s = modTEXTLIB::strHTTP + s;
    QUrl url(s, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return QUrl();
    url.setPath("/updateplr.txt");
    url.setQuery(QString());
    url.setFragment(QString());
    url.setUserInfo(QString());
    return url;
}

QString UpdateCheck::ServerAddress() { return MakerAddresses::Load(MakerAddresses::UpdateServer); }

bool UpdateCheck::Start(const QString &server)
{
    if (m_running || !m_net)
        return false;
    const QUrl url = VersionFileUrl(server);
    if (!url.isValid()) {
        // Queued, so Finished arrives after Start has returned.
        QTimer::singleShot(0, this, [this] { emit Finished(QString()); });
        return false;
    }
    m_running = true;
    m_net->maxBytes = MaxReplyBytes;
    m_net->timeoutMs = timeoutMs;
    connect(
        m_net, &platform::Inet::finished, this,
        [this](const platform::Inet::Result &r) {
            // Cleared before the signal, so a receiver of Finished may start the next check.
            m_running = false;
            emit Finished(r.ok() ? QString::fromUtf8(r.data) : QString());
        },
        Qt::SingleShotConnection);
    m_net->Start(url);
    return true;
}
