#pragma once
// Qt 6.4's text boxes (QPlainTextEdit, QTextEdit) read the first format of what they paste
// without looking whether there is one: a paste from an empty clipboard, as X11 gives it after
// the program that owned it has ended, ends the whole program. These guards keep such a paste
// from reaching the box; with nothing to paste there is nothing to do.
#include <QClipboard>

class QCoreApplication;

namespace platform::pasteguard {

// Whether the clipboard (or the mouse selection) holds anything a text box could paste.
bool HasData(QClipboard::Mode mode = QClipboard::Clipboard);

// Swallows the paste keys and the middle-button paste of every text box of the application
// while the clipboard they would read is empty. Installed once, at start.
void Install(QCoreApplication *app);

}
