#pragma once
// Edit > Find, Find Next and Replace: Find and Replace open the Find and Replace dialog in its
// layout, seeded with the text selected in the active document; Find Next repeats the search
// of the dialog's find box without showing it, in the search the active view asks for.
class clsFINDREPL
{
public:
    virtual ~clsFINDREPL() = default;

    // Find Next (F3). A find box without a text to search for opens the dialog instead.
    virtual void FCNFINDa();
    // Find (Ctrl+F): the dialog in its Find layout.
    virtual void FCNFINDDLG();
    // Replace (Ctrl+H): the dialog in its Replace layout; a seeded find text sends the focus
    // to the replacement box.
    virtual void REPLACE();
    // The dialog, in the layout it had last, seeded with the selected text: F3 in a text box
    // while Find Next is off.
    virtual void FindDialogShow();

private:
    // The selected text of the active document into the find box, when there is one; whether
    // there was.
    bool Seed();
};
