#include "clsSTATUS.h"

// The enable engine and the help line come with the main window's menus.
void clsSTATUS::ItemStatusEnabled(const QString &) {}

void clsSTATUS::StatusBarText(const QString &) {}
