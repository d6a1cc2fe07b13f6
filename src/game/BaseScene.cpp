/*
 * Builds the engine scenes and runs the start sequence their components share. A builder creates
 * one object, whose Awake initialises through the boot component and whose Start waits for the
 * boot before awaiting the virtual StartSetup, where the scenes differ. HomeScene runs its country
 * look-up as a separate routine, so a slow answer does not hold up the move to "Game". Results
 * reach the rest of the game through statics of DataManager and GlobalFunc. The couldShowOpenAd
 * flag there ends either with the first handled OpenAdLoadedCallBack or when "Game" is requested.
 */
#include "game/BaseScene.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "core/AnalyticHelper.h"
#include "core/StartupServices.h"
#include "core/ServiceSlot.h"
#include "core/MeshGeneratorSetting.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/SendMessage.h"
#include "engine/render/RenderSettings.h"
#include "engine/web/WebRequest.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "game/LevelScene.h"
#include "game/MainScript.h"
#include "player/planets/PlanetScene.h"

namespace {

template <typename T>
void BuildSceneObject(const char* name) {
    engine::GameObject::Create(name)->AddComponent<T>();
}

// Initialising this constant runs the lambda during static initialisation, before any scene
// exists; the value itself is not read. The reset hook puts HomeScene's statics back to their
// starting values, so GeolocationUrl has to be set again after an engine reset.
[[maybe_unused]] const bool kRegistered = [] {
    engine::ComponentMessages::Register<HomeScene>("OpenAdLoadedCallBack", &HomeScene::OpenAdLoadedCallBack);
    engine::Engine::AddResetHook([] {
        HomeScene::Instance.Reset();
        HomeScene::isFirstInHome = true;
        HomeScene::GeolocationUrl.clear();
    });
    return true;
}();

// Changes ASCII letters only and does not depend on the locale: "cn" becomes "CN", and other bytes
// pass through untouched.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

void BaseScene::RegisterScenes() {
    // The start scene holds the interface root beside its scene component: the boot component the scene
    // component creates opens the back-key overlay and the loading window on it.
    engine::SceneManager::RegisterScene("GameStart", [] {
        MainScript::CreateInterfaceRoot();
        BuildSceneObject<StartScene>("StartScene");
    });
    engine::SceneManager::RegisterScene("Home", [] { BuildSceneObject<HomeScene>("HomeScene"); });
    engine::SceneManager::RegisterScene("Game", [] { BuildSceneObject<LevelScene>("LevelScene"); });
    PlanetScene::Register();
}

void BaseScene::Awake() { Initialize(); }

void BaseScene::Start() { StartRoutine("StartRoutine", StartRoutineBody()); }

void BaseScene::Initialize() {
    if (MainScript* script = MainScript::Instance()) script->Initialize();
}

engine::Routine BaseScene::StartSetup() {
    if (MainScript* script = MainScript::Instance()) script->LevelLoadFinish(this);
    co_return;
}

engine::Routine BaseScene::StartRoutineBody() {
    MainScript::Instance();
    co_await MainScript::WaitForReady();
    // The closing comes before StartSetup so that windows opened by a scene's own setup are not
    // closed again.
    if (IUIRoot* root = GameWindows::Root.Existing()) root->CloseAll({"LoadingWnd", "BackWnd"});
    const auto started = std::chrono::steady_clock::now();
    co_await StartSetup();
    // This is elapsed time across the awaits, not work done: the figure for "Home" includes its
    // waits for the loading screen and the three seconds after it.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    GameLog::Debug("(Level) SetupLevel {0}ms", static_cast<long long>(ms));
}

engine::Routine StartScene::StartSetup() {
    engine::SceneManager::LoadScene("Home");
    co_return;
}

void HomeScene::Initialize() {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    Instance = this;
    engine::QualitySettings::SetQualityLevel(2, true);
    const int tier = Utils::GetPhoneLevel();
    // Tier 1 gets an AngelPerVetex of 5 and the other tiers up to 2 get 2, both without
    // anti-aliasing. Higher tiers keep what quality level 2 gives them.
    if (tier <= 2) {
        engine::QualitySettings::SetAntiAliasing(0);
        if (auto mesh = Utils::MeshGeneratorSetting()) mesh->AngelPerVetex = tier == 1 ? 5 : 2;
    }
    LoadCountryInfo();
    BaseScene::Initialize();
}

void HomeScene::OnDestroy() {
    // If a newer HomeScene has already taken Instance, destroying the older one must not clear it.
    if (Instance.get() == this) Instance.Reset();
}

void HomeScene::LoadCountryInfo() { StartRoutine("LoadCountryInfo", CountryLookup()); }

// Every outcome, including a missing endpoint or a failed request, falls through to the country
// check at the end. A failure leaves CountryCodeByIp as it was.
engine::Routine HomeScene::CountryLookup() {
    if (GeolocationUrl.empty()) {
        GameLog::Info("LoadCountryInfo: no geolocation endpoint is set; no look-up");
    } else {
        auto request = engine::WebRequest::Get(GeolocationUrl);
        request->SendWebRequest();
        while (!request->isDone()) co_await engine::NextFrame{};
        if (request->result() != engine::WebResult::Success) {
            engine::Log::Error("LoadCountryInfo: " + request->error());
        } else {
            const std::string body = request->text();
            // With exceptions switched off, a malformed body parses to a discarded value. That is
            // not an object, so it ends in the error branch below instead of throwing inside the
            // routine.
            const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
            if (answer.is_object() && answer.contains("country") && answer["country"].is_string()) {
                const std::string code = Upper(answer["country"].get<std::string>());
                DataManager::CountryCodeByIp = code;
                GameLog::Debug("LoadCountryInfo:" + body + "," + code);
            } else {
                engine::Log::Error("LoadCountryInfo: the answer holds no country");
            }
        }
    }
    if (GlobalFunc::IsChinaCountryCode("CN")) DataManager::SetIsChina(1);
}

engine::Routine HomeScene::StartSetup() {
    co_await BaseScene::StartSetup();
    DataManager::SetSelectedTheme(0);
    if (IUIRoot* root = GameWindows::Root.Existing()) root->AddMessageListener();
    UploadEvent();
    while (GlobalFunc::isfirst) co_await engine::NextFrame{};
    // A loading window that already exists is shown again; only without one is it opened by name.
    if (ILoadingWnd* loading = GameWindows::Loading.Existing())
        loading->Show();
    else
        GlobalFunc::OpenWnd("LoadingWnd");
    // LastPlaySongIdNext is a one-time request, with 0 meaning none. With 5 as the last song and
    // 12 as the next, 12 becomes the last song and the request is cleared. This must happen before
    // PlaySong is looked up below, which reads LastPlaySongId.
    if (const int next = DataManager::LastPlaySongIdNext(); next != 0) {
        DataManager::SetLastPlaySongId(next);
        DataManager::SetLastPlaySongIdNext(0);
    }
    MainScript::CheckLocalRecord();
    // An id of 0 reads as the song of sort id 1.
    DataManager::PlaySong = SongDataManager::Instance()->GetItem(DataManager::LastPlaySongId());
    co_await engine::Seconds{3.0f};
    GlobalFunc::LoadScene("Game");
    GlobalFunc::couldShowOpenAd = false;
}

void HomeScene::UploadEvent() {
    // The flag drops before the event is sent, so later visits to "Home" report nothing until the
    // reset hook raises it again.
    if (!isFirstInHome) return;
    isFirstInHome = false;
    const int consent = StartupServices::Platform().Get()->TrackingConsentStatus();
    // Only a status of 3 is sent as 1; any other value is sent as 0.
    AnalyticHelper::FireEvent("get_idfa", platform::AnalyticsParams{{"get", consent == 3 ? 1 : 0}}, true, false);
}

void HomeScene::OpenAdLoadedCallBack() {
    GameLog::Debug("OpenAdLoadedCallBack arrived");
    // The first arrival that finds the flag up reports the event and lowers it. Arrivals after
    // that, or after "Game" was requested, are only logged.
    if (!GlobalFunc::couldShowOpenAd) return;
    AnalyticHelper::FireEvent("adsplash_shouldshow", platform::AnalyticsParams{{"coldstarts", 1}}, true, false);
    GlobalFunc::couldShowOpenAd = false;
}
