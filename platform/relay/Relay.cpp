#include "Relay.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

const char kMagic[4] = {'P', 'L', 'R', '1'};
const char kAck = 0x06;
const int kHeader = 8;
// A sender that does not finish its message in this time is dropped.
const int kReceiveTimeoutMs = 3000;
const int kMaxConnections = 8;

bool privateFolder(const QByteArray &path)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

bool fitsSocketAddress(const QByteArray &p) { return !p.isEmpty() && size_t(p.size()) < sizeof(sockaddr_un::sun_path); }

sockaddr_un socketAddress(const QByteArray &p)
{
    sockaddr_un a {};
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path, p.constData(), size_t(p.size()));
    return a;
}

bool peerIsUs(int fd)
{
    ucred c {};
    socklen_t len = sizeof c;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &c, &len) == 0 && len == sizeof c && c.uid == ::geteuid();
}

bool waitFor(int fd, short events, int timeoutMs)
{
    pollfd p {fd, events, 0};
    for (;;) {
        const int r = ::poll(&p, 1, timeoutMs);
        if (r < 0 && errno == EINTR)
            continue;
        return r > 0 && (p.revents & events);
    }
}

// Why no connection came about: nobody (trusted) is there, or an instance is there but takes
// no connection now (its queue is full).
enum class Unreached { Absent, Busy };

// A connected socket to a trusted instance, or -1 and the reason.
int connectTrusted(const QString &socketPath, int timeoutMs, Unreached *why)
{
    *why = Unreached::Absent;
    const QByteArray p = QFile::encodeName(socketPath);
    if (!fitsSocketAddress(p) || !Relay::SocketTrusted(socketPath))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    const sockaddr_un a = socketAddress(p);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&a), sizeof a) != 0) {
        const int e = errno;
        if (e == EAGAIN || e == EINPROGRESS)
            *why = Unreached::Busy;
        if (!(e == EINPROGRESS && waitFor(fd, POLLOUT, timeoutMs))) {
            ::close(fd);
            return -1;
        }
    }
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0 || !peerIsUs(fd)) {
        ::close(fd);
        *why = Unreached::Absent;
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const QByteArray &bytes, int timeoutMs)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR) && waitFor(fd, POLLOUT, timeoutMs))
            continue;
        return false;
    }
    return true;
}

} // namespace

Relay::Relay(QObject *parent, Clock clock) : QObject(parent), m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] {
            return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count());
        };
}

Relay::~Relay()
{
    if (m_server && m_server->isListening()) {
        m_server->close();
        // Only our own socket is removed; the folder is private, so nobody swapped it.
        if (SocketTrusted(m_path))
            ::unlink(QFile::encodeName(m_path).constData());
    }
}

QString Relay::RuntimeFolder()
{
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (xdg.startsWith('/') && privateFolder(xdg))
        return QFile::decodeName(xdg);
    // No usable runtime folder: a private one of our own in the temporary folder, refused when
    // someone else made it first or left it open to others.
    const QByteArray fallback = QFile::encodeName(QDir::tempPath()) + "/pelorin-" + QByteArray::number(::geteuid());
    ::mkdir(fallback.constData(), 0700);
    return privateFolder(fallback) ? QFile::decodeName(fallback) : QString();
}

QString Relay::DefaultSocketPath()
{
    const QString folder = RuntimeFolder();
    if (folder.isEmpty())
        return QString();
    const QString path = folder + "/pelorin-html.relay";
    return fitsSocketAddress(QFile::encodeName(path)) ? path : QString();
}

bool Relay::SocketTrusted(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

QByteArray Relay::Encode(const QString &path)
{
    const QByteArray body = path.toUtf8();
    QByteArray msg(kMagic, 4);
    char len[4];
    qToBigEndian<quint32>(quint32(body.size()), len);
    msg.append(len, 4);
    msg.append(body);
    return msg;
}

bool Relay::PayloadAccepted(const QByteArray &payload, QString *path)
{
    if (payload.size() > MaxMessageBytes)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(payload);
    if (utf8.hasError())
        return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    if (!text.isEmpty() && !text.startsWith('/'))
        return false;
    if (path)
        *path = text.isEmpty() ? QString() : QDir::cleanPath(text);
    return true;
}

bool Relay::InstanceWindowFind(const QString &socketPath, int timeoutMs)
{
    Unreached why {};
    const int fd = connectTrusted(socketPath, timeoutMs, &why);
    if (fd < 0)
        return why == Unreached::Busy;
    ::close(fd);
    return true;
}

bool Relay::FileHandOver(const QString &socketPath, const QString &path, int timeoutMs)
{
    const QByteArray msg = Encode(path);
    // What the instance would refuse gets no answer however often it is sent.
    if (!PayloadAccepted(msg.mid(kHeader), nullptr))
        return false;
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    const auto left = [&deadline] { return int(qBound<qint64>(1, deadline.remainingTime(), qint64(INT_MAX))); };
    int pause = 20;
    for (;;) {
        Unreached why {};
        const int fd = connectTrusted(socketPath, left(), &why);
        if (fd < 0 && why == Unreached::Absent)
            return false;
        if (fd >= 0) {
            bool ok = writeAll(fd, msg, left());
            if (ok) {
                char ack = 0;
                ok = waitFor(fd, POLLIN, left()) && ::recv(fd, &ack, 1, 0) == 1 && ack == kAck;
            }
            ::close(fd);
            if (ok)
                return true;
        }
        // The instance is there but busy, or let our connection go unanswered to make room:
        // once more, after a short and growing pause, until the time is up.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(ulong(qMin(pause, left())));
        pause = qMin(pause * 2, 250);
    }
}

Relay::Claim Relay::WindowRegister(const QString &socketPath)
{
    if (isListening() || socketPath.isEmpty())
        return isListening() ? Claim::Listening : Claim::Unavailable;
    const QByteArray p = QFile::encodeName(socketPath);
    if (!fitsSocketAddress(p))
        return Claim::Unavailable;
    // Two starts at once: one claims, the other finds it.
    QLockFile lock(socketPath + ".lock");
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(5000))
        return Claim::Unavailable;
    if (InstanceWindowFind(socketPath))
        return Claim::Running;
    struct stat st {};
    if (::lstat(p.constData(), &st) == 0) {
        // A socket of ours that nobody answers is left from an instance that ended; anything
        // else at that place is not ours to remove.
        if (!SocketTrusted(socketPath) || ::unlink(p.constData()) != 0)
            return Claim::Unavailable;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Claim::Unavailable;
    const sockaddr_un a = socketAddress(p);
    const mode_t old = ::umask(0177);
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&a), sizeof a);
    ::umask(old);
    if (bound != 0 || ::chmod(p.constData(), 0600) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        if (bound == 0)
            ::unlink(p.constData());
        return Claim::Unavailable;
    }
    m_server = new QLocalServer(this);
    if (!m_server->listen(qintptr(fd))) {
        ::close(fd);
        ::unlink(p.constData());
        delete m_server;
        m_server = nullptr;
        return Claim::Unavailable;
    }
    m_path = socketPath;
    connect(m_server, &QLocalServer::newConnection, this, &Relay::onNewConnection);
    return Claim::Listening;
}

bool Relay::isListening() const { return m_server && m_server->isListening(); }

void Relay::onNewConnection()
{
    while (QLocalSocket *s = m_server->nextPendingConnection()) {
        if (!peerIsUs(int(s->socketDescriptor()))) {
            s->abort();
            s->deleteLater();
            continue;
        }
        // Full: the oldest connection whose message has not come makes room. A sender writes
        // its message as soon as it is connected, so only one that sends nothing loses out.
        m_waiting.removeAll(nullptr);
        if (m_waiting.size() >= kMaxConnections)
            drop(m_waiting.first());
        m_waiting.append(s);
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] { onReadyRead(s); });
        QTimer::singleShot(kReceiveTimeoutMs, s, [this, s] { drop(s); });
        if (s->bytesAvailable() > 0)
            onReadyRead(s);
    }
}

void Relay::drop(QLocalSocket *s)
{
    m_waiting.removeAll(s);
    s->abort();
    s->deleteLater();
}

bool Relay::newPageDue()
{
    const qint64 now = m_clock();
    if (m_newPageSeen && now - m_lastNewPage < NewPageIntervalMs && now >= m_lastNewPage)
        return false;
    m_newPageSeen = true;
    m_lastNewPage = now;
    return true;
}

void Relay::onReadyRead(QLocalSocket *s)
{
    if (!m_waiting.contains(s))
        return; // already answered or dropped
    QByteArray buffer = s->property("relayBuffer").toByteArray();
    buffer += s->read(kHeader + MaxMessageBytes + 1 - buffer.size());
    if (buffer.size() >= 4 && std::memcmp(buffer.constData(), kMagic, 4) != 0)
        return drop(s);
    if (buffer.size() < kHeader) {
        s->setProperty("relayBuffer", buffer);
        return;
    }
    const quint32 length = qFromBigEndian<quint32>(buffer.constData() + 4);
    if (length > quint32(MaxMessageBytes) || buffer.size() > kHeader + qsizetype(length))
        return drop(s);
    if (buffer.size() < kHeader + qsizetype(length)) {
        s->setProperty("relayBuffer", buffer);
        return;
    }
    QString path;
    if (!PayloadAccepted(buffer.mid(kHeader), &path))
        return drop(s);
    m_waiting.removeAll(s);
    s->setProperty("relayBuffer", QVariant());
    s->write(&kAck, 1);
    s->flush();
    s->disconnectFromServer();
    // Another new page within the second is the one just opened.
    if (path.isEmpty() && !newPageDue())
        return;
    emit FileReceived(path);
}

} // namespace platform
