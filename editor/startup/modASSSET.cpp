#include "modASSSET.h"

#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "platform/registry/Registry.h"
#include "platform/relay/Relay.h"
#include "platform/shell/LocalFile.h"
#include "platform/webbrowser/SyncWait.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modASSCHK.h"
#include "startup/modGLOBALS.h"
#include "startup/modPRGMAIN.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

using platform::Registry;
using platform::RegValue;

namespace modASSREG {

void RegistryValueDelete(int Hive, const QString &SubKey, const QString &ValueName)
{
    Registry::instance().deleteValue(Hive, SubKey, ValueName);
}

quint32 RegistryDwordRead(int Hive, const QString &SubKey, const QString &ValueName)
{
    RegValue v;
    if (!Registry::instance().queryValue(Hive, SubKey, ValueName, &v) || v.type != platform::RegType::Dword)
        return 0;
    return v.dword;
}

QString RegistryStringRead(int Hive, const QString &SubKey, const QString &ValueName)
{
    RegValue v;
    if (!Registry::instance().queryValue(Hive, SubKey, ValueName, &v) || v.type != platform::RegType::Sz)
        return QString();
    const int nul = v.text.indexOf(QChar(0));
    return nul >= 0 ? v.text.left(nul) : v.text;
}

void RegistryDwordWrite(int Hive, const QString &SubKey, const QString &ValueName, quint32 Value)
{
    Registry::instance().setValue(Hive, SubKey, ValueName, RegValue::fromDword(Value));
}

void RegistryStringWrite(int Hive, const QString &SubKey, const QString &ValueName, const QString &Data)
{
    if (Data.isEmpty())
        RegistryValueDelete(Hive, SubKey, ValueName);
    else
        Registry::instance().setValue(Hive, SubKey, ValueName, RegValue::sz(Data));
}

} // namespace modASSREG

namespace modASSCFG {

bool FileOpenable(const QString &Path)
{
    QString p = modASSEXT::StringUnquote(Path);
    if (p.endsWith('/') && p.size() > 1)
        p.chop(1);
    if (p.isEmpty())
        return true;
    // Asked without opening anything but a regular file: opening a FIFO would block this start
    // until something writes to it.
    return platform::localfile::Readable(p);
}

} // namespace modASSCFG

namespace modASSSET {

namespace {

QPointer<platform::Relay> &relay()
{
    static QPointer<platform::Relay> r;
    return r;
}

QStringList &pending()
{
    static QStringList p;
    return p;
}

QPointer<QWidget> &mainWindow()
{
    static QPointer<QWidget> w;
    return w;
}

QTimer *deliveryTimer()
{
    static QPointer<QTimer> t;
    if (!t) {
        t = new QTimer(qApp);
        t->setInterval(100);
        QObject::connect(t, &QTimer::timeout, [] {
            // Not in the middle of a page call, a modal dialog or the start-up: the file waits.
            if (!mainWindow() || blnPRGBUSY || platform::syncWaitInProgress() || QApplication::activeModalWidget()
                || QApplication::activePopupWidget())
                return;
            deliveryTimer()->stop();
            while (!pending().isEmpty())
                HandedFileOpen(pending().takeFirst());
        });
    }
    return t;
}

void received(const QString &path)
{
    // While the files wait, the same one (or a second new page) asked for again is one request.
    if (!pending().contains(path))
        pending().append(path);
    deliveryTimer()->start();
}

} // namespace

bool InstanceHandoff(const QString &commandLine)
{
    if (modASSCHK::InDevelopmentEnvironment())
        return false;
    if (!relay()) {
        relay() = new platform::Relay(qApp);
        QObject::connect(relay(), &platform::Relay::FileReceived, relay(), &received);
    }
    const platform::Relay::Claim claim = relay()->WindowRegister(platform::Relay::DefaultSocketPath());

    QStringList pieces;
    modASSCHK::StringSplit(commandLine, pieces, " ");
    QString candidate = pieces.value(0);
    if (!modASSCFG::FileOpenable(candidate))
        candidate = commandLine;
    if (claim != platform::Relay::Claim::Running)
        return false;
    // The running instance has another working folder: the path goes over whole. One that
    // cannot be opened goes too: the running instance tells the user why.
    const QString path = platform::localfile::Absolute(modASSEXT::StringUnquote(candidate));
    const QString target = InstancePreviousWindow();
    if (!target.isEmpty() && platform::Relay::FileHandOver(target, path))
        return true;
    // Not taken: a file that opens gets this start's own window; one that cannot be opened
    // would leave an empty second editor beside the first, so the user is told here instead.
    if (modASSCFG::FileOpenable(candidate))
        return false;
    QString reason;
    platform::localfile::Readable(path, &reason);
    modPRGMAIN::ServicesCreate();
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(clsDOCUMENTS::kMessageOpenFailed, path, reason);
    return true;
}

QString InstancePreviousWindow()
{
    const QString path = platform::Relay::DefaultSocketPath();
    return platform::Relay::InstanceWindowFind(path) ? path : QString();
}

void InstanceWindowRegister(QWidget *main)
{
    mainWindow() = main;
    if (main)
        modASSREG::RegistryDwordWrite(Registry::HKEY_CURRENT_USER, modASSEXT::kAssocKey, "hwnd",
                                      quint32(main->winId()));
    if (!pending().isEmpty())
        deliveryTimer()->start();
}

void HandedFileOpen(const QString &handed)
{
    // The sender made it absolute against its own folder; "." and ".." go here as at a start.
    const QString path = platform::localfile::Absolute(handed);
    auto *main = MainWindowIfLoaded();
    if (!main || !svc::clsDOCUMENTS)
        return;
    if (path.isEmpty()) {
        svc::clsDOCUMENTS->DocumentCreatehtml();
    } else if (svc::clsDOCUMENTS->DocumentOpenType(path)) {
        // A refused path (the user has been told) leaves the dialog and the recent files alone.
        main->cdlDIALOG.FileName = path;
        svc::clsDOCUMENTS->RecentFilesListAdd(path);
    }
    if (main->isMinimized())
        main->showNormal();
    main->show();
    main->raise();
    main->activateWindow();
}

void AssociationSetup()
{
    if (!modASSCHK::InDevelopmentEnvironment())
        modASSEXT::AssociationRegister();
}

void InstanceRelayClose()
{
    delete relay().data();
    pending().clear();
}

} // namespace modASSSET
