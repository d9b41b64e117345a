#pragma once
// The internet transfer stand-in: fetches one web address over HTTP or HTTPS with the status
// checked, a size limit, a time-out and a cancel. Redirects are followed (never from HTTPS to
// HTTP). Used asynchronously with signals, or through OpenURL, which waits in a local event
// loop that takes no user input.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

class Inet : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { None, Ok, BadAddress, NetworkError, HttpError, TooLarge, Timeout, Cancelled };
    Q_ENUM(Outcome)

    struct Result {
        Outcome outcome = Outcome::None;
        int httpStatus = 0;     // the final response's status, 0 when none came
        QByteArray data;        // the body, only when outcome is Ok
        QUrl finalUrl;          // after redirects
        QString errorText;      // the network layer's words, for the user's message
        bool ok() const { return outcome == Outcome::Ok; }
    };

    explicit Inet(QObject *parent = nullptr);
    ~Inet() override;

    // Largest body accepted, in bytes (default 32 MB).
    qint64 maxBytes = 32LL * 1024 * 1024;
    // Time without any progress after which the transfer is given up (default 30 s).
    int timeoutMs = 30000;

    // Starts a transfer; a running one is cancelled first. Only http and https addresses.
    void Start(const QUrl &url);
    // Stops the running transfer; finished() follows with Cancelled.
    void Cancel();
    bool StillExecuting() const;
    const Result &LastResult() const { return m_result; }

    // Fetches and waits; user input is held back meanwhile.
    Result OpenURL(const QUrl &url);

    // Whether an address may be fetched at all.
    static bool Allowed(const QUrl &url);

signals:
    void progress(qint64 received, qint64 total);
    void finished(const platform::Inet::Result &result);

private:
    void finish(Outcome o, const QString &error = QString());
    void onReadyRead();
    void onFinished();

    QNetworkAccessManager *m_nam = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_idle;
    Result m_result;
    QByteArray m_buffer;
};

} // namespace platform
