// upload_bench: a large file uploaded to a loopback server that discards
// what it receives; reports the throughput and how much the process's peak
// memory grew (the file is streamed from disk, so it should not grow with
// the file's size).
//
//   upload_bench [MEGABYTES]   (1024 by default; the file is sparse)

#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <cstdio>

#include "services/files/file_upload.h"

namespace {

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Reads requests and throws their bodies away; answers 200 once the whole
// body (by its content length) has come.
class Sink {
public:
    Sink() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            auto header = std::make_shared<QByteArray>();
            auto left = std::make_shared<qint64>(-1);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, header, left] {
                while (socket->bytesAvailable() > 0) {
                    if (*left < 0) {
                        *header += socket->read(4096);
                        const qsizetype end = header->indexOf("\r\n\r\n");
                        if (end < 0) continue;
                        const qsizetype at = header->toLower().indexOf("content-length:");
                        *left = header->mid(at + 15, header->indexOf("\r\n", at) - at - 15)
                                    .trimmed()
                                    .toLongLong();
                        *left -= header->size() - (end + 4);
                    } else {
                        *left -= socket->read(1 << 20).size();
                    }
                }
                if (*left == 0) {
                    socket->write(
                        "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                    *left = -2;
                }
            });
        });
    }
    quint16 port() const { return server_.serverPort(); }

private:
    QTcpServer server_;
};

QCoro::Task<void> run(QNetworkAccessManager& network, QString path, QUrl url, qint64 bytes) {
    QElapsedTimer timer;
    timer.start();
    const long before = peakKilobytes();
    std::function<void()> opened = [] {};
    std::function<void(double)> chunk = [](double) {};
    auto sending = zuna::uploadFile(network, path, url, "PUT", opened, chunk);
    const zuna::UploadAnswer answer = co_await sending;
    const double seconds = timer.elapsed() / 1000.0;
    std::printf(
        "upload of %lld MB: status %d, %.2f s, %.0f MB/s, peak memory +%ld MB (%ld MB in all)\n",
        bytes >> 20, answer.status, seconds, (bytes >> 20) / seconds,
        (peakKilobytes() - before) / 1024, peakKilobytes() / 1024);
    QCoreApplication::quit();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024;
    QTemporaryDir folder;
    QFile file(folder.filePath("big.bin"));
    file.open(QIODevice::WriteOnly);
    file.resize(megabytes << 20);  // sparse: quick to make, read from disk all the same
    file.close();
    Sink sink;
    QNetworkAccessManager network;
    run(network, file.fileName(), QUrl(QStringLiteral("http://127.0.0.1:%1/big").arg(sink.port())),
        megabytes << 20);
    return app.exec();
}
