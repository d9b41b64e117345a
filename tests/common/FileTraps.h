#pragma once
// Files and folders that a careless reader or writer trips over, made for real: a FIFO, a
// folder no one may write (root included) and a folder whose disk is full. The tests run as
// root in CI, where file modes are no obstacle; each trap says how it was made.
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

namespace testenv {

// A FIFO at path while the object lives. A reader that opens it for reading would block until
// someone writes; a helper thread keeps opening it for writing, so that such a reader comes
// back (with nothing read) and the test fails on what it got instead of hanging. A reader that
// never opens it is not touched by the helper at all.
class Fifo
{
public:
    explicit Fifo(const QString &path);
    ~Fifo();
    bool ok() const { return m_ok; }
    const QString &path() const { return m_path; }

private:
    QString m_path;
    bool m_ok = false;
    std::atomic<bool> m_stop{false};
    std::thread m_unblocker;
};

// A folder that cannot be written while the object lives, nor the files in it, root included.
// Tried in turn: a read-only bind mount of the folder onto itself in a mount namespace of the
// test's main thread (nothing shows outside the test), the immutable flag on the folder and its
// files (root, on ext4, xfs or btrfs), the mode bits (any user; root with its right to pass over
// them set aside in the main thread). ok() is false when none of them holds; how() names the one
// that does.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();
    bool ok() const { return !m_how.isEmpty(); }
    QString how() const { return m_how; }

private:
    QString m_path, m_how;
    QStringList m_files;
    QList<QPair<QByteArray, unsigned>> m_modes;
};

// A folder that takes no new file while the object lives, root included, while the files in it
// can still be written: the mode bits (any user; root with its right to pass over them set aside
// in the main thread, where the tests run), else the immutable flag on the folder alone (root, on
// ext4, xfs or btrfs). ok() is false when neither holds; how() names the one that does.
class ClosedFolder
{
public:
    explicit ClosedFolder(const QString &path);
    ~ClosedFolder();
    bool ok() const { return !m_how.isEmpty(); }
    QString how() const { return m_how; }

private:
    QString m_path, m_how;
    QList<QPair<QByteArray, unsigned>> m_modes;
};

// A folder in which no file grows past about `room` bytes while the object lives: a small tmpfs
// mounted on it in the main thread's own mount namespace (the system says "No space left on
// device"), else a file-size limit on this process with SIGXFSZ ignored ("File too large").
// reason() is what the system says to a write that does not fit.
class FullFolder
{
public:
    FullFolder(const QString &path, qint64 room);
    ~FullFolder();
    bool ok() const { return !m_how.isEmpty(); }
    QString how() const { return m_how; }
    QString reason() const { return m_reason; }

private:
    QString m_path, m_how, m_reason;
    bool m_mounted = false, m_limited = false;
    unsigned long long m_oldLimit = 0;
    void (*m_oldHandler)(int) = nullptr;
};

// A regular file of the given size that takes no room on disk (a hole).
bool sparseFile(const QString &path, qint64 size);

} // namespace testenv
