#pragma once
// Control routines and saved lists of list boxes and combo boxes.
class clsOBJECTS
{
public:
    virtual ~clsOBJECTS() = default;
};
