// Speed of every picture filter on a 4000 x 3000 photo-like picture (gradients with noise, fixed
// seed): one warm-up run each, then one timed run on a fresh copy, on this thread alone.
//
// bench_picfilters --against CONVERT times Fade correction at 90 against ImageMagick's
// `-gamma 0.9` (the same curve, 255 * (v / 255) ^ (1 / 0.9)) on the same picture, on one thread
// each, BENCH_RUNS rounds in turn (5 unless told), and prints the medians:
//   fade correction: the filter on a fresh copy of the picture
//   imagemagick gamma: the operation alone, without reading and writing the picture: the time
//     of CONVERT with the operation eleven times over, less its time with it once, a tenth of it
// (each round's figures on stderr).
#include "../common/benchfigures.h"
#include "picexplorer/PictureFilterEngine.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

QImage photo(int w, int h)
{
    std::mt19937 gen(20240611u);
    std::normal_distribution<float> grain(0.0f, 6.0f);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<quint32 *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // a sky above a darker ground, lit from the left, with sensor grain
            const float sky = y < h / 2 ? 1.0f : 0.45f;
            const float light = 0.55f + 0.45f * float(w - x) / float(w);
            auto ch = [&](float base) { return quint32(std::clamp(int(base * sky * light + grain(gen)), 0, 255)); };
            row[x] = 0xFF000000u | ch(90.0f + 100.0f * float(y) / float(h)) << 16 | ch(140.0f) << 8 | ch(230.0f - 80.0f * float(y) / float(h));
        }
    }
    return img;
}

// Wall time of one run of the converter on the picture with the operation `times` times over.
double convertMs(const QString &convert, const QString &picture, int times)
{
    QStringList args = {"-limit", "thread", "1", picture};
    for (int i = 0; i < times; ++i)
        args << "-gamma" << "0.9";
    args << "null:";
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(convert, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return -1;
    return bench::msSince(t);
}

int against(const QString &convert, const QImage &base)
{
    QTemporaryDir dir;
    const QString picture = dir.path() + "/photo.ppm";
    if (!base.save(picture, "PPM")) {
        std::fprintf(stderr, "cannot write the picture\n");
        return 2;
    }
    const int runs = qEnvironmentVariableIsSet("BENCH_RUNS") ? qMax(1, qEnvironmentVariableIntValue("BENCH_RUNS")) : 5;
    PictureFilterEngine engine;
    std::vector<double> ours, theirs;
    for (int r = 1; r <= runs; ++r) {
        int progress = 0;
        QImage work = base.copy();
        QElapsedTimer timer;
        timer.start();
        engine.PictureFilter(17, work, 90, progress);
        ours.push_back(bench::msSince(timer));
        const double once = convertMs(convert, picture, 1), eleven = convertMs(convert, picture, 11);
        if (once < 0 || eleven < 0) {
            std::fprintf(stderr, "%s did not run\n", qPrintable(convert));
            return 2;
        }
        theirs.push_back((eleven - once) / 10);
        std::fprintf(stderr, "run %d  fade correction %.1f ms; convert with the operation once %.1f ms, eleven times %.1f ms\n",
                     r, ours.back(), once, eleven);
    }
    std::printf("fade correction: %.1f ms\n", bench::median(ours));
    std::printf("imagemagick gamma: %.1f ms\n", bench::median(theirs));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--against") == 0)
        return against(QString::fromLocal8Bit(argv[2]), photo(4000, 3000));
    struct Filter {
        int number;
        const char *name;
        int value; // what the explorer's menu passes
    } filters[] = {
        {1, "Sharpen", 16},     {2, "Negative", 0},    {4, "Diffuse", 1},       {5, "Soften", 0},
        {6, "Emboss", 4000},    {7, "Grayscale", 0},   {8, "Edge enhance", 0},  {9, "Brightness", 10},
        {10, "Contrast", 10},   {11, "Artistic", 0},   {12, "Dither", 0},       {14, "Erode", 0},
        {15, "Noise", 20},      {16, "Saturation", 30}, {17, "Fade correction", 90},
    };
    const QImage base = photo(4000, 3000);
    PictureFilterEngine engine;
    for (const Filter &f : filters) {
        int progress = 0;
        QImage warm = base.copy();
        engine.PictureFilter(f.number, warm, f.value, progress);
        QImage work = base.copy();
        QElapsedTimer timer;
        timer.start();
        engine.PictureFilter(f.number, work, f.value, progress);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        std::printf("filter %d %s: %.1f ms\n", f.number, f.name, ms);
        std::fflush(stdout);
    }
    return 0;
}
