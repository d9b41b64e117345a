// The page views draw in software where the engine draws without a graphics card; a choice of
// the run stands.
#include "platform/webbrowser/PageGraphics.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

namespace {

// The scene graph the set-up leaves with the engine's flags and the run's own choice given.
QString chosenWith(const char *flags, const char *backend)
{
    const QByteArray before = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    if (backend)
        qputenv("QT_QUICK_BACKEND", backend);
    QQuickWindow::setSceneGraphBackend(QString());
    platform::pageGraphicsSetup();
    const QString chosen = QQuickWindow::sceneGraphBackend();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", before);
    qunsetenv("QT_QUICK_BACKEND");
    return chosen;
}

} // namespace

TEST(PageGraphics, SoftwareWhereTheEnginesGpuIsOffAndAsChosenElse)
{
    EXPECT_EQ(chosenWith("--no-sandbox --disable-gpu", nullptr), "software");
    EXPECT_EQ(chosenWith("--disable-gpu", "rhi"), "");
}
