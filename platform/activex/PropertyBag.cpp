/*
 * Stores named control settings in a hash keyed by the case-folded name, each entry keeping the
 * spelling last written, and converts the whole bag to and from JSON. Writing drops a value equal
 * to its default and reading supplies the default again, so both calls need the same default for a
 * setting to survive. Fonts, pictures and colours travel as one-key objects, and that key tells
 * fromJson which decoder to use.
 */
#include "PropertyBag.h"

#include <QColor>
#include <QFont>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QPixmap>

namespace platform {

QVariant PropertyBag::ReadProperty(const QString &name, const QVariant &defaultValue) const
{
    auto it = m_values.constFind(name.toCaseFolded());
    if (it == m_values.constEnd())
        return defaultValue;
    // Without a default the value keeps its stored type, which the typed readers need to tell
    // text, numbers and Booleans apart.
    QVariant v = it->value;
    // Values read back from storage arrive as text or numbers; give them the default's type.
    if (defaultValue.isValid() && v.metaType() != defaultValue.metaType() && v.canConvert(defaultValue.metaType()))
        v.convert(defaultValue.metaType());
    return v;
}

void PropertyBag::WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue)
{
    const QString key = name.toCaseFolded();
    // With a default of 5, writing 5 erases an earlier 7, so the next read falls back to 5.
    // Without a valid default the value is stored whatever it is.
    if (defaultValue.isValid() && value == defaultValue) {
        m_values.remove(key);
        return;
    }
    m_values.insert(key, Entry{name, value});
}

bool PropertyBag::contains(const QString &name) const { return m_values.contains(name.toCaseFolded()); }

QStringList PropertyBag::names() const
{
    QStringList n;
    for (const Entry &e : m_values)
        n << e.name;
    // The hash has no dependable order; sorting makes the list the same for the same names.
    n.sort(Qt::CaseInsensitive);
    return n;
}

QJsonObject PropertyBag::toJson() const
{
    QJsonObject o;
    for (const Entry &e : m_values) {
        // The wrapper object carries the type: a bare string would come back from fromJson as
        // plain text.
        if (e.value.metaType().id() == QMetaType::QFont)
            o.insert(e.name, QJsonObject{{"font", e.value.value<QFont>().toString()}});
        else if (e.value.metaType().id() == QMetaType::QImage || e.value.metaType().id() == QMetaType::QPixmap) {
            // Pictures are kept as PNG, which loses nothing of them.
            const QImage img = e.value.metaType().id() == QMetaType::QImage ? e.value.value<QImage>()
                                                                            : e.value.value<QPixmap>().toImage();
            QByteArray png;
            QBuffer buf(&png);
            buf.open(QIODevice::WriteOnly);
            img.save(&buf, "PNG");
            // JSON holds text only, so the PNG bytes go in as base64.
            o.insert(e.name, QJsonObject{{"png", QString::fromLatin1(png.toBase64())}});
        } else if (e.value.metaType().id() == QMetaType::QColor)
            o.insert(e.name, QJsonObject{{"color", e.value.value<QColor>().name(QColor::HexArgb)}});
        else
            o.insert(e.name, QJsonValue::fromVariant(e.value));
    }
    return o;
}

PropertyBag PropertyBag::fromJson(const QJsonObject &o)
{
    PropertyBag bag;
    for (auto it = o.begin(); it != o.end(); ++it) {
        QVariant v;
        if (it.value().isObject() && it.value().toObject().contains("font")) {
            QFont f;
            f.fromString(it.value().toObject().value("font").toString());
            v = f;
        } else if (it.value().isObject() && it.value().toObject().contains("png")) {
            QImage img;
            img.loadFromData(QByteArray::fromBase64(it.value().toObject().value("png").toString().toLatin1()), "PNG");
            // Pixmaps and images share the "png" key, so a stored pixmap comes back as a QImage.
            v = img;
        } else if (it.value().isObject() && it.value().toObject().contains("color")) {
            v = QColor(it.value().toObject().value("color").toString());
        } else {
            v = it.value().toVariant();
        }
        // Folding the key again restores lookup without case, while the entry keeps the spelling
        // found in the JSON.
        bag.m_values.insert(it.key().toCaseFolded(), Entry{it.key(), v});
    }
    return bag;
}

} // namespace platform
