#pragma once
// The program's entry routine and the opening of what its command line names.
#include <QString>

#include <functional>

class QApplication;
class QWidget;

namespace modPRGMAIN {
// Brings the program into its working state: service objects, text table, user-interface
// font, word-wrap preference, then the command-line file or a new untitled page.
void Main(const QString &commandLine);
// The word-wrap preference as a byte: a whole number from 0 to 255, anything else 0.
unsigned char WordWrapFromText(const QString &text);
// The service objects, the text table and the user-interface font: what a message needs, for a
// start that ends with one before Main. Main makes them itself.
void ServicesCreate();
// One path (every double quote removed): a profile file opens in the profile editor, any
// other file as a document; no text gives a new untitled HTML page.
void CommandLineOpen(const QString &text);
// Paints a title strip (a PictureBox) with a two-colour gradient at the angle in degrees;
// system colours (&H80000002 and the like) are allowed.
void PictureGradientDraw(QWidget *picture, float angle, qint32 Color1, qint32 Color2);
// The process's memory as the program wants it, before anything is allocated: a big page's
// texts (the page, its source, the page editor's copies) come and go with every view switch,
// and each takes memory of its own from the system, given back whole when it goes; from the
// shared heap they would leave it full of holes.
void MemorySetup();
// The whole run as the executable makes it: a second start hands its file to the running
// instance and ends; else Main, the relay and the desktop entry, then `started` (for a caller
// that drives the program further) and the event loop. SIGTERM and SIGHUP end the run at once
// through SessionEnd. The exit code.
int Run(QApplication &app, const QString &commandLine, const std::function<void()> &started = {});
// The desktop ends the session (log-out; SIGTERM or SIGHUP to the program or its process
// group): once the windows stand the settings are written (the main window's placement, the
// words added to the dictionary); every working copy and the relay socket are removed. Nothing
// is asked and no document is saved: each file stays as it was on disk. The process ends right
// after, without waiting on the page views, whose helper processes may have ended already.
void SessionEnd(bool windowsStand);
}
