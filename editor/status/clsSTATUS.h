#pragma once
// Command enable engine and the numbered message catalogue.
class clsSTATUS
{
public:
    virtual ~clsSTATUS() = default;
};
