#pragma once
// Editing commands of the page editor and the source and text views.
class clsDOCEDIT
{
public:
    virtual ~clsDOCEDIT() = default;
};
