/*
 * Finds the per-user folder and the shipped data, and copies over what the user lacks. Seed does
 * so in the calling thread; SeedBegin hands the same copying to one background thread, held in
 * g_seeding, and SeedWait joins it.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <thread>

namespace ProgramFolder {

QString path()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + "/.local/share";
    return base + "/ZAV Software Dev./Pelorin HTML";
}

QString shippedDataDir()
{
    // A variable that names no existing folder is passed over and the search goes on beside the
    // executable.
    const QString env = qEnvironmentVariable("PELORIN_DATA_DIR");
    if (!env.isEmpty() && QFileInfo(env).isDir())
        return env;
    const QString app = QCoreApplication::applicationDirPath();
    for (const QString &c : {app + "/data", app + "/../share/pelorin", app + "/../bin/data"})
        if (QFileInfo(c).isDir())
            return QDir(c).canonicalPath();
    return {};
}

namespace {

std::thread g_seeding;

int copyMissing(const QString &src, const QString &dst)
{
    // No shipped data was found: nothing is copied and no error is raised.
    if (src.isEmpty())
        return 0;
    int copied = 0;
    QDirIterator it(src, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString rel = QDir(src).relativeFilePath(from);
        const QString to = dst + "/" + rel;
        // An existing file is kept whatever its content, so the user's changes survive each start.
        if (QFileInfo::exists(to))
            continue;
        // QFile::copy does not create folders, so the target's folder has to exist first.
        QDir().mkpath(QFileInfo(to).path());
        if (QFile::copy(from, to)) {
            // Shipped files may be read-only in the package; the user's copies are theirs.
            QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner | QFile::ReadOwner);
            ++copied;
        }
    }
    return copied;
}

} // namespace

int Seed()
{
    const QString dst = path();
    QDir().mkpath(dst);
    return copyMissing(shippedDataDir(), dst);
}

void SeedBegin()
{
    // Assigning to a std::thread that is still joinable ends the program, so an earlier run is
    // joined first.
    SeedWait();
    const QString dst = path();
    QDir().mkpath(dst);
    // Both paths are worked out here and held by the lambda as its own copies; the thread does
    // nothing but copy.
    g_seeding = std::thread([src = shippedDataDir(), dst] { copyMissing(src, dst); });
}

void SeedWait()
{
    // Must have run before the program exits after a SeedBegin, because destroying a joinable
    // thread ends the program. Calling it again, or without a SeedBegin, does nothing.
    if (g_seeding.joinable())
        g_seeding.join();
}

QString Join(const QString &folder, const QString &name)
{
    // An empty folder gives the bare name, not "/name", which would point at the root.
    if (folder.isEmpty())
        return name;
    if (folder.endsWith('/'))
        return folder + name;
    return folder + "/" + name;
}

} // namespace ProgramFolder
