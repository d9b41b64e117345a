#pragma once
// Keyword list files (".kwl"): one keyword a line, each line ended by CR LF, written as UTF-8.
// Read back, a file is a run of keywords separated by commas and line ends; a keyword that
// begins with a double quote runs to the next double quote that is not doubled (a doubled one
// is a quote of the keyword) and may hold commas and line ends; blanks around an unquoted
// keyword and empty unquoted keywords are dropped. What is written reads back as the same list.
// Files of the older program, in the Windows code page, read the same.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace KeywordListFile {

// Larger files are refused as no keyword list.
constexpr qint64 kMaxBytes = 1024 * 1024;

// The file's bytes for a list. A keyword that a plain line would not give back (a comma, a
// quote or a line end in it, blanks at its ends, an empty one, one that starts with U+FEFF) is
// written in double quotes, its quotes doubled.
QByteArray Bytes(const QStringList &keywords);
// The keywords of a file's text.
QStringList Items(const QString &text);

// Writes the list to path, replacing the file whole or leaving it as it was; false with the
// reason when nothing was written.
bool Save(const QString &path, const QStringList &keywords, QString *error);
// Reads the keywords of the file at path; false with the reason (and items untouched) when it
// cannot be read or holds no text.
bool Load(const QString &path, QStringList *items, QString *error);

} // namespace KeywordListFile
