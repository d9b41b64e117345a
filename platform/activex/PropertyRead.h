#pragma once
// Typed reads of persisted control settings. A stored value that is no number (or no Boolean)
// leaves the caller's value as it was, so one damaged key never resets or zeroes a setting.
#include "platform/activex/PropertyBag.h"

#include <cmath>
#include <limits>

namespace platform {

// The stored number, or def when the name was never written. False when a stored value does
// not convert (out is then left alone).
inline bool ReadDouble(const PropertyBag &bag, const QString &name, double def, double *out)
{
    if (!bag.contains(name)) {
        *out = def;
        return true;
    }
    const QVariant v = bag.ReadProperty(name);
    bool ok = false;
    double d = 0;
    if (v.metaType().id() == QMetaType::Bool) {
        d = v.toBool() ? -1.0 : 0.0; // a stored Boolean reads as -1 / 0
        ok = true;
    } else if (v.metaType().id() == QMetaType::QString)
        d = v.toString().trimmed().toDouble(&ok);
    else
        d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    *out = d;
    return true;
}

// As ReadDouble, rounded to the nearest whole number; false outside [lo, hi].
template <typename T>
inline bool ReadInteger(const PropertyBag &bag, const QString &name, T def, T *out)
{
    double d = 0;
    if (!ReadDouble(bag, name, double(def), &d))
        return false;
    d = std::nearbyint(d);
    if (d < double(std::numeric_limits<T>::min()) || d > double(std::numeric_limits<T>::max()))
        return false;
    *out = T(d);
    return true;
}

// True / False, a number (0 is False) or the texts "True" / "False".
inline bool ReadBool(const PropertyBag &bag, const QString &name, bool def, bool *out)
{
    if (!bag.contains(name)) {
        *out = def;
        return true;
    }
    const QVariant v = bag.ReadProperty(name);
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare("true", Qt::CaseInsensitive) == 0) {
            *out = true;
            return true;
        }
        if (s.compare("false", Qt::CaseInsensitive) == 0) {
            *out = false;
            return true;
        }
    }
    double d = 0;
    if (!ReadDouble(bag, name, def ? -1.0 : 0.0, &d))
        return false;
    *out = d != 0;
    return true;
}

} // namespace platform
