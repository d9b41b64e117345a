#include "clsFONTS.h"

#include "startup/modFONTS.h"

#include <QCollator>
#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <algorithm>

void clsFONTS::AddFonts(QObject *listControl) { FontsEnumerate(listControl); }

void clsFONTS::FontsEnumerate(QObject *listControl)
{
    if (auto *combo = qobject_cast<QComboBox *>(listControl))
        combo->clear();
    else if (auto *list = qobject_cast<QListWidget *>(listControl))
        list->clear();
    else
        return;
    modFONTS::ProgramFontsInstall();
    QStringList families = QFontDatabase::families();
    // A name the program sets (Arial, Courier New...) must be found in the box even where only
    // its substitute is installed.
    for (const QString &name : modFONTS::ProgramFontNames())
        if (!families.contains(name, Qt::CaseInsensitive))
            families << name;
    // The lists are shown sorted, as the boxes of the program are.
    QCollator order;
    order.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(families.begin(), families.end(), order);
    for (const QString &f : families)
        if (!modFONTS::FontEnumCallback(f, listControl))
            break;
}

void clsFONTS::FontChecker(QComboBox *combo)
{
    if (!combo)
        return;
    for (int i = combo->count(); i >= 0; --i)
        if (i < combo->count() && combo->itemText(i).startsWith('@'))
            combo->removeItem(i);
}
