#pragma once
// The document service: creating, opening, saving and closing documents, the recent files.
#include <QString>

class clsDOCUMENTS
{
public:
    virtual ~clsDOCUMENTS() = default;
    // A new untitled HTML document window, "HTML Document " + its number.
    virtual void DocumentCreatehtml();
    // Opens one file in the window kind its upper-cased extension asks for.
    virtual void DocumentOpenType(const QString &NewFileName);
    // Puts the path at the top of the recent-files list and saves the list.
    virtual void RecentFilesListAdd(const QString &NewFileName);
};
