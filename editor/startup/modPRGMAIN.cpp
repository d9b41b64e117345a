#include "modPRGMAIN.h"

#include "docwindows/WorkingCopy.h"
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
#include "startup/modASSSET.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"
#include "startup/ProgramFolder.h"
#include "spelling/clsSPELLING.h"
#include "status/clsSTATUS.h"
#include "stylesheets/frmCSSNEW.h"

#include "platform/dhtmledit/TypeAhead.h"
#include "platform/shell/PasteGuard.h"
#include "platform/shell/LocalFile.h"

#include <QApplication>
#include <QIcon>
#include <QSocketNotifier>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>

namespace modPRGMAIN {

namespace {
// "The document cannot be opened."
constexpr long kMessageCannotOpen = 8;
}

void MemorySetup()
{
    // from 256 KB on; below that the heap serves as it does
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

void Main(const QString &commandLine)
{
    blnNORESIZE = false;
    blnPRGBUSY = true;
    // The shipped templates, help pages and dictionaries are copied while the windows are made;
    // the first window needs none of them.
    ProgramFolder::SeedBegin();
    ServicesCreate();
    frmDOCHTMLRegister();
    frmCSSNEWRegister();

    bytWORDWRAP = WordWrapFromText(svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU,
        modTEXTLIB::strREGROOT + modTEXTLIB::strREGPREFERENCES + modTEXTLIB::strREGDETAILS,
        modTEXTLIB::strWORDWRAPVERSION, "2"));

    CommandLineOpen(commandLine);
    ProgramFolder::SeedWait();
    blnPRGBUSY = false;
    if (MainWindowLoaded()) {
        MainWindowForm()->strTABPREVIOUS.clear();
        MainWindowForm()->strTABPREVIOUSTXT.clear();
    }
}

unsigned char WordWrapFromText(const QString &text)
{
    double v = 0;
    if (!clsREGISTRY::NumberParse(text, &v) || v != std::floor(v) || v < 0 || v > 255)
        return 0;
    return static_cast<unsigned char>(v);
}

void ServicesCreate()
{
    svc::CreateAll();
    if (svc::clsMETRICS)
        lngSYSMETRICS = std::lrint(svc::clsMETRICS->MetricsGet());
    modTEXTLIB::TextLibraryLoad();
    strUIFONTNAME = modMETRICS::MessageFontName();
    lngUIFONTSIZE = modMETRICS::MessageFontSize().toLong();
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
    // From here on the path names the same file whatever the working folder.
    path = platform::localfile::Absolute(path);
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

void SessionEnd(bool windowsStand)
{
    if (windowsStand) {
        if (svc::clsSPELLING)
            svc::clsSPELLING->DictionarySave();
        if (MainWindow *main = MainWindowIfLoaded(); main && svc::clsREGISTRY)
            svc::clsREGISTRY->FormDimensionsSave(main, true);
    }
    WorkingCopy::RemoveAll();
    modASSSET::InstanceRelayClose();
}

namespace {
int signalPipe[2] = {-1, -1};
bool windowsStand = false;

void onSessionEndSignal(int)
{
    const char c = 1;
    [[maybe_unused]] auto n = ::write(signalPipe[0], &c, 1);
}

// The handler only writes a byte; the end itself runs in the event loop, in whatever loop is
// running then (a question, a wait for a page), so nothing is left half done by a signal.
void sessionEndOnSignals(QApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto *n = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &app);
    QObject::connect(n, &QSocketNotifier::activated, &app, [] {
        char c;
        [[maybe_unused]] auto r = ::read(signalPipe[1], &c, 1);
        SessionEnd(windowsStand);
        std::fflush(nullptr);
        // Tearing down the page views would wait on helper processes that the same signal
        // may have ended.
        ::_exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = onSessionEndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
}
} // namespace

int Run(QApplication &app, const QString &commandLine, const std::function<void()> &started)
{
    QApplication::setApplicationName("Pelorin HTML");
    QApplication::setOrganizationName("ZAV Software Dev.");
    // The desktop matches the windows to the menu entry by this name, and shows its icon.
    QGuiApplication::setDesktopFileName("pelorin-html");
    QApplication::setWindowIcon(QIcon::fromTheme(
        "pelorin-html", QIcon(ProgramFolder::shippedDataDir() + "/icons/pelorin-html.svg")));
    platform::pasteguard::Install(&app);
    // keys typed on at once after a command go to the window it opens
    platform::TypeAheadInstall();
    sessionEndOnSignals(app);
    // A second start hands its file to the running instance and ends.
    if (modASSSET::InstanceHandoff(commandLine))
        return 0;
    Main(commandLine);
    modASSSET::InstanceWindowRegister(MainWindowIfLoaded());
    modASSSET::AssociationSetup();
    windowsStand = true;
    if (started)
        started();
    return app.exec();
}

} // namespace modPRGMAIN
