#pragma once
// Reading a file the user named. Only a regular file is ever opened: a FIFO blocks the open until
// someone writes to it, a device such as /dev/zero never ends, and a folder holds no text. A file
// larger than a bound that no real document reaches is refused before a byte is read, and no read
// goes past that bound, however the file grows meanwhile. Nothing here ever waits on another
// process.
#include <QByteArray>
#include <QString>

class QFile;

namespace platform::localfile {

// The largest document the program opens.
constexpr qint64 kMaxBytes = qint64(256) * 1024 * 1024;

enum class Refusal { None, Missing, NotRegular, TooLarge, Unreadable };

// Whether path names a regular file of at most maxBytes that this user can open for reading.
// On refusal *reason (optional) receives what the user is told: the system's reason, or what the
// path is instead of a file.
Refusal Check(const QString &path, QString *reason = nullptr, qint64 maxBytes = kMaxBytes);
inline bool Readable(const QString &path, QString *reason = nullptr, qint64 maxBytes = kMaxBytes)
{
    return Check(path, reason, maxBytes) == Refusal::None;
}

// Reads a whole regular file of at most maxBytes. False with the reason, *bytes untouched, when it
// is refused or a read fails.
bool Read(const QString &path, QByteArray *bytes, QString *reason = nullptr, qint64 maxBytes = kMaxBytes);

// Opens a regular file of at most maxBytes for reading in file, for a reader that goes through it
// in blocks; the reader keeps to the bound itself. False with the reason when it is refused.
bool Open(const QString &path, QFile *file, QString *reason = nullptr, qint64 maxBytes = kMaxBytes);

// A path the program is given (on its command line, by another start, from its settings) as it
// keeps it from then on: absolute against the working folder of this moment, "." and ".." taken
// out. Made once where the path comes in, so that a caption, the recent files and the folder a
// page's pictures are read from never depend on the folder a start was made from. "" stays "".
QString Absolute(const QString &path);

// Whether the file at path is one the desktop may start rather than show: a desktop entry, or a
// file that may be run.
bool ProgramFile(const QString &path);

// The bound as the user reads it: "256 MB".
QString SizeText(qint64 bytes);

} // namespace platform::localfile
