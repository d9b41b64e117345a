// The editor's executable: starts the application and hands over to the program's run.
#include "platform/webbrowser/PageGraphics.h"
#include "startup/modPRGMAIN.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    modPRGMAIN::MemorySetup();
    // Page views share OpenGL contexts; this must be set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine's sandbox cannot run for root, and without it the engine refuses to start and
    // ends the program; a set-up done as root starts the editor as root.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fputs("Running as root: the page engine runs without its sandbox.\n", stderr);
    }
    QApplication app(argc, argv);
    platform::pageGraphicsSetup();
    // One path: the arguments after the program, as one text; spaces belong to it.
    QStringList args = app.arguments();
    args.removeFirst();
    return modPRGMAIN::Run(app, args.join(' '));
}
