#include "services/AdsEventExecutor.h"

#include <exception>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

void AdsEventExecutor::Initialize() {
    // Engine::Reset drops what is still queued, with the executor's object.
    static const int resetHook = engine::Engine::AddResetHook([] {
        instance = nullptr;
        Clear();
    });
    (void)resetHook;
    if (instance) return;
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    instance = object->AddComponent<AdsEventExecutor>();
}

void AdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
    std::lock_guard<std::mutex> lock(sLock);
    sQueue.push_back(std::move(action));
    sQueueEmpty.store(false, std::memory_order_release);
}

void AdsEventExecutor::InvokeInUpdate(const engine::Event<>& event) {
    ExecuteInUpdate([&event] { event.Invoke(); });
}

size_t AdsEventExecutor::pendingCount() {
    std::lock_guard<std::mutex> lock(sLock);
    return sQueue.size();
}

void AdsEventExecutor::Clear() {
    std::lock_guard<std::mutex> lock(sLock);
    sQueue.clear();
    sQueueEmpty.store(true, std::memory_order_release);
}

void AdsEventExecutor::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    if (!instance) instance = this;
}

void AdsEventExecutor::OnDisable() {
    if (instance == this) instance = nullptr;
}

void AdsEventExecutor::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdsEventExecutor::Update() {
    if (sQueueEmpty.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(sLock);
        batch.swap(sQueue);
        sQueueEmpty.store(true, std::memory_order_release);
    }
    // A throwing action is logged and the rest of the batch still runs: they have left the queue already,
    // and dropping them would lose results the player is owed (a reward, a close).
    for (size_t i = 0; i < batch.size(); ++i) {
        if (!batch[i]) continue;
        engine::Guarded([i] { return "AdsEventExecutor action " + std::to_string(i); }, batch[i]);
    }
}
