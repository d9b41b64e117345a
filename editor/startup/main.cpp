// The editor's executable: starts the application and hands over to the program's run.
#include "startup/modPRGMAIN.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char **argv)
{
    // Page views share OpenGL contexts; this must be set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // One path: the arguments after the program, as one text; spaces belong to it.
    QStringList args = app.arguments();
    args.removeFirst();
    return modPRGMAIN::Run(app, args.join(' '));
}
