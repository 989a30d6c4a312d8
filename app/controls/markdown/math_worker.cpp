#include "math_worker.h"

#include <QDateTime>
#include <QFile>
#include <QJSEngine>
#include <QLoggingCategory>

namespace zuna {
namespace {

QString script(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// MathJax's own modules used directly: a lite DOM (no browser), the TeX
// input with every package but the two that hide errors (TeX that does not
// parse must say why), SVG output with the glyph paths inline (no
// shared font cache between formulas). Errors in the TeX are drawn by
// MathJax as an "merror" node, which carries the message.
const char* const kSetUp = R"(
var adaptor = MathJax._.adaptors.liteAdaptor.liteAdaptor();
MathJax._.handlers.html_ts.RegisterHTMLHandler(adaptor);
var zunaDocument = MathJax._.mathjax.mathjax.document('', {
    InputJax: new MathJax._.input.tex_ts.TeX({packages: MathJax._.input.tex.AllPackages.AllPackages.filter(
        function (p) { return p !== 'noerrors' && p !== 'noundefined'; })}),
    OutputJax: new MathJax._.output.svg_ts.SVG({fontCache: 'none'})
});
function zunaTypeset(tex, display) {
    return adaptor.innerHTML(zunaDocument.convert(tex, {display: display, em: 16, ex: 8, containerWidth: 100000}));
}
)";

}  // namespace

MathWorker::MathWorker() = default;
MathWorker::~MathWorker() = default;

void MathWorker::interrupt() {
    if (engine_) engine_->setInterrupted(true);
}

bool MathWorker::load() {
    if (loaded_ || !loadError_.isEmpty()) return loaded_;
    engine_ = std::make_unique<QJSEngine>();
    // The bundle declares variables after first use, legally; the engine's
    // compiler warns about each.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.compiler.warning=false"));
    // A global "window" lets the bundle's start-up code run without a browser;
    // it fails when it looks for a document, after MathJax._ is complete.
    engine_->evaluate(QStringLiteral(
        "var window = this; var MathJax = {loader: {load: []}, startup: {typeset: false}};"));
    const QString bundle = script(QStringLiteral(":/zuna/mathjax/tex-svg-full.js"));
    const QString lite = script(QStringLiteral(":/zuna/mathjax/adaptors/liteDOM.js"));
    if (bundle.isEmpty() || lite.isEmpty()) {
        loadError_ = QStringLiteral("MathJax is not built in");
        return false;
    }
    engine_->evaluate(bundle, QStringLiteral("tex-svg-full.js"));
    engine_->evaluate(lite, QStringLiteral("liteDOM.js"));
    const QJSValue setUp = engine_->evaluate(QString::fromLatin1(kSetUp));
    if (setUp.isError()) {
        loadError_ = QStringLiteral("MathJax did not start: ") + setUp.toString();
        return false;
    }
    loaded_ = true;
    return true;
}

void MathWorker::typeset(const QString& key, const QString& tex, bool display) {
    if (!load()) {
        emit done(key, {}, loadError_);
        return;
    }
    busySince_ = QDateTime::currentMSecsSinceEpoch();
    engine_->setInterrupted(false);
    QJSValue typeset = engine_->globalObject().property(QStringLiteral("zunaTypeset"));
    const QJSValue result = typeset.call({QJSValue(tex), QJSValue(display)});
    const bool interrupted = engine_->isInterrupted();
    engine_->setInterrupted(false);
    busySince_ = 0;
    if (interrupted) {
        emit done(key, {}, QStringLiteral("Formula took too long"));
    } else if (result.isError() || !result.isString()) {
        emit done(key, {}, result.toString());
    } else {
        emit done(key, result.toString().toUtf8(), {});
    }
}

}  // namespace zuna
