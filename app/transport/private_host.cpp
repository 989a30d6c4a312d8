/*
 * Decides whether a host is on this machine or a private network. isPrivateAddress masks the first
 * four bytes of an address against the private IPv4 ranges, except that resolved IPv6 addresses
 * are judged by link-local and loopback. isPrivateHost takes literals directly and otherwise
 * resolves the name asynchronously through lookUp before judging the first address.
 */
#include "private_host.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroTask>
#include <QHostInfo>
#include <QPromise>
#include <array>
#include <memory>
#include <stdexcept>

namespace zuna {
namespace {

struct Ipv4Range {
    quint32 network;
    quint32 mask;
};

constexpr std::array<Ipv4Range, 4> privateRanges{{
    {0x7F000000, 0xFF000000},  // 127.0.0.0/8
    {0xC0A80000, 0xFFFF0000},  // 192.168.0.0/16
    {0xAC100000, 0xFFF00000},  // 172.16.0.0/12
    {0x0A000000, 0xFF000000},  // 10.0.0.0/8
}};

quint32 firstFourBytes(const QHostAddress& address) {
    if (address.protocol() != QAbstractSocket::IPv6Protocol) return address.toIPv4Address();
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 |
           quint32(bytes[3]);
}

// The lookup's callback settles the promise; a lookup that never reports
// (the application is shutting down) leaves the info empty.
QCoro::Task<QHostInfo> lookUp(QString host) {
    struct Lookup {
        QPromise<void> done;
        QHostInfo info;
    };
    // Shared between the coroutine and the lookup callback, so it stays alive whichever finishes
    // last.
    auto lookup = std::make_shared<Lookup>();
    lookup->done.start();
    QFuture<void> done = lookup->done.future();
    // The application object is the callback's context, so the callback runs on its thread.
    QHostInfo::lookupHost(host, QCoreApplication::instance(), [lookup](const QHostInfo& info) {
        lookup->info = info;
        lookup->done.finish();
    });
    // Suspends without blocking the event loop until the callback finishes the promise.
    co_await done;
    co_return lookup->info;
}

}  // namespace

bool isPrivateAddress(const QHostAddress& address, AddressOrigin origin) {
    if (origin == AddressOrigin::resolved && address.protocol() == QAbstractSocket::IPv6Protocol) {
        return address.isLinkLocal() || address.isLoopback();
    }
    const quint32 value = firstFourBytes(address);
    for (const Ipv4Range& range : privateRanges) {
        if ((value & range.mask) == range.network) return true;
    }
    return false;
}

QCoro::Task<bool> isPrivateHost(QString host) {
    QHostAddress literal;
    // A successful parse means no lookup is needed; the coroutine returns without suspending.
    if (literal.setAddress(host)) co_return isPrivateAddress(literal, AddressOrigin::literal);
    const QHostInfo info = co_await lookUp(host);
    // A lookup that never reported leaves an empty info with no addresses, which also throws here.
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        throw std::runtime_error("Cannot resolve host: " + host.toStdString());
    }
    // Only the first address counts, even when the name resolves to several.
    co_return isPrivateAddress(info.addresses().first(), AddressOrigin::resolved);
}

}  // namespace zuna
