#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class QJSEngine;

namespace zuna {

// The worker side of the typesetter: owns the JavaScript engine with
// MathJax loaded, on its own thread, and typesets one formula per call.
class MathWorker : public QObject {
    Q_OBJECT
public:
    MathWorker();
    ~MathWorker() override;

    // Stops the formula being typeset (any thread may call it).
    void interrupt();
    // Milliseconds since the epoch when the current formula started, 0 when idle.
    qint64 busySince() const { return busySince_.load(); }

public slots:
    void typeset(const QString& key, const QString& tex, bool display);

signals:
    // The SVG markup, or an error text.
    void done(const QString& key, const QByteArray& svg, const QString& error);

private:
    bool load();

    std::unique_ptr<QJSEngine> engine_;
    bool loaded_ = false;
    QString loadError_;
    std::atomic<qint64> busySince_{0};
};

}  // namespace zuna
