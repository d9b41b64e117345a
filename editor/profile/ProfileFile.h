#pragma once
// The profile file "My Profile.prb": the user's 25 details as quoted records, one after another,
// each a double quote, the text, a double quote and CR LF, so that the notes may span lines.
//
// The records are those every stored profile has: record n holds detail n up to 19, records 20
// to 23 hold details 21 to 24, and record 24 holds detail 24 again. The work fax (detail 20)
// has no place among them; it follows as a 26th record when it is filled, which a reader of
// 25 records drops. A double quote inside a text is written doubled, so it no longer ends the
// field; texts without one are written exactly as before.
#include <QByteArray>
#include <QString>
#include <QVector>
#include <limits>
#include <optional>

namespace ProfileFile {

constexpr int kDetails = 25;
constexpr int kWorkFax = 20;
// The largest profile file that is read; a profile is a few lines of text.
constexpr qint64 kMaxBytes = 4 * 1024 * 1024;
// Details as read: a detail without a record stays unset.
using Details = QVector<std::optional<QString>>;

// The texts of the fields of a file's decoded text ("\n" line ends), in file order. A field
// that begins with a double quote runs to the next single double quote (a doubled one is one
// quote of the text), line ends included; the rest of its line up to a comma is skipped. Any
// other field runs to the next comma or line end, without outer blanks. At most maxFields are
// read.
QVector<QString> Fields(const QString &text, int maxFields = std::numeric_limits<int>::max());
// The detail a record fills, or -1 for a record that fills none.
int DetailOfRecord(int record);
// The details a file's bytes hold (UTF-8 when valid, else Windows-1252). Records beyond the
// work fax are dropped; an empty file sets nothing.
Details Read(const QByteArray &bytes);
// The file for 25 details ("\n" in a text is written as CR LF). Windows-1252 when every text
// fits it and reads back as written, else UTF-8.
QByteArray Write(const QVector<QString> &details);

} // namespace ProfileFile
