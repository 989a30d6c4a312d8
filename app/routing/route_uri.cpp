#include "routing/route_uri.h"

#include <QUrl>

namespace zuna {

std::string normalizeRoute(std::string_view text) {
    const QUrl url(QString::fromUtf8(text.data(), qsizetype(text.size())), QUrl::TolerantMode);
    if (!url.isValid()) return "/";
    QString route = url.path(QUrl::FullyEncoded);
    if (route.isEmpty()) route = QStringLiteral("/");
    if (url.hasQuery()) route += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    if (url.hasFragment()) route += QLatin1Char('#') + url.fragment(QUrl::FullyEncoded);
    return route.toStdString();
}

}  // namespace zuna
