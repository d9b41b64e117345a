#pragma once
// The picture filter engine: fifteen numbered filters that change a 32-bit picture in place
// (blue, green, red and a fourth byte that every filter keeps), and the two mirrors. Pure
// image code, free of widgets: the explorer's edit mode and the tests call it directly.
#include <QImage>
#include <functional>

// Uniform numbers in [0, 1) for Noise and Diffuse; tests hand the engine their own.
class PictureRandom
{
public:
    virtual ~PictureRandom() = default;
    // Fills out with count numbers in [0, 1), each exact in single precision, in draw order.
    virtual void Fill(float *out, qsizetype count) = 0;
};

// The program's pseudo-random source (the filters draw from it and never seed it).
PictureRandom &ProgramRandom();

enum class PictureFilterResult {
    Done,     // the filter ran; the picture holds its result
    NoFilter, // the number names no filter: picture and progress untouched
    TooLarge, // the working memory could not be had: picture untouched
};

class PictureFilterEngine
{
public:
    // Told the progress bar's value: 0 when a filter starts, then after each row.
    using Progress = std::function<void(float barValue)>;

    explicit PictureFilterEngine(PictureRandom &random = ProgramRandom());

    // Runs filter ePictureFILTER (1 to 17; 3 and 13 are none) over picture with strength Value.
    // lngProgress follows the bar (rounded) after each row and is 100 at the end. A picture of
    // another format than RGB32 or ARGB32 comes back as RGB32.
    PictureFilterResult PictureFilter(int ePictureFILTER, QImage &picture, int Value,
                                      int &lngProgress, const Progress &bar = {});

    // Largest working memory a run may take beside the picture itself; a run that needs more
    // ends as TooLarge without touching the picture.
    void SetMemoryLimit(qint64 bytes) { m_memoryLimit = bytes; }

    // PictureTo becomes PictureFrom mirrored left to right (Horizontal) or upside down
    // (Vertical); PictureFrom is not changed.
    static void MirrorHorizontal(QImage &PictureTo, const QImage &PictureFrom);
    static void MirrorVertical(QImage &PictureTo, const QImage &PictureFrom);

    // Splits a colour value (red in the low byte) the way Emboss reads its strength.
    static void ColorToRGB(int colour, int &red, int &green, int &blue);

    // One run's picture and progress, as the workers see them (defined in the source).
    struct Run;

private:
    void Dispatch(int filter, Run &run, int Value);
    static void MapChannels(Run &run, const quint8 *table);

    static void FilterSharpen(Run &run, int Value);
    static void FilterNegative(Run &run);
    void FilterDiffuse(Run &run, int Value);
    static void FilterSoften(Run &run);
    static void FilterEmboss(Run &run, int Value);
    static void FilterGrayscale(Run &run);
    static void FilterEdgeEnhance(Run &run);
    static void FilterBrightness(Run &run, int Value);
    static void FilterContrast(Run &run, int Value);
    static void FilterArtistic(Run &run);
    static void FilterDither(Run &run);
    static void FilterErode(Run &run);
    void FilterNoise(Run &run, int Value);
    static void FilterSaturation(Run &run, int Value);
    static void FilterFadeCorrection(Run &run, int Value);

    PictureRandom &m_random;
    qint64 m_memoryLimit;
};
