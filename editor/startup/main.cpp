// The editor's executable: starts the application and hands over to Main.
#include "mainwindow/MainWindow.h"
#include "startup/Forms.h"
#include "startup/modASSSET.h"
#include "startup/modPRGMAIN.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};

bool started = false;
bool terminatePending = false;

void closeAndQuit()
{
    modPRGMAIN::EndRequested([] { QApplication::quit(); });
}

void onTerminate(int)
{
    const char c = 1;
    [[maybe_unused]] auto n = ::write(signalPipe[0], &c, 1);
}

// At log-out the desktop asks the program to end: close the windows as the user would, so that
// each document asks its question and the placement is saved.
void closeWindowsOnTerminate(QApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *n = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &app);
    QObject::connect(n, &QSocketNotifier::activated, &app, [] {
        char c;
        [[maybe_unused]] auto r = ::read(signalPipe[1], &c, 1);
        // During start-up the windows are still being made: end once they stand.
        if (!started)
            terminatePending = true;
        else
            closeAndQuit();
    });
    struct sigaction sa {};
    sa.sa_handler = onTerminate;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
}
} // namespace

int main(int argc, char **argv)
{
    // Page views share OpenGL contexts; this must be set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pelorin HTML");
    QApplication::setOrganizationName("ZAV Software Dev.");
    closeWindowsOnTerminate(app);
    // One path: the arguments after the program, as one text; spaces belong to it.
    QStringList args = app.arguments();
    args.removeFirst();
    const QString commandLine = args.join(' ');
    // A second start hands its file to the running instance and ends.
    if (modASSSET::InstanceHandoff(commandLine))
        return 0;
    modPRGMAIN::Main(commandLine);
    modASSSET::InstanceWindowRegister(MainWindowIfLoaded());
    modASSSET::AssociationSetup();
    started = true;
    if (terminatePending)
        QTimer::singleShot(0, &app, closeAndQuit);
    return app.exec();
}
