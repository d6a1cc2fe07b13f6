#pragma once
// Base of the managers that live as one component in the scene (Timer, UpdateManager, ...).
//
//   class Timer : public MonoSingleton<Timer> { public: void Init() override; ... };
//   Timer::Instance()->AddTimeEvent(...);
//
// Instance() returns the one T: the registered one, else the first active T in the loaded scenes, else a new
// one on an object of its own named "<type>(Singleton) " that survives scene loads. Init() runs once per type,
// however many times the instance is replaced; an Init override must also tolerate being called again
// directly by an owner. A second T that appears while one is registered removes itself at creation.
//
// Derived classes that override Awake or OnDestroy must call the base's.
// Engine::Reset (between tests) forgets the instance and the initialised flag, as a new process would.
#include <mutex>
#include <string>
#include <type_traits>

#include "core/TypeName.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"

template <typename T>
class MonoSingleton : public engine::Behaviour {
public:
    static T* Instance();
    virtual void Init() {}

protected:
    // The creation hook: keeps the first instance and removes later ones.
    void Awake() override;
    // The destruction hook: forgets the instance when it is this component.
    void OnDestroy() override;

private:
    static void HookReset();

    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool _isInitialized = false;
    static inline bool sResetHooked = false;
};

template <typename T>
void MonoSingleton<T>::HookReset() {
    if (sResetHooked) return;
    sResetHooked = true;
    engine::Engine::AddResetHook([] {
        std::lock_guard lock(_lock);
        _instance.Reset();
        _isInitialized = false;
    });
}

template <typename T>
T* MonoSingleton<T>::Instance() {
    static_assert(std::is_base_of_v<MonoSingleton<T>, T>, "T must derive from MonoSingleton<T>");
    std::lock_guard lock(_lock);
    HookReset();
    if (!_instance) {
        _instance = engine::Object::FindObjectOfType<T>();
        if (!_instance) {
            engine::GameObject* singleton = engine::GameObject::Create();
            // The creation hook runs inside AddComponent: it registers the component and runs Init.
            T* component = singleton->AddComponent<T>();
            _instance = component;
            singleton->SetName(TypeName::Of<T>() + "(Singleton) ");
            engine::Object::DontDestroyOnLoad(singleton);
            engine::Log::Info("[Singleton] An instance of " + TypeName::Of<T>() + " is needed in the scene, so '" +
                              singleton->name() + "' was created with DontDestroyOnLoad.");
        } else {
            engine::Log::Info("[Singleton] Using instance already created: " + _instance->gameObject()->name());
        }
        if (!_instance) return nullptr;  // Init of a new instance destroyed it again
    }
    if (!_isInitialized) {
        _isInitialized = true;
        _instance->Init();
    }
    return _instance.get();
}

template <typename T>
void MonoSingleton<T>::Awake() {
    HookReset();
    T* self = static_cast<T*>(this);
    if (!_instance) {
        _instance = self;
    } else if (_instance.get() != self) {
        engine::Log::Error("Another instance of " + TypeName::Of(typeid(*this)) +
                           " is already exist! Destroying self...");
        engine::Object::DestroyImmediate(this);
        return;
    }
    if (!_isInitialized) {
        engine::Object::DontDestroyOnLoad(gameObject());
        _isInitialized = true;
        Init();
    }
}

template <typename T>
void MonoSingleton<T>::OnDestroy() {
    std::lock_guard lock(_lock);
    // A duplicate removing itself must not take the registered instance with it.
    if (_instance.get() == static_cast<T*>(this)) _instance.Reset();
}
