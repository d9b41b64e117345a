#pragma once
// Centres the common dialogs on the screen while they open.
class clsDLGHOOK
{
public:
    virtual ~clsDLGHOOK() = default;
};
