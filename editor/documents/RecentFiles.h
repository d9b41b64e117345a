#pragma once
// The eight files used last, as the captions of the File > Open submenu's items show them:
// slot 0 the newest, "&1 " + path, up to "&8 " + path; slot 8 is a scratch item never shown.
// The settings store keeps a copy ("File 0" .. "File 7" under mdiPRGMAIN\Recent Files List),
// rewritten whole after every change.
#include <QString>
#include <QStringList>

class RecentFiles
{
public:
    static constexpr int kSlots = 8;

    RecentFiles();

    // The nine captions (slots 0..8).
    const QStringList &captions() const { return m_caps; }
    void setCaption(int slot, const QString &caption);
    // The path of a slot: its caption without the three-character prefix.
    QString path(int slot) const;
    // Whether a slot's item shows: its trimmed caption has three or more characters.
    bool visible(int slot) const;
    int count() const;

    // Reads the eight captions from the settings store.
    void Load();
    // Writes all eight captions ("" for an empty slot), then reloads.
    void Save();
    // Empties the store and the list.
    void Clear();
    // Puts a path at the top; an entry of the same path moves up instead of being doubled.
    // File names compare with case, as the file system does.
    void Add(const QString &path);
    // Moves the entry of a slot to the top, renumbering the ones it passes.
    void MoveToTop(int slot);
    // Removes the entry of a slot; the later ones move up.
    void Remove(int slot);

    static QString Prefix(int slot) { return "&" + QString::number(slot + 1) + " "; }
    static QString StoreKey();

private:
    QStringList m_caps;
};
