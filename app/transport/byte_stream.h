#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "utils/listener_list.h"

namespace zuna {

// A broadcast stream of byte messages: any number of listeners, each told of
// every message, error and the end, in order. It ends at most once; after
// that nothing more is delivered.
class ByteStream {
public:
    using Subscription = uint64_t;
    using OnData = std::function<void(const QByteArray&)>;
    using OnError = std::function<void(const QString&)>;
    using OnDone = std::function<void()>;

    Subscription listen(OnData onData, OnError onError = {}, OnDone onDone = {});
    void cancel(Subscription subscription);

    void add(const QByteArray& message);
    void addError(const QString& error);
    void close();
    bool isClosed() const { return closed_; }

private:
    struct Listener {
        OnData onData;
        OnError onError;
        OnDone onDone;
    };
    enum class Event { Data, Error, Done };

    ListenerList<Event, const QByteArray&, const QString&> listeners_;
    bool closed_ = false;
};

}  // namespace zuna
