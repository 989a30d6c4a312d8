#pragma once

#include <QtEndian>

#include "ui/recording_channel.h"

namespace zuna::test {

// The data frames the client sent, by channel.
struct SentFrames {
    std::vector<std::pair<uint32_t, QByteArray>> frames;
    int count(uint32_t channel, const QByteArray& payload) const {
        return int(std::count(frames.begin(), frames.end(), std::make_pair(channel, payload)));
    }
};

// The recording channel, plus the data frames: those the client sends are
// kept, and the test hands the client frames as the program would.
class FramesChannel final : public ZunaBackendChannel {
public:
    FramesChannel(std::shared_ptr<SentMessages> sent, std::shared_ptr<SentFrames> frames, OnPacket onPacket)
        : messages_(std::move(sent), onPacket), frames_(std::move(frames)), onPacket_(std::move(onPacket)) {}

    QCoro::Task<void> connect() override { return messages_.connect(); }
    void send(const QByteArray& packet) override {
        if (packet.size() >= 5 && packet[0] == char(0x01)) {
            frames_->frames.emplace_back(qFromLittleEndian<uint32_t>(packet.constData() + 1), packet.mid(5));
            return;
        }
        messages_.send(packet);
    }
    void disconnect() override {}
    bool isLocalConnection() const override { return true; }
    int defaultReconnectIntervalMs() const override { return 1000; }

    // A frame from the program on the data channel.
    static QByteArray frame(uint32_t channel, const QByteArray& payload) {
        QByteArray packet(5, 0x01);
        qToLittleEndian<uint32_t>(channel, packet.data() + 1);
        return packet + payload;
    }

private:
    RecordingChannel messages_;
    std::shared_ptr<SentFrames> frames_;
    OnPacket onPacket_;
};

}  // namespace zuna::test
