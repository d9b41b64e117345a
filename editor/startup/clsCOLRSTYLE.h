#pragma once
// Colour conversions between colour values and HTML colour texts.
class clsCOLRSTYLE
{
public:
    virtual ~clsCOLRSTYLE() = default;
};
