#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QThread;

namespace zuna {

class MathWorker;

// A formula as MathJax typeset it: an SVG picture measured in ems, or the
// error MathJax gave for TeX that does not parse.
struct TypesetMath {
    QByteArray svg;      // paints in "currentColor"
    double width = 0;    // ems
    double ascent = 0;   // ems above the baseline
    double descent = 0;  // ems below it
    QString error;       // empty when the TeX parsed
    int id = 0;          // the formula's number in picture addresses
};

// Typesets TeX with MathJax (TeX in, SVG out) in Qt's JavaScript engine, on a
// worker thread that owns the engine, so the window never waits for a
// formula. Results are kept by formula (its TeX and whether it is a display
// formula) for the life of the process; `typeset` announces each new one.
// The first request starts the worker, which loads MathJax once.
class MathTypesetter : public QObject {
    Q_OBJECT
public:
    static MathTypesetter& instance();
    ~MathTypesetter() override;

    // The formula's key in the cache and in picture addresses.
    static QString key(const QString& tex, bool display);
    // The typeset formula, or nothing while it is on its way (the request is
    // then queued, once).
    const TypesetMath* find(const QString& tex, bool display);
    // A formula already typeset, by its number (any thread may ask).
    std::optional<TypesetMath> lookup(int id) const;
    // Formulas waiting or being typeset.
    int pending() const { return int(pending_.size()); }
    // Ends the worker and its engine now (formulas on their way are
    // dropped); the next new formula starts them again.
    void stop();

    // Formulas longer than this are not typeset: they take the worker too
    // long and no document needs them.
    static constexpr qsizetype kMaxTexChars = 8000;
    // A formula that keeps the worker busy longer is stopped with an error.
    static constexpr int kTimeLimitMs = 5000;

signals:
    void typeset(const QString& key);

private:
    MathTypesetter();
    void start();
    void finished(const QString& key, TypesetMath math);

    std::unique_ptr<QThread> thread_;
    MathWorker* worker_ = nullptr;  // lives on thread_
    QHash<QString, TypesetMath> done_;
    QHash<QString, bool> pending_;
    QHash<int, QString> ids_;
    mutable QMutex mutex_;  // other threads read done_ (the picture provider)
};

// The SVG's measures from its view box (MathJax's units are 1/1000 em),
// and the error MathJax marked in it, if any.
TypesetMath measureMathSvg(const QByteArray& svg);

}  // namespace zuna
