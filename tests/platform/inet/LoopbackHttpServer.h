#pragma once
// A small HTTP server on 127.0.0.1 for tests. Each path has a canned behaviour; nothing leaves
// the machine.
#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

class LoopbackHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    // A handler answers one request on the socket (or never answers).
    using Handler = std::function<void(QTcpSocket *)>;

    LoopbackHttpServer();
    QString url(const QString &path) const;
    void route(const QString &path, Handler h) { m_routes.insert(path, std::move(h)); }

    // Canned handlers.
    static Handler reply(int status, const QByteArray &body, const QByteArray &extraHeaders = {});
    static Handler silent();                               // accepts and never answers
    static Handler trickle(const QByteArray &head, int total); // headers, some body, then stalls

private:
    QHash<QString, Handler> m_routes;
};
