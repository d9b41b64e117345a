/*
 * Ties each insert command to detail numbers and a way of joining them. Find picks an entry from
 * the table by its menu name, Text builds what is inserted, and Enabled decides whether the
 * command is offered. The details come from the caller as a plain list, and nothing here changes
 * them.
 */
#include "ProfileItems.h"

namespace ProfileItems {

const QVector<Item> &All()
{
    static const QVector<Item> items = {
        {"mnuINSERTPROFILEFULLNAME", Join::FullName, {1, 0}},
        {"mnuINSERTHOMEADDRESS", Join::Address, {6, 7, 8, 9, 10}},
        // The work post code ends the work address as the home one ends the home address.
        {"mnuINSERTWORKADDRESS", Join::Address, {13, 14, 15, 16, 17, 18}},
        {"mnuINSERTPROFILEDOB", Join::Single, {2}},
        {"mnuINSERTPROFILEJOBTITLE", Join::Single, {3}},
        {"mnuINSERTPROFILEMOBILE", Join::Single, {4}},
        {"mnuINSERTPROFILENOTES", Join::Single, {5}},
        {"mnuINSERTHOMEPHONE", Join::Single, {11}},
        {"mnuINSERTHOMEFAX", Join::Single, {12}},
        {"mnuINSERTWORKPHONE", Join::Single, {19}},
        {"mnuINSERTWORKFAX", Join::Single, {20}},
        {"mnuINSERTHOMEEMAIL", Join::Single, {21}},
        {"mnuINSERTWORKEMAIL", Join::Single, {22}},
        {"mnuINSERTHOMEWEB", Join::Single, {23}},
        {"mnuINSERTWORKWEB", Join::Single, {24}},
    };
    return items;
}

// The pointer leads into the static table, so it stays valid for later use and must not be
// deleted.
const Item *Find(const QString &menu)
{
    for (const Item &i : All())
        if (menu == QLatin1String(i.menu))
            return &i;
    return nullptr;
}

namespace {
// A missing number, such as the -1 that value(0, -1) gives for an empty list, reads as an empty
// text.
QString at(const QVector<QString> &details, int d) { return d >= 0 && d < details.size() ? details[d] : QString(); }
} // namespace

QString Text(const Item &item, const QVector<QString> &details)
{
    switch (item.join) {
    case Join::Single:
        return at(details, item.details.value(0, -1));
    case Join::FullName: {
        // The blank stands between them whatever is empty.
        return at(details, item.details.value(0, -1)) + QLatin1Char(' ') + at(details, item.details.value(1, -1));
    }
    case Join::Address: {
        QString text;
        for (int d : item.details) {
            const QString part = at(details, d);
            if (part.isEmpty())
                continue;
            // The line end goes in only between filled parts: A, an empty part and B give A, line
            // end, B, without a blank line.
            if (!text.isEmpty())
                text += QLatin1Char('\n');
            text += part;
        }
        return text;
    }
    }
    return QString();
}

bool Enabled(const Item &item, const QVector<QString> &details)
{
    for (int i = 0; i < item.details.size() && i < 2; ++i)
        if (!at(details, item.details[i]).isEmpty())
            return true;
    return false;
}

} // namespace ProfileItems
