#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "time_values.h"

namespace zuna {

class Control;
class Map;
class Value;

using ControlPtr = std::shared_ptr<Control>;
using List = std::vector<Value>;

// A value that the wire cannot carry (a native object stored in a property).
// Sending one writes the "unknown object" extension and logs its description.
class OpaqueObject {
public:
    virtual ~OpaqueObject() = default;
    virtual std::string typeName() const = 0;
    virtual std::string describe() const = 0;
};

// A property value: nil, bool, integer, double, text, bytes, date-time, time of
// day, duration, control, list, map (insertion-ordered, any key kind) or an
// opaque native object.
//
// 24 bytes. Short texts (up to 16 bytes) are stored inline, so decoding the
// typical property never allocates for them. Longer texts and bytes are
// immutable shared buffers. Lists, maps and controls are shared by reference,
// as on the Python side: copying a Value copies the reference, and a change
// made through one copy is seen through all of them. Comparing two lists or
// maps with `==` compares their contents; `identical` compares references.
class Value {
public:
    enum class Kind : uint8_t {
        Nil,
        Bool,
        Int,
        Double,
        Text,
        Bytes,
        DateTime,
        TimeOfDay,
        Duration,
        Control,
        List,
        Map,
        Object,
    };

    Value() noexcept { payload_.i = 0; }
    Value(std::nullptr_t) noexcept : Value() {}
    Value(bool b) noexcept : kind_(Kind::Bool) { payload_.i = 0, payload_.b = b; }
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    Value(T i) noexcept : kind_(Kind::Int) {
        payload_.i = static_cast<int64_t>(i);
    }
    Value(double d) noexcept : kind_(Kind::Double) { payload_.d = d; }
    Value(std::string_view text) : kind_(Kind::Text) {
        if (text.size() <= kInlineTextCapacity) {
            inlineSize_ = static_cast<uint8_t>(text.size());
            // Zero-padded, so that equal inline texts have equal bytes.
            std::memset(payload_.chars, 0, sizeof payload_.chars);
            if (!text.empty()) std::memcpy(payload_.chars, text.data(), text.size());
        } else {
            setHeapText(text);
        }
    }
    Value(const char* text) : Value(std::string_view(text)) {}
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(DateTime v) noexcept : kind_(Kind::DateTime) { payload_.dateTime = v; }
    Value(TimeOfDay v) noexcept : kind_(Kind::TimeOfDay) { payload_.timeOfDay = v; }
    Value(Duration v) noexcept : kind_(Kind::Duration) { payload_.duration = v; }
    Value(ControlPtr control);
    Value(List list);
    Value(Map map);
    Value(std::shared_ptr<List> list);
    Value(std::shared_ptr<Map> map);
    Value(std::shared_ptr<const OpaqueObject> object);

    static Value bytes(std::span<const uint8_t> data);

    Value(const Value& other) {
        if (other.heap_) {
            copyHeapFrom(other);
        } else {
            std::memcpy(static_cast<void*>(this), &other, sizeof(Value));
        }
    }
    Value(Value&& other) noexcept { relocateFrom(other); }
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept {
        if (this != &other) {
            if (heap_) {
                Value moved(std::move(other));  // other may live inside what we release
                releaseHeap();
                relocateFrom(moved);
            } else {
                relocateFrom(other);
            }
        }
        return *this;
    }
    ~Value() {
        if (heap_) releaseHeap();
    }

    Kind kind() const { return kind_; }
    bool isNil() const { return kind_ == Kind::Nil; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isInt() const { return kind_ == Kind::Int; }
    bool isDouble() const { return kind_ == Kind::Double; }
    bool isNumber() const { return kind_ == Kind::Int || kind_ == Kind::Double; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isBytes() const { return kind_ == Kind::Bytes; }
    bool isControl() const { return kind_ == Kind::Control; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }

    // Typed access. Each requires the matching kind (checked in debug builds);
    // callers test the kind first.
    bool asBool() const { return payload_.b; }
    int64_t asInt() const { return payload_.i; }
    double asDouble() const { return payload_.d; }
    // An integer or a double as a double.
    double asNumber() const { return kind_ == Kind::Int ? double(payload_.i) : payload_.d; }
    std::string_view text() const {
        if (heap_) return {static_cast<const char*>(payload_.heap.get()), size_};
        return {payload_.chars, inlineSize_};
    }
    std::span<const uint8_t> byteData() const;
    DateTime dateTime() const { return payload_.dateTime; }
    TimeOfDay timeOfDay() const { return payload_.timeOfDay; }
    Duration duration() const { return payload_.duration; }
    Control& control() const { return *static_cast<Control*>(payload_.heap.get()); }
    ControlPtr controlPtr() const;
    List& list() const { return *static_cast<List*>(payload_.heap.get()); }
    Map& map() const { return *static_cast<Map*>(payload_.heap.get()); }
    const OpaqueObject& object() const {
        return *static_cast<const OpaqueObject*>(payload_.heap.get());
    }

    // Deep equality: lists element by element, maps entry by entry regardless
    // of order, controls by id, type and properties.
    friend bool operator==(const Value& a, const Value& b);
    // Two texts' equality; inline texts compare as two fixed-size words.
    static bool sameText(const Value& a, const Value& b) {
        if (!a.heap_ && !b.heap_) {
            return a.inlineSize_ == b.inlineSize_ &&
                   std::memcmp(a.payload_.chars, b.payload_.chars, sizeof a.payload_.chars) == 0;
        }
        return a.text() == b.text();
    }
    // Same scalar, or the same shared list, map, control or object.
    static bool identical(const Value& a, const Value& b);

    // Consistent with ==.
    size_t hash() const;

    // The text form used in messages: null, true, 1, 1.5, text as is,
    // [a, b], {k: v}.
    std::string toString() const;
    void appendTo(std::string& out) const;

    static constexpr size_t kInlineTextCapacity = 16;

private:
    Value(Kind kind, std::shared_ptr<void> heap, uint32_t size = 0) noexcept;
    void setHeapText(std::string_view text);
    void copyHeapFrom(const Value& other);
    void releaseHeap() noexcept;
    // Moves are relocations: the 24 bytes are copied and the source forgets
    // them, without touching a shared_ptr's reference count. This relies on
    // std::shared_ptr being a plain pair of pointers that can be moved in
    // memory, which holds for the standard libraries we build with.
    void relocateFrom(Value& other) noexcept {
        std::memcpy(static_cast<void*>(this), &other, sizeof(Value));
        // Nil is all zeros; whole-width stores keep later whole-width loads fast.
        std::memset(static_cast<void*>(&other), 0, sizeof(Value));
    }

    Kind kind_ = Kind::Nil;
    bool heap_ = false;       // payload_.heap holds a reference
    uint8_t inlineSize_ = 0;  // inline text: its length
    uint32_t size_ = 0;       // heap text and bytes: their length
    union Payload {
        bool b;
        int64_t i;
        double d;
        DateTime dateTime;
        TimeOfDay timeOfDay;
        Duration duration;
        char chars[kInlineTextCapacity];
        std::shared_ptr<void> heap;
        Payload() {}
        ~Payload() {}
    } payload_;
};

static_assert(sizeof(Value) == 24);

// The hash of a text key; equal to Value(text).hash().
size_t hashText(std::string_view text);

struct ValueHash {
    size_t operator()(const Value& v) const { return v.hash(); }
};

}  // namespace zuna

#include "ordered_map.h"
