#pragma once
// Stands in for the desktop's programs while it lives: every link the program hands to
// QDesktopServices for one of the schemes it may open is recorded instead of opened. With
// refusing set, the desktop has no program for them (openUrl fails).
#include <QList>
#include <QObject>
#include <QUrl>

class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    explicit DesktopRecorder(bool refusing = false);
    ~DesktopRecorder() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url);
};
