/*
 * Gives tests their files, hand-made encodings and a way to wait. Files made through freshDir live
 * under a work folder in the home directory. A wait turns the event loop itself, so timers and
 * posted events are still served while the test function stands still.
 */
#include "TestEnv.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QFileInfo>

namespace testenv {
QString home() { return QDir::homePath(); }

QString freshDir(const QString &name)
{
    // What an earlier call with the same name left is deleted first, so a second call within one
    // test drops its files too.
    QDir d(home() + "/work/" + name);
    d.removeRecursively();
    QDir().mkpath(d.path());
    return d.path();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // An unreadable file and an empty one both give empty bytes.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray encodedByHand(const QString &text, const QByteArray &encoding, bool bom)
{
    QByteArray out;
    if (encoding == "UTF-16LE" || encoding == "UTF-16BE") {
        const bool le = encoding == "UTF-16LE";
        if (bom)
            out += le ? "\xFF\xFE" : "\xFE\xFF";
        for (const QChar c : text) {
            const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
            // The euro sign U+20AC becomes AC 20 in little-endian order and 20 AC in big-endian.
            out += le ? lo : hi;
            out += le ? hi : lo;
        }
        return out;
    }
    if (encoding == "windows-1252") {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            out += u == 0x20AC ? '\x80' : u == 0x201C ? '\x93' : u == 0x201D ? '\x94' : char(u);
        }
        return out;
    }
    if (bom)
        out += "\xEF\xBB\xBF";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out += char(u);
        } else if (u < 0x800) {
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 0x3F));
        } else {
            // Three bytes carry 4, 6 and 6 bits: U+20AC gives E2 82 AC.
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    return out;
}
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Wakes the blocking turn when nothing else arrives, so that done() is asked again.
    QTimer wake;
    wake.setInterval(10);
    wake.start();
    QEventLoop loop;
    for (;;) {
        // Asked before the clock is read, so a condition already met succeeds even with a timeout
        // of 0.
        if (done())
            return true;
        if (clock.elapsed() >= timeoutMs)
            return false;
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // processEvents alone does not carry out a deleteLater called at this loop level, so those
        // deletions are sent here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}
