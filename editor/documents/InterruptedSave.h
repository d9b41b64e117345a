#pragma once
// A file written over in place has no whole version on the disk while it is written: a crash or
// a power cut in the middle would leave it torn. Its old content is therefore first copied, whole
// and synced, into the user's own cache folder, with a record of the file's path and size written
// after the copy is on the disk; the copy goes only once the new content is on the disk. A copy
// that a crash left behind is found again by the file's path, for the user to choose from.
#include <QByteArray>
#include <QList>
#include <QString>

namespace InterruptedSave {

// The copies' folder, <cache>/pelorin/interrupted-saves, readable by the user alone.
QString Folder();
// Where the version the user did not choose is kept, never offered again.
QString KeptFolder();

// Holds a whole copy of a file's old content while the file is written over. The copy is locked
// while the guard lives, so that no other program of the user takes it for one a crash left.
class Guard
{
public:
    Guard() = default;
    Guard(const Guard &) = delete;
    Guard &operator=(const Guard &) = delete;
    // Leaves the copy where it is when Release was not called: the write did not end well.
    ~Guard();
    // Writes old, the file's content, to a new copy and its record, both synced; never over a
    // copy an earlier save left. False with the reason when the copy cannot be made whole.
    bool Keep(const QString &path, const QByteArray &old, QString *error);
    // The new content is on the disk: the copy goes.
    void Release();

private:
    int m_fd = -1;
    QString m_copy;
};

// A whole copy of a file's earlier content.
struct Copy {
    QString copy; // the copy itself
    QString file; // the file's absolute path
    qint64 size = 0;
};

// The whole copies that saves of the file which did not end left, oldest first. A copy that a
// running save holds, and one whose record does not match it, is not among them; a copy without
// its record, made before its file was touched, is removed, since the file holds that content.
QList<Copy> Left(const QString &path);
// Writes the copy's content back into its file, byte for byte; what the file held is kept in
// KeptFolder first (*kept names it). The copy goes once its content is in the file.
bool Restore(const Copy &c, QString *kept, QString *error);
// Moves the copy into KeptFolder (*kept names it), out of the offers.
bool PutAside(const Copy &c, QString *kept, QString *error);

} // namespace InterruptedSave
