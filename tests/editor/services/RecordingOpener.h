#pragma once
// Records the links handed to the desktop instead of opening them.
#include "startup/clsLIBRARY.h"

#include <QList>
#include <QUrl>

struct RecordingOpener {
    QList<QUrl> opened;
    clsLIBRARY::LinkOpener previous;
    RecordingOpener()
    {
        previous = clsLIBRARY::SetLinkOpener([this](const QUrl &u) {
            opened << u;
            return true;
        });
    }
    ~RecordingOpener() { clsLIBRARY::SetLinkOpener(previous); }
};
