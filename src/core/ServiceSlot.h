#pragma once
// One replaceable service of the game: the implementation a higher layer installed, or else a fresh
// `Default` (an in-memory stand-in that records what it was asked). Set(nullptr) and Engine::Reset put a
// fresh default back. Keep one slot in a function-local static. Main thread only.
//
//   ServiceSlot<IAnalyticsTracker, InMemoryAnalyticsTracker>& Slot() { static ServiceSlot<...> slot; return slot; }
//   Slot().Get()->Track(name, properties);
#include <memory>

#include "engine/core/Loop.h"

template <typename Interface, typename Default>
class ServiceSlot {
public:
    ServiceSlot() = default;
    ServiceSlot(const ServiceSlot&) = delete;
    ServiceSlot& operator=(const ServiceSlot&) = delete;

    // The installed service (the default until one is set). A shared copy, so a service that replaces
    // itself while it runs stays alive for that call.
    std::shared_ptr<Interface> Get() {
        Prepare();
        return mService;
    }

    // Installs `service`; nullptr installs a fresh default.
    void Set(std::shared_ptr<Interface> service) {
        Prepare();
        if (!service) {
            InstallDefault();
            return;
        }
        mService = std::move(service);
        mDefault = nullptr;
    }

    // The default while it is the installed service; nullptr after Set with another.
    Default* DefaultService() {
        Prepare();
        return mDefault;
    }

private:
    void Prepare() {
        if (!mHooked) {
            mHooked = true;
            engine::Engine::AddResetHook([this] { InstallDefault(); });
        }
        if (!mService) InstallDefault();
    }

    void InstallDefault() {
        auto service = std::make_shared<Default>();
        mDefault = service.get();
        mService = std::move(service);
    }

    std::shared_ptr<Interface> mService;
    Default* mDefault = nullptr;
    bool mHooked = false;
};
