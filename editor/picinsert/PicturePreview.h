#pragma once
// What the Insert Picture dialog shows of an address while the user types it: a preview and
// the header facts of a local picture file, read on a worker thread once the typing pauses,
// so that no keystroke waits for a disk. Web addresses get neither (nothing is fetched).
#include "pageprops/clsPAGPROPS.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

class PicturePreview : public QObject
{
    Q_OBJECT
public:
    explicit PicturePreview(QObject *parent = nullptr);

    struct Result {
        QString address;   // as it was asked for
        QString file;      // the local file it names; "" for none
        QImage picture;    // null when none could be read
        QSize pictureSize; // the picture's own size in pixels
        clsPAGPROPS::PictureFacts facts;
    };

    // The local file an address names: an absolute path, a "file:" address, or a path
    // relative to the document's folder ("" for an untitled document); a blank may be written
    // "%20". "" for a web address or a name of no existing file.
    static QString LocalFile(const QString &address, const QString &documentPath);
    // The preview and facts of one address, read at once (the worker's job). The picture is
    // decoded no larger than bounds.
    static Result Read(const QString &address, const QString &documentPath, QSize bounds);

    // Asks for the address; the answer comes through Ready after a short pause in which no
    // newer request came. A newer request drops an older answer.
    void Request(const QString &address, const QString &documentPath, QSize bounds);
    // Whether an answer is still to come.
    bool Pending() const { return m_pending; }

    static constexpr int PauseMs = 150;

signals:
    void Ready(const PicturePreview::Result &result);

private:
    void start();

    QTimer m_pause;
    QString m_address, m_document;
    QSize m_bounds;
    quint64 m_generation = 0;
    bool m_pending = false;
};
