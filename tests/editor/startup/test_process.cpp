// Starts the real executable with a temporary HOME and closes its main window the way the
// desktop does at log-out, then reads the settings file it left.
#include "common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

TEST(Process, ClosingTheMainWindowStoresItsPlacement)
{
    const QString home = testenv::freshDir("process-home");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(PELORINMAIN, {});
    ASSERT_TRUE(p.waitForStarted(20000));
    // The program folder is seeded during start-up; wait for it as the sign that Main ran.
    const QString folder = home + "/.local/share/ZAV Software Dev./Pelorin HTML";
    for (int i = 0; i < 200 && !QDir(folder).exists(); ++i)
        QThread::msleep(50);
    QThread::msleep(500);
    p.terminate(); // SIGTERM: the program closes its windows as a user would
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);

    const QByteArray file = testenv::readFile(home + "/.config/pelorin/HKEY_CURRENT_USER.json");
    ASSERT_FALSE(file.isEmpty());
    const QJsonObject keys = QJsonDocument::fromJson(file).object().value("keys").toObject();
    const QJsonObject win = keys.value("SOFTWARE\\ZAV Software Dev.\\Pelorin HTML\\mdiPRGMAIN\\Window").toObject();
    EXPECT_EQ(win.value("Window State").toString(), "0");
    for (const char *v : {"Left", "Top", "Width", "Height"})
        EXPECT_FALSE(win.value(v).toString().isEmpty()) << v;
}
