#pragma once
// The pure rules of the up-down number box: the key filter, reading and formatting the value,
// the layout of its constituents and the colour shift. Free of widgets so tests call them
// directly; UpDown applies them.
#include <QRect>
#include <QString>

namespace zavspinner {

// The key filter: the character to keep, or 0 to refuse it. With Extra_Check a "." passes
// only while Extra_strText holds none.
unsigned char KeyLock(int KeyAscii, bool Extra_Check, const QString &Extra_strText);
// 1 when Number holds a ".", else 0.
int DecimalPointCheck(const QString &Number);

// What typing the characters of pasted one by one into text would keep: each character goes
// through the same filter as a typed one, checked against the text as it has grown so far.
// Backspaces and other control characters are dropped.
QString FilterPasted(const QString &text, const QString &pasted, bool AllowDecPoint);

// The whole text as a number ("." as the decimal sign, blanks around allowed); false when it
// is no finite number (empty, letters after digits, a lone ".").
bool NumberOf(const QString &text, double *out);
// The step format: "0.0" with oneDecimal, else "0"; halves away from zero, no "-0".
QString FormatStep(double value, bool oneDecimal);

// A colour with each part moved by Value (blue by a share of itself when IsXP), then red and
// green lowered by 4.
int ShiftColor(int Color, int Value, bool IsXP);

// Places and sizes of the constituents, in twips; the buttons' rectangle is within Picture1,
// the text box and label are within the buttons.
struct UpDownGeometry {
    QRect Picture1{30, 30, 1545, 375};
    QRect udnCTRL{0, 0, 960, 375};
    QRect txtUPDOWN{0, 0, 630, 375};
    QRect lblBACK{0, 0, 645, 240};
    QRect cboHEIGHT{270, 675, 1140, 315};
    QRect txtBORDER{0, 0, 1005, 420};
};

// One layout run for a box of inner size W x H: the flat look from version 5 on, else the
// classic look with the given inset. A place with a negative size is skipped.
void UpDownLayout(UpDownGeometry &g, bool flatLook, int W, int H, int inset);

// The box's height for a combo box of cboHeight: never below 330.
inline int UpDownHeight(int cboHeight) { return cboHeight < 330 ? 330 : cboHeight; }

} // namespace zavspinner
