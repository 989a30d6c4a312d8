#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

namespace kovira {

// Where a user's running instance can be found: the instance lock and the
// activation socket live in the user's runtime directory ($XDG_RUNTIME_DIR,
// else a private folder under /tmp).
QString instanceDirectory();

inline constexpr const char* kInstanceName = "Kovira.Desktop.Product.v1";

// The first instance listens here; a second launch asks it to raise its window.
class InstanceActivationServer : public QObject {
    Q_OBJECT
public:
    InstanceActivationServer(QString directory, std::function<void()> activate);
    ~InstanceActivationServer() override;
    // Call only while holding the instance lock: a stale socket is replaced.
    bool listen();

private:
    QString path_;
    std::function<void()> activate_;
    std::unique_ptr<QLocalServer> server_;
};

// Asks the running instance to raise its window; false when none answers.
bool requestActivation(const QString& directory, int timeoutMs);
// Whether a running instance listens.
bool instanceListening(const QString& directory, int timeoutMs);

}  // namespace kovira
