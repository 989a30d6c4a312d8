/*
 * A loopback HTTP server for tests that records the requests it gets. The constructor listens on a
 * free port and hooks every accepted socket to read, which collects the bytes of each socket in
 * pending_ until the header block and a body of the declared content length are both there. The
 * finished request is parsed into a Request, appended to requests_ and answered with the status
 * and body last given to answer (200 and an empty body until then), after which the connection is
 * closed and the socket deletes itself on disconnect. url builds addresses on the chosen port for
 * the client under test.
 */
#pragma once

#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <vector>

namespace zuna::test {

// An HTTP server on the loopback interface that takes uploads: it reads
// each request with its body (by its content length), keeps it, and answers
// with the status and body it is told.
class UploadReceiver {
public:
    struct Request {
        QByteArray method;
        QByteArray target;                     // path and query
        QMap<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
    };

    UploadReceiver() {
        // Port 0 lets the system pick a free port; port() and url() report the one it chose.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // Drains every waiting connection, since one newConnection signal can stand for
            // several.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { read(socket); });
                // The socket is the context of both connections, so its handlers go away with it
                // once deleteLater runs.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void answer(int status, QByteArray body) {
        status_ = status;
        body_ = std::move(body);
    }
    quint16 port() const { return server_.serverPort(); }
    QString url(const QString& target) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(target);
    }
    const std::vector<Request>& requests() const { return requests_; }

private:
    // Called on every readyRead; returns early, keeping the bytes in pending_, until the request
    // is complete.
    void read(QTcpSocket* socket) {
        QByteArray& data = pending_[socket];
        data += socket->readAll();
        const qsizetype end = data.indexOf("\r\n\r\n");
        if (end < 0) return;
        Request request;
        // Lines are split on '\n' alone; trimmed removes the '\r' of each line.
        const QList<QByteArray> lines = data.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // A colon at position 0 or no colon at all leaves the line out of headers.
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] =
                    lines[i].mid(colon + 1).trimmed();
        }
        // Without a content-length header the body is taken to be empty.
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        // Example: headers ending at index 100 with a length of 10 need at least 114 buffered
        // bytes, the 4 counting the blank line.
        if (data.size() - (end + 4) < length) return;  // more of the body to come
        request.body = data.mid(end + 4, length);
        pending_.remove(socket);
        requests_.push_back(std::move(request));
        // The reply always closes the connection, and its length header matches body_, so a client
        // knows where the answer ends.
        socket->write("HTTP/1.1 " + QByteArray::number(status_) + " Answer\r\nContent-Length: " +
                      QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QMap<QTcpSocket*, QByteArray> pending_;
    std::vector<Request> requests_;
    int status_ = 200;
    QByteArray body_;
};

}  // namespace zuna::test
