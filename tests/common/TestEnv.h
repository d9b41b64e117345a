#pragma once
#include <QString>

namespace testenv {
// The temporary folder that stands in for the user's HOME during this test run.
QString home();
// A fresh empty folder below home(), for one test's files.
QString freshDir(const QString &name);
// Writes bytes to a file, creating its folder; returns false when it cannot.
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);
}
