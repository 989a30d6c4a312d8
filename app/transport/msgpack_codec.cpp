/*
 * Converts Values to and from MessagePack. Encoding walks the Value recursively through a Writer
 * that drives msgpack-c's packer into the caller's byte vector, writing doubles by hand and
 * handing date-times, times of day, durations, controls and other objects to the extension
 * encoder. Decoding drives msgpack-c's parser with a ValueBuilder visitor that keeps a stack of
 * open containers and places each value into the innermost one as events arrive. The builder
 * records the first error and returns false to stop the parse; decodeMsgpack turns that, truncated
 * input or a bad format into ZunaError.
 */
#include "msgpack_codec.h"

#include <msgpack.hpp>

#include <cstring>

#include "extension_codec.h"
#include "models/control.h"
#include "utf8.h"
#include "utils/debug_log.h"
#include "utils/error.h"

namespace zuna {
namespace {

// The largest length a 32-bit MessagePack length field holds; each size is checked against it
// before the casts to uint32_t, so no length is silently truncated.
constexpr uint64_t kMaxLength = 0xFFFFFFFFULL;

// Appends to the caller's vector rather than replacing it, so bytes already there, such as a
// packet's type byte, stay in front.
struct VectorSink {
    std::vector<uint8_t>& out;
    void write(const char* data, size_t size) {
        out.insert(out.end(), reinterpret_cast<const uint8_t*>(data),
                   reinterpret_cast<const uint8_t*>(data) + size);
    }
};

class Writer {
public:
    // sink_ is declared before packer_, so it is constructed first and the packer is handed a live
    // sink.
    explicit Writer(std::vector<uint8_t>& out) : sink_{out}, packer_(sink_) {}

    void write(const Value& value) {
        using Kind = Value::Kind;
        // Lists and maps recurse through write item by item, map entries as key then value, in the
        // container's own order.
        switch (value.kind()) {
            case Kind::Nil:
                packer_.pack_nil();
                return;
            case Kind::Bool:
                value.asBool() ? packer_.pack_true() : packer_.pack_false();
                return;
            case Kind::Int:
                // The packer picks the smallest integer form that holds the value.
                packer_.pack_int64(value.asInt());
                return;
            case Kind::Double:
                writeFloat64(value.asDouble());
                return;
            case Kind::Text: {
                const auto text = value.text();
                if (text.size() > kMaxLength) {
                    throw ZunaError("String is too long to be serialized with msgpack.");
                }
                // The length written is the byte count of the text, not a count of characters.
                packer_.pack_str(static_cast<uint32_t>(text.size()));
                packer_.pack_str_body(text.data(), static_cast<uint32_t>(text.size()));
                return;
            }
            case Kind::Bytes: {
                const auto data = value.byteData();
                if (data.size() > kMaxLength) {
                    throw ZunaError("Data is too long to be serialized with msgpack.");
                }
                packer_.pack_bin(static_cast<uint32_t>(data.size()));
                packer_.pack_bin_body(reinterpret_cast<const char*>(data.data()),
                                      static_cast<uint32_t>(data.size()));
                return;
            }
            case Kind::List: {
                const List& list = value.list();
                if (list.size() > kMaxLength) {
                    throw ZunaError("Array is too big to be serialized with msgpack");
                }
                packer_.pack_array(static_cast<uint32_t>(list.size()));
                for (const auto& item : list) write(item);
                return;
            }
            case Kind::Map: {
                const Map& map = value.map();
                if (map.size() > kMaxLength) {
                    throw ZunaError("Map is too big to be serialized with msgpack");
                }
                packer_.pack_map(static_cast<uint32_t>(map.size()));
                for (const auto& [k, v] : map) {
                    write(k);
                    write(v);
                }
                return;
            }
            case Kind::DateTime:
            case Kind::TimeOfDay:
            case Kind::Duration:
            case Kind::Control:
            case Kind::Object:
                writeExtension(value);
                return;
        }
    }

private:
    // The packer writes whole-number doubles as integers; the protocol wants
    // every double as float 64, so that its kind survives the trip.
    void writeFloat64(double d) {
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        char buf[9];
        buf[0] = static_cast<char>(0xCB);
        // The bits go out most significant byte first, as MessagePack requires; 1.0 has bits
        // 0x3FF0000000000000 and is written as CB 3F F0 followed by six zero bytes, where 0xCB is
        // the float 64 marker.
        for (int i = 0; i < 8; ++i) buf[1 + i] = static_cast<char>(bits >> (56 - 8 * i));
        // The nine bytes are appended straight to the output next to what the packer has written.
        sink_.write(buf, sizeof buf);
    }

    void writeExtension(const Value& value) {
        const ExtensionType type = ZunaMsgpackEncoder::extTypeForObject(value);
        // The payload is built before the checks below, so encodeObject runs, and may log, even
        // for a value that is then refused.
        const std::string payload = ZunaMsgpackEncoder::encodeObject(type, value);
        if (static_cast<int8_t>(type) < 0) throw ZunaError("Negative ext type is reserved");
        if (payload.size() > kMaxLength) throw ZunaError("Size must be at most 0xFFFFFFFF");
        // The payload size is already known to fit in 32 bits here.
        packer_.pack_ext(payload.size(), static_cast<int8_t>(type));
        packer_.pack_ext_body(payload.data(), static_cast<uint32_t>(payload.size()));
    }

    VectorSink sink_;
    msgpack::packer<VectorSink> packer_;
};

// Builds Values straight from the parser's events, one pass, no
// intermediate object tree. Every value is constructed in the place where it
// ends up (the list element or the map entry), never built and then moved.
class ValueBuilder {
public:
    // dataSize_ is the size of the whole input and bounds every reservation below.
    explicit ValueBuilder(size_t dataSize) : dataSize_(dataSize) {}

    // Every visit_ callback returns put's result; any false return makes the parser stop.
    bool visit_nil() { return put(); }
    bool visit_boolean(bool v) { return put(v); }
    // Values above the signed range keep their 64 bits and read as negative.
    bool visit_positive_integer(uint64_t v) { return put(static_cast<int64_t>(v)); }
    bool visit_negative_integer(int64_t v) { return put(v); }
    bool visit_float32(float v) { return put(static_cast<double>(v)); }
    bool visit_float64(double v) { return put(v); }
    bool visit_str(const char* v, uint32_t size) {
        const std::string_view text(v, size);
        // Ill-formed text is repaired rather than refused, so decoding continues past it.
        if (isValidUtf8(text)) return put(text);
        debugLog("MessagePack text is not UTF-8: its ill-formed bytes read as U+FFFD");
        return put(toValidUtf8(text));
    }
    bool visit_bin(const char* v, uint32_t size) {
        return put(Value::bytes({reinterpret_cast<const uint8_t*>(v), size}));
    }
    bool visit_ext(const char* v, uint32_t size) {
        // The parser hands over the type byte followed by the payload.
        if (size == 0) return fail("Invalid MessagePack format");
        try {
            return put(ZunaMsgpackDecoder::decodeObject(static_cast<int8_t>(v[0]), {v + 1, size - 1}));
        } catch (const ZunaError& e) {
            return fail(e.what());
        }
    }

    bool start_array(uint32_t n) {
        if (!enter()) return false;
        auto list = std::make_shared<List>();
        // A count of 1000000 in 10 bytes of data reserves only 10 slots.
        list->reserve(reservation(n));
        List* raw = list.get();
        // The new list is placed into its parent before its frame is pushed; in the other order it
        // would be put into itself.
        put(std::move(list));
        stack_.push_back(Frame{raw, nullptr, false});
        return true;
    }
    bool start_array_item() { return true; }
    bool end_array_item() { return true; }
    // The parser only reports balanced ends, so leave pops without checking the stack.
    bool end_array() { return leave(); }

    bool start_map(uint32_t n) {
        if (!enter()) return false;
        auto map = std::make_shared<Map>();
        map->reserve(reservation(n));
        Map* raw = map.get();
        put(std::move(map));
        stack_.push_back(Frame{nullptr, raw, false});
        return true;
    }
    bool start_map_key() { return true; }
    bool end_map_key() { return true; }
    bool start_map_value() { return true; }
    bool end_map_value() { return true; }
    bool end_map() { return leave(); }

    // These only record the message; the parser's return code then stops decoding.
    void parse_error(size_t, size_t) { error_ = "Invalid MessagePack format"; }
    void insufficient_bytes(size_t, size_t) { error_ = "Unexpected end of MessagePack data"; }
    // No references into the input are kept, since every string and byte run is copied into its
    // Value.
    bool referenced() const { return false; }
    void set_referenced(bool) {}

    // Valid after a successful parse; the result is moved out, so a second call gives an empty
    // Value.
    Value take() { return std::move(result_); }
    const std::string& error() const { return error_; }

private:
    // An open list or map. The containers live on the heap, owned by the
    // Value already placed in their parent, so these pointers stay valid.
    struct Frame {
        List* list;
        Map* map;
        bool awaitingValue;  // a map's last key has arrived, its value not yet
    };

    // Each element takes at least one byte: never reserve more than the data
    // could hold, and not much at once, so a lying count cannot exhaust memory.
    size_t reservation(uint32_t n) const { return std::min<size_t>({n, dataSize_, 4096}); }

    bool enter() {
        // stack_ counts open containers, so 1024 nested containers are accepted and the 1025th is
        // refused before it is created.
        if (stack_.size() >= kMaxMsgpackDepth) return fail("MessagePack data is nested too deeply");
        return true;
    }

    bool leave() {
        stack_.pop_back();
        return true;
    }

    template <typename... Args>
    bool put(Args&&... args) {
        // An empty stack means this is the top-level value.
        if (stack_.empty()) {
            result_ = Value(std::forward<Args>(args)...);
            return true;
        }
        Frame& top = stack_.back();
        if (top.list) {
            // The element is constructed directly in the list's storage.
            top.list->emplace_back(std::forward<Args>(args)...);
        } else if (!top.awaitingValue) {
            // A map alternates between key and value; awaitingValue tells which of the two this
            // put is.
            top.map->appendDecodedKey(std::forward<Args>(args)...);
            top.awaitingValue = true;
        } else {
            // The key is complete now, even when it is a list or a map.
            Value& slot = top.map->settleDecodedKey();
            top.awaitingValue = false;
            // The slot already holds a Value, so it is destroyed before placement new builds the
            // new value in the same storage.
            slot.~Value();
            new (&slot) Value(std::forward<Args>(args)...);
        }
        return true;
    }

    // Only the latest message is kept, and false is returned so the caller can pass it straight
    // back to the parser.
    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    size_t dataSize_;
    std::vector<Frame> stack_;
    Value result_;
    std::string error_;
};

}  // namespace

// The Writer is a temporary; its packer and sink exist only for this call and write into out.
void encodeMsgpack(const Value& value, std::vector<uint8_t>& out) { Writer(out).write(value); }

std::vector<uint8_t> encodeMsgpack(const Value& value) {
    std::vector<uint8_t> out;
    encodeMsgpack(value, out);
    return out;
}

Value decodeMsgpack(std::span<const uint8_t> data) {
    ValueBuilder builder(data.size());
    size_t offset = 0;
    // The parser is driven directly with the builder as visitor, so no msgpack object tree is
    // made; offset ends after the first value.
    const auto ret = msgpack::detail::parse_imp(reinterpret_cast<const char*>(data.data()),
                                                data.size(), offset, builder);
    // PARSE_EXTRA_BYTES means one complete value was read with bytes left over, which are ignored.
    if (ret == msgpack::PARSE_SUCCESS || ret == msgpack::PARSE_EXTRA_BYTES) return builder.take();
    // A message recorded by the builder is more specific than the parser's return code, so it is
    // preferred.
    if (!builder.error().empty()) throw ZunaError(builder.error());
    // PARSE_CONTINUE means the data ended in the middle of a value.
    if (ret == msgpack::PARSE_CONTINUE) throw ZunaError("Unexpected end of MessagePack data");
    throw ZunaError("Invalid MessagePack format");
}

}  // namespace zuna
