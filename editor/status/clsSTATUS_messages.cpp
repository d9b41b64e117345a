#include "clsSTATUS.h"

// The catalogue and its message window come with the message window itself.
void clsSTATUS::MessageBoxOpen(long, const QString &, const QString &) {}

int clsSTATUS::MessageBoxQuestionOpen(long, const QString &) { return vbCancel; }
