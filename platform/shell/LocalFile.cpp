#include "LocalFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::localfile {

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

Refusal refuse(Refusal r, const QString &text, QString *reason)
{
    if (reason)
        *reason = text;
    return r;
}

Refusal kindRefusal(mode_t mode, QString *reason)
{
    if (S_ISDIR(mode))
        return refuse(Refusal::NotRegular, QStringLiteral("This is a folder, not a file."), reason);
    return refuse(Refusal::NotRegular, QStringLiteral("This is a device, a pipe or a socket, not a file."), reason);
}

Refusal tooLarge(qint64 maxBytes, QString *reason)
{
    return refuse(Refusal::TooLarge, QStringLiteral("The file is larger than %1.").arg(SizeText(maxBytes)), reason);
}

// Opens the file for reading once it is known to be a regular file within the bound: the kind is
// asked of the path first, so that nothing else is ever opened, and again of what was opened, in
// case the path was swapped meanwhile. The open itself does not wait even then.
Refusal openChecked(const QString &path, qint64 maxBytes, QString *reason, int *fdOut, qint64 *sizeOut)
{
    if (path.isEmpty())
        return refuse(Refusal::Missing, systemReason(ENOENT), reason);
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        const int e = errno;
        return refuse(e == ENOENT || e == ENOTDIR ? Refusal::Missing : Refusal::Unreadable, systemReason(e), reason);
    }
    if (!S_ISREG(st.st_mode))
        return kindRefusal(st.st_mode, reason);
    if (st.st_size > maxBytes)
        return tooLarge(maxBytes, reason);
    int fd;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return refuse(Refusal::Unreadable, systemReason(errno), reason);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const Refusal r = kindRefusal(st.st_mode, reason);
        ::close(fd);
        return r;
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        return tooLarge(maxBytes, reason);
    }
    *fdOut = fd;
    *sizeOut = st.st_size;
    return Refusal::None;
}

} // namespace

QString SizeText(qint64 bytes)
{
    constexpr qint64 mb = 1024 * 1024;
    if (bytes >= mb && bytes % mb == 0)
        return QStringLiteral("%1 MB").arg(bytes / mb);
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QStringLiteral("%1 KB").arg(bytes / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

Refusal Check(const QString &path, QString *reason, qint64 maxBytes)
{
    int fd = -1;
    qint64 size = 0;
    const Refusal r = openChecked(path, maxBytes, reason, &fd, &size);
    if (r == Refusal::None)
        ::close(fd);
    return r;
}

bool Open(const QString &path, QFile *file, QString *reason, qint64 maxBytes)
{
    int fd = -1;
    qint64 size = 0;
    if (openChecked(path, maxBytes, reason, &fd, &size) != Refusal::None)
        return false;
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (reason)
            *reason = file->errorString();
        return false;
    }
    return true;
}

bool Read(const QString &path, QByteArray *bytes, QString *reason, qint64 maxBytes)
{
    int fd = -1;
    qint64 size = 0;
    if (openChecked(path, maxBytes, reason, &fd, &size) != Refusal::None)
        return false;
    QByteArray data;
    // What the file held when asked, and one byte more to notice that it grew past the bound;
    // reserved at that size, as a resize alone rounds a big buffer up to the next power of two.
    data.reserve(qsizetype(qMin(size + 1, maxBytes + 1)));
    data.resize(qsizetype(qMin(size + 1, maxBytes + 1)));
    qint64 got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got > maxBytes)
                break;
            data.resize(qsizetype(qMin(qint64(data.size()) * 2 + 65536, maxBytes + 1)));
        }
        const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            if (reason)
                *reason = systemReason(e);
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > maxBytes) {
        tooLarge(maxBytes, reason);
        return false;
    }
    data.truncate(qsizetype(got));
    *bytes = std::move(data);
    return true;
}

bool ProgramFile(const QString &path)
{
    const QFileInfo f(path);
    return f.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0 || f.isExecutable();
}

QString Absolute(const QString &path)
{
    return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace platform::localfile
