#pragma once
// The program folder: a per-user folder (the user's data folder + "ZAV Software Dev./Pelorin
// HTML") that holds the templates, help pages, dictionaries and everything the program writes
// beside itself. At start it is created and filled with the shipped data it lacks.
#include <QString>

namespace ProgramFolder {
// The folder's path (created or not).
QString path();
// Where the shipped data lies: $PELORIN_DATA_DIR, else "data" beside the executable, else the
// installed share/pelorin.
QString shippedDataDir();
// Creates the folder and copies every shipped file that is missing there; never overwrites.
// Returns the number of files copied.
int Seed();
// The same, the copying on a thread of its own: the folder exists on return, its files once
// SeedWait has returned. Nothing of the start-up before that reads the shipped files.
void SeedBegin();
void SeedWait();
// Joins a folder and a name with one "/".
QString Join(const QString &folder, const QString &name);
}
