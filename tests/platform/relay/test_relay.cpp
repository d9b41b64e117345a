// The single-instance relay: what it accepts, its socket's place and mode, and that only the
// same user reaches it.
#include "platform/relay/Relay.h"
#include "common/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <poll.h>
#include <vector>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using platform::Relay;

namespace {

// Runs the event loop until done() or the time is up.
bool spinUntil(const std::function<bool()> &done, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A blocking client call runs beside the event loop that answers it.
bool handOverBeside(const QString &socket, const QString &path)
{
    std::atomic<int> result{-1};
    std::thread t([&] { result = Relay::FileHandOver(socket, path, 4000) ? 1 : 0; });
    spinUntil([&] { return result >= 0; });
    t.join();
    return result == 1;
}

// Sends raw bytes and reports whether an acknowledgement came back.
bool rawSendBeside(const QString &socket, const QByteArray &bytes)
{
    std::atomic<int> result{-1};
    std::thread t([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(socket);
        std::memcpy(a.sun_path, p.constData(), size_t(p.size()));
        char ack = 0;
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
                        && ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) >= 0
                        && ::recv(fd, &ack, 1, 0) == 1 && ack == 0x06;
        ::close(fd);
        result = ok ? 1 : 0;
    });
    spinUntil([&] { return result >= 0; });
    t.join();
    return result == 1;
}

QString socketIn(const QString &folder) { return folder + "/relay.sock"; }

} // namespace

TEST(Relay, WhatArrivesIsAPathAndNothingElse)
{
    struct Row {
        QByteArray payload;
        bool accepted;
        QString path;
    } rows[] = {
        {"", true, ""},
        {"/home/u/My Pages/index.html", true, "/home/u/My Pages/index.html"},
        {"/home/u/site/../site/a.html", true, "/home/u/site/a.html"},
        {"/home/u/caf\xc3\xa9.html", true, QString::fromUtf8("/home/u/caf\xc3\xa9.html")},
        {"index.html", false, ""},
        {"--help", false, ""},
        {"http://example.org/x.html", false, ""},
        {"/tmp/a.html\n/tmp/b.html", false, ""},
        {"/tmp/a\x01.html", false, ""},
        {"/tmp/\xff\xfe.html", false, ""},
        {QByteArray("/tmp/a", 6) + '\0' + QByteArray(".html"), false, ""},
        {"/" + QByteArray(Relay::MaxMessageBytes, 'a'), false, ""},
    };
    for (const Row &r : rows) {
        QString path = "unset";
        EXPECT_EQ(Relay::PayloadAccepted(r.payload, &path), r.accepted) << r.payload.left(60).toStdString();
        if (r.accepted)
            EXPECT_EQ(path, r.path);
    }
}

TEST(Relay, HandsAPathToTheListeningInstanceWhichAcknowledges)
{
    const QString dir = testenv::freshDir("relay-handover");
    Relay server;
    ASSERT_EQ(server.WindowRegister(socketIn(dir)), Relay::Claim::Listening);
    QSignalSpy got(&server, &Relay::FileReceived);

    // The socket is the user's alone.
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(socketIn(dir)).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, ::geteuid());

    EXPECT_TRUE(handOverBeside(socketIn(dir), "/home/u/My Pages/a b.html"));
    ASSERT_TRUE(spinUntil([&] { return got.count() == 1; }));
    EXPECT_EQ(got.at(0).at(0).toString(), "/home/u/My Pages/a b.html");

    // A start without a file hands over the empty text.
    EXPECT_TRUE(handOverBeside(socketIn(dir), ""));
    ASSERT_TRUE(spinUntil([&] { return got.count() == 2; }));
    EXPECT_EQ(got.at(1).at(0).toString(), "");

    // A second instance finds the first and does not take its place.
    Relay second;
    EXPECT_EQ(second.WindowRegister(socketIn(dir)), Relay::Claim::Running);
    EXPECT_FALSE(second.isListening());
}

TEST(Relay, RefusedMessagesGetNoAcknowledgement)
{
    const QString dir = testenv::freshDir("relay-refused");
    Relay server;
    ASSERT_EQ(server.WindowRegister(socketIn(dir)), Relay::Claim::Listening);
    QSignalSpy got(&server, &Relay::FileReceived);

    const auto header = [](quint32 length) {
        char len[4];
        qToBigEndian<quint32>(length, len);
        return QByteArray("PLR1") + QByteArray(len, 4);
    };
    // A relative path, a declared size beyond the cap, a foreign greeting, a command line.
    EXPECT_FALSE(rawSendBeside(socketIn(dir), Relay::Encode("relative.html")));
    EXPECT_FALSE(rawSendBeside(socketIn(dir), header(10 * 1024 * 1024) + QByteArray(4096, 'a')));
    EXPECT_FALSE(rawSendBeside(socketIn(dir), "GET / HTTP/1.0\r\n\r\n"));
    EXPECT_FALSE(rawSendBeside(socketIn(dir), Relay::Encode("/tmp/a.html") + "; rm -rf /"));
    // A well-formed one still goes through afterwards.
    EXPECT_TRUE(rawSendBeside(socketIn(dir), Relay::Encode("/tmp/a.html")));
    ASSERT_TRUE(spinUntil([&] { return got.count() == 1; }));
    EXPECT_EQ(got.at(0).at(0).toString(), "/tmp/a.html");
}

TEST(Relay, ALeftOverSocketOfOursIsReplacedAndAForeignFileIsNot)
{
    const QString dir = testenv::freshDir("relay-stale");
    const QByteArray p = QFile::encodeName(socketIn(dir));
    {
        // A socket nobody listens on any more, as an instance that was killed leaves it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, p.constData(), size_t(p.size()));
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
        ::chmod(p.constData(), 0600);
        ::close(fd);
    }
    {
        Relay r;
        EXPECT_EQ(r.WindowRegister(socketIn(dir)), Relay::Claim::Listening);
    }
    // Closing the instance removes its socket.
    EXPECT_FALSE(QFile::exists(socketIn(dir)));

    // A plain file at that place is not ours to remove.
    ASSERT_TRUE(testenv::writeFile(socketIn(dir), "x"));
    Relay r;
    EXPECT_EQ(r.WindowRegister(socketIn(dir)), Relay::Claim::Unavailable);
    EXPECT_TRUE(QFile::exists(socketIn(dir)));
    EXPECT_FALSE(Relay::FileHandOver(socketIn(dir), "/tmp/a.html", 500));
}

TEST(Relay, TheRuntimeFolderMustBeTheUsersOwnAndPrivate)
{
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const QString priv = testenv::freshDir("relay-runtime-private");
    QFile::setPermissions(priv, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(priv));
    EXPECT_EQ(Relay::RuntimeFolder(), priv);
    EXPECT_EQ(Relay::DefaultSocketPath(), priv + "/pelorin-html.relay");

    // A runtime folder others can enter is passed over for a private one of our own.
    const QString open = testenv::freshDir("relay-runtime-open");
    QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                    | QFile::ExeOther);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open));
    const QString fallback = Relay::RuntimeFolder();
    EXPECT_NE(fallback, open);
    if (!fallback.isEmpty()) {
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_EQ(st.st_mode & 077, 0u);
    }
    qputenv("XDG_RUNTIME_DIR", saved);
}

// A stream of starts without a file opens one new page a second, however many come; each is
// answered, so no start waits or goes on alone. Files are never held back.
TEST(Relay, NewPagesComeAtMostOncePerSecond)
{
    const QString dir = testenv::freshDir("relay-pace");
    qint64 now = 5000;
    Relay server(nullptr, [&now] { return now; });
    ASSERT_EQ(server.WindowRegister(socketIn(dir)), Relay::Claim::Listening);
    QSignalSpy got(&server, &Relay::FileReceived);
    const auto newPages = [&] {
        int n = 0;
        for (const QList<QVariant> &args : got)
            n += args.at(0).toString().isEmpty() ? 1 : 0;
        return n;
    };
    // The signal comes before the acknowledgement is seen, so each count below is final.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(handOverBeside(socketIn(dir), "")) << i;
    EXPECT_EQ(newPages(), 1);
    now += Relay::NewPageIntervalMs - 1;
    EXPECT_TRUE(handOverBeside(socketIn(dir), ""));
    EXPECT_EQ(newPages(), 1);
    now += 1;
    EXPECT_TRUE(handOverBeside(socketIn(dir), ""));
    EXPECT_EQ(newPages(), 2);
    for (const char *f : {"/tmp/a.html", "/tmp/b.html", "/tmp/a.html"})
        EXPECT_TRUE(handOverBeside(socketIn(dir), f)) << f;
    EXPECT_EQ(got.count(), 5) << "every file goes through";
    now += Relay::NewPageIntervalMs / 2;
    EXPECT_TRUE(handOverBeside(socketIn(dir), ""));
    EXPECT_EQ(newPages(), 2);
    now += Relay::NewPageIntervalMs / 2;
    EXPECT_TRUE(handOverBeside(socketIn(dir), ""));
    EXPECT_EQ(newPages(), 3);
}

// Three hundred connections that send nothing, all at once: a real hand-off still goes through,
// at once, as the oldest silent connection gives up its place.
TEST(Relay, AFloodOfSilentConnectionsDoesNotHoldOffAHandOver)
{
    const QString dir = testenv::freshDir("relay-flood");
    Relay server;
    ASSERT_EQ(server.WindowRegister(socketIn(dir)), Relay::Claim::Listening);
    QSignalSpy got(&server, &Relay::FileReceived);
    const QByteArray p = QFile::encodeName(socketIn(dir));
    std::vector<int> flood;
    for (int i = 0; i < 300; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, p.constData(), size_t(p.size()));
        ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        flood.push_back(fd);
        if (i % 10 == 9)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(handOverBeside(socketIn(dir), "/tmp/real.html"));
    ASSERT_TRUE(spinUntil([&] { return got.count() == 1; }));
    EXPECT_EQ(got.at(0).at(0).toString(), "/tmp/real.html");
    for (int fd : flood)
        ::close(fd);
}

namespace {
// A listening socket of this user's that the test answers by hand.
struct HandServer {
    QString path;
    int fd = -1;
    explicit HandServer(const QString &dir) : path(socketIn(dir))
    {
        const QByteArray p = QFile::encodeName(path);
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, p.constData(), size_t(p.size()));
        const mode_t old = ::umask(0177);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
        ::umask(old);
        EXPECT_EQ(::listen(fd, 16), 0);
    }
    ~HandServer() { ::close(fd); }
    // The next connection, or -1 when none comes in a long while.
    int next()
    {
        pollfd q{fd, POLLIN, 0};
        return ::poll(&q, 1, 30000) == 1 ? ::accept(fd, nullptr, nullptr) : -1;
    }
};

// Reads one whole message from a connection and acknowledges it; its payload.
QByteArray answer(int c)
{
    QByteArray got;
    char buf[512];
    for (;;) {
        if (got.size() >= 8 && got.size() >= 8 + qsizetype(qFromBigEndian<quint32>(got.constData() + 4)))
            break;
        pollfd q{c, POLLIN, 0};
        if (::poll(&q, 1, 30000) != 1)
            return {};
        const ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0)
            return {};
        got.append(buf, int(n));
    }
    const char ack = 0x06;
    ::send(c, &ack, 1, MSG_NOSIGNAL);
    return got.mid(8);
}
} // namespace

// An instance that drops the first two connections unanswered, as one full of connections
// does: the second start tries again and the third try is taken.
TEST(Relay, ASecondStartTriesAgainWhileTheInstanceIsBusy)
{
    const QString dir = testenv::freshDir("relay-retry");
    HandServer server(dir);
    std::atomic<int> result{-1};
    std::thread sender([&] { result = Relay::FileHandOver(server.path, "/tmp/again.html", 60000) ? 1 : 0; });
    QStringList events;
    for (int i = 0; i < 2; ++i) {
        const int c = server.next();
        ASSERT_GE(c, 0);
        ::close(c);
        events << "dropped";
    }
    const int c = server.next();
    ASSERT_GE(c, 0);
    events << "answered " + QString::fromUtf8(answer(c));
    ::close(c);
    sender.join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(events, (QStringList{"dropped", "dropped", "answered /tmp/again.html"}));
}

// An instance that never answers: the second start gives up when its time is up, and one that
// is gone (nobody listens at the socket) is not tried again.
TEST(Relay, ASecondStartGivesUpWhenNoAnswerComes)
{
    const QString dir = testenv::freshDir("relay-giveup");
    int tries = 0;
    {
        HandServer server(dir);
        std::atomic<int> result{-1};
        std::thread sender([&] { result = Relay::FileHandOver(server.path, "/tmp/never.html", 400) ? 1 : 0; });
        // Drop every try until the sender has given up.
        while (result < 0) {
            pollfd q{server.fd, POLLIN, 0};
            if (::poll(&q, 1, 20) == 1) {
                ::close(::accept(server.fd, nullptr, nullptr));
                ++tries;
            }
        }
        sender.join();
        EXPECT_EQ(result, 0);
        EXPECT_GE(tries, 1);
    }
    // The socket file is left, but nobody listens: refused at once, no further tries.
    ASSERT_TRUE(QFile::exists(socketIn(dir)));
    EXPECT_FALSE(Relay::InstanceWindowFind(socketIn(dir), 500));
    EXPECT_FALSE(Relay::FileHandOver(socketIn(dir), "/tmp/never.html", 600000));
    // Nor is a path the instance would refuse sent at all.
    HandServer again(testenv::freshDir("relay-giveup-2"));
    EXPECT_FALSE(Relay::FileHandOver(again.path, "relative.html", 600000));
    pollfd q{again.fd, POLLIN, 0};
    EXPECT_EQ(::poll(&q, 1, 0), 0) << "no connection was made";
}

// Another user: needs root to become one.
TEST(Relay, AnotherUserIsNeverServedNorTrusted)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    const uid_t other = 65534;
    QTemporaryDir base(QDir::tempPath() + "/pelorin-relay-XXXXXX");
    ASSERT_TRUE(base.isValid());
    // The folder lets the other user reach the socket file, so that the file's own mode and
    // the peer check are what stop it.
    ::chmod(QFile::encodeName(base.path()).constData(), 0711);
    const QString socket = socketIn(base.path());
    Relay server;
    ASSERT_EQ(server.WindowRegister(socket), Relay::Claim::Listening);
    QSignalSpy got(&server, &Relay::FileReceived);

    // Child: connect as the other user; exit code 0 = refused at connect, 1 = connected but no
    // acknowledgement, 2 = acknowledged.
    const auto tryAsOther = [&]() {
        const QByteArray p = QFile::encodeName(socket);
        const QByteArray msg = Relay::Encode("/tmp/intruder.html");
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::setgid(other) != 0 || ::setuid(other) != 0)
                ::_exit(9);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            std::memcpy(a.sun_path, p.constData(), size_t(p.size()));
            if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0)
                ::_exit(0);
            char ack = 0;
            if (::send(fd, msg.constData(), size_t(msg.size()), MSG_NOSIGNAL) < 0 || ::recv(fd, &ack, 1, 0) != 1)
                ::_exit(1);
            ::_exit(ack == 0x06 ? 2 : 1);
        }
        int status = -1;
        spinUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; });
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    // The socket's mode keeps the other user out.
    EXPECT_EQ(tryAsOther(), 0);
    // Even with the file opened to everyone, the peer check refuses the other user.
    ::chmod(QFile::encodeName(socket).constData(), 0666);
    EXPECT_EQ(tryAsOther(), 1);
    spinUntil([] { return false; }, 200);
    EXPECT_EQ(got.count(), 0);
    // Nor does this user trust a socket left open to others.
    EXPECT_FALSE(Relay::SocketTrusted(socket));
    EXPECT_FALSE(Relay::FileHandOver(socket, "/tmp/a.html", 500));

    // A socket of another user at our place: never connected to, never removed.
    ::chmod(QFile::encodeName(socket).constData(), 0600);
    ASSERT_EQ(::chown(QFile::encodeName(socket).constData(), other, other), 0);
    EXPECT_FALSE(Relay::SocketTrusted(socket));
    EXPECT_FALSE(Relay::InstanceWindowFind(socket, 500));
    Relay second;
    EXPECT_EQ(second.WindowRegister(socket), Relay::Claim::Unavailable);
    EXPECT_TRUE(QFile::exists(socket));
}
