#pragma once
// Persisted settings of a hosted control: the control writes its properties by name when its
// host window saves, and reads them back when the host loads it. Names compare without case.
// A value equal to its default is not written, so a fresh bag reads back every default.
#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace platform {

class PropertyBag
{
public:
    PropertyBag() = default;

    // The stored value, or the default when the name was never written.
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue = QVariant()) const;
    // Stores the value; a value equal to the default removes any stored one instead.
    void WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue = QVariant());

    bool contains(const QString &name) const;
    int count() const { return int(m_values.size()); }
    QStringList names() const;
    void clear() { m_values.clear(); }

    // For the host's own storage (the settings of its window).
    QJsonObject toJson() const;
    static PropertyBag fromJson(const QJsonObject &o);

private:
    struct Entry {
        QString name;
        QVariant value;
    };
    QHash<QString, Entry> m_values; // folded name -> entry
};

// A control whose settings persist with its host window.
class PersistentControl
{
public:
    virtual ~PersistentControl() = default;
    // A newly placed control: its design defaults.
    virtual void InitProperties() {}
    virtual void ReadProperties(const PropertyBag &bag) = 0;
    virtual void WriteProperties(PropertyBag &bag) const = 0;
};

} // namespace platform
