/*
 * Remembers in a preference that the user was asked today, passes the tracking request to the
 * platform client and turns the answer into an analytics event. CheckRequestAtt and
 * RecordRequestAtt meet in that one preference. The request and its answer are joined by the
 * engine message registered in Register, not by a return value.
 */
#include "services/ATTManager.h"

#include "core/AnalyticHelper.h"
#include "core/log/GameLog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Prefs.h"
#include "engine/core/SendMessage.h"
#include "services/AnalyticsServices.h"

void ATTManager::Register() {
    engine::ComponentRegistry::Add<ATTManager>("ATTManager");
    engine::ComponentMessages::Register<ATTManager>("OnReceiveCallback", &ATTManager::OnReceiveCallbackMessage);
}

void ATTManager::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

int ATTManager::RequestDay() { return engine::PlayerPrefs::GetInt(kRequestDayKey, -1); }
void ATTManager::SetRequestDay(int record) { engine::PlayerPrefs::SetInt(kRequestDayKey, record); }
// Year 2024 and day 5 give 202405, whatever the month. Real records are positive, so the default
// -1 reads as not asked.
int ATTManager::DayRecord(const engine::DateTime& day) { return day.Year() * 100 + day.Day(); }

bool ATTManager::CheckRequestAtt() {
    const int today = DayRecord(engine::DateTime::Now());
    GameLog::Debug("[AttManager] Get Record " + std::to_string(today));
    return RequestDay() != today;
}

void ATTManager::RecordRequestAtt() {
    const int today = DayRecord(engine::DateTime::Now());
    SetRequestDay(today);
    GameLog::Debug("[AttManager] Set Record " + std::to_string(today));
}

void ATTManager::ShowPopMessage() { (void)CheckRequestAtt(); }

int ATTManager::GetAuthorizationTrackingStatus() {
    auto authorization = AnalyticsServices::clients().trackingAuthorization;
    return authorization ? authorization->Status() : 0;
}

void ATTManager::RequestAuthorizationTracking() {
    GameLog::Info("Tracking status at start: {0}", GetAuthorizationTrackingStatus());
    if (auto authorization = AnalyticsServices::clients().trackingAuthorization) authorization->Request();
    // Sent with or without a client; the platform's answer is reported separately by
    // OnReceiveCallback.
    AnalyticHelper::FireEvent("btn_attwnd_allow", nullptr, true, false);
}

void ATTManager::OnReceiveCallback(const std::string& status) {
    GameLog::Info("Tracking status at start: {0}", status);
    const std::string event = status == "3" ? "btn_allow_success" : "btn_allow_failed";
    GameLog::Info("Tracking status at start-2: {0}", event);
    AnalyticHelper::FireEvent(event, nullptr, true, false);
}

void ATTManager::OnReceiveCallbackMessage(const std::any& status) {
    // The pointer form of any_cast yields null for another type instead of throwing, so a payload
    // that is not a std::string, such as a char pointer, ends in the warning.
    if (const std::string* text = std::any_cast<std::string>(&status)) OnReceiveCallback(*text);
    else GameLog::Warn("ATTManager: OnReceiveCallback without a status text");
}
