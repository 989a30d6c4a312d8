#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace zuna::test {

// A Python program served by our framework in a process of its own, as a
// developer runs it: `python3 -m zuna run program.py --tcp|--uds|--ws ADDRESS`.
class PythonProgram {
public:
    enum class Transport { tcp, uds, ws };

    // program: a path to a Python file defining main(page). Runs with
    // Debian's interpreter and the repository's python/ on its path.
    PythonProgram(QString program, Transport transport, QString address);
    // A file of this repository.
    static QString repositoryPath(const QString& relative);
    ~PythonProgram();

    // Starts it and waits for its "ready" line; false when it did not come.
    bool start();
    void kill();

    // The page URL the client is given for this program.
    QString pageUrl() const { return pageUrl_; }
    // The address actually listened on (the real port when 0 was asked for).
    QString listenAddress() const { return listenAddress_; }
    QString output() const;

private:
    QString program_;
    Transport transport_;
    QString address_;
    QString listenAddress_;
    QString pageUrl_;
    std::unique_ptr<QProcess> process_;
    QByteArray stderr_;
};

}  // namespace zuna::test
