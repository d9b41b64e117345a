/*
 * Fills a list widget with the family names from Qt's font database and can then remove the
 * vertical ones.
 */
#include "modLIBTXT.h"

#include <QFontDatabase>
#include <QListWidget>

namespace zavglyphs::modLIBTXT {

void FontsEnumerate(QListWidget *list)
{
    list->clear();
    for (const QString &family : QFontDatabase::families()) {
        if (!family.isEmpty())
            list->addItem(family);
    }
}

void FontsDropVertical(QListWidget *list)
{
    // Going backwards keeps the rows still to be visited in place; takeItem gives up ownership, so
    // the item is deleted here.
    for (int i = list->count() - 1; i >= 0; --i) {
        if (list->item(i)->text().startsWith(QLatin1Char('@')))
            delete list->takeItem(i);
    }
}

} // namespace zavglyphs::modLIBTXT
