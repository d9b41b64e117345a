/*
 * Keeps list boxes in step with the settings store and free of doubles. ListSave and ListLoad
 * share one layout, with row 0 stored as "1", so a change to the keys or numbering must be made in
 * both.
 */
#include "DialogLists.h"

#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QListWidget>

namespace DialogLists {

void ListAddUnique(QListWidget *list, const QString &text)
{
    if (!list)
        return;
    // Runs from the bottom so that a removal does not shift rows still to be checked. takeItem
    // gives up ownership, so the item is deleted here.
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->item(i)->text() == text)
            delete list->takeItem(i);
    list->insertItem(0, text);
    list->setCurrentRow(0);
}

void ListLoad(QListWidget *list, const QString &owner)
{
    if (!list || !svc::clsREGISTRY)
        return;
    const QString root = modTEXTLIB::strREGROOT + owner;
    bool ok = false;
    // A stored count that is not a number clears ok, and the list ends up empty.
    const int n = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, root + modTEXTLIB::strREGITEMSTOTAL,
                                               modTEXTLIB::strLISTTOTAL, QStringLiteral("0")).toInt(&ok);
    list->clear();
    for (int i = 1; ok && i <= n; ++i)
        list->addItem(svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, root + modTEXTLIB::strREGDETAILS,
                                                   QString::number(i), QString()));
}

void ListSave(QListWidget *list, const QString &owner)
{
    if (!list || !svc::clsREGISTRY)
        return;
    const QString root = modTEXTLIB::strREGROOT + owner;
    for (int i = 0; i < list->count(); ++i)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, root + modTEXTLIB::strREGDETAILS, QString::number(i + 1),
                                     list->item(i)->text());
    // After a list shrinks from 5 rows to 3, values "4" and "5" stay stored, but this count stops
    // ListLoad before them.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, root + modTEXTLIB::strREGITEMSTOTAL, modTEXTLIB::strLISTTOTAL,
                                 QString::number(list->count()));
}

} // namespace DialogLists
