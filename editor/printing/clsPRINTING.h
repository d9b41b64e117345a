#pragma once
// Page setup, pagination, print preview and printing.
class clsPRINTING
{
public:
    virtual ~clsPRINTING() = default;
};
