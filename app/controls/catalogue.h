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

// The built-in control types, by exact type name.
using ElementFactory = std::function<std::unique_ptr<Element>(const ControlPtr&, const BuildContext&)>;
using ControlCatalogue = std::unordered_map<std::string, ElementFactory>;

// Every declared control type (the families' controls.toml), registered by
// the code generated from the declarations.
void addDeclaredControls(ControlCatalogue& catalogue);

}  // namespace zuna
