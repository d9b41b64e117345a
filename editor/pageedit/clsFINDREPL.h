#pragma once
// Find and replace engine over the page editor's and the text boxes' text.
class clsFINDREPL
{
public:
    virtual ~clsFINDREPL() = default;
};
