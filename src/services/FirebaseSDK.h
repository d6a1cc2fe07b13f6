#pragma once
// FirebaseSDK: brings the analytics platform's client up. At its first frame it asks the client to check its
// dependencies; the answer (which may arrive on any thread) is only stored, and the next frame step handles
// it: "available" runs InitializeFirebase (the remote configuration's fetch, then READY), any other answer is
// logged as an error and the status is FAILED for the rest of the run. Every call to the analytics platform
// waits for READY (Status()).
//
// Template component "FirebaseSDK" on the persistent main object; the last one created is Instance.
#include <atomic>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "platform/AnalyticsPlatform.h"

enum class FirebaseStatus { INIT = 0, READY = 1, FAILED = 2 };

class FirebaseSDK : public engine::Behaviour {
public:
    static inline engine::Ref<FirebaseSDK> Instance;
    // The instance's status; INIT while there is none.
    static FirebaseStatus Status();

    FirebaseStatus firebaseStatus = FirebaseStatus::INIT;
    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
    // An answer waits for the main thread.
    bool InInit() const { return mAnswer->inInit.load(); }

    // Starts the remote configuration's fetch and marks the client READY.
    virtual void InitializeFirebase();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Answer {
        std::atomic<int> status{0};
        std::atomic<bool> inInit{false};
    };
    std::shared_ptr<Answer> mAnswer = std::make_shared<Answer>();
};
