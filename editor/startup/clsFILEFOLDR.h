#pragma once
// The one service through which the program deletes, moves and renames files, tests files and
// folders, creates folders, takes paths apart and names temporary files. A delete, move or
// rename that fails tells the user with the catalogue's message and the system's reason; a
// caller that needs the outcome tests the paths.
//
// Paths use "/". A text without any "/" that holds "\" (a path written the Windows way, as
// old settings and pages may hold) is taken apart at its "\" instead.
#include <QString>

class clsFILEFOLDR
{
public:
    virtual ~clsFILEFOLDR() = default;

    // Sends the file to the desktop's trash, from which the user can restore it.
    void FileDelete(const QString &FileName);
    bool FileExists(const QString &FileName);
    // The file name's extension in upper case; "" when the name part has no dot.
    QString FileExtension(const QString &FileName);
    // Into a folder, or to a new path; what is there is never overwritten.
    void FileMove(const QString &FileNameLoc, const QString &FileNameDest);
    // A free 12-character name "T" + random + "." + extension in lower case. The name is free in
    // the given folder (by default the temporary-files folder).
    QString FileNameCreateTemp(const QString &TempFileExtension, const QString &InFolder = QString());
    // The name part after the last separator; FileName unchanged when IgnoreExist is false and
    // no such file exists.
    QString FileNameFromPath(const QString &FileName, bool IgnoreExist);
    QString FileNameFromPathNOExtension(const QString &FileName);
    // A new name that is taken is never overwritten.
    void FileRename(const QString &FileName, const QString &NewFileName);
    // A folder path with a trailing "/" ("" stays "").
    QString FileSlashCheck(const QString &FolderPath);
    // Creates that one folder when its parent exists.
    void FolderCreate(const QString &FolderName);
    bool FolderExists(const QString &FolderPath);
    // The text up to and including its last separator; "" when it has none.
    QString FolderPathFromFilename(const QString &FileName);
    // The program folder's "Templates/Temporary Files", created when "Templates" exists.
    QString TempInternetFolderLocation();

    // Position (0-based) of the separator that splits a path, or -1.
    static qsizetype LastSeparator(const QString &path);
};
