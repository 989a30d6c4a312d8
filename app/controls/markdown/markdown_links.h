#pragma once

#include <QString>

namespace zuna {

// A link or picture address of Markdown text, made absolute: an address
// with a scheme is kept, and so is the path of a file that exists; a
// relative one is a file under the assets
// directory when there is one, else it is resolved against the page URL
// reduced to its scheme, host and port.
QString resolveMarkdownAddress(const QString& address, const QString& pageUrl,
                               const QString& assetsDir);

}  // namespace zuna
