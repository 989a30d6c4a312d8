/*
 * Helpers for channel tests: ChannelProbe gives a channel callbacks that record its packets and
 * disconnects, finish() drives a QCoro task on the Qt event loop and returns its value or
 * exception text, and framed() prefixes a packet with its length as four little-endian bytes.
 * finish() wraps the task in captureOutcome, which writes into a shared TaskOutcome, so the
 * outcome stays alive if the task is still running when the limit passes.
 */
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "support/log_capture.h"
#include "support/run_loop.h"
#include "transport/backend_channel.h"
#include "utils/debug_log.h"

namespace zuna::test {

using namespace std::chrono_literals;


// What a channel told its session.
struct ChannelProbe {
    std::vector<QByteArray> packets;
    int disconnects = 0;

    ZunaBackendChannel::OnPacket onPacket() {
        return [this](const QByteArray& packet) { packets.push_back(packet); };
    }
    ZunaBackendChannel::OnDisconnect onDisconnect() {
        return [this] { ++disconnects; };
    }
};

template <typename T>
struct TaskOutcome {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    bool done = false;
    std::optional<Value> value;
    std::optional<std::string> error;
};

template <typename T>
QCoro::Task<void> captureOutcome(QCoro::Task<T> task, std::shared_ptr<TaskOutcome<T>> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome->value.emplace();
        } else {
            outcome->value = co_await std::move(task);
        }
    } catch (const std::exception& error) {
        outcome->error = error.what();
    }
    outcome->done = true;
}

// Spins the event loop until the task has finished or the limit passed
// (then `done` is false and the task keeps running on its own).
template <typename T>
TaskOutcome<T> finish(QCoro::Task<T> task, std::chrono::milliseconds limit = 10s) {
    auto outcome = std::make_shared<TaskOutcome<T>>();
    auto running = captureOutcome(std::move(task), outcome);
    runUntil([&] { return outcome->done; }, limit);
    return *outcome;
}

inline QByteArray littleEndian32(quint32 value) {
    // Lowest byte first: 5 gives 05 00 00 00.
    const char bytes[4] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    return QByteArray(bytes, 4);
}

inline QByteArray framed(const QByteArray& packet) {
    // For example "abc" becomes 03 00 00 00 61 62 63.
    return littleEndian32(quint32(packet.size())) + packet;
}

}  // namespace zuna::test
