/*
 * Tracks the user type and the foreground sessions, with CryptoPrefs as the store that outlives
 * the process. Awake claims the single instance, starts both clocks and runs Initialize; after
 * that OnApplicationPause drives the sessions. Of the two times, startActiveTime measures the
 * stretch in front and lastActiveTime the absence.
 */
#include "services/AnalyticHelperComponent.h"

#include "core/AnalyticHelper.h"
#include "core/CryptoPrefs.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"

void AnalyticHelperComponent::Awake() {
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    lastActiveTime = engine::DateTime::Now();
    startActiveTime = lastActiveTime;
    Initialize();
}

void AnalyticHelperComponent::OnDestroy() {
    // A duplicate rejected by Awake ends up here too, so the check keeps it from clearing the
    // first instance's reference.
    if (instance.get() == this) instance.Reset();
}

void AnalyticHelperComponent::Initialize() {
    GameLog::Warn("(AnalyticHelper) Init {0}", DataManager::OtherChannel());
    // Must be read before the write below: a day of the year is at least 1, so afterwards the test
    // would hold even on a first launch.
    AnalyticHelper::SetUseType(CryptoPrefs::GetInt("user_type", 0) > 0 ? 1 : 0);
    CryptoPrefs::SetInt("user_type", engine::DateTime::Now().DayOfYear());
}

int AnalyticHelperComponent::mUseType() const { return AnalyticHelper::UseType(); }

int AnalyticHelperComponent::sessionID() { return CryptoPrefs::GetInt("session_id", 0); }
void AnalyticHelperComponent::SetSessionID(int id) { CryptoPrefs::SetInt("session_id", id); }

void AnalyticHelperComponent::IncreaseSession() {
    sessionDuration = 0.0f;
    playDuration = 0.0f;
    SetSessionID(sessionID() + 1);
}

void AnalyticHelperComponent::OnApplicationPause(bool paused) {
    const engine::DateTime now = engine::DateTime::Now();
    if (paused) {
        lastActiveTime = now;
        sessionDuration += static_cast<float>(static_cast<double>(now.Ticks() - startActiveTime.Ticks()) /
                                              engine::DateTime::TicksPerSecond);
        CryptoPrefs::SetFloat("session_duration", sessionDuration);
        CryptoPrefs::SetFloat("session_play", playDuration);
        return;
    }
    const double minutesAway =
        static_cast<double>(now.Ticks() - lastActiveTime.Ticks()) / engine::DateTime::TicksPerMinute;
    if (minutesAway > sessionTimeMinutes) {
        IncreaseSession();
        lastActiveTime = now;
    }
    // Restarting the stretch on return keeps the time away out of the next sum: 90 s in front, 10
    // minutes away and 30 s in front add up to 120 s.
    startActiveTime = now;
}
