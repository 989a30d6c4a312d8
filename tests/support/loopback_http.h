/*
 * Serves canned HTTP responses on the loopback interface. Each accepted socket collects request
 * bytes until the header ends. read() then takes the path from the request line and counts it. If
 * hold() is active, read() parks the socket; otherwise it answers right away. release() answers
 * every parked socket that still exists, and each answer closes its connection.
 */
#pragma once

#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <vector>

namespace zuna::test {

// A tiny HTTP server on the loopback interface for tests that fetch: it
// answers GET requests for the paths it serves with their bytes, anything
// else with 404, and counts the requests per path. While held it keeps the
// answers back until release().
class LoopbackHttp {
public:
    LoopbackHttp() {
        // Port 0 lets the system pick a free port, which url() then reads back.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // One signal may stand for several connections, so the loop takes all that are
            // pending.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
                // Each socket deletes itself once the client disconnects, which is why waiting_
                // holds guarded pointers.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void serve(const QByteArray& path, const QByteArray& body) { bodies_[path] = body; }
    QString url(const QByteArray& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QString::fromLatin1(path));
    }
    int requests(const QByteArray& path) const { return counts_.value(path); }

    void hold() { held_ = true; }
    void release() {
        held_ = false;
        for (const auto& [socket, path] : waiting_) {
            // A socket that was deleted while held has a null pointer and is skipped.
            if (socket) answer(socket, path);
        }
        waiting_.clear();
    }

private:
    void read(QTcpSocket* socket) {
        QByteArray& request = requests_[socket];
        request += socket->readAll();
        // The bytes of a request add up across reads until the blank line ends the header; any
        // body is ignored.
        if (!request.contains("\r\n\r\n")) return;
        // "GET /path HTTP/1.1"
        const QByteArray path = request.left(request.indexOf("\r\n")).split(' ').value(1);
        requests_.remove(socket);
        // A request is counted when it arrives, even while answers are held back.
        counts_[path] += 1;
        if (held_) waiting_.emplace_back(socket, path);
        else answer(socket, path);
    }

    void answer(QTcpSocket* socket, const QByteArray& path) {
        const bool found = bodies_.contains(path);
        const QByteArray body = found ? bodies_.value(path) : QByteArray("not here");
        socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                      QByteArray("Content-Length: ") + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body);
        // The connection is closed after each response, in line with the Connection: close header.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QMap<QByteArray, QByteArray> bodies_;
    QMap<QByteArray, int> counts_;
    QMap<QTcpSocket*, QByteArray> requests_;
    std::vector<std::pair<QPointer<QTcpSocket>, QByteArray>> waiting_;
    bool held_ = false;
};

}  // namespace zuna::test
