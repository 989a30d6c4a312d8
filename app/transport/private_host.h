#pragma once

#include <qcoro/qcorofwd.h>

#include <QHostAddress>
#include <QString>

namespace zuna {

// Where an address came from. A literal is taken as written; only resolved
// IPv6 addresses get the IPv6 rules, so an IPv6 literal is judged by its
// first four bytes like an IPv4 address ("::1" written out counts as public).
enum class AddressOrigin { literal, resolved };

// True for this machine or a private network: resolved IPv6 link-local or
// loopback; otherwise the first four bytes in 127/8, 192.168/16, 172.16/12
// or 10/8.
bool isPrivateAddress(const QHostAddress& address, AddressOrigin origin);

// Whether the peer at `host` (an IP literal or a name, resolved without
// blocking the event loop; the first address counts) is local, which keeps
// the session's reconnect delay constant. Throws std::runtime_error
// "Cannot resolve host: " + host when the name does not resolve.
QCoro::Task<bool> isPrivateHost(QString host);

}  // namespace zuna
