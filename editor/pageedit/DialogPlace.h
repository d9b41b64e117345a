#pragma once
// Where the format dialogs open: at their own first place (over the middle of their owner's
// window, or a place on the screen of their own) until a placement of their own is stored, then
// there; fixed in size, with a close box only.
class QDialog;

namespace DialogPlace {
// The window flags of a fixed dialog with a title and a close box.
void FixedDialog(QDialog *dialog);
// Centres the dialog over its owner's window, then applies the stored position.
void Restore(QDialog *dialog);
// Puts the dialog at left, top (twips) of its screen, then applies the stored position.
void RestoreAt(QDialog *dialog, int leftTwips, int topTwips);
}
