#pragma once
// Runs callbacks of the ad clients on the main thread. Ad clients report some results on their own threads,
// where no game object may be touched; they hand such a callback here as an action, and the executor runs it
// at its next per-frame step.
//
//   AdsEventExecutor::Initialize();                                   // once, from start-up (main thread)
//   AdsEventExecutor::ExecuteInUpdate([] { OpenAdEventer::ShowAdIfAvailable(); });   // from any thread
//
// Each step takes the whole queue under the lock and runs the actions outside it, in the order their threads
// queued them; an action may queue more, which run at the next step. An empty action is skipped. An action
// that throws is logged and the rest of its batch still runs. A step with nothing queued takes no lock.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "core/StartupServices.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class AdsEventExecutor : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "AdsEventExecutor";

    // The executor, or nullptr.
    static inline AdsEventExecutor* instance = nullptr;

    // When no executor exists: an object "AdsEventExecutor", kept across scene loads, with the executor on it.
    static void Initialize();
    static bool IsActive() { return instance != nullptr; }
    // Any thread.
    static void ExecuteInUpdate(std::function<void()> action);
    // Queues an action that raises the event; the event must outlive the step that runs it.
    static void InvokeInUpdate(const engine::Event<>& event);
    // Actions waiting for the next step.
    static size_t pendingCount();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    static void Clear();
    static inline std::mutex sLock;
    static inline std::vector<std::function<void()>> sQueue;
    static inline std::atomic<bool> sQueueEmpty{true};
};

// The start-up's view of the executor (StartupServices::AdsEvents).
class AdsEventExecutorService : public IAdsEventExecutor {
public:
    void Initialize() override { AdsEventExecutor::Initialize(); }
};
