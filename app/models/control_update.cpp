// Merging a property map into a control (registration reply, write-back).
#include <algorithm>

#include "control.h"

namespace zuna {
namespace {

// Collects the dotted paths that changed, and each owner of a change once, compared by id.
struct MergeResult {
    std::vector<std::string> changedPaths;
    std::vector<ControlPtr> toNotify;

    void changed(std::string path, const ControlPtr& owner) {
        changedPaths.push_back(std::move(path));
        const bool listed = std::any_of(toNotify.begin(), toNotify.end(),
                                        [&](const ControlPtr& c) { return c->id() == owner->id(); });
        if (!listed) toNotify.push_back(owner);
    }
};

// Nested maps merge key by key. A map carrying the same "_i" as the control already there merges
// into that control's properties, with that control as owner. Anything else is replaced unless
// identical. Paths keep growing through controls, so a child's "text" under "content" is recorded
// as "content.text".
void mergeInto(Map& destination, const Map& source, const ControlPtr& owner,
               const std::string& prefix, MergeResult& result) {
    for (const auto& [key, value] : source) {
        std::string path = prefix.empty() ? key.toString() : prefix + "." + key.toString();
        Value* current = destination.find(key);

        if (current && current->isMap() && value.isMap()) {
            mergeInto(current->map(), value.map(), owner, path, result);
            continue;
        }
        if (current && current->isControl() && value.isMap()) {
            const Value& id = value.map().get("_i");
            if (id.isInt() && id.asInt() == current->control().id()) {
                ControlPtr child = current->controlPtr();
                mergeInto(child->properties(), value.map(), child, path, result);
                continue;
            }
        }
        if (Value::identical(current ? *current : Value(), value)) continue;
        // The wire markers "_i" and "_c" are never copied as properties, at any depth.
        if (key.isText() && (key.text() == "_i" || key.text() == "_c")) continue;

        Value transformed = Control::transform(value, owner);
        if (current) {
            *current = std::move(transformed);
        } else {
            destination.append(key, std::move(transformed));
        }
        result.changed(std::move(path), owner);
    }
}

}  // namespace

bool Control::update(const Map& map, bool shouldNotify) {
    MergeResult result;
    ControlPtr self = shared_from_this();
    mergeInto(properties_, map, self, "", result);
    if (shouldNotify) {
        for (const auto& c : result.toNotify) c->notify();
    }
    // Paths must match exactly: with ["value"] listed, a change at "value" notifies the direct
    // parent, while "style.color" does not match "style". This runs even when shouldNotify is
    // false.
    const auto& props = *notifyParentProps_;
    const bool parentProp = std::any_of(result.changedPaths.begin(), result.changedPaths.end(),
                                        [&](const std::string& path) {
                                            return std::find(props.begin(), props.end(), path) !=
                                                   props.end();
                                        });
    if (parentProp) {
        if (ControlPtr parent = parent_.lock()) parent->notify();
    }
    return !result.changedPaths.empty();
}

}  // namespace zuna
