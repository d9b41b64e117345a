#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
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
// The bytes of a text in "UTF-8", "UTF-16LE", "UTF-16BE" or "windows-1252" (for the few letters
// the tests use beyond Latin-1: the euro sign and the curly double quotes), with or without the
// byte-order mark, made by hand, so that the program's readers and writers are checked against
// bytes they did not make themselves.
QByteArray encodedByHand(const QString &text, const QByteArray &encoding, bool bom);
// Runs the event loop until done() holds (true) or timeoutMs have passed (false). It sleeps in
// the event loop, so the page engine, whose work arrives as events, runs at its own pace:
// QTest::qWaitFor sleeps 10 ms between its turns, which made every page load take a second.
// Objects deleted later are deleted between turns, as under QTest::qWaitFor.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 5000);
}
