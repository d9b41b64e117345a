#pragma once
#include "TextEffects.h"
#include "picexplorer/PictureFilterEngine.h"

#include <QString>

// The picture service: the filter engine and mirrors of the explorer's edit mode, the text
// effects of Draw Text, and the state the picture windows hand one another.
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

    // The looks of Draw Text: the caption printed several times onto the picture in the font,
    // from its top-left corner (intLeft, intTop) in pixels; colours have red in the low byte.
    // They keep no state, so Draw Text's own rendering calls them without the service.
    static void Text_3DGradient(QImage &pctPicBOX, const QFont &font, const QString &strCaption,
                                qint32 lngForecolor, qint32 lngBackColor, int Distance, int intLeft, int intTop)
    {
        TextEffects::Render(pctPicBOX, strCaption, font,
                            TextEffects::Gradient(lngForecolor, lngBackColor, Distance, intLeft, intTop));
    }
    // Intensity has no effect on the one shadow copy.
    static void Text_DropShadow(QImage &pctPicBOX, const QFont &font, const QString &strCaption, qint32 TextColor,
                                qint32 ShadowColor, int Intensity, int Distance, int intLeft, int intTop)
    {
        Q_UNUSED(Intensity)
        TextEffects::Render(pctPicBOX, strCaption, font,
                            TextEffects::DropShadow(TextColor, ShadowColor, Distance, intLeft, intTop));
    }
    static void Text_OuterGlow(QImage &pctPicBOX, const QFont &font, const QString &strCaption, qint32 TextColor,
                               qint32 GlowColor, int Distance, int intLeft, int intTop)
    {
        TextEffects::Render(pctPicBOX, strCaption, font,
                            TextEffects::OuterGlow(TextColor, GlowColor, Distance, intLeft, intTop));
    }
};
