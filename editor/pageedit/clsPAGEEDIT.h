#pragma once
// Page editing services: text insertion at the caret, relative paths, the profile menu.
class clsPAGEEDIT
{
public:
    virtual ~clsPAGEEDIT() = default;
    // Enables the Insert > My Profile items from the profile's details.
    virtual void ProfileUpdateMenu();
    // A line break ("<BR>") in place of the page editor's selection.
    virtual void HTMLLineBreak();
    // Shows the font and the size of the active page editor's selection in the format bar's
    // font name and size boxes; nothing for a text document. Callers raise blnFONTCOMBOSET.
    virtual void FontSizeDocTypeSetup();
};
