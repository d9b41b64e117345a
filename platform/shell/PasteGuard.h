#pragma once
// Qt 6.4's text boxes (QPlainTextEdit, QTextEdit) read the first format of what they paste
// without looking whether there is one: a paste from an empty clipboard, as X11 gives it after
// the program that owned it has ended, ends the whole program. And the toolkit waits five seconds,
// the window frozen, for a program that holds the clipboard and does not answer (one that hangs).
// These guards keep such a paste from reaching the box; with nothing to paste there is nothing
// to do.
#include <QClipboard>
#include <QString>

class QCoreApplication;

namespace platform::pasteguard {

// How long a paste waits for the program that holds the clipboard to say what it offers.
constexpr int kOwnerAnswerMs = 300;

// Whether the clipboard (or the mouse selection) can be read now: it is our own, or the program
// that holds it answered within kOwnerAnswerMs (asked on an X connection of our own, so the
// toolkit's wait is never entered for one that does not).
bool Readable(QClipboard::Mode mode = QClipboard::Clipboard);

// Whether the clipboard (or the mouse selection) holds anything a text box could paste.
bool HasData(QClipboard::Mode mode = QClipboard::Clipboard);

// The clipboard's text; empty when there is none or it cannot be read.
QString Text(QClipboard::Mode mode = QClipboard::Clipboard);

// Swallows the paste keys and the middle-button paste of every text box of the application
// while the clipboard they would read is empty, and of every line of text (line edits, spin
// boxes, editable combo boxes) while it cannot be read. Installed once, at start.
void Install(QCoreApplication *app);

}
