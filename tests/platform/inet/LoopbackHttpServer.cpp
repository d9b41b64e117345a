/*
 * Answers HTTP requests from a table of paths, so that tests can provoke replies, silence and
 * stalls at will. A new connection's socket is watched until a whole request head is there; the
 * path in its first line then picks the handler, which gets the socket, and an unknown path gets a
 * 404. It all runs on the owning thread's event loop.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer()
{
    // Port 0 lets the system pick a free one, which url() reads back.
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] {
                // Peeking leaves an incomplete head in the socket for the next readyRead.
                const QByteArray req = s->peek(8192);
                if (!req.contains("\r\n\r\n"))
                    return;
                s->readAll();
                const QList<QByteArray> first = req.left(req.indexOf("\r\n")).split(' ');
                const QString path = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
                auto it = m_routes.constFind(path);
                if (it == m_routes.constEnd())
                    reply(404, "no route")(s);
                else
                    (*it)(s);
            });
        }
    });
}

QString LoopbackHttpServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

LoopbackHttpServer::Handler LoopbackHttpServer::reply(int status, const QByteArray &body, const QByteArray &extra)
{
    // Captures by value, because the handler outlives the arguments.
    return [=](QTcpSocket *s) {
        QByteArray r = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/html\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extra + "\r\n" + body;
        s->write(r);
        s->flush();
        s->disconnectFromHost();
    };
}

LoopbackHttpServer::Handler LoopbackHttpServer::silent()
{
    return [](QTcpSocket *) {};
}

LoopbackHttpServer::Handler LoopbackHttpServer::trickle(const QByteArray &head, int total)
{
    return [=](QTcpSocket *s) {
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(total)
                 + "\r\n\r\n" + head);
        s->flush();
    };
}
