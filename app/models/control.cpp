/*
 * Builds a tree of controls from maps and gives read access to its properties. fromMap takes the
 * type and id from _c and _i, registers the control with the backend's index, and converts the
 * other entries with transform, which turns each nested map carrying _c into a child control.
 * Controls of type "C" are wrappers: their _b property holds the real child, parent() skips them,
 * and they pass notifications up. Listener storage is created on first use.
 */
#include "control.h"

#include "control_observers.h"

#include "utils/error.h"
#include "utils/listener_list.h"
#include "weak_value_map.h"

namespace zuna {

namespace {

const std::shared_ptr<const std::vector<std::string>>& defaultNotifyParentProps() {
    // Built once and shared by every control until setNotifyParentProps gives a control its own
    // list.
    static const auto props = std::make_shared<const std::vector<std::string>>(
        std::vector<std::string>{"visible"});
    return props;
}

constexpr std::string_view kComponentType = "C";

}  // namespace

Control::Control(int64_t id, std::string type, ControlBackend* backend, const ControlPtr& parent)
    : id_(id),
      type_(std::move(type)),
      parent_(parent),
      backend_(backend),
      notifyParentProps_(defaultNotifyParentProps()) {}

Control::~Control() {
    if (index_) index_->forget(*this);
}

ControlPtr Control::fromMap(const Map& map, ControlBackend* backend, const ControlPtr& parent) {
    const Value* type = map.find("_c");
    // Both keys are checked before the control is made, so a bad map registers nothing.
    if (!type) throw ZunaError("Missing _c field in data: " + Value(map).toString());
    if (!type->isText()) throw ZunaError("Invalid _c field in data: " + Value(map).toString());
    const Value* id = map.find("_i");
    if (!id || !id->isInt()) throw ZunaError("Invalid _i field in data: " + Value(map).toString());

    auto control = std::make_shared<Control>(id->asInt(), std::string(type->text()), backend, parent);
    if (backend) backend->controlIndex().set(control);
    // The two reserved keys are not stored, hence two fewer slots.
    control->properties_.reserve(map.size() - 2);
    for (const auto& [key, value] : map) {
        if (key.isText() && (key.text() == "_c" || key.text() == "_i")) continue;
        control->properties_.append(key, transform(value, control));
    }
    // Component wrappers forward notify() to their parent instead of their own listeners.
    if (control->type_ == kComponentType) control->notifyParent_ = true;
    return control;
}

Value Control::transform(const Value& value, const ControlPtr& owner) {
    if (value.isMap()) {
        const Map& source = value.map();
        // A map with _c becomes a child of owner; other maps and lists are copied with their
        // contents converted, so controls nested at any depth are found.
        if (source.contains("_c")) return fromMap(source, owner->backend_, owner);
        Map copy;
        copy.reserve(source.size());
        for (const auto& [k, v] : source) copy.append(k, transform(v, owner));
        return Value(std::move(copy));
    }
    if (value.isList()) {
        List copy;
        copy.reserve(value.list().size());
        for (const auto& v : value.list()) copy.push_back(transform(v, owner));
        return Value(std::move(copy));
    }
    return value;
}

ControlPtr Control::unwrapComponent(ControlPtr control) {
    // A wrapper cannot contain itself (the tree is acyclic), so this ends.
    while (control && control->type_ == kComponentType) {
        const Value& body = control->properties_.get("_b");
        control = body.controlPtr();
    }
    return control;
}

ControlPtr Control::parent() const {
    ControlPtr p = parent_.lock();
    while (p && p->type_ == kComponentType) p = p->parent_.lock();
    return p;
}

void Control::setNotifyParentProps(std::vector<std::string> names) {
    // A fresh shared list, so the default and other controls' lists stay untouched.
    notifyParentProps_ = std::make_shared<const std::vector<std::string>>(std::move(names));
}

const Value& Control::property(std::string_view name) const { return properties_.get(name); }

const Value* Control::findResolved(std::string_view name) const {
    const Value* v = properties_.find(name);
    // Nil counts as absent, and a component value resolves one level to its _b property.
    if (!v || v->isNil()) return nullptr;
    if (v->isControl() && v->control().type_ == kComponentType) {
        v = v->control().properties_.find("_b");
        if (!v || v->isNil()) return nullptr;
    }
    return v;
}

void Control::wrongKind(std::string_view name, const Value& value, const char* expected) const {
    std::string text = "Property \"";
    text += name;
    text += "\" of ";
    appendTo(text);
    text += " is not a ";
    text += expected;
    text += ": ";
    value.appendTo(text);
    throw ZunaError(text);
}

ControlPtr Control::child(std::string_view name, bool visibleOnly) const {
    const Value& v = properties_.get(name);
    ControlPtr c = unwrapComponent(v.controlPtr());
    if (c && visibleOnly && !c->visible()) return nullptr;
    return c;
}

std::vector<ControlPtr> Control::children(std::string_view name) const {
    std::vector<ControlPtr> result;
    auto take = [&](const Value& v) {
        ControlPtr c = unwrapComponent(v.controlPtr());
        if (c && c->visible()) result.push_back(std::move(c));
    };
    const Value& v = properties_.get(name);
    // A single control under a list name counts as a one-item list; hidden or missing ones are
    // skipped.
    if (v.isList()) {
        result.reserve(v.list().size());
        for (const auto& item : v.list()) take(item);
    } else {
        take(v);
    }
    return result;
}

bool Control::visible() const {
    // Parents and overlays read this of their children: a value that is not a
    // bool leaves the control shown, and its own host shows that error.
    const Value* v = findResolved("visible");
    return !(v && v->isBool() && !v->asBool());
}

bool Control::disabled() const {
    // Disabling is inherited from any ancestor that is not a component.
    if (get<bool>("disabled", false)) return true;
    for (ControlPtr c = parent(); c; c = c->parent()) {
        if (c->get<bool>("disabled", false)) return true;
    }
    return false;
}

std::optional<bool> Control::adaptive() const {
    // The nearest control that sets adaptive decides, itself first, even when it sets false.
    if (auto a = get<bool>("adaptive")) return a;
    for (ControlPtr c = parent(); c; c = c->parent()) {
        if (auto a = c->get<bool>("adaptive")) return a;
    }
    return std::nullopt;
}

const Map* Control::internals() const {
    const Value& v = properties_.get("_internals");
    return v.isMap() ? &v.map() : nullptr;
}

Control::Observers& Control::observers() {
    if (!observers_) observers_ = std::make_unique<Observers>();
    return *observers_;
}

Control::ListenerId Control::addListener(Listener listener) {
    return observers().listeners.add(std::move(listener));
}

void Control::removeListener(ListenerId id) {
    if (observers_) observers_->listeners.remove(id);
}

void Control::notify() {
    // Components forward to their direct parent, which may forward again.
    if (notifyParent_) {
        if (ControlPtr p = parent_.lock()) p->notify();
        return;
    }
    if (!observers_) return;
    // A listener may drop the last reference to this control.
    auto self = weak_from_this().lock();
    observers_->listeners.notify();
}

void Control::notifyParentIfPropertyChanged(std::string_view name) {
    // Only names in the list, by default just "visible", notify the parent, and at most once per
    // call.
    for (const auto& p : *notifyParentProps_) {
        if (p == name) {
            if (ControlPtr parent = parent_.lock()) parent->notify();
            return;
        }
    }
}

Map Control::toMap() const {
    Map out;
    out.reserve(properties_.size());
    for (const auto& [key, value] : properties_) {
        if (value.isNil()) continue;
        if (value.isControl()) {
            out.append(key, Value(value.control().toMap()));
        } else if (value.isList() && !value.list().empty() && value.list().front().isControl()) {
            List items;
            items.reserve(value.list().size());
            for (const auto& item : value.list()) {
                items.push_back(item.isControl() ? Value(item.control().toMap()) : item);
            }
            out.append(key, Value(std::move(items)));
        } else {
            out.append(key, value);
        }
    }
    return out;
}

bool operator==(const Control& a, const Control& b) {
    // Equality compares id, type and properties, ignoring parent, backend and listeners.
    return a.id_ == b.id_ && a.type_ == b.type_ && a.properties_ == b.properties_;
}

size_t Control::hash() const {
    size_t h = std::hash<int64_t>{}(id_);
    h ^= std::hash<std::string>{}(type_) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    // Hashes the same fields equality compares, so equal controls hash alike.
    h ^= properties_.hash() + (h << 6) + (h >> 2);
    return h;
}

void Control::appendTo(std::string& out) const {
    out += type_;
    out += '(';
    out += std::to_string(id_);
    out += ')';
}

}  // namespace zuna
