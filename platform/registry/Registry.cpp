#include "Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
const char *kFormat = "pelorin-registry 1";

// Identity of the file on disk: a replaced file has a new inode, a rewritten one a new time.
QString fileStamp(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("none");
    return QStringLiteral("%1:%2:%3:%4")
        .arg(qulonglong(st.st_ino))
        .arg(qlonglong(st.st_size))
        .arg(qlonglong(st.st_mtim.tv_sec))
        .arg(qlonglong(st.st_mtim.tv_nsec));
}
} // namespace

Registry &Registry::instance()
{
    static Registry r(defaultHkcuFile());
    return r;
}

QString Registry::defaultHkcuFile()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + "/.config";
    return base + "/pelorin/HKEY_CURRENT_USER.json";
}

Registry::Registry(QString hkcuFile) : m_file(std::move(hkcuFile)) {}

QString Registry::fold(const QString &s) { return s.toCaseFolded(); }

QString Registry::normKey(const QString &subKey)
{
    // Registry paths ignore leading, trailing and doubled separators.
    const QStringList parts = subKey.split('\\', Qt::SkipEmptyParts);
    return parts.join('\\');
}

bool Registry::loadFrom(Hive *out)
{
    out->clear();
    QFile f(m_file);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return true; // unreadable now; treated as empty, not as damaged
    const QByteArray bytes = f.readAll();
    f.close();
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()
        || doc.object().value("format").toString() != QLatin1String(kFormat)
        || !doc.object().value("keys").isObject())
        return false;
    const QJsonObject keys = doc.object().value("keys").toObject();
    for (auto k = keys.begin(); k != keys.end(); ++k) {
        if (!k.value().isObject())
            return false;
        Key key;
        key.name = normKey(k.key());
        const QJsonObject vals = k.value().toObject();
        for (auto v = vals.begin(); v != vals.end(); ++v) {
            Value val;
            val.name = v.key();
            if (v.value().isString()) {
                val.v = RegValue::sz(v.value().toString());
            } else if (v.value().isObject()) {
                const QJsonObject o = v.value().toObject();
                if (o.contains("dword"))
                    val.v = RegValue::fromDword(quint32(o.value("dword").toDouble()));
                else if (o.contains("expand"))
                    val.v = RegValue::expandSz(o.value("expand").toString());
                else
                    return false;
            } else {
                return false;
            }
            key.values.insert(fold(val.name), val);
        }
        out->insert(fold(key.name), key);
    }
    return true;
}

bool Registry::writeTo(const Hive &h)
{
    QJsonObject keys;
    for (const Key &k : h) {
        QJsonObject vals;
        for (const Value &v : k.values) {
            switch (v.v.type) {
            case RegType::Dword: vals.insert(v.name, QJsonObject{{"dword", double(v.v.dword)}}); break;
            case RegType::ExpandSz: vals.insert(v.name, QJsonObject{{"expand", v.v.text}}); break;
            default: vals.insert(v.name, v.v.text); break;
            }
        }
        keys.insert(k.name, vals);
    }
    QJsonObject root{{"format", QLatin1String(kFormat)}, {"keys", keys}};
    QDir().mkpath(QFileInfo(m_file).path());
    QSaveFile out(m_file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    return out.commit();
}

void Registry::refresh()
{
    const QString stamp = fileStamp(m_file);
    if (stamp == m_stamp)
        return;
    Hive h;
    if (loadFrom(&h)) {
        m_hkcu = std::move(h);
        m_stamp = stamp;
        return;
    }
    // Damaged: keep the file aside for the user and go on with an empty hive.
    const QString aside = m_file + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss-zzz");
    if (QFile::rename(m_file, aside))
        m_keptAside = aside;
    m_hkcu.clear();
    m_stamp = fileStamp(m_file);
}

bool Registry::modify(const std::function<bool(Hive &)> &change)
{
    QDir().mkpath(QFileInfo(m_file).path());
    QLockFile lock(m_file + ".lock");
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(5000))
        return false;
    refresh();
    Hive next = m_hkcu;
    if (!change(next))
        return false;
    if (!writeTo(next))
        return false;
    m_hkcu = std::move(next);
    m_stamp = fileStamp(m_file);
    return true;
}

QString Registry::registeredOwner()
{
    if (const passwd *pw = ::getpwuid(::getuid())) {
        QString gecos = QString::fromLocal8Bit(pw->pw_gecos ? pw->pw_gecos : "").section(',', 0, 0).trimmed();
        if (!gecos.isEmpty())
            return gecos;
        return QString::fromLocal8Bit(pw->pw_name);
    }
    return qEnvironmentVariable("USER");
}

const Registry::Hive &Registry::hklm()
{
    if (!m_hklm) {
        Hive h;
        auto add = [&h](const QString &keyName, const QString &name, const QString &text) {
            const QString k = normKey(keyName);
            Key &key = h[fold(k)];
            key.name = k;
            key.values.insert(fold(name), Value{name, RegValue::sz(text)});
        };
        // The version the controls' look test reads: a current system, so the flat look.
        add("SOFTWARE\\MICROSOFT\\WINDOWS NT\\CURRENTVERSION", "CurrentVersion", "6.3");
        add("SOFTWARE\\MICROSOFT\\WINDOWS NT\\CURRENTVERSION", "RegisteredOwner", registeredOwner());
        Key &w = h[fold(normKey("SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION"))];
        w.name = normKey("SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION");
        m_hklm = std::move(h);
    }
    return *m_hklm;
}

bool Registry::queryValue(int32_t hive, const QString &subKey, const QString &name, RegValue *out)
{
    const Hive *h = nullptr;
    if (hive == HKEY_CURRENT_USER) {
        refresh();
        h = &m_hkcu;
    } else if (hive == HKEY_LOCAL_MACHINE) {
        h = &hklm();
    } else {
        return false;
    }
    auto k = h->constFind(fold(normKey(subKey)));
    if (k == h->constEnd())
        return false;
    auto v = k->values.constFind(fold(name));
    if (v == k->values.constEnd())
        return false;
    if (out)
        *out = v->v;
    return true;
}

bool Registry::keyExists(int32_t hive, const QString &subKey)
{
    if (hive == HKEY_CURRENT_USER) {
        refresh();
        return m_hkcu.contains(fold(normKey(subKey)));
    }
    if (hive == HKEY_LOCAL_MACHINE)
        return hklm().contains(fold(normKey(subKey)));
    return false;
}

bool Registry::createKey(int32_t hive, const QString &subKey)
{
    if (hive != HKEY_CURRENT_USER)
        return false;
    const QString k = normKey(subKey);
    if (k.isEmpty())
        return false;
    if (keyExists(hive, k))
        return true;
    return modify([&](Hive &h) {
        Key &key = h[fold(k)];
        if (key.name.isEmpty())
            key.name = k;
        return true;
    });
}

bool Registry::setValue(int32_t hive, const QString &subKey, const QString &name, const RegValue &value)
{
    if (hive != HKEY_CURRENT_USER)
        return false;
    const QString k = normKey(subKey);
    if (k.isEmpty())
        return false;
    return modify([&](Hive &h) {
        Key &key = h[fold(k)];
        if (key.name.isEmpty())
            key.name = k;
        Value &v = key.values[fold(name)];
        if (v.name.isEmpty())
            v.name = name;
        v.v = value;
        return true;
    });
}

bool Registry::deleteValue(int32_t hive, const QString &subKey, const QString &name)
{
    if (hive != HKEY_CURRENT_USER)
        return false;
    return modify([&](Hive &h) {
        auto k = h.find(fold(normKey(subKey)));
        return k != h.end() && k->values.remove(fold(name)) > 0;
    });
}

bool Registry::deleteKey(int32_t hive, const QString &subKey)
{
    if (hive != HKEY_CURRENT_USER)
        return false;
    return modify([&](Hive &h) { return h.remove(fold(normKey(subKey))) > 0; });
}

QStringList Registry::valueNames(int32_t hive, const QString &subKey)
{
    QStringList names;
    const Hive *h = nullptr;
    if (hive == HKEY_CURRENT_USER) {
        refresh();
        h = &m_hkcu;
    } else if (hive == HKEY_LOCAL_MACHINE) {
        h = &hklm();
    } else {
        return names;
    }
    auto k = h->constFind(fold(normKey(subKey)));
    if (k != h->constEnd())
        for (const Value &v : k->values)
            names << v.name;
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace platform
