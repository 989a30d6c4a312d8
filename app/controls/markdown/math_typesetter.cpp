/*
 * Hands TeX to a MathWorker on its own thread and keeps the results. find answers from the cache
 * or queues the formula once, marking it pending. The worker's done signal comes back to finished,
 * which measures the SVG, gives it a number, stores it and emits typeset. lookup lets the picture
 * provider on another thread read a stored result by number under the mutex. A watchdog interrupts
 * any formula that holds the worker past the time limit.
 */
#include "math_typesetter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include "math_worker.h"
#include "utils/debug_log.h"

namespace zuna {

MathTypesetter& MathTypesetter::instance() {
    // One per process: formulas look the same in every window, and one
    // engine with MathJax loaded is enough.
    static MathTypesetter* typesetter = new MathTypesetter;
    return *typesetter;
}

MathTypesetter::MathTypesetter() {
    // The worker stops with the application, before Qt's own objects go.
    qAddPostRoutine([] { instance().stop(); });
}

MathTypesetter::~MathTypesetter() {
    stop();
}

void MathTypesetter::stop() {
    // Interrupting first lets a formula still running in the engine return, so the thread's event
    // loop can quit and wait can end. The worker is deleted by the finished connection made in
    // start. Clearing pending_ lets find queue the dropped formulas again.
    if (!thread_) return;
    worker_->interrupt();
    thread_->quit();
    thread_->wait();
    thread_.reset();
    worker_ = nullptr;
    pending_.clear();
}

QString MathTypesetter::key(const QString& tex, bool display) {
    // The prefix keeps the display and inline forms of the same TeX apart.
    return (display ? QStringLiteral("D") : QStringLiteral("I")) + tex;
}

void MathTypesetter::start() {
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName(QStringLiteral("zuna-math"));
    worker_ = new MathWorker;
    worker_->moveToThread(thread_.get());
    // The worker is deleted on its own thread once the thread's event loop has ended.
    connect(thread_.get(), &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &MathWorker::done, this,
            [this](const QString& key, const QByteArray& svg, const QString& error) {
                TypesetMath math = svg.isEmpty() ? TypesetMath{} : measureMathSvg(svg);
                if (!error.isEmpty()) math.error = error;
                finished(key, math);
            });
    // The watchdog: a formula that holds the worker too long is stopped.
    auto* watchdog = new QTimer(thread_.get());
    watchdog->setInterval(500);
    connect(watchdog, &QTimer::timeout, this, [this] {
        if (!worker_) return;
        const qint64 since = worker_->busySince();
        if (since && QDateTime::currentMSecsSinceEpoch() - since > kTimeLimitMs)
            worker_->interrupt();
    });
    watchdog->start();
    thread_->start(QThread::LowPriority);
}

const TypesetMath* MathTypesetter::find(const QString& tex, bool display) {
    const QString k = key(tex, display);
    {
        QMutexLocker lock(&mutex_);
        auto it = done_.constFind(k);
        // The returned pointer points into done_.
        if (it != done_.constEnd()) return &*it;
    }
    // A formula already queued is not queued again; its result arrives through typeset.
    if (pending_.contains(k)) return nullptr;
    // A formula that is too long is stored at once as an error. It gets no number and no typeset
    // signal.
    if (tex.size() > kMaxTexChars) {
        TypesetMath tooLong;
        tooLong.error = QStringLiteral("Formula too long");
        QMutexLocker lock(&mutex_);
        return &*done_.insert(k, tooLong);
    }
    if (!thread_) start();
    pending_.insert(k, true);
    // The queued call runs typeset on the worker's thread, in request order.
    QMetaObject::invokeMethod(worker_, "typeset", Qt::QueuedConnection, Q_ARG(QString, k),
                              Q_ARG(QString, tex), Q_ARG(bool, display));
    return nullptr;
}

std::optional<TypesetMath> MathTypesetter::lookup(int id) const {
    QMutexLocker lock(&mutex_);
    auto it = done_.constFind(ids_.value(id));
    if (it == done_.constEnd()) return std::nullopt;
    // A copy is returned, so the caller keeps it after the lock is released.
    return *it;
}

void MathTypesetter::finished(const QString& k, TypesetMath math) {
    pending_.remove(k);
    if (!math.error.isEmpty()) debugLog("TeX error: " + math.error.toStdString());
    {
        QMutexLocker lock(&mutex_);
        // Numbers go 1, 2, 3 in the order the formulas finish.
        math.id = int(ids_.size()) + 1;
        ids_.insert(math.id, k);
        done_.insert(k, math);
    }
    // The signal is emitted after the lock is released.
    emit typeset(k);
}

TypesetMath measureMathSvg(const QByteArray& svg) {
    TypesetMath math;
    math.svg = svg;
    static const QRegularExpression viewBox(
        QStringLiteral(R"(viewBox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)\")"));
    static const QRegularExpression error(QStringLiteral(R"(data-mjx-error="([^"]*)\")"));
    // Only the first 4096 bytes are searched for the view box and the error mark.
    const QString text = QString::fromUtf8(svg.left(4096));
    if (auto m = viewBox.match(text); m.hasMatch()) {
        const double top = m.captured(2).toDouble(), width = m.captured(3).toDouble(),
                     height = m.captured(4).toDouble();
        // Example: viewBox "0 -750 2000 1000" gives width 2, ascent 0.75 and descent 0.25 ems.
        math.width = width / 1000;
        math.ascent = -top / 1000;
        math.descent = (height + top) / 1000;
    }
    if (auto m = error.match(text); m.hasMatch()) math.error = m.captured(1);
    return math;
}

}  // namespace zuna
