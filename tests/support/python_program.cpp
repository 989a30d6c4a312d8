/*
 * Runs a Python program as a child process through `python3 -m zuna run`, with the chosen
 * transport flag and address, and learns where it listens from its first line on standard output.
 * start() sets both listenAddress() and pageUrl() from that "ready" line, so neither means
 * anything before start() has returned true. Standard error is gathered into stderr_ during start
 * and again in kill, so output() still shows it after the process is gone. kill() also runs from
 * the destructor and returns at once when nothing was started.
 */
#include "python_program.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QUrl>

namespace zuna::test {

PythonProgram::PythonProgram(QString program, Transport transport, QString address)
    : program_(std::move(program)), transport_(transport), address_(std::move(address)) {}

QString PythonProgram::repositoryPath(const QString& relative) {
    return QString(ZUNA_SOURCE_DIR "/") + relative;
}

PythonProgram::~PythonProgram() { kill(); }

bool PythonProgram::start() {
    process_ = std::make_unique<QProcess>();
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("PYTHONPATH", repositoryPath("python"));
    env.insert("PYTHONDONTWRITEBYTECODE", "1");
    process_->setProcessEnvironment(env);
    // Any transport besides tcp and uds is passed as --ws.
    const char* flag = transport_ == Transport::tcp ? "--tcp" : transport_ == Transport::uds ? "--uds" : "--ws";
    process_->start("/usr/bin/python3", {"-m", "zuna", "run", program_, flag, address_});
    if (!process_->waitForStarted(10000)) return false;

    // The program prints "ready <address>" once it listens.
    QByteArray line;
    QElapsedTimer timer;
    timer.start();
    // readLine can return part of a line, so pieces are joined until a newline arrives, for at
    // most 15 s; the loop stops early when nothing became readable and the process is no longer
    // running.
    while (!line.endsWith('\n') && timer.elapsed() < 15000) {
        if (!process_->waitForReadyRead(200) && process_->state() != QProcess::Running) break;
        line += process_->readLine();
    }
    stderr_ += process_->readAllStandardError();
    if (!line.startsWith("ready ")) return false;
    // mid(6) drops the "ready " prefix and trimmed() drops the newline, so "ready X\n" gives X.
    listenAddress_ = QString::fromUtf8(line.mid(6).trimmed());
    switch (transport_) {
        case Transport::tcp:
        case Transport::uds:
            pageUrl_ = listenAddress_;
            break;
        case Transport::ws: {
            // The client takes the page URL and derives ".../ws" itself.
            QUrl url(listenAddress_);
            pageUrl_ = QString("http://%1:%2/").arg(url.host()).arg(url.port());
            break;
        }
    }
    return true;
}

void PythonProgram::kill() {
    if (!process_) return;
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(5000);
    }
    stderr_ += process_->readAllStandardError();
    process_.reset();
}

QString PythonProgram::output() const {
    QByteArray all = stderr_;
    if (process_) all += process_->readAllStandardError();
    return QString::fromUtf8(all);
}

}  // namespace zuna::test
