#pragma once
#include <QString>
#include <ostream>

// Failed comparisons of texts show the texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace testenv {
// The temporary folder that stands in for the user's HOME during this test run.
QString home();
// A fresh empty folder below home(), for one test's files.
QString freshDir(const QString &name);
// Writes bytes to a file, creating its folder; returns false when it cannot.
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);
// Makes a folder read-only for everyone, root included: the mode bits, and where the caller
// is root the immutable flag. False when the folder stays writable.
bool setFolderReadOnly(const QString &path, bool readOnly);
}
