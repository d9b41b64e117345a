// A second start against an instance that is there but never takes the file (hung, or too busy
// for the whole wait).
#include "common/TestEnv.h"
#include "documents/clsDOCUMENTS.h"
#include "platform/relay/Relay.h"
#include "platform/shell/LocalFile.h"
#include "startup/Services.h"
#include "startup/modASSSET.h"
#include "MessageLog.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A socket of this user at the relay's place that takes connections and never answers.
int silentInstance(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    std::memcpy(a.sun_path, p.constData(), size_t(p.size()));
    const mode_t old = ::umask(0177);
    const bool ok = ::bind(fd, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0 && ::listen(fd, 16) == 0;
    ::umask(old);
    if (!ok) {
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

// The path cannot be opened and the running instance does not take it: this start does not
// become a second, empty editor; it says why with the catalogue's message and ends.
TEST(Handoff, APathThatCannotBeOpenedAndIsNotTakenIsRefusedHereAndTheStartEnds)
{
    MessageLog status;
    svc::clsSTATUS = &status;
    const QString socket = platform::Relay::DefaultSocketPath();
    ASSERT_FALSE(socket.isEmpty());
    const int fd = silentInstance(socket);
    ASSERT_GE(fd, 0);
    const QString missing = testenv::freshDir("handoff") + "/gone.html";
    QString reason;
    ASSERT_FALSE(platform::localfile::Readable(missing, &reason));

    EXPECT_TRUE(modASSSET::InstanceHandoff(missing));
    ASSERT_EQ(status.messages.size(), 1u);
    EXPECT_EQ(status.messages[0].number, clsDOCUMENTS::kMessageOpenFailed);
    EXPECT_EQ(status.messages[0].detail, missing);
    EXPECT_EQ(status.messages[0].reason, reason);
    // The silent instance keeps its socket: this start never listened there.
    EXPECT_TRUE(platform::Relay::SocketTrusted(socket));
    modASSSET::InstanceRelayClose();
    EXPECT_TRUE(platform::Relay::SocketTrusted(socket));
    ::close(fd);
    ::unlink(QFile::encodeName(socket).constData());
}
