#pragma once
// Small helpers the spelling service's files share.
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QApplication>
#include <QString>

namespace spelling {

// The busy pointer for as long as it lives.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// The settings' Booleans: any number but 0, or the word True.
inline bool readsTrue(const QString &v)
{
    const QString t = v.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok && n != 0;
}

// A value of the Preferences.
inline QString preference(const QString &item, const QString &fallback)
{
    if (!svc::clsREGISTRY)
        return fallback;
    return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU,
                                        modTEXTLIB::strREGROOT + modTEXTLIB::strREGPREFERENCES + modTEXTLIB::strREGDETAILS,
                                        item, fallback);
}

// The text without the blanks at its ends (blanks only, not tabs or line ends).
inline QString blanksTrimmed(QString s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s.at(from) == u' ')
        ++from;
    while (to > from && s.at(to - 1) == u' ')
        --to;
    return s.mid(from, to - from);
}

} // namespace spelling
