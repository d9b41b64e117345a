#pragma once
// Class identity of hosted controls: each control library registers a creator under the
// control's ProgID ("ZAVControls.cbtn"); a host creates controls by that name. ProgIDs
// compare without case.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class QObject;

namespace platform {

class ControlFactory
{
public:
    using Creator = std::function<QObject *(QWidget *parent)>;

    static void registerClass(const QString &progId, Creator creator);
    // A new instance, or nullptr for an unknown ProgID.
    static QObject *create(const QString &progId, QWidget *parent = nullptr);
    static bool isRegistered(const QString &progId);
    static QStringList progIds();
};

// Registers a creator when its library is loaded:
//   static platform::ControlRegistration reg("ZAVControls.cbtn", [](QWidget *p) { return new cbtn(p); });
struct ControlRegistration {
    ControlRegistration(const QString &progId, ControlFactory::Creator creator)
    {
        ControlFactory::registerClass(progId, std::move(creator));
    }
};

} // namespace platform
