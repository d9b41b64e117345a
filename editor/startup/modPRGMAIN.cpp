#include "modPRGMAIN.h"

#include "docwindows/frmDOCHTML.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/clsPAGEEDIT.h"
#include "profile/frmMYPROFSET.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsMETRICS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"
#include "startup/ProgramFolder.h"
#include "status/clsSTATUS.h"
#include "stylesheets/frmCSSNEW.h"

#include "platform/shell/LocalFile.h"
#include "platform/webbrowser/SyncWait.h"

#include <QApplication>
#include <QTimer>
#include <cmath>

namespace modPRGMAIN {

namespace {
// "The document cannot be opened."
constexpr long kMessageCannotOpen = 8;
}

void Main(const QString &commandLine)
{
    blnNORESIZE = false;
    blnPRGBUSY = true;
    // The shipped templates, help pages and dictionaries are copied while the windows are made;
    // the first window needs none of them.
    ProgramFolder::SeedBegin();
    svc::CreateAll();
    frmDOCHTMLRegister();
    frmCSSNEWRegister();
    if (svc::clsMETRICS)
        lngSYSMETRICS = std::lrint(svc::clsMETRICS->MetricsGet());
    modTEXTLIB::TextLibraryLoad();
    strUIFONTNAME = modMETRICS::MessageFontName();
    lngUIFONTSIZE = modMETRICS::MessageFontSize().toLong();

    bytWORDWRAP = 0;
    const QString wrap = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU,
        modTEXTLIB::strREGROOT + modTEXTLIB::strREGPREFERENCES + modTEXTLIB::strREGDETAILS,
        modTEXTLIB::strWORDWRAPVERSION, "2");
    bool ok = false;
    const int w = wrap.trimmed().toInt(&ok);
    if (ok && w >= 0 && w <= 255)
        bytWORDWRAP = static_cast<unsigned char>(w);

    CommandLineOpen(commandLine);
    ProgramFolder::SeedWait();
    blnPRGBUSY = false;
    if (MainWindowLoaded()) {
        MainWindowForm()->strTABPREVIOUS.clear();
        MainWindowForm()->strTABPREVIOUSTXT.clear();
    }
}

static void showMainAndRefreshProfileMenu()
{
    // The main window's first use creates it; it appears with its stored placement before the
    // first document window opens inside it.
    MainWindowForm()->setWindowTitle(modTEXTLIB::strPRODUCTNAME);
    MainWindowForm()->show();
    blnPRGBUSY = true;
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileUpdateMenu();
    blnPRGBUSY = false;
}

void CommandLineOpen(const QString &text)
{
    if (FormLoaded<frmMYPROFSET>())
        FormUnload<frmMYPROFSET>();
    showMainAndRefreshProfileMenu();
    if (text.isEmpty()) {
        if (svc::clsDOCUMENTS)
            svc::clsDOCUMENTS->DocumentCreatehtml();
        return;
    }
    QString path = text;
    path.remove('"');
    const QString ext = svc::clsFILEFOLDR->FileExtension(path).toUpper();
    if (FormLoaded<frmMYPROFSET>())
        FormUnload<frmMYPROFSET>();
    MainWindow *main = MainWindowForm();
    if (ext == "PRB") {
        // The main window appears before the profile editor it owns.
        main->show();
        frmMYPROFSET::ProfileFileOpen(path);
        return;
    }
    QString reason;
    if (!platform::localfile::Readable(path, &reason)) {
        // Nothing that can be opened (missing, a folder, a FIFO, a device, too large): the user
        // hears so and starts on a new page, as with no file named.
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageCannotOpen, path, reason);
        if (svc::clsDOCUMENTS)
            svc::clsDOCUMENTS->DocumentCreatehtml();
        return;
    }
    if (!svc::clsDOCUMENTS)
        return;
    // A file that could not be read after all: the service told the user; a new page stands in.
    if (!svc::clsDOCUMENTS->DocumentOpenType(path)) {
        svc::clsDOCUMENTS->DocumentCreatehtml();
        return;
    }
    main->cdlDIALOG.FileName = path;
    svc::clsDOCUMENTS->RecentFilesListAdd(path);
}

void EndRequested(const std::function<void()> &ended)
{
    // Windows closed inside a dialog's or a page call's local loop would be gone when the code
    // that opened it goes on, and their questions would open inside it: the user answers the
    // open one first. An open menu is closed, as a click elsewhere would.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    if (platform::syncWaitInProgress() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        QTimer::singleShot(50, qApp, [ended] { EndRequested(ended); });
        return;
    }
    QApplication::closeAllWindows();
    // A document whose question was cancelled keeps the program running.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return;
    if (ended)
        ended();
}

} // namespace modPRGMAIN
