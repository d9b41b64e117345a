/*
 * Stores a key and a tag for each tab in the tab bar itself, as a map in the tab's data, so no
 * second list has to follow when tabs move or close. Add, SetKey and Rename look a key up through
 * Find before writing it, which keeps keys unique.
 */
#include "DocumentTabs.h"

#include <QTabBar>
#include <QVariantMap>

namespace DocumentTabs {

namespace {
QVariantMap data(const QTabBar *bar, int index) { return bar->tabData(index).toMap(); }
void setField(QTabBar *bar, int index, const char *name, const QString &value)
{
    // Reads the whole map back first, since setTabData replaces it: setting Key must not lose Tag.
    QVariantMap m = data(bar, index);
    m.insert(name, value);
    bar->setTabData(index, m);
}
} // namespace

int Add(QTabBar *bar, const QString &key, const QString &caption)
{
    if (!bar || Find(bar, key) >= 0)
        return -1;
    const int index = bar->addTab(caption);
    setField(bar, index, "Key", key);
    return index;
}

int Find(const QTabBar *bar, const QString &key)
{
    if (!bar)
        return -1;
    for (int i = 0; i < bar->count(); ++i)
        if (Key(bar, i) == key)
            return i;
    return -1;
}

QString Key(const QTabBar *bar, int index) { return data(bar, index).value("Key").toString(); }

bool SetKey(QTabBar *bar, int index, const QString &key)
{
    const int other = Find(bar, key);
    if (index < 0 || index >= bar->count() || (other >= 0 && other != index))
        return false;
    setField(bar, index, "Key", key);
    return true;
}

QString Tag(const QTabBar *bar, int index) { return data(bar, index).value("Tag").toString(); }

void SetTag(QTabBar *bar, int index, const QString &tag)
{
    if (index >= 0 && index < bar->count())
        setField(bar, index, "Tag", tag);
}

int TagSlot(const QString &tag, bool *html)
{
    *html = tag.startsWith("HTML");
    bool ok = false;
    // Without "HTML" three characters are skipped, not compared with "TXT". "HTML12" gives 12;
    // "HTML" and "TXT257" give 0.
    const int n = tag.mid(*html ? 4 : 3).toInt(&ok);
    return ok && n >= 1 && n <= 256 ? n : 0;
}

QString CaptionOf(const QString &path)
{
    int cut = path.lastIndexOf('\\');
    if (cut < 0)
        cut = path.lastIndexOf('/');
    return path.mid(cut + 1) + "     ";
}

bool Rename(QTabBar *bar, const QString &oldKey, const QString &path)
{
    const int index = Find(bar, oldKey);
    // SetKey runs before the caption and tool tip change, so a refused path leaves the tab as it
    // was.
    if (index < 0 || !SetKey(bar, index, path))
        return false;
    bar->setTabText(index, CaptionOf(path));
    bar->setTabToolTip(index, path);
    return true;
}

} // namespace DocumentTabs
