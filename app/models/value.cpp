/*
 * Implements the out-of-line parts of Value (building heap-backed kinds, copying and releasing the
 * shared reference, deep equality, hashing and the text form) as well as Map::hash. Heap kinds
 * keep one std::shared_ptr<void> in the payload. The constructors place it with placement new,
 * copyHeapFrom adds a reference to it, and releaseHeap destroys it and returns the value to the
 * all-zero Nil state. operator== and hash have to agree, so each kind hashes only what its
 * equality compares, and the order-free map equality is matched by an order-free map hash.
 */
#include "value.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>

#include "control.h"
#include "time_format.h"

namespace zuna {

// Allocates exactly size bytes without zero-filling them and copies the text in. The
// shared_ptr<void> uses the aliasing constructor: it shares ownership of the array while pointing
// at its first char. kind_ is not set here and comes from the caller.
void Value::setHeapText(std::string_view text) {
    auto buffer = std::make_shared_for_overwrite<char[]>(text.size());
    std::memcpy(buffer.get(), text.data(), text.size());
    size_ = static_cast<uint32_t>(text.size());
    heap_ = true;
    new (&payload_.heap) std::shared_ptr<void>(buffer, buffer.get());
}

Value Value::bytes(std::span<const uint8_t> data) {
    // An empty span still gets a one-byte buffer, so the stored pointer is non-null while the
    // recorded size stays 0.
    auto buffer = std::make_shared_for_overwrite<uint8_t[]>(data.size() ? data.size() : 1);
    if (!data.empty()) std::memcpy(buffer.get(), data.data(), data.size());
    return Value(Kind::Bytes, std::shared_ptr<void>(buffer, buffer.get()),
                 static_cast<uint32_t>(data.size()));
}

Value::Value(Kind kind, std::shared_ptr<void> heap, uint32_t size) noexcept
    : kind_(kind), heap_(true), size_(size) {
    new (&payload_.heap) std::shared_ptr<void>(std::move(heap));
}

// A null control becomes Nil, not a Control value with nothing behind it.
Value::Value(ControlPtr control) {
    if (control) {
        kind_ = Kind::Control;
        heap_ = true;
        new (&payload_.heap) std::shared_ptr<void>(std::move(control));
    } else {
        payload_.i = 0;
    }
}

// Moves the container into a new shared allocation, which every later copy of this Value then
// shares.
Value::Value(List list) : Value(std::make_shared<List>(std::move(list))) {}
Value::Value(Map map) : Value(std::make_shared<Map>(std::move(map))) {}

Value::Value(std::shared_ptr<List> list) : kind_(Kind::List), heap_(true) {
    new (&payload_.heap) std::shared_ptr<void>(std::move(list));
}

Value::Value(std::shared_ptr<Map> map) : kind_(Kind::Map), heap_(true) {
    new (&payload_.heap) std::shared_ptr<void>(std::move(map));
}

// The object is stored without const because the payload is a shared_ptr<void>; object() gives it
// back only as a const reference. A null pointer becomes Nil.
Value::Value(std::shared_ptr<const OpaqueObject> object) {
    if (object) {
        kind_ = Kind::Object;
        heap_ = true;
        new (&payload_.heap) std::shared_ptr<void>(std::const_pointer_cast<OpaqueObject>(object));
    } else {
        payload_.i = 0;
    }
}

// Copying first means the copy's extra reference keeps other's storage alive while this value
// releases its own. This matters when other is, for example, an element of the list this value
// holds.
Value& Value::operator=(const Value& other) {
    if (this != &other) {
        Value copy(other);  // other may live inside what we release
        *this = std::move(copy);
    }
    return *this;
}

// Copies the length fields and the shared_ptr, which adds one reference; the buffer contents are
// not copied.
void Value::copyHeapFrom(const Value& other) {
    kind_ = other.kind_;
    heap_ = true;
    inlineSize_ = other.inlineSize_;
    size_ = other.size_;
    new (&payload_.heap) std::shared_ptr<void>(other.payload_.heap);
}

// Leaves an all-zero Nil behind with heap_ false, so the destructor or a later relocation will not
// touch the old reference again.
void Value::releaseHeap() noexcept {
    payload_.heap.~shared_ptr<void>();
    kind_ = Kind::Nil;
    heap_ = false;
    payload_.i = 0;
}

std::span<const uint8_t> Value::byteData() const {
    assert(kind_ == Kind::Bytes);
    // The length comes from size_, because an empty buffer still has one allocated byte.
    return {static_cast<const uint8_t*>(payload_.heap.get()), size_};
}

ControlPtr Value::controlPtr() const {
    // Converts the stored shared_ptr<void> back, sharing the same ownership; any other kind gives
    // null.
    if (kind_ != Kind::Control) return nullptr;
    return std::static_pointer_cast<Control>(payload_.heap);
}

bool Value::identical(const Value& a, const Value& b) {
    switch (a.kind_) {
        case Kind::Control:
        case Kind::List:
        case Kind::Map:
        case Kind::Object:
        case Kind::Bytes:
            // Heap kinds other than text compare by address, so two equal lists built separately
            // are == but not identical. Texts and scalars fall through to ==, so two equal long
            // texts count as identical.
            return a.kind_ == b.kind_ && a.payload_.heap == b.payload_.heap;
        default:
            return a == b;
    }
}

bool operator==(const Value& a, const Value& b) {
    using Kind = Value::Kind;
    // Values of different kinds are never equal, so Int 1 and Double 1.0 differ.
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case Kind::Nil:
            return true;
        case Kind::Bool:
            return a.payload_.b == b.payload_.b;
        case Kind::Int:
            return a.payload_.i == b.payload_.i;
        case Kind::Double:
            // Plain double comparison: NaN is unequal to itself, and 0.0 equals -0.0.
            return a.payload_.d == b.payload_.d;
        case Kind::Text:
            return Value::sameText(a, b);
        case Kind::Bytes: {
            auto x = a.byteData(), y = b.byteData();
            return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin());
        }
        case Kind::DateTime:
            return a.payload_.dateTime == b.payload_.dateTime;
        case Kind::TimeOfDay:
            return a.payload_.timeOfDay == b.payload_.timeOfDay;
        case Kind::Duration:
            return a.payload_.duration == b.payload_.duration;
        case Kind::Control:
            // A shared reference is equal without walking the contents. Otherwise the comparison
            // recurses into the Control, List or Map equality.
            return a.payload_.heap == b.payload_.heap || a.control() == b.control();
        case Kind::List:
            return a.payload_.heap == b.payload_.heap || a.list() == b.list();
        case Kind::Map:
            return a.payload_.heap == b.payload_.heap || a.map() == b.map();
        case Kind::Object:
            // Objects are equal only when they are the same object.
            return a.payload_.heap == b.payload_.heap;
    }
    return false;
}

namespace {

// Combines seed with h in an order-dependent way. List hashing chains it, while map hashing adds
// one result per entry.
size_t mix(size_t seed, size_t h) { return seed ^ (h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)); }

}  // namespace

// Hashing depends only on the characters, so inline and heap texts with the same content hash
// alike, as sameText requires.
size_t hashText(std::string_view text) { return std::hash<std::string_view>{}(text); }

size_t Value::hash() const {
    switch (kind_) {
        case Kind::Nil:
            return 0;
        case Kind::Bool:
            return payload_.b ? 1231 : 1237;
        case Kind::Int:
            return std::hash<int64_t>{}(payload_.i);
        case Kind::Double:
            return std::hash<double>{}(payload_.d);
        case Kind::Text:
            return hashText(text());
        case Kind::Bytes: {
            auto d = byteData();
            return std::hash<std::string_view>{}(
                std::string_view(reinterpret_cast<const char*>(d.data()), d.size()));
        }
        case Kind::DateTime:
            return std::hash<int64_t>{}(payload_.dateTime.microsecondsSinceEpoch);
        case Kind::TimeOfDay:
            return mix(std::hash<int32_t>{}(payload_.timeOfDay.hour), payload_.timeOfDay.minute);
        case Kind::Duration:
            return std::hash<int64_t>{}(payload_.duration.microseconds) ^ 0x5bd1e995;
        case Kind::Control:
            return control().hash();
        case Kind::List: {
            size_t h = 17;
            for (const auto& v : list()) h = mix(h, v.hash());
            return h;
        }
        case Kind::Map:
            return map().hash();
        case Kind::Object:
            // Hashes the address, which matches equality by reference.
            return std::hash<const void*>{}(payload_.heap.get());
    }
    return 0;
}

size_t Map::hash() const {
    size_t h = 19;
    // A sum of per-entry hashes does not depend on the order, just as Map equality does not. Key
    // and value are mixed together first, so swapping values between two keys changes the sum.
    for (const auto& [k, v] : *this) h += mix(k.hash(), v.hash());
    return h;
}

std::string Value::toString() const {
    std::string out;
    appendTo(out);
    return out;
}

namespace {

// Writes the shortest text that reads back as the same double. It adds .0 when that text has
// neither a point nor an exponent, so 2.0 prints as 2.0 rather than 2 and stays distinct from an
// Int.
void appendDouble(std::string& out, double d) {
    if (std::isnan(d)) {
        out += "NaN";
        return;
    }
    if (std::isinf(d)) {
        out += d < 0 ? "-Infinity" : "Infinity";
        return;
    }
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    std::string_view s(buf, end - buf);
    out += s;
    if (s.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

}  // namespace

void Value::appendTo(std::string& out) const {
    switch (kind_) {
        case Kind::Nil:
            out += "null";
            return;
        case Kind::Bool:
            out += payload_.b ? "true" : "false";
            return;
        case Kind::Int:
            out += std::to_string(payload_.i);
            return;
        case Kind::Double:
            appendDouble(out, payload_.d);
            return;
        case Kind::Text:
            // Text is written without quotes, in map keys as well, so a map from text a to text b
            // prints as {a: b}.
            out += text();
            return;
        case Kind::Bytes: {
            // Bytes print as decimal numbers, for example [1, 255].
            out += '[';
            bool first = true;
            for (uint8_t b : byteData()) {
                if (!first) out += ", ";
                first = false;
                out += std::to_string(b);
            }
            out += ']';
            return;
        }
        case Kind::DateTime:
            out += formatDateTime(payload_.dateTime);
            return;
        case Kind::TimeOfDay:
            out += formatTimeOfDay(payload_.timeOfDay);
            return;
        case Kind::Duration:
            out += formatDuration(payload_.duration);
            return;
        case Kind::Control:
            control().appendTo(out);
            return;
        case Kind::List: {
            out += '[';
            bool first = true;
            for (const auto& v : list()) {
                if (!first) out += ", ";
                first = false;
                v.appendTo(out);
            }
            out += ']';
            return;
        }
        case Kind::Map: {
            out += '{';
            bool first = true;
            for (const auto& [k, v] : map()) {
                if (!first) out += ", ";
                first = false;
                k.appendTo(out);
                out += ": ";
                v.appendTo(out);
            }
            out += '}';
            return;
        }
        case Kind::Object:
            out += object().describe();
            return;
    }
}

}  // namespace zuna
