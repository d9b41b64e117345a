#include "Registry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <sys/file.h>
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

namespace {
// A value as the file keeps it; nothing when it is of no kind the store knows (a number where
// a text belongs, an array, a DWORD that is no whole number of 32 bits).
std::optional<RegValue> valueFromJson(const QJsonValue &j)
{
    if (j.isString())
        return RegValue::sz(j.toString());
    if (!j.isObject())
        return std::nullopt;
    const QJsonObject o = j.toObject();
    if (o.size() != 1)
        return std::nullopt;
    if (o.contains("expand")) {
        const QJsonValue e = o.value("expand");
        return e.isString() ? std::optional<RegValue>(RegValue::expandSz(e.toString())) : std::nullopt;
    }
    const QJsonValue d = o.value("dword");
    if (!d.isDouble())
        return std::nullopt;
    const double v = d.toDouble();
    if (!(v >= 0 && v <= 4294967295.0) || v != std::floor(v))
        return std::nullopt; // also nan
    return RegValue::fromDword(quint32(v));
}

bool regularFileOrMissing(const QString &path, qint64 *size)
{
    struct stat st {};
    *size = 0;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return true;
    *size = qint64(st.st_size);
    return S_ISREG(st.st_mode);
}

void userOnly(const QString &path)
{
    ::chmod(QFile::encodeName(path).constData(), 0600);
}

// The writers' lock: an advisory lock on a file beside the settings, which the system lets go
// of when its holder ends, so no lock is ever left stale.
class WriteLock
{
public:
    explicit WriteLock(const QString &path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_fd >= 0)
            ::fchmod(m_fd, 0600); // one left by an older version may be open to others
    }
    ~WriteLock()
    {
        if (m_fd >= 0) {
            if (m_locked)
                ::flock(m_fd, LOCK_UN);
            ::close(m_fd);
        }
    }
    bool tryLock(int timeoutMs)
    {
        if (m_fd < 0)
            return false;
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
                return m_locked = true;
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK || deadline.hasExpired())
                return false;
            QThread::msleep(5);
        }
    }

private:
    int m_fd = -1;
    bool m_locked = false;
};
} // namespace

bool Registry::loadFrom(Hive *out)
{
    out->clear();
    qint64 size = 0;
    if (!regularFileOrMissing(m_file, &size) || size > MaxFileBytes)
        return false;
    QFile f(m_file);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return true; // unreadable now; treated as empty, not as damaged
    const QByteArray bytes = f.read(MaxFileBytes + 1);
    f.close();
    if (bytes.size() > MaxFileBytes)
        return false;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()
        || doc.object().value("format").toString() != QLatin1String(kFormat)
        || !doc.object().value("keys").isObject())
        return false;
    // The file is the store's own; a key or value of the wrong kind in it, as a hand edit
    // leaves it, is passed over alone.
    const QJsonObject keys = doc.object().value("keys").toObject();
    for (auto k = keys.begin(); k != keys.end(); ++k) {
        if (!k.value().isObject() || normKey(k.key()).isEmpty())
            continue;
        const QString keyName = normKey(k.key());
        Key &key = (*out)[fold(keyName)];
        if (key.name.isEmpty())
            key.name = keyName;
        const QJsonObject vals = k.value().toObject();
        for (auto v = vals.begin(); v != vals.end(); ++v) {
            const std::optional<RegValue> value = valueFromJson(v.value());
            if (value)
                key.values.insert(fold(v.key()), Value{v.key(), *value});
        }
    }
    return true;
}

bool Registry::writeTo(const Hive &h)
{
    // Each character takes a byte at least: a hive this large is refused before it is written out.
    qint64 least = 0;
    for (const Key &k : h) {
        least += k.name.size();
        for (const Value &v : k.values)
            least += v.name.size() + v.v.text.size();
    }
    if (least > MaxFileBytes)
        return false;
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
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    // Written, it would read back as damaged.
    if (bytes.size() > MaxFileBytes)
        return false;
    QSaveFile out(m_file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // Set on the new file before a byte is in it; it keeps it when it takes the old one's place.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write(bytes);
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
    if (QFile::rename(m_file, aside)) {
        userOnly(aside);
        m_keptAside = aside;
    }
    m_hkcu.clear();
    m_stamp = fileStamp(m_file);
}

bool Registry::modify(const std::function<Change(Hive &)> &change)
{
    const QString folder = QFileInfo(m_file).path();
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(QFileInfo(folder).path());
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
    }
    WriteLock lock(m_file + ".lock");
    if (!lock.tryLock(5000))
        return false;
    refresh();
    Hive next = m_hkcu;
    switch (change(next)) {
    case Change::Failed: return false;
    case Change::Unchanged: return true;
    case Change::Changed: break;
    }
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
        if (!key.name.isEmpty())
            return Change::Unchanged;
        key.name = k;
        return Change::Changed;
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
        auto old = key.values.constFind(fold(name));
        if (!key.name.isEmpty() && old != key.values.constEnd() && old->v == value)
            return Change::Unchanged; // nothing to write: the file stays as it is
        if (key.name.isEmpty())
            key.name = k;
        Value &v = key.values[fold(name)];
        if (v.name.isEmpty())
            v.name = name;
        v.v = value;
        return Change::Changed;
    });
}

bool Registry::deleteValue(int32_t hive, const QString &subKey, const QString &name)
{
    if (hive != HKEY_CURRENT_USER)
        return false;
    return modify([&](Hive &h) {
        auto k = h.find(fold(normKey(subKey)));
        return k != h.end() && k->values.remove(fold(name)) > 0 ? Change::Changed : Change::Failed;
    });
}

bool Registry::deleteKey(int32_t hive, const QString &subKey)
{
    if (hive != HKEY_CURRENT_USER)
        return false;
    return modify([&](Hive &h) { return h.remove(fold(normKey(subKey))) > 0 ? Change::Changed : Change::Failed; });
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
