#include "InterruptedSave.h"

#include "documents/DocumentText.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace InterruptedSave {

namespace {

const QByteArray kRecordHead = "Pelorin HTML: the old content of a file written over in place\n";

QByteArray native(const QString &path) { return QFile::encodeName(path); }

bool failedWith(int e, QString *error, const QString &context = {})
{
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(e)) + context;
    return false;
}

// The file a path names, whichever link it was reached by.
QString identity(const QString &path)
{
    const QFileInfo fi(path);
    const QString canonical = fi.canonicalFilePath();
    return canonical.isEmpty() ? fi.absoluteFilePath() : canonical;
}

// The start of the names of one file's copies.
QString keyOf(const QString &id)
{
    return QString::fromLatin1(QCryptographicHash::hash(native(id), QCryptographicHash::Sha256).toHex().left(32)) + "-";
}

QString recordOf(const QString &copy) { return copy.chopped(int(strlen(".copy"))) + ".record"; }

int serialOf(const QString &name, const QString &key)
{
    const qsizetype dot = name.indexOf('.', key.size());
    return name.mid(key.size(), dot < 0 ? -1 : dot - key.size()).toInt();
}

// The folder and those above it that we make, the user's alone; one made by someone else is
// not used.
bool ensureFolder(const QString &folder, int *e)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(base);
    QString path = base;
    for (const QString &part : QDir(base).relativeFilePath(folder).split('/', Qt::SkipEmptyParts)) {
        path += "/" + part;
        if (::mkdir(native(path).constData(), 0700) == 0)
            continue;
        struct stat st {};
        if (errno != EEXIST || ::lstat(native(path).constData(), &st) != 0) {
            *e = errno;
            return false;
        }
        if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
            *e = ENOTDIR;
            return false;
        }
        if ((st.st_mode & 077) && ::chmod(native(path).constData(), 0700) != 0) {
            *e = errno;
            return false;
        }
    }
    return true;
}

// Repeats step (given the bytes done, it moves more and says how many, or -1) until size bytes
// are moved; errno tells why not.
bool whole(qsizetype size, const std::function<ssize_t(qsizetype)> &step)
{
    for (qsizetype done = 0; done < size;) {
        const ssize_t n = step(done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    return whole(bytes.size(), [&](qsizetype done) { return ::write(fd, bytes.constData() + done, size_t(bytes.size() - done)); });
}

bool readAll(int fd, QByteArray *out)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    out->resize(qsizetype(st.st_size));
    return whole(out->size(), [&](qsizetype done) {
        return ::pread(fd, out->data() + done, size_t(out->size() - done), off_t(done));
    });
}

bool syncFolder(const QString &folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool done = ::fsync(fd) == 0;
    ::close(fd);
    return done;
}

// Whether the open file is still the one under that name (a clean-up may have removed it).
bool sameFile(int fd, const QString &path)
{
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::lstat(native(path).constData(), &b) == 0 && a.st_dev == b.st_dev
           && a.st_ino == b.st_ino;
}

// The copy opened and locked, or -1 when a running save holds it or it is gone.
int lockCopy(const QString &copy)
{
    const int fd = ::open(native(copy).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !sameFile(fd, copy)) {
        const int e = errno;
        ::close(fd);
        errno = e ? e : ENOENT;
        return -1;
    }
    return fd;
}

void removeCopy(const QString &copy)
{
    // The record first: a copy without one is never offered.
    ::unlink(native(recordOf(copy)).constData());
    ::unlink(native(copy).constData());
    syncFolder(QFileInfo(copy).path());
}

struct Record {
    QString file;
    qint64 size = -1;
};

QByteArray recordText(const Record &r)
{
    return kRecordHead + "file=" + native(r.file).toPercentEncoding() + "\nsize=" + QByteArray::number(r.size) + "\nend\n";
}

// A record is whole only up to its last line: one a crash cut short is none.
std::optional<Record> readRecord(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 64 * 1024)
        return std::nullopt;
    const QByteArray text = f.readAll();
    if (!text.startsWith(kRecordHead) || !text.endsWith("\nend\n"))
        return std::nullopt;
    const QList<QByteArray> lines = text.mid(kRecordHead.size()).split('\n');
    if (lines.size() != 4 || !lines[0].startsWith("file=") || !lines[1].startsWith("size="))
        return std::nullopt;
    Record r;
    r.file = QFile::decodeName(QByteArray::fromPercentEncoding(lines[0].mid(5)));
    bool ok = false;
    r.size = lines[1].mid(5).toLongLong(&ok);
    if (!ok || r.size < 0)
        return std::nullopt;
    return r;
}

bool writeRecord(const QString &path, const Record &r)
{
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool done = writeAll(fd, recordText(r)) && ::fsync(fd) == 0;
    const int e = errno;
    ::close(fd);
    errno = e;
    return done;
}

int nextSerial(const QString &folder, const QString &key)
{
    int last = 0;
    for (const QString &name : QDir(folder).entryList({key + "*"}, QDir::Files | QDir::Hidden | QDir::System))
        last = std::max(last, serialOf(name, key));
    return last + 1;
}

// A free name in the kept folder, after the file's own with the time put in before its
// extension, made by make (0 or the errno); a name taken already gives the next one.
bool intoKept(const QString &file, const std::function<int(const QByteArray &)> &make, QString *kept, QString *error)
{
    const QString folder = KeptFolder();
    int e = 0;
    if (!ensureFolder(folder, &e))
        return failedWith(e, error, " (" + folder + ")");
    const QString name = QFileInfo(file).fileName();
    const qsizetype dot = name.lastIndexOf('.');
    const QString base = (dot > 0 ? name.left(dot) : name).left(160);
    const QString extension = dot > 0 ? name.mid(dot).left(40) : QString();
    const QString stamp = QDateTime::currentDateTime().toString(" yyyy-MM-dd hh.mm.ss");
    for (int n = 1; n < 1000; ++n) {
        const QString target = folder + "/" + base + stamp + (n > 1 ? QString(" (%1)").arg(n) : QString()) + extension;
        e = make(native(target));
        if (e == EEXIST)
            continue;
        if (e)
            return failedWith(e, error, " (" + folder + ")");
        if (kept)
            *kept = target;
        syncFolder(folder);
        return true;
    }
    return failedWith(EEXIST, error, " (" + folder + ")");
}

} // namespace

QString Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/pelorin/interrupted-saves";
}

QString KeptFolder() { return Folder() + "/kept"; }

Guard::~Guard()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool Guard::Keep(const QString &path, const QByteArray &old, QString *error)
{
    const QString folder = Folder();
    const auto fail = [&](int e) {
        if (m_fd >= 0) {
            removeCopy(m_copy);
            ::close(m_fd);
            m_fd = -1;
        }
        return failedWith(e, error, " (" + folder + ", where the file's old content is kept while it is written over)");
    };
    int e = 0;
    if (!ensureFolder(folder, &e))
        return fail(e);
    const QString id = identity(path), key = keyOf(id);
    // A new name each time: a copy an earlier save left waits to be offered.
    for (int serial = nextSerial(folder, key), tries = 0; m_fd < 0; ++serial) {
        if (++tries > 1000)
            return fail(EEXIST);
        const QString copy = folder + "/" + key + QString::number(serial) + ".copy";
        const int fd = ::open(native(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return fail(errno);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !sameFile(fd, copy)) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_copy = copy;
    }
    if (!writeAll(m_fd, old) || ::fsync(m_fd) != 0)
        return fail(errno);
    // Written only once the copy is on the disk: a copy without it is never taken for whole.
    if (!writeRecord(recordOf(m_copy), Record{id, old.size()}) || !syncFolder(folder))
        return fail(errno);
    return true;
}

void Guard::Release()
{
    if (m_fd < 0)
        return;
    removeCopy(m_copy);
    ::close(m_fd);
    m_fd = -1;
}

QList<Copy> Left(const QString &path)
{
    const QString folder = Folder(), id = identity(path), key = keyOf(id);
    QList<QPair<int, Copy>> found;
    for (const QString &name : QDir(folder).entryList({key + "*.copy"}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString copy = folder + "/" + name;
        const int fd = lockCopy(copy);
        if (fd < 0)
            continue;
        struct stat st {};
        const bool stated = ::fstat(fd, &st) == 0;
        const std::optional<Record> record = readRecord(recordOf(copy));
        // Without its record the copy was not whole yet, so its file was never touched; or the
        // save ended and was removing it.
        if (!record)
            removeCopy(copy);
        else if (stated && record->file == id && record->size == qint64(st.st_size))
            found.append({serialOf(name, key), Copy{copy, id, record->size}});
        ::close(fd);
    }
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<Copy> copies;
    for (const auto &f : found)
        copies << f.second;
    return copies;
}

bool Restore(const Copy &c, QString *kept, QString *error)
{
    const int fd = lockCopy(c.copy);
    if (fd < 0)
        return failedWith(errno, error, " (" + c.copy + ")");
    const auto done = [&](bool ok) {
        ::close(fd);
        return ok;
    };
    QByteArray earlier, current;
    if (!readAll(fd, &earlier))
        return done(failedWith(errno, error, " (" + c.copy + ")"));
    if (earlier.size() != c.size)
        return done(failedWith(EIO, error, " (" + c.copy + ")"));
    const int file = ::open(native(c.file).constData(), O_RDONLY | O_CLOEXEC);
    const bool read = file >= 0 && readAll(file, &current);
    const int e = errno;
    if (file >= 0)
        ::close(file);
    if (!read)
        return done(failedWith(e, error));
    // What the file holds now may be the new version whole: it is kept before it is replaced.
    const auto write = [&](const QByteArray &target) {
        const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (out < 0)
            return errno;
        const bool whole = writeAll(out, current) && ::fsync(out) == 0;
        const int we = whole ? 0 : errno;
        ::close(out);
        if (!whole)
            ::unlink(target.constData());
        return we;
    };
    if (!intoKept(c.file, write, kept, error) || !DocumentText::WriteFileAtomic(c.file, earlier, error))
        return done(false);
    removeCopy(c.copy);
    return done(true);
}

bool PutAside(const Copy &c, QString *kept, QString *error)
{
    const int fd = lockCopy(c.copy);
    if (fd < 0)
        return failedWith(errno, error, " (" + c.copy + ")");
    const QByteArray from = native(c.copy);
    const bool moved = intoKept(c.file, [&](const QByteArray &target) { return ::link(from.constData(), target.constData()) == 0 ? 0 : errno; },
                                kept, error);
    if (moved)
        removeCopy(c.copy);
    ::close(fd);
    return moved;
}

} // namespace InterruptedSave
