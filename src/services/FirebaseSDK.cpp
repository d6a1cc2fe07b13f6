/*
 * Start asks the analytics client for a dependency check, the callback leaves the answer in a
 * shared pair of atomics, and Update picks it up on a frame step and ends in READY or FAILED.
 * Instance is set in Awake and backs the static Status().
 */
#include "services/FirebaseSDK.h"

#include <exception>
#include <string>

#include "core/log/GameLog.h"
#include "services/AnalyticsServices.h"
#include "services/RemoteDataComponent.h"

FirebaseStatus FirebaseSDK::Status() { return Instance ? Instance->firebaseStatus : FirebaseStatus::INIT; }

void FirebaseSDK::Awake() { Instance = this; }

void FirebaseSDK::OnDestroy() {
    // A component destroyed after a newer one took over Instance must not clear it.
    if (Instance.get() == this) Instance.Reset();
}

void FirebaseSDK::Start() {
    firebaseStatus = FirebaseStatus::INIT;
    auto client = AnalyticsServices::clients().platform;
    if (!client) {
        GameLog::Error("FirebaseSDK: no analytics platform client is installed");
        firebaseStatus = FirebaseStatus::FAILED;
        return;
    }
    // The answer may come from a worker thread: it is only stored here and handled at the next frame step.
    std::weak_ptr<Answer> answer = mAnswer;
    // The callback holds only a weak pointer, so an answer that arrives after the component is
    // gone is dropped.
    client->CheckAndFixDependencies([answer](platform::DependencyStatus status) {
        if (auto a = answer.lock()) {
            // The status is stored before the flag is raised; in the other order Update could see
            // the flag and read an old status.
            a->status.store(static_cast<int>(status));
            a->inInit.store(true);
        }
    });
}

void FirebaseSDK::Update() {
    // exchange lowers the flag as it reads it, so one answer is handled once.
    if (!mAnswer->inInit.exchange(false)) return;
    dependencyStatus = static_cast<platform::DependencyStatus>(mAnswer->status.load());
    if (dependencyStatus != platform::DependencyStatus::Available) {
        GameLog::Error("Could not resolve all Firebase dependencies: {0}",
                       std::string(platform::DependencyStatusName(dependencyStatus)));
        firebaseStatus = FirebaseStatus::FAILED;
        return;
    }
    InitializeFirebase();
}

void FirebaseSDK::InitializeFirebase() {
    try {
        RemoteDataComponent* remote = RemoteDataComponent::Instance.get();
        if (!remote) throw std::runtime_error("no RemoteData component to fetch into");
        remote->LoadRemoteConfig();
        firebaseStatus = FirebaseStatus::READY;
    } catch (const std::exception& e) {
        GameLog::Error("FirebaseSDK: {0}", std::string(e.what()));
        firebaseStatus = FirebaseStatus::FAILED;
    }
}
