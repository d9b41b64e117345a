/*
 * Keeps one copy of the details in step with a file. Refresh, which Detail runs first, compares
 * the file's stamp with the one taken at the last read, while Load, Overlay and Save move the
 * store to a given file. Changed texts go through SetDetail, which announces them. Between Hold
 * and Release, Refresh does nothing, so edits in memory are not overwritten by it.
 */
#include "ProfileStore.h"

#include "ProfileFile.h"
#include "documents/DocumentText.h"
#include "pageedit/clsPAGEEDIT.h"
#include "platform/shell/LocalFile.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/modTEXTLIB.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

ProfileStore &ProfileStore::Shared()
{
    static ProfileStore store;
    return store;
}

ProfileStore::Stamp ProfileStore::StampOf(const QString &path)
{
    const QFileInfo f(path);
    Stamp s;
    s.exists = f.isFile();
    if (s.exists) {
        s.size = f.size();
        s.modified = f.lastModified();
    }
    return s;
}

QString ProfileStore::Detail(int d)
{
    Refresh();
    return d >= 0 && d < kDetails ? m_details[d] : QString();
}

void ProfileStore::Refresh()
{
    if (m_held)
        return;
    const QString folder = svc::clsPAGEEDIT ? svc::clsPAGEEDIT->ProfileLocation() : ProgramFolder::path();
    const QString path = ProgramFolder::Join(folder, modTEXTLIB::strPROFILEFILE);
    if (!m_loaded || path != m_path || !(StampOf(path) == m_stamp))
        Load(path);
}

void ProfileStore::SetDetail(int d, const QString &text)
{
    // An equal text sends no signal, so a listener that sets the same text again does not start a
    // loop.
    if (d < 0 || d >= kDetails || m_details[d] == text)
        return;
    m_details[d] = text;
    emit DetailChanged(d, text);
}

void ProfileStore::Load(const QString &path)
{
    for (int d = 0; d < kDetails; ++d)
        SetDetail(d, QString());
    m_path = path;
    // An empty stamp matches a file that is not there. If the read below fails on a file that does
    // exist, the stamps differ and the next Refresh tries again.
    m_stamp = Stamp();
    m_loaded = true;
    readOver(path);
}

bool ProfileStore::Overlay(const QString &path)
{
    if (!readOver(path))
        return false;
    m_loaded = true;
    return true;
}

bool ProfileStore::readOver(const QString &path)
{
    // A profile that is not there yet is begun as an empty file, the user's alone; a name that
    // is taken (a dangling link too) is never written through.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        QFile begun(path);
        if (!begun.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return false;
        begun.close();
    }
    // The stamp is taken before the bytes are read. If the file changes in between, the store
    // keeps the older stamp and the next Refresh sees a difference; a stamp taken afterwards would
    // hide that change.
    const Stamp stamp = StampOf(path);
    QByteArray bytes;
    if (!platform::localfile::Read(path, &bytes, nullptr, ProfileFile::kMaxBytes))
        return false;
    m_path = path;
    m_stamp = stamp;
    const ProfileFile::Details read = ProfileFile::Read(bytes);
    for (int d = 0; d < kDetails; ++d)
        if (read[d])
            SetDetail(d, *read[d]);
    return true;
}

bool ProfileStore::Save(const QString &path, QString *error)
{
    if (!DocumentText::WriteFileAtomic(path, ProfileFile::Write(m_details), error,
                                       QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    m_path = path;
    m_stamp = StampOf(path);
    m_loaded = true;
    return true;
}

void ProfileStore::Hold() { m_held = true; }

void ProfileStore::Release()
{
    m_held = false;
    // Without this, an unchanged file stamp would make Refresh keep the edits that are to be
    // thrown away.
    m_loaded = false;
}

bool ProfileStore::FolderShared(const QString &folder)
{
    const QFileInfo f(folder);
    if (!f.isDir())
        return false;
    return f.ownerId() != uint(::getuid()) || f.permissions().testFlag(QFileDevice::WriteOther);
}
