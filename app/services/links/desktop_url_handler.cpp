/*
 * Opens links through Qt's desktop services, and decides whether a link can be opened: a local
 * file when it exists, any other link when the desktop names a handler for its scheme. The scheme
 * check runs a look-up tool as a child process awaited in a coroutine. It uses xdg-mime first and
 * gio only when xdg-mime is not on the path, and it treats a failed, slow or silent tool as no
 * handler.
 */
#include "services/links/desktop_url_handler.h"

#include <qcoro/qcoroprocess.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace zuna {
namespace {

// Runs a look-up tool; its output, or nothing when it fails.
QCoro::Task<QString> ask(QString program, QStringList arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    co_await qCoro(process).start(program, arguments);
    // A tool that has not exited within five seconds is killed and counts as having no answer, so
    // a hung tool cannot hold canOpen indefinitely.
    if (!co_await qCoro(process).waitForFinished(std::chrono::seconds(5))) {
        process.kill();
        co_return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        co_return QString();
    co_return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QCoro::Task<bool> hasSchemeHandler(QString scheme) {
    const QString mime = QStringLiteral("x-scheme-handler/") + scheme;
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!xdgMime.isEmpty()) {
        const QStringList query{QStringLiteral("query"), QStringLiteral("default"), mime};
        const QString handler = co_await ask(xdgMime, query);
        co_return !handler.isEmpty();
    }
    // gio answers with success either way; only a found handler names a .desktop file.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (!gio.isEmpty()) {
        const QStringList query{QStringLiteral("mime"), mime};
        const QString answer = co_await ask(gio, query);
        co_return answer.contains(QStringLiteral(".desktop"));
    }
    co_return false;
}

}  // namespace

bool DesktopUrlHandler::open(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

QCoro::Task<bool> DesktopUrlHandler::canOpen(std::string url) {
    // StrictMode refuses loosely formed URLs rather than repairing them; an invalid URL, or one
    // without a scheme such as "example", answers false.
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme().isEmpty()) co_return false;
    if (parsed.isLocalFile()) co_return QFileInfo::exists(parsed.toLocalFile());
    co_return co_await hasSchemeHandler(parsed.scheme().toLower());
}

}  // namespace zuna
