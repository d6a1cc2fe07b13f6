#pragma once
// Base of the plain managers (table managers, asset loaders, ...): one instance per type, made on first use.
//
//   class ScoreManager : public Singleton<ScoreManager> { public: void Init() override; ... };
//   ScoreManager::Instance()->Init();   // the owner calls Init; Instance() never does
//
// SetInstance(p) makes p the instance (a manager built directly registers itself from its constructor); it
// does not take ownership. An instance made by Instance() is owned here and lives until the process ends.
// A registered instance that is destroyed is forgotten, so the next Instance() makes a new one.
// Engine::Reset (between tests) forgets every instance, as a new process would. Main thread only.
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Loop.h"

template <typename T>
class Singleton {
public:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() {
        if constexpr (std::is_base_of_v<Singleton<T>, T>) {
            if (ms_instance && static_cast<Singleton<T>*>(ms_instance) == this) ms_instance = nullptr;
        }
    }

    static T* Instance() {
        HookReset();
        if (!ms_instance) {
            sOwned.push_back(std::make_unique<T>());
            ms_instance = sOwned.back().get();
        }
        return ms_instance;
    }

    virtual void Init() {}

    void SetInstance(T* instance) {
        HookReset();
        ms_instance = instance;
    }

private:
    static void HookReset() {
        if (sResetHooked) return;
        sResetHooked = true;
        engine::Engine::AddResetHook([] {
            ms_instance = nullptr;
            auto owned = std::move(sOwned);
            sOwned.clear();
        });
    }

    static inline T* ms_instance = nullptr;
    static inline std::vector<std::unique_ptr<T>> sOwned;
    static inline bool sResetHooked = false;
};
