#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "models/control.h"

namespace zuna {

class ZunaBackend;
class ZunaService;

// One service control paired with its service: the service is created by
// the first extension of the session that answers the control's type,
// initialised, and told every change of the control until disposed.
class ServiceBinding {
public:
    // Throws ZunaError "Unknown service: " + type when no extension answers.
    ServiceBinding(ZunaBackend& session, ControlPtr control);
    ~ServiceBinding();
    ServiceBinding(const ServiceBinding&) = delete;
    ServiceBinding& operator=(const ServiceBinding&) = delete;

    const ControlPtr& control() const { return control_; }
    ZunaService* service() const { return service_.get(); }

    // Stops listening to the control and disposes the service; once.
    void dispose();

private:
    ZunaBackend& session_;
    ControlPtr control_;
    std::unique_ptr<ZunaService> service_;
    uint64_t listener_ = 0;
    bool disposed_ = false;
};

// The services of a "ServiceRegistry" control: one binding per listed
// visible service control, keyed by control id, kept in step with the
// registry control's "_services" list.
class ServiceRegistry {
public:
    ServiceRegistry(ZunaBackend& session, ControlPtr control);
    ~ServiceRegistry();
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    const ControlPtr& control() const { return control_; }
    const std::map<int64_t, std::unique_ptr<ServiceBinding>>& bindings() const { return bindings_; }

    // Stops listening and disposes every binding; once.
    void dispose();

private:
    void onServicesUpdated();

    ZunaBackend& session_;
    ControlPtr control_;
    std::map<int64_t, std::unique_ptr<ServiceBinding>> bindings_;
    uint64_t listener_ = 0;
    bool disposed_ = false;
};

// What a page keeps of its services: the registry of its "_services"
// control (replaced when that control or its internals' "uid" changes,
// which it watches on the registry control too) and the binding of its
// "window" control.
class PageServices {
public:
    explicit PageServices(ZunaBackend& session) : session_(session) {}
    ~PageServices() { dispose(); }

    // After the page was created and after each change of it.
    void update(const Control& page);
    void dispose();

    ServiceRegistry* registry() const { return registry_.get(); }
    ServiceBinding* window() const { return window_.get(); }

private:
    void keepRegistry(const ControlPtr& control);
    void dropRegistry();

    ZunaBackend& session_;
    std::unique_ptr<ServiceRegistry> registry_;
    Value registryUid_;
    uint64_t registryListener_ = 0;
    std::unique_ptr<ServiceBinding> window_;
};

}  // namespace zuna
