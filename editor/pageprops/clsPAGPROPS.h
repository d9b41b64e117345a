#pragma once
// Page properties service: the page's title, META tags, colours and margins.
#include <QByteArrayView>
#include <QString>

class clsPAGPROPS
{
public:
    virtual ~clsPAGPROPS() = default;

    // --- File facts (clsPAGPROPS_pictures.cpp)
    // The file's last-modified stamp as text; "" when no stamp is known (no such file).
    QString AttributesChangedModified(const QString &FileName);
    // The facts of the last PictureFileInformation; all 0 before the first and after a
    // probe that found no picture.
    quint8 PictureAttribDepth() const { return m_facts.depth; }
    qint32 PictureAttribFileType() const { return m_facts.kind; }
    qint32 PictureAttribHeight() const { return m_facts.height; }
    qint32 PictureAttribWidth() const { return m_facts.width; }
    // Reads the width, height, colour depth and kind of a PNG, GIF, BMP or JPEG file from its
    // first PictureReadBound bytes; nothing is decoded and nothing fails towards the caller.
    void PictureFileInformation(const QString &FileName);

    // Kinds of PictureAttribFileType.
    enum : qint32 { PictureNone = 0, PictureGIF = 1, PictureJPEG = 2, PicturePNG = 3, PictureBMP = 4 };
    struct PictureFacts {
        qint32 width = 0, height = 0;
        quint8 depth = 0;
        qint32 kind = PictureNone;
    };
    // How much of a file a probe reads: bytes beyond it, or beyond a shorter file, count as 0.
    static constexpr qsizetype PictureReadBound = 965536;
    // The probe over the first bytes of a file (at most PictureReadBound are looked at). A
    // pure routine, safe on any thread; highestRead, when given, receives the highest offset
    // it looked at (-1 for none).
    static PictureFacts PictureHeaderFacts(QByteArrayView bytes, qsizetype *highestRead = nullptr);
    // The probe of a file: its first PictureReadBound bytes read once; 0s for an empty name, a
    // missing or unreadable file.
    static PictureFacts PictureFileFacts(const QString &FileName);

private:
    PictureFacts m_facts;
};
