#pragma once
// The spell checker: dictionaries, suggestions and the words the user added.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class clsSPELLING
{
public:
    clsSPELLING();
    virtual ~clsSPELLING() = default;
    // At exit: appends the words added in this run to the dictionary file and rewrites the backup.
    virtual void DictionarySave();

protected:
    QStringList m_added;              // the words the user added in this run
    QVector<QStringList> m_buckets;   // dictionary words by first letter
};
