#include "markdown_links.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace zuna {

QString resolveMarkdownAddress(const QString& address, const QString& pageUrl,
                               const QString& assetsDir) {
    const QUrl url(address);
    // One letter before the colon is a drive ("C:/..."), not a scheme.
    if (url.isValid() && url.scheme().size() > 1) return address;
    if (address.isEmpty() || address.startsWith(QLatin1Char('#'))) return address;
    // A file that exists where the text says is that file.
    if (QDir::isAbsolutePath(address) && QFileInfo::exists(address)) return QUrl::fromLocalFile(address).toString();
    if (!assetsDir.isEmpty()) {
        QString relative = address;
        while (relative.startsWith(QLatin1Char('/')))
            relative.remove(0, 1);
        return QUrl::fromLocalFile(QDir::cleanPath(QDir(assetsDir).filePath(relative))).toString();
    }
    const QUrl page(pageUrl);
    if (!page.isValid() || page.scheme().isEmpty()) return address;
    QUrl base;
    base.setScheme(page.scheme());
    base.setHost(page.host());
    base.setPort(page.port());
    base.setPath(QStringLiteral("/"));
    return base.resolved(QUrl(address)).toString();
}

}  // namespace zuna
