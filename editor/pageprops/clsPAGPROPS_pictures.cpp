// The file facts of clsPAGPROPS: a file's last-modified stamp, and a picture's size, colour
// depth and kind read from its header.
#include "clsPAGPROPS.h"

#include "documents/clsDOCUMENTS.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Where the JPEG walk stops: it never looks at more than nine bytes past a position below it,
// so it stays inside the read bound.
constexpr qsizetype JpegWalkEnd = clsPAGPROPS::PictureReadBound - 11;

class Header
{
public:
    Header(QByteArrayView bytes, qsizetype *highest)
        : m_bytes(bytes.first(std::min(bytes.size(), clsPAGPROPS::PictureReadBound))), m_highest(highest)
    {
        if (m_highest)
            *m_highest = -1;
    }
    qsizetype size() const { return m_bytes.size(); }
    // Byte n of the file; 0 past its end, as in a zero-filled buffer.
    quint8 operator[](qsizetype n) const
    {
        if (m_highest && n > *m_highest)
            *m_highest = n;
        return n < m_bytes.size() ? quint8(m_bytes[n]) : 0;
    }

private:
    QByteArrayView m_bytes;
    qsizetype *m_highest;
};

qint32 BytesToWord(quint8 Low, quint8 High) { return qint32(Low) + qint32(High) * 256; }

bool startOfFrame(quint8 m)
{
    return (m >= 0xC0 && m <= 0xC3) || (m >= 0xC5 && m <= 0xC7) || (m >= 0xC9 && m <= 0xCB) || (m >= 0xCD && m <= 0xCF);
}

void pngFacts(const Header &b, clsPAGPROPS::PictureFacts &f)
{
    int factor = 0;
    switch (b[25]) {
    case 0: factor = 1; break;
    case 2: factor = 3; break;
    case 3: factor = 0; break;
    case 4: factor = 2; break;
    case 6: factor = 4; break;
    default: return; // an unknown colour type is no PNG the program knows
    }
    f.kind = clsPAGPROPS::PicturePNG;
    // A palette picture is 8 bits whatever its bit depth; a depth beyond a byte is none.
    const int depth = factor == 0 ? 8 : int(b[24]) * factor;
    f.depth = depth <= 255 ? quint8(depth) : 0;
    f.width = BytesToWord(b[19], b[18]);
    f.height = BytesToWord(b[23], b[22]);
}

void jpegFacts(const Header &b, clsPAGPROPS::PictureFacts &f)
{
    // Past the file's end every byte is 0, so neither the signature nor a marker can lie there.
    const qsizetype end = std::min(JpegWalkEnd, b.size());
    qsizetype p = 0;
    for (;; ++p) {
        if (p + 2 >= b.size() || p > JpegWalkEnd)
            return;
        if (b[p] == 0xFF && b[p + 1] == 0xD8 && b[p + 2] == 0xFF)
            break;
    }
    p += 2;
    if (p >= JpegWalkEnd)
        return;
    for (;;) {
        // Entropy-coded bytes and fill bytes are passed one at a time.
        while (!(b[p] == 0xFF && b[p + 1] != 0xFF)) {
            if (++p >= end)
                return;
        }
        ++p;
        if (startOfFrame(b[p]))
            break;
        // Every other marker is skipped by the length that follows it; a length of 0 leaves p
        // on the marker code, which the search above then passes.
        p += BytesToWord(b[p + 2], b[p + 1]);
        if (p >= end)
            return;
    }
    f.kind = clsPAGPROPS::PictureJPEG;
    f.height = BytesToWord(b[p + 5], b[p + 4]);
    f.width = BytesToWord(b[p + 7], b[p + 6]);
    const int depth = int(b[p + 8]) * 8;
    f.depth = depth <= 255 ? quint8(depth) : 0;
}

} // namespace

QString clsPAGPROPS::AttributesChangedModified(const QString &FileName) { return clsDOCUMENTS::FileStamp(FileName); }

clsPAGPROPS::PictureFacts clsPAGPROPS::PictureHeaderFacts(QByteArrayView bytes, qsizetype *highestRead)
{
    const Header b(bytes, highestRead);
    PictureFacts f;
    if (b[0] == 0x89 && b[1] == 'P' && b[2] == 'N') {
        pngFacts(b, f);
    } else if (b[0] == 'G' && b[1] == 'I' && b[2] == 'F') {
        f.kind = PictureGIF;
        f.width = BytesToWord(b[6], b[7]);
        f.height = BytesToWord(b[8], b[9]);
        f.depth = quint8((b[10] & 7) + 1);
    } else if (b[0] == 'B' && b[1] == 'M') {
        f.kind = PictureBMP;
        f.width = BytesToWord(b[18], b[19]);
        f.height = BytesToWord(b[22], b[23]);
        f.depth = b[28];
    }
    if (f.kind == PictureNone) {
        f = PictureFacts();
        jpegFacts(b, f);
    }
    return f;
}

clsPAGPROPS::PictureFacts clsPAGPROPS::PictureFileFacts(const QString &FileName)
{
    if (FileName.isEmpty() || !QFileInfo(FileName).isFile())
        return {};
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return PictureHeaderFacts(file.read(PictureReadBound));
}

void clsPAGPROPS::PictureFileInformation(const QString &FileName) { m_facts = PictureFileFacts(FileName); }
