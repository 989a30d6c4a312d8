#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "value.h"

namespace QCoro {
template <typename T>
class Task;
}

namespace zuna {

class WeakValueMap;

// What a control needs from the session that owns its tree.
class ControlBackend {
public:
    virtual ~ControlBackend() = default;
    virtual WeakValueMap& controlIndex() = 0;
    // Sends the event when the control's "on_" + name property is true.
    virtual void triggerControlEvent(Control& control, std::string_view name,
                                     const Value& data) = 0;
    // Sends the event whatever the control's properties say.
    virtual void triggerControlEventById(int64_t id, std::string_view name, const Value& data) = 0;
    // Merges props into the control with that id (if it exists) and, when
    // python is true, tells the Python program.
    virtual void updateControl(int64_t id, const Map& props, bool notify, bool python) = 0;
};

// One node of the control tree: id, type name, ordered properties, a
// non-owning parent link and change listeners. A control owns the values in
// its properties, and through them its child controls.
class Control : public std::enable_shared_from_this<Control> {
public:
    using ListenerId = uint64_t;
    using Listener = std::function<void()>;
    // Answers a method call that the Python program makes on the control.
    using InvokeMethodListener = std::function<QCoro::Task<Value>(std::string name, Value args)>;

    // Use fromMap; public only for make_shared.
    Control(int64_t id, std::string type, ControlBackend* backend, const ControlPtr& parent);
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Builds a control from its wire map (a map with "_c" and "_i") and every
    // control inside its properties, entering each into the backend's index.
    static ControlPtr fromMap(const Map& map, ControlBackend* backend,
                              const ControlPtr& parent = nullptr);
    // Maps holding "_c" become controls owned by owner; other maps and lists
    // are copied with their values transformed; everything else is kept.
    static Value transform(const Value& value, const ControlPtr& owner);
    // Follows component wrappers ("C") down to the control they render;
    // null when a wrapper renders nothing.
    static ControlPtr unwrapComponent(ControlPtr control);

    int64_t id() const { return id_; }
    const std::string& type() const { return type_; }
    Map& properties() { return properties_; }
    const Map& properties() const { return properties_; }
    ControlBackend* backend() const { return backend_; }

    // The nearest ancestor that is not a component wrapper.
    ControlPtr parent() const;
    // The stored parent link, wrappers included.
    ControlPtr directParent() const { return parent_.lock(); }
    void setParent(const ControlPtr& parent) { parent_ = parent; }

    bool notifyParent() const { return notifyParent_; }
    void setNotifyParent(bool on) { notifyParent_ = on; }
    const std::vector<std::string>& notifyParentProps() const { return *notifyParentProps_; }
    void setNotifyParentProps(std::vector<std::string> names);

    // Property reads. A missing or nil property gives the default; a component
    // wrapper is read through to the control it renders. A number is read as
    // a double and anything as text (its text form). A value of another kind
    // raises a ZunaError, which the UI turns into the error element.
    const Value& property(std::string_view name) const;
    template <typename T>
    T get(std::string_view name, T defaultValue) const;
    template <typename T>
    std::optional<T> get(std::string_view name) const;

    ControlPtr child(std::string_view name, bool visibleOnly = true) const;
    std::vector<ControlPtr> children(std::string_view name) const;
    bool visible() const;
    bool disabled() const;
    std::optional<bool> adaptive() const;
    // The "_internals" map, or null.
    const Map* internals() const;

    // Merges a property map into this control; true when anything changed.
    bool update(const Map& map, bool shouldNotify);
    // Applies one patch: [path tree, operation, ...]. Raises ZunaError on the
    // first bad operation; the operations before it stay applied.
    void applyPatch(const List& patch);

    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);
    void notify();
    void notifyParentIfPropertyChanged(std::string_view name);

    // Events and property write-back, through the session.
    void triggerEvent(std::string_view name, const Value& data = Value());
    void triggerEventWithoutSubscribers(std::string_view name, const Value& data = Value());
    // "click" and "on_click" give the same answer.
    bool hasEventHandler(std::string_view name) const;
    void updateProperties(const Map& props, bool python = true, bool notify = false);

    // Method calls: UI elements and services register while they exist; a
    // call made before the first one registers waits for it, at most for the
    // timeout. Runs on the session's event loop (implemented with it).
    ListenerId addInvokeMethodListener(InvokeMethodListener listener);
    void removeInvokeMethodListener(ListenerId id);
    QCoro::Task<Value> invokeMethod(std::string name, Value args, Duration timeout);

    // The properties as a plain map for sending: nil properties left out,
    // controls (and lists of controls) written as their own maps.
    Map toMap() const;

    // Same id, type and deeply equal properties.
    friend bool operator==(const Control& a, const Control& b);
    size_t hash() const;
    void appendTo(std::string& out) const;

private:
    friend class WeakValueMap;
    struct Observers;
    Observers& observers();

    const Value* findResolved(std::string_view name) const;
    [[noreturn]] void wrongKind(std::string_view name, const Value& value,
                                const char* expected) const;

    int64_t id_;
    std::string type_;
    Map properties_;
    std::weak_ptr<Control> parent_;
    ControlBackend* backend_;
    WeakValueMap* index_ = nullptr;  // set while this control is its index's entry
    std::shared_ptr<const std::vector<std::string>> notifyParentProps_;
    std::unique_ptr<Observers> observers_;  // allocated with the first listener
    bool notifyParent_ = false;
};

template <typename T>
std::optional<T> Control::get(std::string_view name) const {
    const Value* v = findResolved(name);
    if (!v) return std::nullopt;
    if constexpr (std::is_same_v<T, Value>) {
        return *v;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!v->isBool()) wrongKind(name, *v, "bool");
        return v->asBool();
    } else if constexpr (std::is_same_v<T, double>) {
        if (!v->isNumber()) wrongKind(name, *v, "double");
        return v->asNumber();
    } else if constexpr (std::is_integral_v<T>) {
        if (!v->isInt()) wrongKind(name, *v, "int");
        return static_cast<T>(v->asInt());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v->isText() ? std::string(v->text()) : v->toString();
    } else if constexpr (std::is_same_v<T, ControlPtr>) {
        if (!v->isControl()) wrongKind(name, *v, "control");
        return v->controlPtr();
    } else {
        static_assert(sizeof(T) == 0, "unsupported property type");
    }
}

template <typename T>
T Control::get(std::string_view name, T defaultValue) const {
    auto v = get<T>(name);
    return v ? std::move(*v) : std::move(defaultValue);
}

// Keys give UI elements a stable identity among their siblings; a scroll key
// also lets a scrollable ancestor scroll the element into view.
struct ControlKey {
    enum class Kind { Value, Scroll };
    Kind kind;
    Value value;

    std::string toString() const { return value.toString(); }
    friend bool operator==(const ControlKey& a, const ControlKey& b) {
        return a.kind == b.kind && a.value == b.value;
    }
};

// nil gives no key; {"_type": "value"|"scroll", "value": v} a key of that
// kind; any other value a value key. Raises ZunaError for an unknown "_type".
std::optional<ControlKey> parseKey(const Value& value);
std::optional<ControlKey> getKey(const Control& control);
// The key for telling siblings apart, which must not fail: a key that does
// not parse gives none, so the control is known by its id while its host
// shows the key's error in its place.
std::optional<ControlKey> identityKey(const Control& control) noexcept;

}  // namespace zuna
