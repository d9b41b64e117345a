#pragma once
// A status service that records the messages it is asked to show instead of showing them.
#include "status/clsSTATUS.h"

#include <QString>
#include <vector>

class MessageLog : public clsSTATUS
{
public:
    void MessageBoxOpen(long Number, const QString &Part1, const QString &Part2) override
    {
        messages.push_back({Number, Part1, Part2});
    }
    struct Message {
        long number;
        QString detail, reason;
    };
    std::vector<Message> messages;
};
