/*
 * Keeps each subscriber as one callback in a ListenerList; the callback wraps the subscriber's
 * three optional handlers and dispatches on the event kind. add and addError are dropped after
 * close.
 */
#include "byte_stream.h"

namespace zuna {

ByteStream::Subscription ByteStream::listen(OnData onData, OnError onError, OnDone onDone) {
    return listeners_.add([onData = std::move(onData), onError = std::move(onError),
                           onDone = std::move(onDone)](Event event, const QByteArray& data,
                                                       const QString& error) {
        switch (event) {
            case Event::Data:
                // Each handler may be empty, as listen's defaults allow, so it is tested before
                // the call.
                if (onData) onData(data);
                break;
            case Event::Error:
                if (onError) onError(error);
                break;
            case Event::Done:
                if (onDone) onDone();
                break;
        }
    });
}

void ByteStream::cancel(Subscription subscription) { listeners_.remove(subscription); }

void ByteStream::add(const QByteArray& message) {
    if (!closed_) listeners_.notify(Event::Data, message, QString());
}

void ByteStream::addError(const QString& error) {
    if (!closed_) listeners_.notify(Event::Error, QByteArray(), error);
}

void ByteStream::close() {
    if (closed_) return;
    // Set before Done is sent, so data or errors added from a Done handler are ignored.
    closed_ = true;
    listeners_.notify(Event::Done, QByteArray(), QString());
    // Dropped after Done, so subscribers need not cancel, and later cancels find nothing.
    listeners_.clear();
}

}  // namespace zuna
