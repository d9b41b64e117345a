// The picture file facts read from a header: one table of synthesized headers, the read
// bound, the files, and random bytes through the probe.
#include "common/TestEnv.h"

#include "pageprops/clsPAGPROPS.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using Facts = clsPAGPROPS::PictureFacts;
// Offsets in the tests are given relative to this limit, as in Bound + 10, so they move with it;
// the two start-of-image rows at 965,522 and 965,523 are fixed numbers and do not.
constexpr qsizetype Bound = clsPAGPROPS::PictureReadBound;

// Takes ints because a value such as 0x89 may not fit a signed char, and brace initialisation
// would refuse to narrow it. Each value is cut to its low byte.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

// A PNG header: signature, IHDR with a 32-bit big-endian width and height, bit depth, type.
QByteArray png(quint32 width, quint32 height, int bitDepth, int colourType)
{
    // The 13 is the length of the IHDR data: 4 + 4 for the size and 5 for the rest. No checksum
    // follows, so the result is 29 bytes long.
    QByteArray b = bytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'});
    for (quint32 v : {width, height})
        b += bytes({int(v >> 24) & 0xFF, int(v >> 16) & 0xFF, int(v >> 8) & 0xFF, int(v) & 0xFF});
    return b + bytes({bitDepth, colourType, 0, 0, 0});
}

// Width and height are 16-bit with the low byte first. The low three bits of packed hold the
// colour depth less one: 0xF7 gives 7 + 1 = 8 and 0x80 gives 0 + 1 = 1.
QByteArray gif(int width, int height, int packed)
{
    return QByteArray("GIF89a") + bytes({width & 0xFF, width >> 8, height & 0xFF, height >> 8, packed, 0, 0});
}

QByteArray bmp(qint32 width, qint32 height, int bits)
{
    // 54 bytes are the 14-byte file header and a 40-byte info header; what is not set below stays
    // zero.
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    for (int i = 0; i < 4; ++i) {
        // The cast to unsigned keeps the bit pattern of a negative height. -100 ends in the 16
        // bits 65436, which is what the top-down row expects.
        b[18 + i] = char((quint32(width) >> (8 * i)) & 0xFF);
        b[22 + i] = char((quint32(height) >> (8 * i)) & 0xFF);
    }
    b[28] = char(bits);
    return b;
}

// A JPEG frame header (SOFn) of that marker, size and component count.
QByteArray frame(int marker, int width, int height, int components)
{
    // Height comes before width. The length counts 3 bytes for each component, 17 for three of
    // them, but those bytes are not appended: the data ends at the component count.
    return bytes({0xFF, marker, 0, 8 + 3 * components, 8, height >> 8, height & 0xFF, width >> 8, width & 0xFF, components});
}
QByteArray segment(int marker, int length)
{
    // The length includes its own two bytes, so 16 is followed by 14 bytes of filler. The filler
    // is 0x11 so that it cannot be taken for a marker.
    QByteArray b = bytes({0xFF, marker, length >> 8, length & 0xFF});
    return b + QByteArray(std::max(0, length - 2), char(0x11));
}
const QByteArray soi = bytes({0xFF, 0xD8});

// A buffer of n zero bytes with data placed at offset.
QByteArray placed(qsizetype n, qsizetype offset, const QByteArray &data)
{
    QByteArray b(n, '\0');
    b.replace(offset, data.size(), data);
    // Data that runs past the end makes the array grow, so it is cut back to n.
    return b.left(n);
}

// Kinds in the table are 1 for GIF, 2 for JPEG, 3 for PNG and 4 for BMP; 0 means nothing was
// recognised, and then the other facts are 0 too.
struct Row {
    const char *what;
    QByteArray header;
    Facts expected; // width, height, depth, kind
};

} // namespace

TEST(PictureFacts, HeadersGiveWidthHeightDepthAndKind)
{
    const QByteArray jfif = segment(0xE0, 16);
    // Depth is bits times channels, kept in one byte: PNG type 6 with 128 bits gives 128 * 4 =
    // 512, which becomes 0, as do 32 JPEG components of 8 bits. Sizes keep 16 bits, so 70000
    // becomes 70000 - 65536 = 4464. A PNG with an unknown colour type is not the end of the
    // search: a JPEG start further on is still found.
    const Row rows[] = {
        {"nothing", {}, {0, 0, 0, 0}},
        {"PNG RGB", png(800, 600, 8, 2), {800, 600, 24, 3}},
        {"PNG RGB and alpha", png(800, 600, 8, 6), {800, 600, 32, 3}},
        {"PNG palette of 4 bits", png(800, 600, 4, 3), {800, 600, 8, 3}},
        {"PNG grey of 16 bits", png(800, 600, 16, 0), {800, 600, 16, 3}},
        {"PNG grey and alpha", png(10, 20, 8, 4), {10, 20, 16, 3}},
        {"PNG 70,000 wide", png(70000, 5, 8, 2), {4464, 5, 24, 3}},
        {"PNG of an unknown colour type", png(800, 600, 8, 5), {0, 0, 0, 0}},
        {"PNG whose depth passes a byte", png(8, 8, 128, 6), {8, 8, 0, 3}},
        {"PNG of an unknown type holding a JPEG", png(8, 8, 8, 5) + soi + frame(0xC0, 30, 40, 3), {30, 40, 24, 2}},
        {"GIF of 256 colours", gif(320, 200, 0xF7), {320, 200, 8, 1}},
        {"GIF of 2 colours", gif(1, 65535, 0x80), {1, 65535, 1, 1}},
        {"three bytes GIF", QByteArray("GIF"), {0, 0, 1, 1}},
        {"BMP top-down", bmp(640, -100, 24), {640, 65436, 24, 4}},
        {"BMP of 32 bits", bmp(2, 3, 32), {2, 3, 32, 4}},
        {"JPEG baseline", soi + jfif + frame(0xC0, 1024, 768, 3), {1024, 768, 24, 2}},
        {"JPEG greyscale", soi + frame(0xC1, 10, 11, 1), {10, 11, 8, 2}},
        {"JPEG of four components", soi + frame(0xC0, 10, 11, 4), {10, 11, 32, 2}},
        {"JPEG progressive after a Huffman table", soi + jfif + segment(0xC4, 30) + frame(0xC2, 500, 400, 3), {500, 400, 24, 2}},
        {"JPEG after other bytes", QByteArray("junk") + soi + frame(0xC0, 7, 9, 3), {7, 9, 24, 2}},
        {"JPEG of 32 components", soi + frame(0xC0, 7, 9, 32), {7, 9, 0, 2}},
        {"JPEG with fill bytes and a zero length", soi + bytes({0xFF, 0xFF, 0xFF, 0xDD, 0, 0}) + frame(0xC3, 5, 6, 3), {5, 6, 24, 2}},
        {"JPEG without a frame", soi + jfif + segment(0xDA, 10), {0, 0, 0, 0}},
        {"a start of image 965,522 in", placed(Bound, 965522, bytes({0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, 0, 2, 0, 3, 3})), {3, 2, 24, 2}},
        {"a start of image 965,523 in", placed(Bound, 965523, bytes({0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, 0, 2, 0, 3, 3})), {0, 0, 0, 0}},
        {"a start of image past the read bound", placed(Bound + 200, Bound + 10, soi + frame(0xC0, 4, 4, 3)), {0, 0, 0, 0}},
    };
    for (const Row &r : rows) {
        // Receives the highest offset the probe looked at. Offsets count from 0, so it must stay
        // strictly below Bound, even for the last row, whose buffer is longer than that.
        qsizetype highest = 0;
        const Facts f = clsPAGPROPS::PictureHeaderFacts(r.header, &highest);
        EXPECT_EQ(f.width, r.expected.width) << r.what;
        EXPECT_EQ(f.height, r.expected.height) << r.what;
        EXPECT_EQ(f.depth, r.expected.depth) << r.what;
        EXPECT_EQ(f.kind, r.expected.kind) << r.what;
        EXPECT_LT(highest, Bound) << r.what;
    }
}

TEST(PictureFacts, FilesAreReadWithinTheBoundAndAProbeForgetsTheLastOne)
{
    const QString dir = testenv::freshDir("facts");
    // One object serves all the probes here, so facts left over from an earlier file would show up
    // in a later check.
    clsPAGPROPS props;
    EXPECT_EQ(props.PictureAttribFileType(), 0);
    ASSERT_TRUE(testenv::writeFile(dir + "/a.png", png(33, 44, 8, 6)));
    props.PictureFileInformation(dir + "/a.png");
    EXPECT_EQ(props.PictureAttribWidth(), 33);
    EXPECT_EQ(props.PictureAttribHeight(), 44);
    EXPECT_EQ(props.PictureAttribDepth(), 32);
    EXPECT_EQ(props.PictureAttribFileType(), clsPAGPROPS::PicturePNG);
    // A frame beyond what a probe reads is not found in a long file.
    ASSERT_TRUE(testenv::writeFile(dir + "/long.jpg", placed(Bound + 500, Bound + 5, soi + frame(0xC0, 4, 4, 3))));
    for (const QString &name : {dir + "/long.jpg", dir + "/missing.gif", QString(), dir}) {
        // Loads 33 x 44 x 32 first; without it the zeros expected below could simply be those of a
        // fresh object.
        props.PictureFileInformation(dir + "/a.png");
        props.PictureFileInformation(name);
        EXPECT_EQ(props.PictureAttribFileType(), 0) << name.toStdString();
        EXPECT_EQ(props.PictureAttribWidth(), 0);
        EXPECT_EQ(props.PictureAttribHeight(), 0);
        EXPECT_EQ(props.PictureAttribDepth(), 0);
    }
    // The stamp of a file: the same text twice, "" for none.
    EXPECT_EQ(props.AttributesChangedModified(dir + "/a.png"), props.AttributesChangedModified(dir + "/a.png"));
    // Needed beside the comparison above, which two empty texts would pass as well.
    EXPECT_FALSE(props.AttributesChangedModified(dir + "/a.png").isEmpty());
    EXPECT_TRUE(props.AttributesChangedModified(dir + "/missing.gif").isEmpty());
}

TEST(PictureFacts, RandomBytesNeverReadPastTheBound)
{
    // The seed is fixed, so a failing round number leads to the same bytes on the next run.
    QRandomGenerator random(20240611);
    // The starts get some rounds past the first signature checks. The index round % 5 below relies
    // on there being five of them.
    const QByteArray starts[] = {{}, QByteArray("GIF"), QByteArray("BM"), bytes({0x89, 'P', 'N'}), soi + bytes({0xFF})};
    for (int round = 0; round < 3000; ++round) {
        // Mostly short headers; now and then one as long as the bound or longer, full of markers.
        const bool longOne = round % 300 == 0;
        // Long buffers run from Bound - 64 to Bound + 191 bytes, on both sides of the limit; short
        // ones from 0 to 599. As 300 is a multiple of 5, the long rounds take the empty start.
        const qsizetype n = longOne ? Bound - 64 + random.bounded(256) : random.bounded(600);
        QByteArray b(n, '\0');
        for (qsizetype i = 0; i < n; ++i) {
            const quint32 r = random.generate();
            b[i] = char(longOne && r % 5 == 0 ? 0xFF : r & 0xFF);
        }
        const QByteArray &start = starts[round % 5];
        // A buffer can be shorter than its start, or empty, so both lengths are clipped to it and
        // its size stays n.
        b.replace(0, std::min(start.size(), b.size()), start.left(b.size()));
        qsizetype highest = 0;
        const Facts f = clsPAGPROPS::PictureHeaderFacts(b, &highest);
        ASSERT_LT(highest, Bound) << round;
        ASSERT_TRUE(f.kind >= 0 && f.kind <= 4) << round;
        ASSERT_TRUE(f.width >= 0 && f.width <= 65535 && f.height >= 0 && f.height <= 65535) << round;
        // The reverse is not required: a bare "GIF" has kind 1 with a size of 0 by 0.
        if (f.kind == 0)
            ASSERT_TRUE(f.width == 0 && f.height == 0 && f.depth == 0) << round;
    }
}
