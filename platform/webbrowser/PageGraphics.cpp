#include "PageGraphics.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStringList>

namespace platform {

namespace {

// The engine's own switch, in its flags or on the command line.
bool engineGpuOff()
{
    QStringList flags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(' ', Qt::SkipEmptyParts);
    flags += QCoreApplication::arguments();
    return flags.contains(QLatin1String("--disable-gpu"));
}

// Whether OpenGL is drawn by the processor: a software rasteriser, or no OpenGL at all.
bool openGLInSoftware()
{
    QOffscreenSurface surface;
    surface.create();
    // The context the page views share, made at the application's start, or one of its own.
    QOpenGLContext own;
    QOpenGLContext *context = QOpenGLContext::globalShareContext();
    if (!context) {
        if (!own.create())
            return true;
        context = &own;
    }
    if (!context->makeCurrent(&surface))
        return true;
    const auto *name = reinterpret_cast<const char *>(context->functions()->glGetString(GL_RENDERER));
    const QByteArray renderer = QByteArray(name ? name : "").toLower();
    context->doneCurrent();
    for (const char *soft : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software"})
        if (renderer.contains(soft))
            return true;
    return renderer.isEmpty();
}

}

void pageGraphicsSetup()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return;
    if (engineGpuOff() || openGLInSoftware())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

}
