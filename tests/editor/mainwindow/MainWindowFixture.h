#pragma once
// A fresh main window per test, over the program's services with a recording status service,
// a profile service that switches the profile items from a test's list and an editing
// service that counts the colour applications.
#include "FakeDocuments.h"

#include "mainwindow/mdiPRGMAIN.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsPAGEEDIT.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>
#include <gtest/gtest.h>

class ProfileFake : public clsPAGEEDIT
{
public:
    // The profile items to switch on; every other one goes off.
    QStringList filled;
    int calls = 0;
    int formatChecks = 0;
    bool busyDuringCall = false;
    void FormatCheck() override
    {
        ++formatChecks;
        clsPAGEEDIT::FormatCheck();
    }
    void ProfileUpdateMenu() override
    {
        ++calls;
        busyDuringCall = blnPRGBUSY;
        mdiPRGMAIN *m = FormIfLoaded<mdiPRGMAIN>();
        if (!m)
            return;
        for (const char *n : {"mnuINSERTPROFILEFULLNAME", "mnuINSERTPROFILEDOB", "mnuINSERTPROFILEJOBTITLE",
                              "mnuINSERTPROFILEMOBILE", "mnuINSERTPROFILENOTES", "mnuINSERTHOMEADDRESS",
                              "mnuINSERTHOMEPHONE", "mnuINSERTHOMEFAX", "mnuINSERTWORKADDRESS", "mnuINSERTWORKPHONE",
                              "mnuINSERTWORKFAX", "mnuINSERTHOMEEMAIL", "mnuINSERTWORKEMAIL", "mnuINSERTHOMEWEB",
                              "mnuINSERTWORKWEB"})
            m->Item(n)->setEnabled(filled.contains(n));
    }
};

class DocEditFake : public clsDOCEDIT
{
public:
    int foreColour = 0, backColour = 0;
    void FORECOLOR() override { ++foreColour; }
    void Backcolor() override { ++backColour; }
};

struct Services {
    RecordingStatus status;
    ProfileFake profile;
    DocEditFake docEdit;
    Services()
    {
        svc::clsSTATUS = &status;
        svc::clsPAGEEDIT = &profile;
        svc::clsDOCEDIT = &docEdit;
        svc::CreateAll();
        modTEXTLIB::TextLibraryLoad();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    static Services &get()
    {
        static Services s;
        return s;
    }
};

// A dialog where the centring watch puts it: the middle of its screen.
inline bool CentredOnItsScreen(QWidget *dialog)
{
    const QRect screen = dialog->screen()->geometry();
    const QSize outer = dialog->frameGeometry().size();
    int x = 0, y = 0;
    ModDLGHOOK::CentrePosition(screen.width(), screen.height(), outer.width(), outer.height(),
                               1440.0 / dialog->screen()->logicalDotsPerInchX(), &x, &y);
    return dialog->pos() == screen.topLeft() + QPoint(x, y);
}

class MainWindowTest : public ::testing::Test
{
protected:
    // A small main window in a corner: a dialog centred over it is then not centred on the screen.
    void MoveAwayFromTheScreensCentre()
    {
        main->showNormal();
        main->setGeometry(10, 10, 500, 300);
    }
    void SetUp() override
    {
        services = &Services::get();
        services->status.questions.clear();
        services->status.answers.clear();
        services->profile.filled.clear();
        services->profile.calls = 0;
        services->profile.formatChecks = 0;
        services->docEdit = DocEditFake();
        blnPRGBUSY = false;
        if (FormLoaded<mdiPRGMAIN>())
            FormUnload<mdiPRGMAIN>();
        main = Form<mdiPRGMAIN>();
        main->show();
    }
    void TearDown() override
    {
        if (FormLoaded<mdiPRGMAIN>())
            FormUnload<mdiPRGMAIN>();
    }
    FakeDocument *open(const QString &tag, const QString &caption, const QString &view = "Page Editor")
    {
        auto *doc = new FakeDocument(tag, caption, view);
        main->DocumentWindowAdd(doc);
        return doc;
    }
    Services *services = nullptr;
    mdiPRGMAIN *main = nullptr;
};
