#pragma once
#include <QObject>
#include <QString>

namespace platform {

// The object the page editor's script posts its events to, over the web channel.
class BridgeHost : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
public slots:
    void post(const QString &json) { emit message(json); }
signals:
    void message(const QString &json);
};

}
