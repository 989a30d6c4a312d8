#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "controls/core/element.h"
#include "models/control.h"

namespace zuna {

class Element;
struct BuildContext;

// The built-in control types, by exact type name. Each family of controls
// adds its own entries, so the families stay apart.
using ElementFactory = std::function<std::unique_ptr<Element>(const ControlPtr&, const BuildContext&)>;
using ControlCatalogue = std::unordered_map<std::string, ElementFactory>;

void addPageControls(ControlCatalogue& catalogue);
void addLayoutControls(ControlCatalogue& catalogue);
void addScrollingControls(ControlCatalogue& catalogue);
void addBoxControls(ControlCatalogue& catalogue);
void addTextControls(ControlCatalogue& catalogue);

// Factory for an element type constructed from (control, context).
template <typename T>
ElementFactory elementFactory() {
    return [](const ControlPtr& c, const BuildContext& ctx) -> std::unique_ptr<Element> {
        return std::make_unique<T>(c, ctx);
    };
}

}  // namespace zuna
