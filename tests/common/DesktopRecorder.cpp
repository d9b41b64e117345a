#include "DesktopRecorder.h"

#include <QDesktopServices>

namespace {
const char *const schemes[] = {"http", "https", "ftp", "mailto", "news", "file"};
}

DesktopRecorder::DesktopRecorder(bool refusing)
{
    // A handler whose method does not exist makes openUrl answer false, as a desktop without
    // a program for the link does.
    for (const char *scheme : schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, refusing ? "noProgram" : "open");
}

DesktopRecorder::~DesktopRecorder()
{
    for (const char *scheme : schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void DesktopRecorder::open(const QUrl &url) { opened << url; }
