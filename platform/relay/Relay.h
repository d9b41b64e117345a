#pragma once
// The single-instance relay: the running instance listens on a local socket in the user's
// runtime folder; a second start hands it one file path and ends.
//
// Only the same user is served: the folder must be the user's own and private, the socket is
// created with mode 0600, and both ends check the other's user id (SO_PEERCRED) before a byte
// is trusted. A message is "PLR1", a 32-bit big-endian length and that many bytes of UTF-8,
// at most MaxMessageBytes. What arrives is a path and nothing else: it must be empty (a start
// without a file) or absolute, without control characters; anything else is dropped and the
// sender gets no acknowledgement.
//
// A flood cannot hold a real hand-off off: when all connections are taken, the oldest one whose
// message has not come gives its place to the new one, and a sender that finds the instance
// busy tries again for a few seconds. Requests for a new page (the empty text) open at most one
// page a second; more of them within that second are acknowledged and merged into it.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace platform {

class Relay : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype MaxMessageBytes = 16 * 1024;
    // The shortest time between two new pages asked for through the relay.
    static constexpr qint64 NewPageIntervalMs = 1000;

    // Milliseconds of a steady clock, for the pace of new pages.
    using Clock = std::function<qint64()>;
    // Without a clock the relay uses the system's steady clock.
    explicit Relay(QObject *parent = nullptr, Clock clock = {});
    ~Relay() override;

    // The user's runtime folder ($XDG_RUNTIME_DIR, else a private folder in /tmp made for this
    // user), or "" when no folder is the user's own with no access for others.
    static QString RuntimeFolder();
    // The relay socket of this user, "" when there is no safe folder.
    static QString DefaultSocketPath();

    enum class Claim { Listening, Running, Unavailable };
    // Becomes the receiving instance at socketPath unless a trusted instance already answers
    // there (Running). Unavailable: the path is unsafe or taken by something else.
    Claim WindowRegister(const QString &socketPath);
    bool isListening() const;
    QString socketPath() const { return m_path; }

    // Whether a trusted instance answers at socketPath (also one too busy to take a connection).
    static bool InstanceWindowFind(const QString &socketPath, int timeoutMs = 2000);
    // Hands a path to the instance at socketPath; true once that instance acknowledged it. While
    // the instance is there but busy (its connections full, ours dropped unanswered) it tries
    // again until timeoutMs has passed; a path the relay would refuse is not sent.
    static bool FileHandOver(const QString &socketPath, const QString &path, int timeoutMs = 5000);

    // A message as the sender writes it, and whether a received payload is a path we accept
    // (the cleaned path in *path).
    static QByteArray Encode(const QString &path);
    static bool PayloadAccepted(const QByteArray &payload, QString *path);
    // Whether the socket file at path is a socket owned by this user with no access for others.
    static bool SocketTrusted(const QString &path);

signals:
    // A file handed over by another start; "" for a start without one.
    void FileReceived(const QString &path);

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *s);
    void drop(QLocalSocket *s);
    // Whether a new page may open now; if so, now is the time of the last one.
    bool newPageDue();

    QLocalServer *m_server = nullptr;
    QString m_path;
    // Connections whose message has not come yet, oldest first.
    QList<QPointer<QLocalSocket>> m_waiting;
    Clock m_clock;
    bool m_newPageSeen = false;
    qint64 m_lastNewPage = 0;
};

} // namespace platform
