#pragma once
// Picture facts read from file headers, for the picture dialogs.
class clsPICTURES
{
public:
    virtual ~clsPICTURES() = default;
};
