/*
 * Keeps service objects in step with service controls. A ServiceBinding creates the service for
 * one control and passes the control's changes on to it, and a ServiceRegistry keeps one binding
 * per control in its control's "_services" list. PageServices holds a page's registry and the
 * binding of its window. Each class listens on its control and removes that listener in dispose,
 * which acts once and is called again by the destructor without effect.
 */
#include "services/service_registry.h"

#include <set>

#include "controls/core/zuna_extension.h"
#include "services/zuna_service.h"
#include "utils/debug_log.h"
#include "utils/error.h"
#include "zuna_backend.h"

namespace zuna {

// ---- ServiceBinding ----

ServiceBinding::ServiceBinding(ZunaBackend& session, ControlPtr control)
    : session_(session), control_(std::move(control)) {
    // Extensions are tried in the session's order, and the first one that returns a service wins.
    for (const auto& extension : session_.options().extensions) {
        service_ = extension->createService(control_, session_);
        if (service_) break;
    }
    if (!service_) throw ZunaError("Unknown service: " + control_->type());
    service_->init();
    // The disposed_ check keeps updates from reaching a service after it has been disposed.
    listener_ = control_->addListener([this] {
        if (!disposed_) service_->update();
    });
}

ServiceBinding::~ServiceBinding() {
    dispose();
}

void ServiceBinding::dispose() {
    if (disposed_) return;
    disposed_ = true;
    control_->removeListener(listener_);
    service_->dispose();
}

// ---- ServiceRegistry ----

ServiceRegistry::ServiceRegistry(ZunaBackend& session, ControlPtr control)
    : session_(session), control_(std::move(control)) {
    debugLog("Init service registry: " + std::to_string(control_->id()));
    listener_ = control_->addListener([this] { onServicesUpdated(); });
    onServicesUpdated();
}

ServiceRegistry::~ServiceRegistry() {
    dispose();
}

void ServiceRegistry::onServicesUpdated() {
    if (disposed_) return;
    // Bindings are made for new ids and disposed for ids no longer listed, while a control that is
    // already bound keeps its service; e.g. the list {1, 2} after bindings {2, 3} binds 1, keeps 2
    // and drops 3.
    const std::vector<ControlPtr> listed = control_->children("_services");
    debugLog("_onServicesUpdated(" + std::to_string(listed.size()) + ")");
    std::set<int64_t> ids;
    for (const ControlPtr& service : listed) {
        ids.insert(service->id());
        if (bindings_.contains(service->id())) continue;
        try {
            // A control whose service cannot be created is logged and left unbound; it is absent
            // from bindings_, so the next update tries it again.
            bindings_.emplace(service->id(), std::make_unique<ServiceBinding>(session_, service));
        } catch (const std::exception& e) {
            debugLog("Error creating service " + service->type() + "(" +
                     std::to_string(service->id()) + "): " + e.what());
        }
    }
    for (auto it = bindings_.begin(); it != bindings_.end();) {
        if (ids.contains(it->first)) {
            ++it;
        } else {
            it->second->dispose();
            it = bindings_.erase(it);
        }
    }
}

void ServiceRegistry::dispose() {
    if (disposed_) return;
    disposed_ = true;
    control_->removeListener(listener_);
    for (auto& [id, binding] : bindings_)
        binding->dispose();
    bindings_.clear();
}

// ---- PageServices ----

void PageServices::update(const Control& page) {
    if (const ControlPtr services = page.child("_services", false)) {
        keepRegistry(services);
    } else {
        dropRegistry();
    }

    // The window, bound directly.
    const ControlPtr window = page.child("window", false);
    if (!window) {
        window_.reset();
    } else if (!window_ || window_->control() != window) {
        window_.reset();
        try {
            window_ = std::make_unique<ServiceBinding>(session_, window);
        } catch (const std::exception& e) {
            debugLog("Error creating service " + window->type() + "(" +
                     std::to_string(window->id()) + "): " + e.what());
        }
    }
}

void PageServices::keepRegistry(const ControlPtr& control) {
    // A new registry for a new control or a new uid.
    const Map* internals = control->internals();
    const Value uid = internals ? internals->get("uid") : Value();
    // The same control with the same uid keeps its registry; in any other case the old registry
    // and its listener are dropped first.
    if (registry_ && registry_->control() == control && uid == registryUid_) return;
    dropRegistry();
    // Told before the registry itself, so that a new uid replaces the
    // registry before the old one updates its list.
    registryListener_ = control->addListener([this, weak = std::weak_ptr<Control>(control)] {
        // The listener holds a weak reference, so it does not keep the control alive.
        if (const ControlPtr c = weak.lock()) keepRegistry(c);
    });
    registry_ = std::make_unique<ServiceRegistry>(session_, control);
    registryUid_ = uid;
}

void PageServices::dropRegistry() {
    if (registry_) {
        // The listener was added on the registry's own control, so it is removed from that
        // control.
        registry_->control()->removeListener(registryListener_);
        registry_.reset();
    }
    registryUid_ = Value();
}

void PageServices::dispose() {
    dropRegistry();
    window_.reset();
}

}  // namespace zuna
