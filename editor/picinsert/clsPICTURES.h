#pragma once
#include "picexplorer/PictureFilterEngine.h"

#include <QString>

// The picture service: the filter engine and mirrors of the explorer's edit mode, and the state
// the picture windows hand one another.
class clsPICTURES
{
public:
    virtual ~clsPICTURES() = default;

    // The picture (or the link around it) of the last mouse release in a page editor.
    QString strIMGSELECTED;
    // True once the Picture Explorer has closed; stops its thumbnail loader.
    bool blnFORMUNLOAD = false;
    // The explorer list's pending change ("RENAME", "MOVE TO", "COPY TO" or empty) and the new
    // name of a rename.
    QString strPICTOPTION;
    QString strPICTOPTIONNAME;

    PictureFilterResult PictureFilter(int ePictureFILTER, QImage &picture, int Value, int &lngProgress,
                                      const PictureFilterEngine::Progress &bar = {})
    {
        return PictureFilterEngine().PictureFilter(ePictureFILTER, picture, Value, lngProgress, bar);
    }
    void MirrorHorizontal(QImage &PictureTo, const QImage &PictureFrom)
    {
        PictureFilterEngine::MirrorHorizontal(PictureTo, PictureFrom);
    }
    void MirrorVertical(QImage &PictureTo, const QImage &PictureFrom)
    {
        PictureFilterEngine::MirrorVertical(PictureTo, PictureFrom);
    }
};
