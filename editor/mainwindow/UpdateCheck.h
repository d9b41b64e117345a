#pragma once
// Help > Check For Updates: fetches the version file from the update server while the window
// goes on working, and reports the reply once the transfer has ended.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace platform {
class Inet;
}

class UpdateCheck : public QObject
{
    Q_OBJECT
public:
    // The version file is small: a larger reply is no version file.
    static constexpr qint64 MaxReplyBytes = 64 * 1024;

    explicit UpdateCheck(platform::Inet *transfer, QObject *parent = nullptr);

    // Starts the fetch from the server; false when one runs already or the address is unusable
    // (Finished then follows at once with no reply).
    bool Start(const QString &server);
    bool Running() const;
    // How long the server may stay silent before the check gives up.
    int timeoutMs = 15000;

    // "http://" + the server's host (a port and an "https://" are kept) + "/updateplr.txt";
    // invalid for an empty or unusable address.
    static QUrl VersionFileUrl(const QString &server);
    // The setting "Update Server" (MakerAddresses); "" when the user emptied it.
    static QString ServerAddress();

signals:
    // The reply as text, "" when there was none (no connection, a server error, a time-out).
    void Finished(const QString &reply);

private:
    QPointer<platform::Inet> m_net;
    bool m_running = false;
};
