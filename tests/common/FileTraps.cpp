/*
 * Makes files and folders fail on demand, so that tests meet real errors from the system: a reader
 * that has to wait, a folder that refuses new files, a full disk, a huge file. The folder
 * constructors try one means after another and note in m_how the one that took hold; the
 * destructors undo just that one. ReadOnlyFolder and ClosedFolder prove each means by trying to
 * create a file. Private mounts and rights set aside belong to the calling thread, so a trap must
 * be made, used and destroyed on one thread.
 */
#include "FileTraps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testenv {

namespace {

QByteArray native(const QString &path) { return QFile::encodeName(path); }

// Mounts made by this thread stay in a namespace of its own, with no way back to the system's:
// the main thread, where the tests run, sees them; nothing else on the machine does.
bool privateMounts()
{
    // One attempt serves the whole process: -1 is untried, 0 failed, 1 in place. Making "/"
    // private, with everything below it, keeps later mounts from spreading to the system's
    // namespace where the mount tree is shared.
    static int state = -1;
    if (state < 0) {
        state = 0;
        if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
            state = 1;
    }
    return state == 1;
}

// Whether a new file can be made in the folder.
bool writable(const QString &folder)
{
    const QByteArray probe = native(folder + "/.probe-write");
    // O_EXCL makes the open create the file or fail, so opening a file that already exists never
    // passes for proof.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

// Root's rights to pass over file modes, set aside (or given back) for the calling thread only:
// from then on the mode bits hold for it as for any user.
bool rootOverridesAside(bool aside)
{
    // A pid of 0 means the calling thread. Version 3 splits the sets over two 32-bit words; the
    // three rights used here have low numbers, so they all sit in data[0].
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    const unsigned mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    // Only the effective set changes. The permitted set keeps the rights so they can come back,
    // and masking with it avoids asking for one the thread may not have, which capset would
    // refuse.
    if (aside)
        data[0].effective &= ~mask;
    else
        data[0].effective |= data[0].permitted & mask;
    return ::syscall(SYS_capset, &header, data) == 0;
}

// The regular files directly in a folder.
QStringList filesIn(const QString &folder)
{
    QStringList files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        files << folder + "/" + name;
    return files;
}

// The modes of some paths, to be given back as they were.
using Modes = QList<QPair<QByteArray, mode_t>>;

Modes modesOf(const QStringList &paths)
{
    Modes modes;
    for (const QString &p : paths) {
        // A path that stat cannot reach is left out and so gets no mode back later. 07777 keeps
        // the permission, set-id and sticky bits and drops the file type.
        struct stat st {};
        if (::stat(native(p).constData(), &st) == 0)
            modes.append({native(p), st.st_mode & 07777});
    }
    return modes;
}

// Mode bits that forbid writing the folder and the files, with root's rights set aside; the
// modes as they were come back, for modeBitsOpen.
bool modeBitsClosed(const QString &folder, const QStringList &files, Modes *was)
{
    *was = modesOf(QStringList(files) << folder);
    // The modes are recorded before anything changes. Callers pass them to modeBitsOpen even when
    // this function fails, as some files may already be at 0444.
    if (::geteuid() == 0 && !rootOverridesAside(true))
        return false;
    for (const QString &f : files)
        ::chmod(native(f).constData(), 0444);
    // 0555 still allows listing and searching, so the files inside can be reached when their modes
    // are given back.
    return ::chmod(native(folder).constData(), 0555) == 0;
}

void modeBitsOpen(const Modes &was)
{
    for (const auto &[path, mode] : was)
        ::chmod(path.constData(), mode);
    if (::geteuid() == 0)
        rootOverridesAside(false);
}

bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(native(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Only this one bit changes; the file's other flags go back as they were read. A file
        // system without such flags fails at the first ioctl.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace

Fifo::Fifo(const QString &path) : m_path(path)
{
    m_ok = ::mkfifo(native(path).constData(), 0600) == 0;
    if (!m_ok)
        return;
    const QByteArray name = native(path);
    // A reader's open blocks until a writer appears. This thread tries every 20 ms, lets the
    // reader in and closes at once, so the reader waits briefly and then finds end of file with no
    // data. The name is copied into the thread, which therefore does not touch m_path.
    m_unblocker = std::thread([this, name] {
        // Opening for writing without blocking succeeds only while a reader has it open.
        while (!m_stop) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

Fifo::~Fifo()
{
    // The thread sees the flag after its current sleep, so the join takes about 20 ms at most. It
    // is not joinable when mkfifo failed, and joining it then would throw.
    m_stop = true;
    if (m_unblocker.joinable())
        m_unblocker.join();
    ::unlink(native(m_path).constData());
}

ReadOnlyFolder::ReadOnlyFolder(const QString &path) : m_path(QDir(path).absolutePath())
{
    QDir().mkpath(m_path);
    const QByteArray name = native(m_path);
    // A folder needs to be a mount point to have mount flags of its own, so it is first bound onto
    // itself. The read-only flag takes effect only with the remount that follows.
    if (privateMounts() && ::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) == 0) {
        if (::mount(nullptr, name.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0
            && !writable(m_path)) {
            m_how = QStringLiteral("a read-only bind mount");
            return;
        }
        ::umount2(name.constData(), MNT_DETACH);
    }
    // The bind mount covers subfolders too, but the two means below reach just the folder and the
    // files directly in it.
    m_files = filesIn(m_path);
    // The flag on the folder stops creating, deleting and renaming entries, but not writing to
    // files already there, so each file needs it as well.
    if (::geteuid() == 0 && setImmutable(m_path, true)) {
        // The call stands before "&& all" so that every file is tried even after one has failed.
        bool all = true;
        for (const QString &f : std::as_const(m_files))
            all = setImmutable(f, true) && all;
        if (all && !writable(m_path)) {
            m_how = QStringLiteral("the immutable flag");
            return;
        }
        for (const QString &f : std::as_const(m_files))
            setImmutable(f, false);
        setImmutable(m_path, false);
    }
    Modes was;
    if (modeBitsClosed(m_path, m_files, &was)) {
        if (!writable(m_path)) {
            m_how = QStringLiteral("the mode bits");
            m_modes = was;
            return;
        }
    }
    // Gives back the modes and root's rights; m_how stays unset, which tells that no means worked
    // here.
    modeBitsOpen(was);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    const QByteArray name = native(m_path);
    if (m_how == QLatin1String("a read-only bind mount")) {
        ::umount2(name.constData(), MNT_DETACH);
    } else if (m_how == QLatin1String("the immutable flag")) {
        for (const QString &f : std::as_const(m_files))
            setImmutable(f, false);
        setImmutable(m_path, false);
    } else if (m_how == QLatin1String("the mode bits")) {
        modeBitsOpen(m_modes);
    }
}

ClosedFolder::ClosedFolder(const QString &path) : m_path(QDir(path).absolutePath())
{
    QDir().mkpath(m_path);
    // Only the folder's own bits change: its files keep theirs.
    Modes was;
    // With no files passed, existing ones can still be written; what fails is adding, removing or
    // renaming entries.
    if (modeBitsClosed(m_path, {}, &was)) {
        if (!writable(m_path)) {
            m_how = QStringLiteral("the mode bits");
            m_modes = was;
            return;
        }
    }
    // Root's rights must return before the next attempt, since setting the flag on a folder owned
    // by someone else needs one of them.
    modeBitsOpen(was);
    if (::geteuid() == 0 && setImmutable(m_path, true)) {
        if (!writable(m_path)) {
            m_how = QStringLiteral("the immutable flag");
            return;
        }
        setImmutable(m_path, false);
    }
}

ClosedFolder::~ClosedFolder()
{
    if (m_how == QLatin1String("the mode bits"))
        modeBitsOpen(m_modes);
    else if (m_how == QLatin1String("the immutable flag"))
        setImmutable(m_path, false);
}

FullFolder::FullFolder(const QString &path, qint64 room) : m_path(QDir(path).absolutePath())
{
    QDir().mkpath(m_path);
    const QByteArray name = native(m_path);
    // tmpfs takes a size of 0 as no limit, so the room is at least 4096 bytes: asking for 100
    // gives 4096. The mount hides whatever the folder held until it is taken away.
    const QByteArray options = "size=" + QByteArray::number(qMax<qint64>(room, 4096)) + ",mode=0700";
    if (privateMounts() && ::mount("tmpfs", name.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0) {
        m_mounted = true;
        m_how = QStringLiteral("a small tmpfs");
        m_reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
        return;
    }
    // The fallback caps the size of each single file, in any folder and for the whole process,
    // rather than the folder's total. A writer then meets EFBIG instead of ENOSPC, and m_reason
    // follows.
    struct rlimit old {};
    if (::getrlimit(RLIMIT_FSIZE, &old) != 0)
        return;
    struct rlimit lim = old;
    // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
    // limit again without special rights.
    lim.rlim_cur = rlim_t(room);
    // By default this signal ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error. It is set before the limit so that no write falls in between.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) {
        std::signal(SIGXFSZ, m_oldHandler);
        return;
    }
    m_oldLimit = old.rlim_cur;
    m_limited = true;
    m_how = QStringLiteral("a file-size limit");
    m_reason = QString::fromLocal8Bit(std::strerror(EFBIG));
}

FullFolder::~FullFolder()
{
    if (m_mounted)
        ::umount2(native(m_path).constData(), MNT_DETACH);
    if (m_limited) {
        struct rlimit lim {};
        ::getrlimit(RLIMIT_FSIZE, &lim);
        // The limit goes up before the old signal handler returns, the reverse of the order in the
        // constructor.
        lim.rlim_cur = rlim_t(m_oldLimit);
        ::setrlimit(RLIMIT_FSIZE, &lim);
        std::signal(SIGXFSZ, m_oldHandler);
    }
}

bool sparseFile(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    // Growing an empty file this way sets its length without writing data, so a size of several
    // gigabytes takes almost no disk space and reads as zeros.
    const bool done = ::ftruncate(fd, off_t(size)) == 0;
    ::close(fd);
    return done;
}

} // namespace testenv
