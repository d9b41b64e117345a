#include "RecentFiles.h"

#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include "platform/shell/LocalFile.h"

RecentFiles::RecentFiles() : m_caps(kSlots + 1) {}

QString RecentFiles::StoreKey() { return modTEXTLIB::strREGROOT + "mdiPRGMAIN\\Recent Files List"; }

void RecentFiles::setCaption(int slot, const QString &caption)
{
    if (slot >= 0 && slot <= kSlots)
        m_caps[slot] = caption;
}

QString RecentFiles::path(int slot) const
{
    return slot >= 0 && slot <= kSlots ? m_caps[slot].mid(3) : QString();
}

bool RecentFiles::visible(int slot) const
{
    return slot >= 0 && slot < kSlots && m_caps[slot].trimmed().size() >= 3;
}

int RecentFiles::count() const
{
    int n = 0;
    while (n < kSlots && !m_caps[n].isEmpty())
        ++n;
    return n;
}

void RecentFiles::Load()
{
    for (int n = 0; n < kSlots; ++n) {
        m_caps[n] = svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, StoreKey(),
                                                                    "File " + QString::number(n), "")
                                     : QString();
        // An entry kept relative names a file of whatever folder the program runs in; it is
        // compared with the open documents' full paths and opened as one of them.
        if (const QString p = path(n); !p.isEmpty() && m_caps[n].startsWith(Prefix(n)))
            m_caps[n] = Prefix(n) + platform::localfile::Absolute(p);
    }
}

void RecentFiles::Save()
{
    for (int n = 0; n < kSlots; ++n)
        if (svc::clsREGISTRY)
            svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, StoreKey(), "File " + QString::number(n), m_caps[n]);
    Load();
}

void RecentFiles::Clear()
{
    for (int n = 0; n < kSlots; ++n)
        if (svc::clsREGISTRY)
            svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, StoreKey(), "File " + QString::number(n), "");
    Load();
}

void RecentFiles::MoveToTop(int slot)
{
    if (slot <= 0 || slot >= kSlots || m_caps[slot].isEmpty())
        return;
    const QString moving = path(slot);
    for (int j = slot; j >= 1; --j)
        m_caps[j] = Prefix(j) + path(j - 1);
    m_caps[0] = Prefix(0) + moving;
}

void RecentFiles::Add(const QString &p)
{
    if (m_caps[0] == "Empty") {
        m_caps[0].clear();
        Clear();
    }
    const int n = count();
    // No name at all finds its match at once: a list with entries stays as it is, an empty
    // one gets an entry without a path, which shows nothing.
    if (p.isEmpty()) {
        if (n == 0)
            m_caps[0] = Prefix(0);
        Save();
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (path(i) == p) {
            MoveToTop(i);
            Save();
            return;
        }
    }
    // Each entry moves one slot down; with eight entries the oldest drops out.
    for (int j = std::min(n, kSlots - 1); j >= 1; --j)
        m_caps[j] = Prefix(j) + path(j - 1);
    m_caps[0] = Prefix(0) + p;
    Save();
}

void RecentFiles::Remove(int slot)
{
    const int n = count();
    if (slot < 0 || slot >= n)
        return;
    for (int j = slot; j < n - 1; ++j)
        m_caps[j] = Prefix(j) + path(j + 1);
    m_caps[n - 1].clear();
}
