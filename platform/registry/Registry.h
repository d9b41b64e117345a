#pragma once
// The registry stand-in. Two hives: HKEY_CURRENT_USER, kept in a file of the user's config
// folder, and HKEY_LOCAL_MACHINE, a few read-only facts of this system. Key and value names
// compare without case, as the registry does, and keep the spelling they were created with.
// Writes are atomic and safe when two instances of the program write at once: each write
// takes a lock file, re-reads what the other instance may have written, applies its change
// and replaces the file. A damaged file (not the store's format, or larger than any real one)
// is kept aside and the hive starts empty; a single value or key of the wrong kind is ignored
// and the rest is kept. The file, its lock and a file kept aside are the user's alone (0600).
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace platform {

enum class RegType : int { None = 0, Sz = 1, ExpandSz = 2, Dword = 4 };

struct RegValue {
    RegType type = RegType::None;
    QString text;      // REG_SZ and REG_EXPAND_SZ
    quint32 dword = 0; // REG_DWORD

    static RegValue sz(const QString &t) { return {RegType::Sz, t, 0}; }
    static RegValue expandSz(const QString &t) { return {RegType::ExpandSz, t, 0}; }
    static RegValue fromDword(quint32 v) { return {RegType::Dword, QString(), v}; }
    bool operator==(const RegValue &o) const { return type == o.type && text == o.text && dword == o.dword; }
};

class Registry
{
public:
    // The predefined hive handles, read as signed 32-bit numbers.
    static constexpr int32_t HKEY_CLASSES_ROOT = INT32_MIN;          // -2147483648
    static constexpr int32_t HKEY_CURRENT_USER = INT32_MIN + 1;      // -2147483647
    static constexpr int32_t HKEY_LOCAL_MACHINE = INT32_MIN + 2;     // -2147483646

    // The one registry of this process, backed by the default file.
    static Registry &instance();

    // A registry on another file (tests, and a second "instance" in the same process).
    explicit Registry(QString hkcuFile);

    // Reads one value. False when the hive, key or value does not exist.
    bool queryValue(int32_t hive, const QString &subKey, const QString &name, RegValue *out);
    bool keyExists(int32_t hive, const QString &subKey);
    // Creates the key when needed. HKEY_LOCAL_MACHINE is read-only: false.
    bool createKey(int32_t hive, const QString &subKey);
    bool setValue(int32_t hive, const QString &subKey, const QString &name, const RegValue &value);
    bool deleteValue(int32_t hive, const QString &subKey, const QString &name);
    bool deleteKey(int32_t hive, const QString &subKey);
    // Value names of a key, in their stored spelling.
    QStringList valueNames(int32_t hive, const QString &subKey);

    QString hkcuFile() const { return m_file; }
    // Where a damaged file was moved on the last load, or "" when none was.
    QString keptAsideFile() const { return m_keptAside; }

    // The default location: <config>/pelorin/HKEY_CURRENT_USER.json.
    static QString defaultHkcuFile();

    // A settings file larger than this is no real one: it is kept aside as damaged, and a
    // write that would make the file larger is refused.
    static constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;

    // The facts HKEY_LOCAL_MACHINE offers, built from this system.
    static QString registeredOwner();

private:
    struct Value {
        QString name;
        RegValue v;
    };
    struct Key {
        QString name;
        QHash<QString, Value> values; // folded value name -> value
    };
    using Hive = QHash<QString, Key>;  // folded key path -> key

    static QString fold(const QString &s);
    static QString normKey(const QString &subKey);
    enum class Change { Failed, Unchanged, Changed };
    void refresh();                   // reload the file when another writer changed it
    bool loadFrom(Hive *out);         // false: the file is damaged
    bool writeTo(const Hive &h);
    // Applies a change under the lock to what is on disk now; an unchanged hive is not written.
    bool modify(const std::function<Change(Hive &)> &change);
    const Hive &hklm();

    QString m_file;
    Hive m_hkcu;
    QString m_stamp;
    QString m_keptAside;
    std::optional<Hive> m_hklm;
};

} // namespace platform
