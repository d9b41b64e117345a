#pragma once
// The program's entry routine and the opening of what its command line names.
#include <QString>

#include <functional>

class QWidget;

namespace modPRGMAIN {
// Brings the program into its working state: service objects, text table, user-interface
// font, word-wrap preference, then the command-line file or a new untitled page.
void Main(const QString &commandLine);
// One path (every double quote removed): a profile file opens in the profile editor, any
// other file as a document; no text gives a new untitled HTML page.
void CommandLineOpen(const QString &text);
// Paints a title strip (a PictureBox) with a two-colour gradient at the angle in degrees;
// system colours (&H80000002 and the like) are allowed.
void PictureGradientDraw(QWidget *picture, float angle, qint32 Color1, qint32 Color2);
// The desktop asks the program to end (log-out): every window closes as the user would close
// it, each document asking its question; `ended` runs once all of them are closed. An open
// dialog or question, or a page call in progress, is finished first.
void EndRequested(const std::function<void()> &ended);
}
