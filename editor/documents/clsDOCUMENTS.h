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

    // The file-type lists of the program-wide common dialog: each sets its Filter.
    void CMDialogFilterInsertFiles();
    void CMDialogFilterOpenCSS();
    void CMDialogFilterOpenDocument();
    void CMDialogFilterOpenMETAKeywordList();
    void CMDialogFilterOpenPictures();
    void CMDialogFilterOpenWebOnly();
    void CMDialogFilterSaveCSS();
    void CMDialogFilterSaveMETAKeywordList();
    void CMDialogFilterSavePictures();
    void CMDialogFilterSAVETextOnly();
    void CMDialogFilterSaveWebOnly();

private:
    void setFilter(const QString &filter);
};
