#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/zuna_service.h"

namespace zuna {

class ZunaBackend;

// Makes the service of a control of one type, for a session.
using ServiceFactory = std::function<std::unique_ptr<ZunaService>(const ControlPtr&, ZunaBackend&)>;
// Service factories by control type name.
using ServiceCatalogue = std::map<std::string, ServiceFactory, std::less<>>;

// Registers every built-in service type, each with the platform's own
// facilities (the clipboard, the file dialogs, ...).
void addBuiltInServices(ServiceCatalogue& catalogue);

}  // namespace zuna
