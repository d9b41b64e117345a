#include "TestEnv.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testenv {
QString home() { return QDir::homePath(); }

QString freshDir(const QString &name)
{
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
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
}
