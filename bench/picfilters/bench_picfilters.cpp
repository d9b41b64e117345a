// Speed of every picture filter on a 4000 x 3000 photo-like picture (gradients with noise, fixed
// seed): one warm-up run each, then one timed run on a fresh copy, on this thread alone.
#include "picexplorer/PictureFilterEngine.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <random>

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

} // namespace

int main()
{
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
