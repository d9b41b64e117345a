#pragma once
// How a document's bytes become the text the user edits and back. A file that starts with a
// byte-order mark is read in the encoding the mark names (UTF-8, UTF-16LE or UTF-16BE); any
// other file is decoded as UTF-8 when it is valid UTF-8, else as Windows-1252. The document
// keeps its encoding and its byte-order mark and is written in them; each line keeps its own
// line end (CR LF, LF or CR), a new line taking the end of the line it was split from. A NUL
// byte never truncates a file, and a second mark after the first is a character of the text.
// Text that the user has not changed is written back byte for byte.
#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace DocumentText {

enum class LineEnd { CRLF, LF, CR };

struct Format {
    QByteArray encoding = "UTF-8";  // "UTF-8", "UTF-16LE", "UTF-16BE", "windows-1252" or another name the converters know
    bool bom = false;
    LineEnd lineEnd = LineEnd::CRLF; // the style a new line end is written in
    bool operator==(const Format &o) const { return encoding == o.encoding && bom == o.bom && lineEnd == o.lineEnd; }
};

// A document as read: its text with "\n" line ends, its format and the bytes it came from.
struct Loaded {
    QString text;
    Format format;
    QByteArray original;
    // The line end each "\n" of the text stood for (LineEnds: 'c' CR LF, 'l' LF, 'r' CR).
    QByteArray lineEnds;
    // The bytes are no text in the encoding they were read in: they hold a NUL, or sequences
    // the encoding does not define. Writing such a file from its text may change it.
    bool notText = false;
};

// Decodes a file's bytes.
Loaded Decode(const QByteArray &bytes);
// The text of a file; the result's format tells how to write it back. Only a regular file within
// the size bound of platform::localfile is read; false with the reason (for the user) otherwise.
bool ReadFile(const QString &path, Loaded *out, QString *reason = nullptr);

// The bytes of a text in a format: every line end ("\n", and a raw "\r\n" or "\r") becomes the
// format's line end. With finalLineEnd the
// result ends with exactly one line end when the text had none. Characters the encoding cannot
// hold make ok false (and the result is empty).
QByteArray Encode(const QString &text, const Format &format, bool finalLineEnd, bool *ok = nullptr);

// The bytes to write for a document: its original bytes when the text is unchanged (with a
// missing final line end added when asked), else the encoded text, each line with the line end
// it was read with (LineEnds::Carried); a missing final line end takes the one before it.
// lineEnds (optional) receives the line end each "\n" of the text was written with.
QByteArray BytesToSave(const QString &text, const Loaded &doc, bool finalLineEnd, bool *ok = nullptr,
                       QByteArray *lineEnds = nullptr);

// The size of what BytesToSave writes, counted without making it (for UTF-8, UTF-16 and
// Windows-1252), so that it can follow every key typed into a large text.
qsizetype SavedSize(const QString &text, const Loaded &doc, bool finalLineEnd);

// Writes bytes so that the old file stays whole when anything fails: a new file beside it takes
// its place, or, in a folder that takes no new file, the file itself is written over, its old
// content put back when the new one cannot be written whole and kept in a copy while it is
// written (InterruptedSave), for a crash. False on failure, with the system's
// reason in *error. The file keeps the old one's permissions, or takes those given from its
// first byte on.
bool WriteFileAtomic(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                     QFileDevice::Permissions permissions = {});

// Windows-1252 both ways, every byte round-tripping (the five unassigned bytes map to the C1
// control characters of the same value).
QString FromWindows1252(const QByteArray &bytes);
QByteArray ToWindows1252(const QString &text, bool *ok);

// The line-end style most used in a text of raw line ends; CRLF when it has none.
LineEnd DetectLineEnd(const QString &raw);

} // namespace DocumentText
