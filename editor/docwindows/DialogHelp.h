#pragma once
// Opens a page of the program's help folder, for the Help buttons of the document dialogs.
#include <QString>

namespace DialogHelp {
// The help page of that name in the Help Center.
void HelpPageOpen(const QString &page);
}
