#pragma once
// Gradient painter for the title strips of the dialogs.
class clsPICGRDNT
{
public:
    virtual ~clsPICGRDNT() = default;
};
