#pragma once
// Editing commands of the page editor and the source and text views.
class clsDOCEDIT
{
public:
    virtual ~clsDOCEDIT() = default;

    // Apply the format bar's text and back colour swatches to the active document's selection.
    virtual void FORECOLOR() {}
    virtual void Backcolor() {}
};
