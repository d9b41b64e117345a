#include "PictureFilterEngine.h"

#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>

// Pixels are 0xXXRRGGBB words (bytes B, G, R, X in memory). Rounding is to the nearest integer
// with halves to the even neighbour, as llrint does in the default rounding mode. Where a filter
// keeps a table or integer arithmetic, the table is filled with the filter's own double formula
// or the integer form gives the same value for every input.

namespace {

constexpr quint32 kFourth = 0xFF000000u;

inline int B(quint32 p) { return int(p & 0xFF); }
inline int G(quint32 p) { return int((p >> 8) & 0xFF); }
inline int R(quint32 p) { return int((p >> 16) & 0xFF); }
inline quint32 pack(quint32 keep, int b, int g, int r)
{
    return (keep & kFourth) | quint32(r) << 16 | quint32(g) << 8 | quint32(b);
}

// round() where the value is known to lie well within 2^50.
inline qint64 roundNear(double v)
{
    constexpr double magic = 6755399441055744.0;
    return qint64((v + magic) - magic);
}

inline int clamp255(qint64 v) { return v < 0 ? 0 : (v > 255 ? 255 : int(v)); }

// round() of a double into a wide integer; values beyond limit (at most 2^50) become limit.
// Adding and taking away 1.5 * 2^52 rounds to the nearest, halves to even, as the default
// rounding mode does, without a library call per channel.
inline qint64 roundWide(double v, qint64 limit = qint64(1) << 40)
{
    if (!(v > -double(limit) && v < double(limit)))
        return v < 0 ? -limit : limit;
    return roundNear(v);
}

// round(n / 2) for an integer n, halves to even.
inline int halfRound(int n)
{
    const int h = n >> 1;
    return h + (n & h & 1);
}

// Single precision as the filters hold their factors.
inline float single(double v) { return float(v); }

// lngTABLE(s) = round(s / 3) for every sum of three channels.
const std::array<quint8, 766> &thirdsRounded()
{
    static const std::array<quint8, 766> table = [] {
        std::array<quint8, 766> t{};
        for (int s = 0; s < 766; ++s)
            t[size_t(s)] = quint8(std::llrint(s / 3.0));
        return t;
    }();
    return table;
}

// xoshiro256+, seeded once from the system: Noise draws three numbers per pixel, more than
// a locked general-purpose generator gives quickly.
class FastProgramRandom : public PictureRandom
{
public:
    FastProgramRandom()
    {
        do
            QRandomGenerator::system()->fillRange(m_s, 4);
        while ((m_s[0] | m_s[1] | m_s[2] | m_s[3]) == 0);
    }
    void Fill(float *out, qsizetype count) override
    {
        constexpr float unit = 1.0f / 16777216.0f; // 24 bits: exact in single precision, below 1
        qsizetype i = 0;
        for (; i + 1 < count; i += 2) {
            const quint64 r = next();
            out[i] = float(r >> 40) * unit;
            out[i + 1] = float((r >> 16) & 0xFFFFFF) * unit;
        }
        if (i < count)
            out[i] = float(next() >> 40) * unit;
    }

private:
    static quint64 rotl(quint64 x, int k) { return (x << k) | (x >> (64 - k)); }
    quint64 next()
    {
        const quint64 result = m_s[0] + m_s[3];
        const quint64 t = m_s[1] << 17;
        m_s[2] ^= m_s[0];
        m_s[3] ^= m_s[1];
        m_s[1] ^= m_s[2];
        m_s[0] ^= m_s[3];
        m_s[2] ^= t;
        m_s[3] = rotl(m_s[3], 45);
        return result;
    }
    quint64 m_s[4];
};

} // namespace

PictureRandom &ProgramRandom()
{
    static FastProgramRandom source;
    return source;
}

struct PictureFilterEngine::Run {
    uchar *bits = nullptr;
    qsizetype stride = 0;
    int w = 0;
    int h = 0;
    const Progress *bar = nullptr;
    int *progress = nullptr;

    quint32 *row(int y) const { return reinterpret_cast<quint32 *>(bits + qsizetype(y) * stride); }
    void setBar(float v) const
    {
        if (*bar)
            (*bar)(v);
    }
    // The bar after a row, and the caller's variable read back from it.
    void report(float v) const
    {
        setBar(v);
        *progress = int(std::lrint(v));
    }
    // The common protocol: row y (counted from 1) of h done.
    void rowDone(int y) const { report(single(double(y) * 100.0 / double(h))); }
    void start() const { setBar(0.0f); }
    void finish() const { *progress = 100; }
};

PictureFilterEngine::PictureFilterEngine(PictureRandom &random)
    : m_random(random), m_memoryLimit(std::numeric_limits<qint64>::max())
{
}

static bool isFilter(int n) { return n >= 1 && n <= 17 && n != 3 && n != 13; }

PictureFilterResult PictureFilterEngine::PictureFilter(int ePictureFILTER, QImage &picture, int Value,
                                                       int &lngProgress, const Progress &bar)
{
    if (!isFilter(ePictureFILTER))
        return PictureFilterResult::NoFilter;

    const bool own32 = (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
                       && picture.isDetached();
    // Row buffers and tables of the largest filter, plus a copy when the picture is shared or
    // held in another format.
    const qint64 pixels = qint64(picture.width()) * picture.height();
    const qint64 needed = (picture.isNull() || own32 ? 0 : pixels * 4) + qint64(picture.width()) * 64 + 65536;
    if (needed > m_memoryLimit)
        return PictureFilterResult::TooLarge;

    QImage work;
    if (picture.isNull()) {
        // No pixels: only the progress steps happen.
    } else if (own32) {
        work.swap(picture);
    } else {
        work = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                   ? picture.copy()
                   : picture.convertToFormat(QImage::Format_RGB32);
        if (work.isNull())
            return PictureFilterResult::TooLarge;
    }

    Run run;
    if (!work.isNull()) {
        run.bits = work.bits();
        run.stride = work.bytesPerLine();
        run.w = work.width();
        run.h = work.height();
    }
    run.bar = &bar;
    run.progress = &lngProgress;
    try {
        Dispatch(ePictureFILTER, run, Value);
    } catch (const std::bad_alloc &) {
        // Workers take their buffers before they touch a pixel, so the picture is as it was.
        if (own32)
            picture.swap(work);
        return PictureFilterResult::TooLarge;
    }
    if (!work.isNull())
        picture.swap(work);
    return PictureFilterResult::Done;
}

void PictureFilterEngine::Dispatch(int filter, Run &run, int Value)
{
    switch (filter) {
    case 1: FilterSharpen(run, Value); break;
    case 2: FilterNegative(run); break;
    case 4: FilterDiffuse(run, Value); break;
    case 5: FilterSoften(run); break;
    case 6: FilterEmboss(run, Value); break;
    case 7: FilterGrayscale(run); break;
    case 8: FilterEdgeEnhance(run); break;
    case 9: FilterBrightness(run, Value); break;
    case 10: FilterContrast(run, Value); break;
    case 11: FilterArtistic(run); break;
    case 12: FilterDither(run); break;
    case 14: FilterErode(run); break;
    case 15: FilterNoise(run, Value); break;
    case 16: FilterSaturation(run, Value); break;
    case 17: FilterFadeCorrection(run, Value); break;
    default: break;
    }
}

void PictureFilterEngine::MirrorHorizontal(QImage &PictureTo, const QImage &PictureFrom)
{
    PictureTo = PictureFrom.mirrored(true, false);
}

void PictureFilterEngine::MirrorVertical(QImage &PictureTo, const QImage &PictureFrom)
{
    PictureTo = PictureFrom.mirrored(false, true);
}

void PictureFilterEngine::ColorToRGB(int colour, int &red, int &green, int &blue)
{
    red = colour % 256;
    green = ((colour & 0xFF00) >> 8) % 256;
    blue = (colour & 0xFF0000) >> 16;
}

// ---- per-pixel filters ------------------------------------------------------------------

// Runs a channel table over every pixel with the common progress protocol. The channels are
// mapped byte by byte where the bytes lie B, G, R, X in memory: no shifting in and out of the
// pixel word, which costs more than the look-ups themselves.
void PictureFilterEngine::MapChannels(Run &run, const quint8 *table)
{
    run.start();
    for (int y = 0; y < run.h; ++y) {
        quint32 *p = run.row(y);
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            uchar *b = reinterpret_cast<uchar *>(p);
            for (int x = 0; x < run.w; ++x, b += 4) {
                b[0] = table[b[0]];
                b[1] = table[b[1]];
                b[2] = table[b[2]];
            }
        } else {
            for (int x = 0; x < run.w; ++x) {
                const quint32 v = p[x];
                p[x] = pack(v, table[B(v)], table[G(v)], table[R(v)]);
            }
        }
        run.rowDone(y + 1);
    }
    run.finish();
}

void PictureFilterEngine::FilterNegative(Run &run)
{
    run.start();
    for (int y = 0; y < run.h; ++y) {
        quint32 *p = run.row(y);
        for (int x = 0; x < run.w; ++x)
            p[x] ^= 0x00FFFFFFu;
        run.rowDone(y + 1);
    }
    run.finish();
}

void PictureFilterEngine::FilterGrayscale(Run &run)
{
    const auto &third = thirdsRounded();
    run.start();
    for (int y = 0; y < run.h; ++y) {
        quint32 *p = run.row(y);
        for (int x = 0; x < run.w; ++x) {
            const quint32 v = p[x];
            const quint32 g = third[size_t(B(v) + G(v) + R(v))];
            p[x] = (v & kFourth) | g * 0x010101u;
        }
        run.rowDone(y + 1);
    }
    run.finish();
}

void PictureFilterEngine::FilterBrightness(Run &run, int Value)
{
    const float k = single((double(Value) + 100.0) / 100.0);
    quint8 table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = quint8(clamp255(roundWide(double(k) * i)));
    MapChannels(run, table);
}

void PictureFilterEngine::FilterFadeCorrection(Run &run, int Value)
{
    const float s = single(double(Value) / 100.0);
    quint8 table[256];
    for (int v = 0; v < 256; ++v) {
        table[v] = quint8(v);
        if (s == 0.0f)
            continue; // the exponent cannot be formed: the channel keeps its value
        const double out = 255.0 * std::pow(v / 255.0, 1.0 / double(s));
        if (std::isfinite(out))
            table[v] = quint8(clamp255(roundWide(out)));
    }
    MapChannels(run, table);
}

void PictureFilterEngine::FilterContrast(Run &run, int Value)
{
    // Mean grey with truncated thirds; the total is 64-bit so a bright large picture counts whole.
    qint64 total = 0;
    const qint64 count = qint64(run.w) * run.h;
    run.start();
    for (int y = 0; y < run.h; ++y) {
        const quint32 *p = run.row(y);
        qint64 rowTotal = 0;
        for (int x = 0; x < run.w; ++x)
            rowTotal += (B(p[x]) + G(p[x]) + R(p[x])) / 3;
        total += rowTotal;
    }
    const qint64 mean = count > 0 ? total / count : 0;

    // Entries are not clamped; they are held within a range the balancing cannot overflow.
    const float k = single((double(Value) + 100.0) / 100.0);
    int table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = int(roundWide(double(k) * double(i - mean) + double(mean), qint64(1) << 20));
    *run.progress = 5;

    for (int y = 0; y < run.h; ++y) {
        quint32 *p = run.row(y);
        for (int x = 0; x < run.w; ++x) {
            const quint32 v = p[x];
            int b = table[B(v)], g = table[G(v)], r = table[R(v)];
            // Excess leaving a channel is shared by the other two, as far as they can take it.
            for (int pass = 0; ((b | g | r) & ~0xFF) != 0; ++pass) {
                if (pass == 64) { // only absurd strengths get here
                    b = clamp255(b), g = clamp255(g), r = clamp255(r);
                    break;
                }
                if (b <= 0 && g <= 0 && r <= 0)
                    b = g = r = 0;
                if (b >= 255 && g >= 255 && r >= 255)
                    b = g = r = 255;
                if (b < 0) {
                    g += b / 2, r += b / 2, b = 0;
                }
                if (b > 255) {
                    const int d = (b - 255) / 2;
                    g += d, r += d, b = 255;
                }
                if (g < 0) {
                    b += g / 2, r += g / 2, g = 0;
                }
                if (g > 255) {
                    const int d = (g - 255) / 2;
                    b += d, r += d, g = 255;
                }
                if (r < 0) {
                    g += r / 2, b += r / 2, r = 0;
                }
                if (r > 255) {
                    const int d = (r - 255) / 2;
                    g += d, b += d, r = 255;
                }
            }
            p[x] = pack(v, b, g, r);
        }
        run.report(float(5 + qint64(y + 1) * 95 / run.h));
    }
    run.finish();
}

void PictureFilterEngine::FilterDither(Run &run)
{
    static const quint8 threshold[4][4] = {{1, 13, 4, 16}, {9, 5, 12, 8}, {3, 15, 2, 14}, {11, 7, 10, 6}};
    quint8 level[766];
    for (int s = 0; s < 766; ++s)
        level[s] = quint8(std::llrint(s / 3.0 / 16.0 + 1.0));
    run.start();
    for (int y = 0; y < run.h; ++y) {
        quint32 *p = run.row(y);
        const quint8 *t = threshold[y & 3];
        for (int x = 0; x < run.w; ++x) {
            const quint32 v = p[x];
            const quint32 white = 0u - quint32(level[B(v) + G(v) + R(v)] >= t[x & 3]);
            p[x] = (v & kFourth) | (white & 0x00FFFFFFu);
        }
        run.rowDone(y + 1);
    }
    run.finish();
}

void PictureFilterEngine::FilterNoise(Run &run, int Value)
{
    std::vector<float> draws(size_t(run.w) * 3);
    const double span = 2.0 * Value + 1.0;
    run.start();
    for (int y = 0; y < run.h; ++y) {
        m_random.Fill(draws.data(), qsizetype(draws.size()));
        quint32 *p = run.row(y);
        const float *r = draws.data();
        for (int x = 0; x < run.w; ++x, r += 3) {
            const quint32 v = p[x];
            const int nb = clamp255(roundNear(double(r[0]) * span - Value + B(v)));
            const int ng = clamp255(roundNear(double(r[1]) * span - Value + G(v)));
            const int nr = clamp255(roundNear(double(r[2]) * span - Value + R(v)));
            p[x] = pack(v, nb, ng, nr);
        }
        run.rowDone(y + 1);
    }
    run.finish();
}

void PictureFilterEngine::FilterSaturation(Run &run, int Value)
{
    // The result depends only on the channel and the pixel's grey: one table of both.
    const auto &third = thirdsRounded();
    const float k = single(double(Value) / 100.0);
    std::vector<quint8> table(256 * 256);
    for (int grey = 0; grey < 256; ++grey)
        for (int v = 0; v < 256; ++v)
            table[size_t(grey * 256 + v)] = quint8(clamp255(roundWide(double(k) * (v - grey) + v)));
    run.start();
    for (int y = 0; y < run.h; ++y) {
        quint32 *p = run.row(y);
        for (int x = 0; x < run.w; ++x) {
            const quint32 v = p[x];
            const quint8 *t = table.data() + 256 * third[size_t(B(v) + G(v) + R(v))];
            p[x] = pack(v, t[B(v)], t[G(v)], t[R(v)]);
        }
        run.rowDone(y + 1);
    }
    run.finish();
}

// ---- neighbourhood filters --------------------------------------------------------------

namespace {

// One row as three planes of small integers (blue, green, red), so the sums over neighbours
// run over whole rows, eight values at a time.
using Cell = qint16;

class Planes
{
public:
    explicit Planes(int w) : m_w(size_t(w > 0 ? w : 0)), m_v(3 * m_w) {}
    Cell *operator[](int ch) { return m_v.data() + size_t(ch) * m_w; }
    const Cell *operator[](int ch) const { return m_v.data() + size_t(ch) * m_w; }
    void unpack(const quint32 *row)
    {
        Cell *b = (*this)[0], *g = (*this)[1], *r = (*this)[2];
        for (size_t x = 0; x < m_w; ++x) {
            b[x] = Cell(B(row[x]));
            g[x] = Cell(G(row[x]));
            r[x] = Cell(R(row[x]));
        }
    }
    void swap(Planes &o) { m_v.swap(o.m_v); }

private:
    size_t m_w;
    std::vector<Cell> m_v;
};

// The rows above, at and below the one being filtered, moved down one row at a time.
struct RowWindow {
    Planes up, cur, down;
    explicit RowWindow(int w) : up(w), cur(w), down(w) {}
    // Moves down one row; next, the row below the new current one, is read in when there is one.
    void advance(const quint32 *next)
    {
        up.swap(cur);
        cur.swap(down);
        if (next)
            down.unpack(next);
    }
};

// round(s / 3) for s = 0 to 766: (s + 1) / 3 with no halves to meet, by multiplying.
inline int thirdRounded(int s) { return ((s + 1) * 21846) >> 16; }

// Keeps the rows as they were before a filter wrote them, for filters that read the source.
class SourceRows
{
public:
    SourceRows(int w) : m_prev(size_t(w)), m_cur(size_t(w)) {}
    // Before row y is written: remembers it and keeps the former current row as the one above.
    void advance(const quint32 *row, int w)
    {
        m_prev.swap(m_cur);
        std::copy(row, row + w, m_cur.begin());
    }
    const quint32 *above() const { return m_prev.data(); }
    const quint32 *current() const { return m_cur.data(); }

private:
    std::vector<quint32> m_prev, m_cur;
};

// Filters that read the picture as it was, rows above, at and below, and write the inner
// rows (pixel rows as bytes B, G, R, X); they need a picture of at least 3 x 3 to change it.
template <class Row>
void fromSourceRows(PictureFilterEngine::Run &run, Row row)
{
    const int w = run.w, h = run.h;
    SourceRows src(w > 0 ? w : 0);
    if (h > 0)
        src.advance(run.row(0), w);
    auto bytes = [](const quint32 *p) { return reinterpret_cast<const quint8 *>(p); };
    run.start();
    for (int y = 1; y < h - 1; ++y) {
        quint32 *cur = run.row(y);
        src.advance(cur, w);
        if (w >= 3)
            row(bytes(src.above()), bytes(src.current()), bytes(run.row(y + 1)), cur, w);
        run.rowDone(y + 1);
    }
    run.finish();
}

// Filters that replace each pixel in place from a running left neighbour: the part of each
// pixel's sum that does not depend on that neighbour is formed over the whole row first, then
// one short pass per channel adds the neighbour just replaced and looks the result up.
// LeftSign is +1 where the neighbour is added to the row's part, -1 where it is taken away.
// Needs a picture of at least 3 x 3, and parts and indexes that fit a Cell.
template <int LeftSign, class Part>
void inPlaceRows(PictureFilterEngine::Run &run, const quint8 *table, Part part)
{
    const int w = run.w, h = run.h;
    RowWindow rows(w);
    Planes sums(w);
    rows.cur.unpack(run.row(0));
    rows.down.unpack(run.row(1));
    for (int y = 1; y < h - 1; ++y) {
        rows.advance(run.row(y + 1));
        // rows.up holds row y - 1 as this pass left it, rows.cur and rows.down the picture
        for (int ch = 0; ch < 3; ++ch)
            part(sums[ch], rows.up[ch], rows.cur[ch], rows.down[ch], w);
        quint32 *out = run.row(y);
        Cell *nb = rows.cur[0], *ng = rows.cur[1], *nr = rows.cur[2];
        const Cell *sb = sums[0], *sg = sums[1], *sr = sums[2];
        int lb = nb[0], lg = ng[0], lr = nr[0];
        for (int x = 1; x < w - 1; ++x) {
            lb = table[sb[x] + LeftSign * lb];
            lg = table[sg[x] + LeftSign * lg];
            lr = table[sr[x] + LeftSign * lr];
            nb[x] = Cell(lb), ng[x] = Cell(lg), nr[x] = Cell(lr);
            out[x] = pack(out[x], lb, lg, lr);
        }
        run.rowDone(y + 1);
    }
}

} // namespace

void PictureFilterEngine::FilterSharpen(Run &run, int Value)
{
    const int w = run.w, h = run.h;
    const qint64 centre = qint64(Value) + 9, divisor = qint64(Value) + 1;
    // result = round((centre × P − S) / divisor) for every N = centre × P − S the picture can
    // give, as a table when that range is small (the strengths the menus pass).
    const qint64 nMin = std::min<qint64>(0, centre * 255) - 8 * 255;
    const qint64 nMax = std::max<qint64>(0, centre * 255);
    const bool tabled = std::abs(centre) <= 100 && nMax - nMin + 255 <= std::numeric_limits<Cell>::max();
    std::vector<quint8> table;
    if (tabled && divisor != 0) {
        table.resize(size_t(nMax - nMin + 1));
        for (qint64 n = nMin; n <= nMax; ++n)
            table[size_t(n - nMin)] = quint8(clamp255(roundWide(double(n) / double(divisor))));
    }

    run.start();
    if (w < 3 || h < 3 || divisor == 0) {
        // Nothing to sharpen; a divisor of 0 gives no defined strength, so the picture stays.
        for (int y = 1; y < h - 1; ++y)
            run.rowDone(y + 1);
    } else if (tabled) {
        // Everything but the left neighbour, which the running pass takes away.
        const int c = int(centre), off = int(-nMin);
        inPlaceRows<-1>(run, table.data(), [c, off](Cell *sum, const Cell *u, const Cell *p, const Cell *d, int w) {
            for (int x = 1; x < w - 1; ++x)
                sum[x] = Cell(c * p[x] - u[x - 1] - u[x] - u[x + 1] - d[x - 1] - d[x] - d[x + 1] - p[x + 1] + off);
        });
    } else {
        for (int y = 1; y < h - 1; ++y) {
            const quint32 *up = run.row(y - 1);
            quint32 *cur = run.row(y);
            const quint32 *dn = run.row(y + 1);
            for (int x = 1; x < w - 1; ++x) {
                int out[3];
                for (int ch = 0; ch < 3; ++ch) {
                    const int sh = 8 * ch;
                    auto at = [sh](quint32 p) { return qint64((p >> sh) & 0xFF); };
                    const qint64 s = at(up[x - 1]) + at(up[x]) + at(up[x + 1]) + at(cur[x - 1]) + at(cur[x + 1])
                                     + at(dn[x - 1]) + at(dn[x]) + at(dn[x + 1]);
                    out[ch] = clamp255(roundWide(double(centre * at(cur[x]) - s) / double(divisor)));
                }
                cur[x] = pack(cur[x], out[0], out[1], out[2]);
            }
            run.rowDone(y + 1);
        }
    }
    run.finish();
}

void PictureFilterEngine::FilterSoften(Run &run)
{
    quint8 fifth[1276];
    for (int n = 0; n < 1276; ++n)
        fifth[n] = quint8(std::llrint(n / 5.0));
    run.start();
    if (run.w >= 3 && run.h >= 3) {
        // The pixel, the (already softened) one above, the one below and the right one.
        inPlaceRows<1>(run, fifth, [](Cell *sum, const Cell *u, const Cell *p, const Cell *d, int w) {
            for (int x = 1; x < w - 1; ++x)
                sum[x] = Cell(p[x] + u[x] + d[x] + p[x + 1]);
        });
    } else {
        for (int y = 1; y < run.h - 1; ++y)
            run.rowDone(y + 1);
    }
    run.finish();
}

void PictureFilterEngine::FilterEmboss(Run &run, int Value)
{
    int kr, kg, kb;
    ColorToRGB(Value, kr, kg, kb);
    const int w = run.w, h = run.h;
    run.start();
    // Each pixel reads itself and its lower-right neighbour, which is not yet visited.
    for (int y = 0; y < h - 1; ++y) {
        quint32 *cur = run.row(y);
        const quint32 *dn = run.row(y + 1);
        for (int x = 0; x < w - 1; ++x) {
            const quint32 a = cur[x], d = dn[x + 1];
            const int nb = std::min(255, std::abs(B(a) - B(d) + kb));
            const int ng = std::min(255, std::abs(G(a) - G(d) + kg));
            const int nr = std::min(255, std::abs(R(a) - R(d) + kr));
            cur[x] = pack(a, nb, ng, nr);
        }
        run.rowDone(y + 1);
    }
    run.finish();
}

void PictureFilterEngine::FilterEdgeEnhance(Run &run)
{
    std::vector<quint8> out(size_t(run.w > 0 ? run.w : 0) * 4);
    // Byte by byte over the row (the fourth byte is computed too and put back after).
    fromSourceRows(run, [&out](const quint8 *u, const quint8 *c, const quint8 *d, quint32 *cur, int w) {
        quint8 *o = out.data();
        for (int i = 4; i < 4 * (w - 1); ++i) {
            const int k = 2 * u[i - 4] + u[i] + c[i - 4] - c[i + 4] - d[i] - 2 * d[i + 4];
            const int v = halfRound(c[i] + k + 100);
            o[i] = quint8(v < 0 ? 0 : (v > 255 ? 255 : v));
        }
        const quint32 *o32 = reinterpret_cast<const quint32 *>(o);
        for (int x = 1; x < w - 1; ++x)
            cur[x] = (o32[x] & ~kFourth) | (cur[x] & kFourth);
    });
}

void PictureFilterEngine::FilterErode(Run &run)
{
    std::vector<quint8> column(size_t(run.w > 0 ? run.w : 0) * 4);
    // Smallest of each column of three, then of three columns side by side.
    fromSourceRows(run, [&column](const quint8 *u, const quint8 *c, const quint8 *d, quint32 *cur, int w) {
        quint8 *m = column.data();
        for (int i = 0; i < 4 * w; ++i)
            m[i] = std::min(u[i], std::min(c[i], d[i]));
        quint8 *o = reinterpret_cast<quint8 *>(cur);
        for (int x = 1; x < w - 1; ++x) {
            const int i = 4 * x;
            o[i] = std::min(m[i - 4], std::min(m[i], m[i + 4]));
            o[i + 1] = std::min(m[i - 3], std::min(m[i + 1], m[i + 5]));
            o[i + 2] = std::min(m[i - 2], std::min(m[i + 2], m[i + 6]));
        }
    });
}

void PictureFilterEngine::FilterArtistic(Run &run)
{
    const int w = run.w, h = run.h;

    qint64 total = 0; // 64-bit: a bright large picture is counted whole
    const qint64 count = qint64(w) * h;
    run.start();
    for (int y = 0; y < h; ++y) {
        const quint32 *p = run.row(y);
        int rowTotal = 0;
        for (int x = 0; x < w; ++x)
            rowTotal += thirdRounded(B(p[x]) + G(p[x]) + R(p[x]));
        total += rowTotal;
    }
    *run.progress = 5;
    const int mean = count > 0 ? int(std::llrint(double(total) / double(count))) : 0;

    // The carried error: from v = clamp(grey + e) the pixel is black below the mean, and the
    // next e is round((v - out) / 4). With e in -64..64, grey + e lies in -64..319.
    quint32 white[384]; // the colour bits of the pixel: no branch on a pattern that looks random
    quint8 carry[384];  // next e + 64
    for (int t = 0; t < 384; ++t) {
        const int v = clamp255(t - 64);
        const int out = v < mean ? 0 : 255;
        white[t] = out ? 0x00FFFFFFu : 0u;
        carry[t] = quint8(std::llrint((v - out) * 0.25) + 64);
    }

    // The picture as read, three rows at a time; greys of one row after the sharpen.
    RowWindow rows(w);
    Planes sharp(w);
    std::vector<Cell> grey(size_t(w > 0 ? w : 0));
    if (h > 0)
        rows.down.unpack(run.row(0));
    int e = 64;
    for (int y = 0; y < h; ++y) {
        rows.advance(y + 1 < h ? run.row(y + 1) : nullptr);
        const bool inner = y > 0 && y < h - 1 && w >= 3;
        for (int ch = 0; ch < 3; ++ch) {
            const Cell *u = rows.up[ch], *c = rows.cur[ch], *d = rows.down[ch];
            Cell *o = sharp[ch];
            std::copy(c, c + w, o);
            if (inner)
                for (int x = 1; x < w - 1; ++x) {
                    // in 16 bits throughout: n lies within -2040..2550
                    const Cell n = Cell(10 * c[x] - u[x - 1] - u[x] - u[x + 1] - c[x - 1] - c[x + 1] - d[x - 1] - d[x] - d[x + 1]);
                    const Cell half = Cell(n >> 1);
                    const Cell v = Cell(half + (n & half & 1));
                    o[x] = v < 0 ? Cell(0) : (v > 255 ? Cell(255) : v);
                }
        }
        const Cell *sb = sharp[0], *sg = sharp[1], *sr = sharp[2];
        for (int x = 0; x < w; ++x)
            grey[size_t(x)] = Cell(thirdRounded(sb[x] + sg[x] + sr[x]));
        quint32 *out = run.row(y);
        for (int x = 0; x < w; ++x) {
            const int t = grey[size_t(x)] + e; // e is kept with its offset of 64
            out[x] = (out[x] & kFourth) | white[t];
            e = carry[t];
        }
        run.report(single(double(y + 1) * 95.0 / double(h) + 5.0));
    }
    run.finish();
}

void PictureFilterEngine::FilterDiffuse(Run &run, int Value)
{
    const int w = run.w, h = run.h;
    const qint64 half = roundWide(double(Value) * 0.5);
    std::vector<float> draws(size_t(w > 0 ? w : 0) * 2);
    run.start();
    for (int y = 0; y < h; ++y) {
        m_random.Fill(draws.data(), qsizetype(draws.size()));
        quint32 *cur = run.row(y);
        const float *r = draws.data();
        for (int x = 0; x < w; ++x, r += 2) {
            qint64 dx = roundNear(double(Value) * double(r[0]) - double(half));
            qint64 dy = roundNear(double(Value) * double(r[1]) - double(half));
            if (x + dx < 0 || x + dx >= w)
                dx = 0;
            if (y + dy < 0 || y + dy >= h)
                dy = 0;
            const quint32 from = run.row(int(y + dy))[x + dx];
            cur[x] = (cur[x] & kFourth) | (from & ~kFourth);
        }
        run.rowDone(y + 1);
    }
    run.finish();
}
