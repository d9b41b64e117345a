/*
 * Wraps file and folder operations and takes paths apart as plain text. Deleting, moving and
 * renaming return nothing: they check first, act through QFile, and report a failure to the user
 * through tellFailed. Empty names are ignored silently. The path functions share LastSeparator, so
 * they agree on where the file name begins.
 */
#include "clsFILEFOLDR.h"

#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

namespace {
// The desktop shows no window of its own when a file operation fails: the user hears it here.
void tellFailed(long message, const QString &file, const QString &reason)
{
    // Without the status service the failure passes unreported.
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(message, file, reason);
}

QString systemSays(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
} // namespace

qsizetype clsFILEFOLDR::LastSeparator(const QString &path)
{
    // A "/" wins wherever it stands; a backslash counts as a separator only in a path without any
    // "/". The result is -1 when there is neither.
    const qsizetype slash = path.lastIndexOf('/');
    if (slash >= 0)
        return slash;
    return path.lastIndexOf('\\');
}

void clsFILEFOLDR::FileDelete(const QString &FileName)
{
    if (FileName.isEmpty())
        return;
    // Checked beforehand so that the message carries the system's own text for a missing file.
    if (!QFileInfo::exists(FileName))
        return tellFailed(MessageCatalogue::FileDeleteFailedMessage, FileName, systemSays(ENOENT));
    // Qt falls back to a folder relative to the working directory when the home trash does not
    // exist yet; make it first so a deleted file always lands where the user can restore it.
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty()) {
        for (const char *sub : {"/Trash/files", "/Trash/info"})
            QDir().mkpath(data + sub);
        // The trash folder is opened to its owner alone, since deleted files may be private.
        QFile::setPermissions(data + "/Trash", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QFile file(FileName);
    if (!file.moveToTrash())
        tellFailed(MessageCatalogue::FileDeleteFailedMessage, FileName, file.errorString());
}

bool clsFILEFOLDR::FileExists(const QString &FileName)
{
    if (FileName.isEmpty())
        return false;
    const QFileInfo fi(FileName);
    // A folder does not count as a file, and neither does a link whose target is gone, as exists()
    // follows links.
    return fi.exists() && !fi.isDir();
}

QString clsFILEFOLDR::FileExtension(const QString &FileName)
{
    const qsizetype dot = FileName.lastIndexOf('.');
    // A dot before the last separator belongs to a folder: "/a.b/c" has no extension.
    // "/d/page.html" gives "HTML", without the dot and in capitals, so callers compare with
    // capitals.
    if (dot < 0 || dot < LastSeparator(FileName))
        return {};
    return FileName.mid(dot + 1).toUpper();
}

void clsFILEFOLDR::FileMove(const QString &FileNameLoc, const QString &FileNameDest)
{
    if (FileNameLoc.isEmpty() || FileNameDest.isEmpty())
        return;
    QString dest = FileNameDest;
    // Given a folder, the file keeps its name inside it: "/x/a.txt" moved to "/y" becomes
    // "/y/a.txt". This comes before the check for an existing target, which must see the final
    // path.
    if (QFileInfo(dest).isDir())
        dest = ProgramFolder::Join(dest, QFileInfo(FileNameLoc).fileName());
    if (!QFileInfo::exists(FileNameLoc))
        return tellFailed(MessageCatalogue::FileMoveFailedMessage, FileNameLoc, systemSays(ENOENT));
    if (QFileInfo::exists(dest))
        return tellFailed(MessageCatalogue::FileMoveFailedMessage, FileNameLoc, systemSays(EEXIST)); // never overwritten
    // Across file systems the file is copied and the original removed, or, when either fails,
    // left where it was.
    QFile file(FileNameLoc);
    if (!file.rename(dest))
        tellFailed(MessageCatalogue::FileMoveFailedMessage, FileNameLoc, file.errorString());
}

// Returns a bare name that is free in the folder, without the folder's path. The file is not
// created, so the name stays free only until someone else takes it.
QString clsFILEFOLDR::FileNameCreateTemp(const QString &TempFileExtension, const QString &InFolder)
{
    static const QString alphabet = QStringLiteral("123567890qwertyuiopasdfghjklzxcvbnm");
    const QString e = TempFileExtension.toLower();
    // The random part shrinks as the extension grows: "htm" leaves 7 characters, so the name is
    // "T", 7 random ones and ".htm", 12 in all. From 10 characters on nothing random is left and
    // each attempt tries the same name.
    const int randomCount = std::max(0, 10 - int(e.size()));
    const QString folder = InFolder.isEmpty() ? TempInternetFolderLocation() : InFolder;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        QString name = QStringLiteral("T");
        for (int i = 0; i < randomCount; ++i)
            name += alphabet.at(int(QRandomGenerator::global()->bounded(int(alphabet.size()))));
        name += "." + e;
        if (!QFileInfo::exists(ProgramFolder::Join(folder, name)))
            return name;
    }
    // Every attempt met an existing file; callers have to expect an empty name.
    return {};
}

QString clsFILEFOLDR::FileNameFromPath(const QString &FileName, bool IgnoreExist)
{
    // Unless IgnoreExist is set, a path that names no existing file comes back whole, folders
    // included.
    if (!IgnoreExist && !FileExists(FileName))
        return FileName;
    const qsizetype sep = LastSeparator(FileName);
    return sep < 0 ? FileName : FileName.mid(sep + 1);
}

QString clsFILEFOLDR::FileNameFromPathNOExtension(const QString &FileName)
{
    // Only the extension is cut and the folder stays: "/d/page.html" has 12 characters, less 4 and
    // the dot leaves "/d/page". A path that is nothing but an extension, such as ".htm", gives an
    // empty text.
    const QString e = FileExtension(FileNameFromPath(FileName, false));
    if (e.isEmpty()) {
        // No extension: the name without one is the whole path, if it names anything.
        return FileExists(FileName) ? FileName : QString();
    }
    const qsizetype n = FileName.size() - e.size() - 1;
    return n > 0 ? FileName.left(n) : QString();
}

void clsFILEFOLDR::FileRename(const QString &FileName, const QString &NewFileName)
{
    if (FileName.isEmpty() || NewFileName.isEmpty())
        return;
    if (!QFileInfo::exists(FileName))
        return tellFailed(MessageCatalogue::FileRenameFailedMessage, FileName, systemSays(ENOENT));
    // Unlike in FileMove, an existing folder as the new name is refused here, not taken as the
    // place to move into. The new name needs its full path, or it is resolved against the working
    // directory.
    if (QFileInfo::exists(NewFileName))
        return tellFailed(MessageCatalogue::FileRenameFailedMessage, FileName, systemSays(EEXIST)); // never overwritten
    QFile file(FileName);
    if (!file.rename(NewFileName))
        tellFailed(MessageCatalogue::FileRenameFailedMessage, FileName, file.errorString());
}

QString clsFILEFOLDR::FileSlashCheck(const QString &FolderPath)
{
    if (FolderPath.isEmpty() || FolderPath.endsWith('/'))
        return FolderPath;
    return FolderPath + "/";
}

void clsFILEFOLDR::FolderCreate(const QString &FolderName)
{
    if (FolderName.isEmpty())
        return;
    const QFileInfo fi(FolderName);
    // Creates one level only: when the parent folder is missing nothing happens, and the caller is
    // not told.
    if (fi.exists() || !QFileInfo(fi.absolutePath()).isDir())
        return;
    QDir().mkdir(FolderName);
}

bool clsFILEFOLDR::FolderExists(const QString &FolderPath)
{
    return !FolderPath.isEmpty() && QFileInfo(FolderPath).isDir();
}

QString clsFILEFOLDR::FolderPathFromFilename(const QString &FileName)
{
    const qsizetype sep = LastSeparator(FileName);
    // Keeps the closing separator, so "/d/page.html" gives "/d/" and a file name can be appended
    // directly; a bare name gives an empty text.
    return sep < 0 ? QString() : FileName.left(sep + 1);
}

QString clsFILEFOLDR::TempInternetFolderLocation()
{
    const QString f = ProgramFolder::path() + "/Templates/Temporary Files";
    // FolderCreate adds just the last level, so "Templates" must already be there. The path is
    // returned even when the folder could not be made.
    if (!FolderExists(f))
        FolderCreate(f);
    return f;
}
