/*
 * Depth-first search for the first control whose "key" property equals a text; a control is
 * checked before anything under it, then its property values, list items and map values are walked
 * in their stored order, and map keys are never searched.
 */
#pragma once

#include <string>

#include "models/control.h"

namespace zuna::test {

// The first control whose "key" is this text, anywhere under value.
inline ControlPtr findByKey(const Value& value, const std::string& key) {
    if (value.isControl()) {
        const Value& k = value.control().property("key");
        if (k.isText() && k.text() == key) return value.controlPtr();
        for (const auto& [name, v] : value.control().properties()) {
            if (auto found = findByKey(v, key)) return found;
        }
    } else if (value.isList()) {
        for (const auto& v : value.list()) {
            if (auto found = findByKey(v, key)) return found;
        }
    } else if (value.isMap()) {
        for (const auto& [k, v] : value.map()) {
            if (auto found = findByKey(v, key)) return found;
        }
    }
    return nullptr;
}

}  // namespace zuna::test
