/*
 * Lets one running instance be found and raised over a local socket in the instance directory. The
 * first instance's server handles the line "activate" by calling its callback and replying "ok",
 * then disconnects the client. instanceListening only checks that a connection succeeds, while
 * requestActivation sends the request and waits for that reply.
 */
#include "instance_channel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace kovira {
namespace {

constexpr char kActivate[] = "activate\n";
constexpr char kDone[] = "ok\n";

QString socketPath(const QString& directory) {
    return QDir(directory).filePath(QString(kInstanceName) + ".socket");
}

}  // namespace

QString instanceDirectory() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(QString::fromLocal8Bit(runtime)).exists()) {
        return QString::fromLocal8Bit(runtime);
    }
    // A per-user fallback named after the uid, so uid 1000 gives kovira-1000 in the temp
    // directory; permissions are narrowed to the owner alone (0700) even when the folder already
    // existed.
    const QString fallback = QDir::temp().filePath(QString("kovira-%1").arg(getuid()));
    QDir().mkpath(fallback);
    QFile::setPermissions(fallback, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner);
    return fallback;
}

InstanceActivationServer::InstanceActivationServer(QString directory, std::function<void()> activate)
    : path_(socketPath(directory)), activate_(std::move(activate)) {}

InstanceActivationServer::~InstanceActivationServer() = default;

bool InstanceActivationServer::listen() {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Removes a socket file left by an ended instance, which would otherwise make listen fail with
    // the address in use.
    QLocalServer::removeServer(path_);
    if (!server_->listen(path_)) return false;
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // A partial line waits for the next readyRead; any other complete line gets no
                // answer before the disconnect.
                if (!socket->canReadLine()) return;
                if (socket->readLine() == kActivate) {
                    activate_();
                    socket->write(kDone);
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}

bool instanceListening(const QString& directory, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath(directory));
    return socket.waitForConnected(timeoutMs);
}

bool requestActivation(const QString& directory, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath(directory));
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kActivate);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    // Loops because the reply may arrive in pieces; each wait has its own timeout, so the total
    // can exceed timeoutMs.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs)) return false;
    }
    return socket.readLine() == kDone;
}

}  // namespace kovira
