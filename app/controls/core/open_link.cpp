/*
 * Converts the link text to a QUrl and opens it through QDesktopServices.
 */
#include "open_link.h"

#include <QDesktopServices>
#include <QUrl>

#include "utils/parsers/links.h"

namespace zuna {

void openLink(const Url& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url.url)));
}

}  // namespace zuna
