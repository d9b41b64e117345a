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
#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace platform {

class Relay : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype MaxMessageBytes = 16 * 1024;

    explicit Relay(QObject *parent = nullptr);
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

    // Whether a trusted instance answers at socketPath.
    static bool InstanceWindowFind(const QString &socketPath, int timeoutMs = 2000);
    // Hands a path to the instance at socketPath; true once that instance acknowledged it.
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

    QLocalServer *m_server = nullptr;
    QString m_path;
    int m_connections = 0;
};

} // namespace platform
