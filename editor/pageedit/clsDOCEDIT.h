#pragma once
// Editing commands of the page editor and the source and text views.
class clsDOCEDIT
{
public:
    virtual ~clsDOCEDIT() = default;

    // Apply the format bar's text and back colour swatches to the active document's selection.
    virtual void FORECOLOR() {}
    virtual void Backcolor() {}

    // A bulleted list at the page editor's selection, on or off.
    virtual void BulletsSelect();
    // The table and picture properties dialogs on what the last mouse release recorded; they
    // come with those dialogs.
    virtual void TABLEPROPS() {}
    virtual void PROPS() {}
};
