#pragma once
// The services the message window and the dialogs reach, installed once for the test run.
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "editor/services/RecordingOpener.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QUrl>
#include <gtest/gtest.h>

inline void statusServicesInstall()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    modTEXTLIB::TextLibraryLoad();
    ProgramFolder::Seed();
    if (!svc::clsREGISTRY)
        svc::clsREGISTRY = new clsREGISTRY;
    if (!svc::clsLIBRARY)
        svc::clsLIBRARY = new clsLIBRARY;
    if (!svc::clsSTATUS)
        svc::clsSTATUS = new clsSTATUS;
}

