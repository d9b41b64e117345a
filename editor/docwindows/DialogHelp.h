#pragma once
// Opens a page of the program's help folder, for the Help buttons of the document dialogs.
#include <QString>

namespace DialogHelp {
// The shipped help page of that name, opened with the desktop when it is there.
void HelpPageOpen(const QString &page);
}
