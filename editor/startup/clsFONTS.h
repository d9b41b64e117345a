#pragma once
// Font lists of the installed font families.
class clsFONTS
{
public:
    virtual ~clsFONTS() = default;
    // Set while the format toolbar reads the selection's formatting, so that its boxes can tell
    // a user's choice from a change made by code.
    bool blnFONTGETINFO = false;
};
