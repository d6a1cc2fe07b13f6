// Settings, device class and tuning values of the player data.
#include <algorithm>
#include <cmath>

#include "core/CryptoPrefs.h"
#include "core/GoldFingerManager.h"
#include "core/Tools.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "platform/DeviceInfo.h"
#include "platform/JavaLocale.h"
#include "platform/ScreenInfo.h"

namespace {

// A function-local static is built on first use, so it is ready even if called during static
// initialization. No value means the areas have not been loaded from the preferences.
std::optional<std::map<int, int>>& PerfectAreas() {
    static std::optional<std::map<int, int>> areas;
    return areas;
}

// The language texts read the player's language from here.
const bool kLanguageSource = [] {
    // Registers a function and not a value, so a language changed later through SetLanguage() is
    // picked up the next time the source is called. It is hooked up during static initialization,
    // before main() asks for texts.
    LanguagesManager::SetStoredLanguageSource([] { return DataManager::Language(); });
    return true;
}();

}  // namespace

namespace datamanager_detail {
// Empties the optional rather than the map, which makes the next hardToPerfect() load the areas
// again.
void ResetSettingsState() { PerfectAreas().reset(); }
}  // namespace datamanager_detail

// ---- player settings ----

int DataManager::IsSoundOn() { return CryptoPrefs::GetInt("IsSoundOn", 1); }
void DataManager::SetIsSoundOn(int value) { CryptoPrefs::SetInt("IsSoundOn", value); }
int DataManager::IsMusicOn() { return CryptoPrefs::GetInt("IsMusicOn", 1); }
void DataManager::SetIsMusicOn(int value) { CryptoPrefs::SetInt("IsMusicOn", value); }
int DataManager::IsHitSoundOn() { return CryptoPrefs::GetInt("IsHitSoundOn", 1); }
void DataManager::SetIsHitSoundOn(int value) { CryptoPrefs::SetInt("IsHitSoundOn", value); }
int DataManager::HitSoundTouched() { return CryptoPrefs::GetInt("HitSoundTouched", 0); }
void DataManager::SetHitSoundTouched(int value) { CryptoPrefs::SetInt("HitSoundTouched", value); }
int DataManager::IsVibrate() { return CryptoPrefs::GetInt("IsVibrate", 1); }
void DataManager::SetIsVibrate(int value) { CryptoPrefs::SetInt("IsVibrate", value); }
int DataManager::VibrationStrength() { return CryptoPrefs::GetInt("VibrationStrength", 15); }
void DataManager::SetVibrationStrength(int value) { CryptoPrefs::SetInt("VibrationStrength", value); }
// A saved value wins; the channel decides only while nothing is saved, giving 1 for "Shakeon" and
// 0 for other channels.
int DataManager::IsCameraShake() { return CryptoPrefs::GetInt("IsCameraShake", OtherChannel() == "Shakeon" ? 1 : 0); }
void DataManager::SetIsCameraShake(int value) { CryptoPrefs::SetInt("IsCameraShake", value); }

// A saved language is returned as it is, without a check against the supported list. Otherwise the
// system language is detected on each call and not saved, so the answer follows the device until
// SetLanguage() is called.
std::string DataManager::Language() {
    std::string stored = CryptoPrefs::GetString("Language", "");
    if (!stored.empty()) return stored;

    engine::SystemLanguage system = engine::SystemLanguages::Current();
    // Plain Chinese is folded into the simplified variant, so that the name looked up below is
    // that of a specific variant.
    if (system == engine::SystemLanguage::Chinese) system = engine::SystemLanguage::ChineseSimplified;
    std::string language(engine::SystemLanguages::Name(system));
    if (system == engine::SystemLanguage::Unknown) {
        // The Java locale is asked only when the engine cannot name the language. A code of "hi"
        // leads to "Hindi", while a missing locale leads to "English".
        const std::string code = GetISOLanguage();
        language = code != "Error" ? ISOToString(code) : "English";
    }

    const LanguagesManager* texts = LanguagesManager::Current();
    // Detection counts only if the texts are loaded and list the language. Before that, even a
    // correctly detected language ends as "English".
    if (texts) {
        const std::vector<std::string>& supported = texts->SupportedList();
        if (std::find(supported.begin(), supported.end(), language) != supported.end()) return language;
    }
    return "English";
}

// Saving an empty string has the effect of clearing the choice, since Language() then goes back to
// detection.
void DataManager::SetLanguage(std::string_view value) { CryptoPrefs::SetString("Language", value); }

engine::SystemLanguage DataManager::SystemLanguage() {
    // A saved name that the engine cannot parse gives English instead of an empty optional.
    return engine::SystemLanguages::Parse(Language()).value_or(engine::SystemLanguage::English);
}

int DataManager::DebugLevel() { return CryptoPrefs::GetInt("DebugLevel", 0); }
void DataManager::SetDebugLevel(int value) { CryptoPrefs::SetInt("DebugLevel", value); }
bool DataManager::AutoMoveSetting() { return CryptoPrefs::GetInt("AutoMoveSetting", 0) == 1; }
void DataManager::SetAutoMoveSetting(bool value) { CryptoPrefs::SetInt("AutoMoveSetting", value ? 1 : 0); }
bool DataManager::PlayerTrailActive() { return CryptoPrefs::GetInt("PlayerTrailActive", 1) == 1; }
void DataManager::SetPlayerTrailActive(bool value) { CryptoPrefs::SetInt("PlayerTrailActive", value ? 1 : 0); }

// ---- device class ----

bool DataManager::IsLowLevel() {
    // Looks things up once: -2 means not read yet, and -1 from the preferences means nothing
    // saved. With nothing saved and a memory size of 3000 the cache becomes 1 and the result is
    // true. The measured answer is not saved, so the next run measures again.
    if (isLowLevel == -2) {
        isLowLevel = CryptoPrefs::GetInt("IsLowLevel", -1);
        if (isLowLevel == -1) isLowLevel = GetIsLowerByPlatfrom() ? 1 : 0;
    }
    return isLowLevel == 1;
}

// Writes both the preference and the cache. With the preference alone, IsLowLevel() would go on
// giving the cached answer until the process ended.
void DataManager::SetIsLowLevel(bool value) {
    CryptoPrefs::SetInt("IsLowLevel", value ? 1 : 0);
    isLowLevel = value ? 1 : 0;
    // Applies the lower particle rate at once. Only this setter does so; detection in IsLowLevel()
    // leaves the rate alone.
    GoldFingerManager::Instance()->SetColorRingParticleEmissionRateOverTime(value ? 12 : 32);
}

bool DataManager::isPad() {
    // -1 marks that nothing is saved, and the screen decides. Unlike IsLowLevel(), nothing is
    // cached, so the screen values are read again on each such call.
    const int stored = CryptoPrefs::GetInt("IsPad", -1);
    return stored == -1 ? GetIsPadByPlatform() : stored == 1;
}

void DataManager::SetIsPad(bool value) { CryptoPrefs::SetInt("IsPad", value ? 1 : 0); }

bool DataManager::GetIsLowerByPlatfrom() {
    const int memory = platform::DeviceInfo::SystemMemorySize();
    GameLog::Info("SystemMemorySize: {0}", memory);
    // The limit itself is not low: 3499 gives true, 3500 gives false.
    return memory < 3500;
}

bool DataManager::GetIsPadByPlatform() {
    const float dpi = platform::ScreenInfo::dpi();
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values, before the division below.
    if (!(dpi > 0.0f)) return false;  // an unknown density says nothing of the size
    const float w = static_cast<float>(platform::ScreenInfo::width());
    const float h = static_cast<float>(platform::ScreenInfo::height());
    // Diagonal in pixels divided by density gives inches. 1600 x 2560 at 320 dpi is about 9.4, a
    // pad; 1080 x 2400 at 400 dpi is about 6.6, not a pad. Exactly 7 counts as a pad.
    return std::sqrt(w * w + h * h) / dpi >= 7.0f;
}

std::string DataManager::GetISOLanguage() {
    std::optional<platform::JavaLocale> locale = platform::JavaLocale::getDefault();
    // "Error" is a marker, not a language code, and Language() compares against this exact text.
    return locale ? locale->getLanguage() : "Error";
}

std::string DataManager::GetISOCountryCode() {
    std::optional<platform::JavaLocale> locale = platform::JavaLocale::getDefault();
    return locale ? locale->getCountry() : "Error";
}

std::string DataManager::ISOToString(std::string_view code) {
    // Cuts longer codes to two letters, so "hi-IN" is treated as "hi". The comparison is
    // case-sensitive, and whatever is not "hi" becomes "English".
    if (code.size() > 2) code = code.substr(0, 2);
    return code == "hi" ? "Hindi" : "English";
}

// ---- tuning values ----

int DataManager::MusicDelayTime() { return CryptoPrefs::GetInt("MusicDelayTime4", -90); }
void DataManager::SetMusicDelayTime(int value) { CryptoPrefs::SetInt("MusicDelayTime4", value); }
float DataManager::SpeedRate() { return CryptoPrefs::GetFloat("GameSpeedRate", 1.0f); }
void DataManager::SetSpeedRate(float value) { CryptoPrefs::SetFloat("GameSpeedRate", value); }
float DataManager::GameChangeTime() { return CryptoPrefs::GetFloat("GameChangeTime", 0.03f); }
void DataManager::SetGameChangeTime(float value) { CryptoPrefs::SetFloat("GameChangeTime", value); }

// Asking uses up the answer: the first call returns true and saves 1, and later calls return
// false, even in later runs. Keep the result if it is needed twice.
bool DataManager::IsFirstGetPermission() {
    const int value = CryptoPrefs::GetInt("IsFirstGetPermission", 0);
    if (value == 0) CryptoPrefs::SetInt("IsFirstGetPermission", 1);
    return value == 0;
}

float DataManager::SoungDelay() { return CryptoPrefs::GetFloat("SoungDelay", 0.0f); }
void DataManager::SetSoungDelay(float value) { CryptoPrefs::SetFloat("SoungDelay", value); }

// Loads the three areas on first use and then serves them from memory. The reference is to the
// shared map, so it shows later SetPerfectArea() changes, but it must not be kept across
// ResetRunState(), which destroys the map.
const std::map<int, int>& DataManager::hardToPerfect() {
    std::optional<std::map<int, int>>& areas = PerfectAreas();
    if (!areas) {
        areas.emplace();
        (*areas)[1] = CryptoPrefs::GetInt("perfectArea_1", 40);
        (*areas)[2] = CryptoPrefs::GetInt("perfectArea_2", 30);
        (*areas)[3] = CryptoPrefs::GetInt("perfectArea_3", 20);
    }
    return *areas;
}

void DataManager::SetPerfectArea(int index, int value) {
    // Called for its loading effect. Dereferencing the optional while it is empty would be
    // undefined, and the other areas must be in the map as well.
    hardToPerfect();
    (*PerfectAreas())[index] = value;
    // The key must match those read in hardToPerfect(), where "perfectArea_1" to "perfectArea_3"
    // are loaded.
    CryptoPrefs::SetInt("perfectArea_" + std::to_string(index), value);
}

float DataManager::PerfectRateOfDifficulty(int displayHard) {
    const std::map<int, int>& areas = hardToPerfect();
    auto it = areas.find(displayHard);
    // A difficulty without an area gives 0 instead of adding an entry, which is why find() is
    // used.
    if (it == areas.end()) return 0.0f;
    // A larger area gives a lower rate: with the defaults, difficulty 1 gives (100 - 40) / 100 =
    // 0.6 and difficulty 3 gives 0.8. The cast comes before the division, which would otherwise
    // drop the fraction.
    return static_cast<float>(100 - it->second) / 100.0f;
}

// Like the other tuning values here, the number is the default for a missing key; a saved value is
// returned without a range check.
int DataManager::MaxHp() { return CryptoPrefs::GetInt("PlayerMaxHp", 100); }
void DataManager::SetMaxHp(int value) { CryptoPrefs::SetInt("PlayerMaxHp", value); }
int DataManager::LvMuConst() { return CryptoPrefs::GetInt("LvMuConst", 0); }
void DataManager::SetLvMuConst(int value) { CryptoPrefs::SetInt("LvMuConst", value); }
float DataManager::DefineTempFov() { return CryptoPrefs::GetFloat("DefineTempFov", 85.702f); }
void DataManager::SetDefineTempFov(float value) { CryptoPrefs::SetFloat("DefineTempFov", value); }
float DataManager::BattleCameraArgs() { return CryptoPrefs::GetFloat("BattleCameraArgs", -0.1f); }
void DataManager::SetBattleCameraArgs(float value) { CryptoPrefs::SetFloat("BattleCameraArgs", -value); }
float DataManager::StartBattleCameraArgs() { return CryptoPrefs::GetFloat("StartBattleCameraArgs", 0.15f); }
void DataManager::SetStartBattleCameraArgs(float value) { CryptoPrefs::SetFloat("StartBattleCameraArgs", value); }
float DataManager::BattleCameraFovRate() { return CryptoPrefs::GetFloat("BattleCameraFovRate", -0.1f); }
void DataManager::SetBattleCameraFovRate(float value) { CryptoPrefs::SetFloat("BattleCameraFovRate", value); }
float DataManager::SettleDiamondVol() { return CryptoPrefs::GetFloat("SettleDiamondVol", 0.7f); }
void DataManager::SetSettleDiamondVol(float value) { CryptoPrefs::SetFloat("SettleDiamondVol", value); }
float DataManager::LightScale() { return CryptoPrefs::GetFloat("LightScale", 1.05f); }
void DataManager::SetLightScale(float value) { CryptoPrefs::SetFloat("LightScale", value); }
int DataManager::SettleStarTimes() { return CryptoPrefs::GetInt("SettleStarTimes", 8); }
void DataManager::SetSettleStarTimes(int value) { CryptoPrefs::SetInt("SettleStarTimes", value); }
// Goes through Tools rather than CryptoPrefs directly, so getter and setter must keep using the
// same helper and the same key.
bool DataManager::IsUseSpecBlocker() { return Tools::GetBool("IsSpecBlocker", false); }
void DataManager::SetIsUseSpecBlocker(bool value) { Tools::SetBool("IsSpecBlocker", value); }
