// Ad pacing values: cool-downs, remote thresholds, first-time flags and show counters.
#include "core/CryptoPrefs.h"
#include "core/RemoteData.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "engine/core/Time.h"

// Keeps the numbers that pace ads in CryptoPrefs, reads thresholds from RemoteData, and answers
// whether an ad may show now. Two separate gates exist: a calendar-day gate for the tab ad, fed by
// SetLastTabInterAdTime, and a cool-down in seconds, fed by UpdateShowAdTime and compared with
// GlobalAdCd. OtherChannel can replace a remote threshold or select a different remote key. The
// checks record nothing themselves, so the caller has to stamp the matching time after an ad for
// the gate to close.
int DataManager::GlobalAdCd() { return CryptoPrefs::GetInt("GlobalAdCd", 0); }
void DataManager::SetGlobalAdCd(int value) { CryptoPrefs::SetInt("GlobalAdCd", value); }
int DataManager::NativeShowCD() { return CryptoPrefs::GetInt("NativeShowCD", 0); }
void DataManager::SetNativeShowCD(int value) { CryptoPrefs::SetInt("NativeShowCD", value); }
int DataManager::NativeDisplayCD() { return CryptoPrefs::GetInt("NativeDisplayCD", 3); }
void DataManager::SetNativeDisplayCD(int value) { CryptoPrefs::SetInt("NativeDisplayCD", value); }
float DataManager::GameLowerCD() { return CryptoPrefs::GetFloat("GameLowerCD", 10.0f); }
void DataManager::SetGameLowerCD(float value) { CryptoPrefs::SetFloat("GameLowerCD", value); }

// Channel "850E" gets a fixed count of 1 and its remote value is not read.
int DataManager::FirstGameShowIntsAdNeedPlayCount() {
    if (OtherChannel() == "850E") return 1;
    return RemoteData::GetInt(RemoteData::Key::Ad_Show_FirstAdiCount);
}

int DataManager::ShowAdOnSwitchTab() {
    // The day check comes first, so a 0 from here can mean "not a newer day" as well as a remote
    // value of 0.
    if (!Util::IsNewerDay(engine::DateTime::Now(), LastTabInterAdTime())) return 0;
    const std::string channel = OtherChannel();
    if (channel == "360E1" || channel == "360E2") return RemoteData::GetInt(RemoteData::Key::Ad_Show_SwitchTab1);
    return RemoteData::GetInt(RemoteData::Key::Ad_Show_SwitchTab);
}

int DataManager::ShowAdOnBackMain() { return RemoteData::GetInt(RemoteData::Key::Ad_Show_BackMain); }

engine::DateTime DataManager::LastTabInterAdTime() {
    // With nothing stored the date falls back to 1970, which lets the day check in
    // ShowAdOnSwitchTab pass on a fresh install.
    return GetDate("LastTabInterAdTime", "1/1/1970", DateParse::Tolerant);
}
void DataManager::SetLastTabInterAdTime(engine::DateTime value) { SetDate("LastTabInterAdTime", value); }
engine::DateTime DataManager::LastIntersAdTime() { return GetDate("LastIntersAdTime", "1/1/2000", DateParse::Strict); }
void DataManager::SetLastIntersAdTime(engine::DateTime value) { SetDate("LastIntersAdTime", value); }

// Unlike the flags below it, this one reads 1 until something is stored.
int DataManager::FristOpenAD() { return CryptoPrefs::GetInt("FristOpenAD", 1); }
void DataManager::SetFristOpenAD(int value) { CryptoPrefs::SetInt("FristOpenAD", value); }
int DataManager::IsFirstPlayInst() { return CryptoPrefs::GetInt("Is_First_Play_Inst", 0); }
void DataManager::SetIsFirstPlayInst(int value) { CryptoPrefs::SetInt("Is_First_Play_Inst", value); }
int DataManager::EventFirstShowAdiSuccess() { return CryptoPrefs::GetInt("EventFirstShowAdiSuccess", 0); }
void DataManager::SetEventFirstShowAdiSuccess(int value) { CryptoPrefs::SetInt("EventFirstShowAdiSuccess", value); }
// The stored key lacks the "Event" prefix of the method name. Getter and setter must keep this
// exact key, or values already saved would read as 0.
int DataManager::EventFirstShowAdvSuccess() { return CryptoPrefs::GetInt("FirstShowAdvSuccess", 0); }
void DataManager::SetEventFirstShowAdvSuccess(int value) { CryptoPrefs::SetInt("FirstShowAdvSuccess", value); }
int DataManager::EventFirstPlay() { return CryptoPrefs::GetInt("EventFirstPlay", 0); }
void DataManager::SetEventFirstPlay(int value) { CryptoPrefs::SetInt("EventFirstPlay", value); }
int DataManager::InterAdOpenCount() { return CryptoPrefs::GetInt("InterAdOpenCount", 0); }
void DataManager::SetInterAdOpenCount(int value) { CryptoPrefs::SetInt("InterAdOpenCount", value); }
int DataManager::RewardAdOpenCount() { return CryptoPrefs::GetInt("RewardAdOpenCount", 0); }
void DataManager::SetRewardAdOpenCount(int value) { CryptoPrefs::SetInt("RewardAdOpenCount", value); }
int DataManager::DIYADIsAlreadyPlay() { return CryptoPrefs::GetInt("DIYADIsAlreadyPlay", 0); }
void DataManager::SetDIYADIsAlreadyPlay(int value) { CryptoPrefs::SetInt("DIYADIsAlreadyPlay", value); }
int DataManager::InGamePrepare() { return CryptoPrefs::GetInt("InGamePrepare", 0); }
void DataManager::SetInGamePrepare(int value) { CryptoPrefs::SetInt("InGamePrepare", value); }
int DataManager::InGamePrepareADI() { return CryptoPrefs::GetInt("InGamePrepareADI", 0); }
void DataManager::SetInGamePrepareADI(int value) { CryptoPrefs::SetInt("InGamePrepareADI", value); }
int DataManager::ATTResult() { return CryptoPrefs::GetInt("ATTResult", 0); }
void DataManager::SetATTResult(int value) { CryptoPrefs::SetInt("ATTResult", value); }

// The time counts from application start and stays in memory, so the cool-down is not carried over
// to the next run.
void DataManager::UpdateShowAdTime() { lastShowAdTime = engine::Time::realtimeSinceStartup(); }

bool DataManager::CanShowGlobalCdAd() {
    // The bound is inclusive: with GlobalAdCd at 30 and the last ad at 100.0 s, 129.5 s is refused
    // and 130.0 s is allowed. The default cool-down of 0 adds no wait.
    return engine::Time::realtimeSinceStartup() - lastShowAdTime >= static_cast<float>(GlobalAdCd());
}
