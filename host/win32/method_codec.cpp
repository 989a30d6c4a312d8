/*
 * Encodes and decodes method calls and replies in the engine's binary form. Each value is one tag
 * byte followed by its payload. Numbers are copied in memory order, and strings carry a 4-byte
 * length before their bytes. Reader walks a byte buffer with a position that only advances after a
 * bounds check. decodeMethodCall and decodeResult build on Reader's value and text reads and
 * reject input that leaves bytes unread.
 */
#include "method_codec.h"

#include <cstring>

namespace kovira::engine {
namespace {

// Tag byte for each value kind; a byte outside this list makes decoding fail.
enum Tag : uint8_t {
    kNull = 0,
    kFalse = 1,
    kTrue = 2,
    kInt32 = 3,
    kInt64 = 4,
    kDouble = 6,
    kString = 7
};
enum Envelope : uint8_t { kSuccess = 0, kError = 1 };

template <typename T>
void putRaw(std::vector<uint8_t>& out, T value) {
    uint8_t bytes[sizeof(T)];
    // Copying through a byte array writes the value's bytes in memory order without an alignment
    // requirement.
    std::memcpy(bytes, &value, sizeof(T));  // little-endian on every Windows target
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

// For example, int32_t 5 becomes 03 05 00 00 00, and the string "ab" becomes 07 02 00 00 00 61 62.
void put(std::vector<uint8_t>& out, const EncodableValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out.push_back(kNull);
            } else if constexpr (std::is_same_v<T, bool>) {
                out.push_back(v ? kTrue : kFalse);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                out.push_back(kInt32);
                putRaw(out, v);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                out.push_back(kInt64);
                putRaw(out, v);
            } else if constexpr (std::is_same_v<T, double>) {
                out.push_back(kDouble);
                putRaw(out, v);
            } else {
                out.push_back(kString);
                // The length is written as 4 bytes, so the reader's raw<uint32_t> can read it
                // back.
                putRaw(out, static_cast<uint32_t>(v.size()));
                out.insert(out.end(), v.begin(), v.end());
            }
        },
        value);
}

// Reads values from untrusted bytes: every read is bounds-checked.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    // True only when every byte has been consumed; the decoders use this to reject trailing bytes.
    bool atEnd() const { return pos_ == size_; }

    std::optional<uint8_t> byte() {
        if (pos_ >= size_) return std::nullopt;
        return data_[pos_++];
    }

    template <typename T>
    std::optional<T> raw() {
        // Comparing the remaining count instead of pos_ + sizeof(T) cannot overflow, since pos_
        // never passes size_.
        if (size_ - pos_ < sizeof(T)) return std::nullopt;
        T value;
        std::memcpy(&value, data_ + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }

    std::optional<EncodableValue> value() {
        const auto tag = byte();
        if (!tag) return std::nullopt;
        switch (*tag) {
            case kNull:
                // A default-constructed variant holds std::monostate, which is how null is
                // represented.
                return EncodableValue{};
            case kFalse:
                return EncodableValue{false};
            case kTrue:
                return EncodableValue{true};
            case kInt32:
                if (auto v = raw<int32_t>()) return EncodableValue{*v};
                return std::nullopt;
            case kInt64:
                if (auto v = raw<int64_t>()) return EncodableValue{*v};
                return std::nullopt;
            case kDouble:
                if (auto v = raw<double>()) return EncodableValue{*v};
                return std::nullopt;
            case kString: {
                const auto length = raw<uint32_t>();
                // A length larger than the bytes left, for example 10 with 3 left, fails without
                // reading anything.
                if (!length || size_ - pos_ < *length) return std::nullopt;
                std::string text(reinterpret_cast<const char*>(data_ + pos_), *length);
                pos_ += *length;
                return EncodableValue{std::move(text)};
            }
            default:
                return std::nullopt;
        }
    }

    // Succeeds only when the next value is a string; any other type fails, even though its bytes
    // are still consumed.
    std::optional<std::string> text() {
        auto v = value();
        if (!v || !std::holds_alternative<std::string>(*v)) return std::nullopt;
        return std::get<std::string>(*v);
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

}  // namespace

// A call with no argument still encodes it as a null tag, so "open" with int32_t 7 gives 07 04 00
// 00 00 6F 70 65 6E 03 07 00 00 00.
std::vector<uint8_t> encodeMethodCall(const MethodCall& call) {
    std::vector<uint8_t> out;
    put(out, call.method);
    put(out, call.argument);
    return out;
}

std::optional<MethodCall> decodeMethodCall(const uint8_t* data, size_t size) {
    Reader reader(data, size);
    auto method = reader.text();
    if (!method) return std::nullopt;
    MethodCall call{std::move(*method), {}};
    // Input that ends right after the method name decodes with a std::monostate argument.
    if (reader.atEnd()) return call;  // a call may leave its argument out
    auto argument = reader.value();
    // Exactly one argument value is accepted; anything left after it makes the whole call invalid.
    if (!argument || !reader.atEnd()) return std::nullopt;
    call.argument = std::move(*argument);
    return call;
}

// The envelope byte comes first, followed by one value; by default that value is null.
std::vector<uint8_t> encodeSuccess(const EncodableValue& value) {
    std::vector<uint8_t> out{kSuccess};
    put(out, value);
    return out;
}

// Code and message are encoded as string values, and details as any value.
std::vector<uint8_t> encodeError(const std::string& code, const std::string& message,
                                 const EncodableValue& details) {
    std::vector<uint8_t> out{kError};
    put(out, code);
    put(out, message);
    put(out, details);
    return out;
}

std::optional<MethodResult> decodeResult(const uint8_t* data, size_t size) {
    Reader reader(data, size);
    const auto envelope = reader.byte();
    MethodResult result;
    // On empty input envelope is empty, matches neither kSuccess nor kError, and decoding returns
    // nothing.
    if (envelope == kSuccess) {
        auto value = reader.value();
        if (!value || !reader.atEnd()) return std::nullopt;
        result.success = true;
        result.value = std::move(*value);
        return result;
    }
    if (envelope != kError) return std::nullopt;
    auto code = reader.text();
    auto message = reader.text();
    auto details = reader.value();
    // An error reply needs string code and message, one details value, and nothing after them.
    if (!code || !message || !details || !reader.atEnd()) return std::nullopt;
    result.code = std::move(*code);
    result.message = std::move(*message);
    result.details = std::move(*details);
    return result;
}

}  // namespace kovira::engine
