/*
 * Carries the boot from the first Awake to the moment scenes may start. Awake takes the shared
 * instance, Start registers components and starts the managers, and the first Initialize, whether
 * called by Start or by a scene, begins the content update. The update's release callback starts
 * _Initialize, which counts down the table preload, builds the table managers and the player's
 * data, completes the interface root and only then sets mReady, the flag WaitForReady polls.
 * Routines spread this work over frames, so their loops look windows up again after each
 * suspension.
 */
#include "game/MainScript.h"

#include <charconv>
#include <memory>
#include <string>

#include "core/ConstantData.h"
#include "core/Const.h"
#include "core/DefineValueSetting.h"
#include "core/MeshGeneratorSetting.h"
#include "core/StartupServices.h"
#include "core/Timer.h"
#include "core/ServiceSlot.h"
#include "core/UpdateManager.h"
#include "core/Utils.h"
#include "core/AnalyticHelper.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/PlotManager.h"
#include "data/TableList.h"
#include "data/TableManagerRegistry.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/HeadFrameDataManager.h"
#include "data/tables/RemoteDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Loop.h"
#include "engine/core/SendMessage.h"
#include "engine/render/Screen.h"
#include "game/GameComponents.h"
#include "game/Gamer.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "game/PlanetMusicHook.h"
#include "game/RunEndAds.h"
#include "platform/DeviceInfo.h"
#include "player/PlayerComponents.h"
#include "player/RoleActionManager.h"
#include "resources/AtlasManager.h"
#include "resources/SoundManager.h"
#include "resources/SpriteManager.h"
#include "resources/TextAssetManager.h"
#include "resources/UpdateHelper.h"
#include "track/RingSceneEVManager.h"
#include "track/SceneryComponents.h"
#include "track/TrackColorComponents.h"

namespace {

// A function-local static is built on first use, so registrations may arrive during static
// initialisation. The engine reset hook does not clear it.
std::vector<std::function<void()>>& HigherRegistrations() {
    static std::vector<std::function<void()>> list;
    return list;
}

std::vector<std::function<void(MainScript&)>>& PersistentSetups() {
    static std::vector<std::function<void(MainScript&)>> list;
    return list;
}

// LoadChannelTable creates this manager during Start, so LoadAllTables has to leave it out.
constexpr std::string_view kChannelManager = "ChannelDataManager";
// How long after the boot's initialisation the start-up stops waiting for an app-open ad.
constexpr float kOpenAdWaitSeconds = 5.0f;

// The text asset is loaded here only for the debug log; TableList::Read fetches the list by
// itself. An empty result makes the loops over it end at once.
std::vector<std::string> ReadList(std::string_view resource, std::string_view logPrefix) {
    if (auto text = engine::Resources::Load<engine::TextAsset>(resource)) GameLog::Debug(std::string(logPrefix) + text->text());
    std::optional<std::vector<std::string>> list = TableList::Read(resource);
    if (!list) {
        GameLog::Error("the list {0} is missing or no JSON array of text: read as empty", std::string(resource));
        return {};
    }
    return *list;
}

// 1 February 2024 gives 2024 * 1000 + 32 = 2024032. The day is at most 366, so two years never
// share a key.
int DayKey(const engine::DateTime& day) { return day.Year() * 1000 + day.DayOfYear(); }

}  // namespace

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    // The handle and the flag are static and would otherwise carry over from one engine run into
    // the next.
    engine::Engine::AddResetHook([] {
        MainScript::msInstance.Reset();
        MainScript::needWaitOpenAd = false;
    });
    return true;
}();
}  // namespace

// Has to be called before Start reaches RegisterTemplateComponents; a later addition waits for the
// next call of that method.
void MainScript::AddComponentRegistration(std::function<void()> registration) {
    HigherRegistrations().push_back(std::move(registration));
}

// A setup added after Awake does not reach the instance that already exists, only one made later.
void MainScript::AddPersistentSetup(std::function<void(MainScript& main)> setup) {
    PersistentSetups().push_back(std::move(setup));
}

// Each registration must tolerate repeats: the library's Register also adds GameComponents, and
// the Start of every new MainScript comes through here again.
void MainScript::RegisterTemplateComponents() {
    PlayerComponents::Register();
    SceneryComponents::Register();
    TrackColorComponents::Register();
    GameComponents::Register();
    // A registration must not add another one from inside this loop, since growing the vector
    // would invalidate the iteration.
    for (const auto& registration : HigherRegistrations()) registration();
}

// A failed Create leaves the handle empty, so the next call tries again; callers must expect null.
MainScript* MainScript::Instance() {
    if (!msInstance) Create();
    return msInstance.get();
}

MainScript* MainScript::Create() {
    auto prefab = engine::Resources::Load<engine::GameObjectTemplate>("MainScript");
    if (!prefab) {
        GameLog::Error("MainScript: the template \"MainScript\" cannot be found");
        return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(prefab);
    MainScript* script = go ? go->GetComponent<MainScript>() : nullptr;
    if (!script) {
        engine::Log::Error("MainScript: the template \"MainScript\" has no MainScript component");
        // Without the component the new object is of no use, and destroying it keeps repeated
        // attempts from piling up copies.
        if (go) engine::Object::Destroy(go);
        return nullptr;
    }
    msInstance = script;
    return script;
}

// Replaces the header's default ResGroup before BeginUpdate hands it to the update helper, and
// keeps the object alive across scene loads before any setup attaches to it.
void MainScript::Awake() {
    // Our number and date text never reads the locale, so there is no culture to switch here.
    ResGroup = {std::string(Const::RES_GROUP), std::string(Const::RES_GROUP3)};
    msInstance = this;
    mReady = false;
    engine::Object::DontDestroyOnLoad(gameObject());
    StartupServices::AdsEvents().Get()->Initialize();
    (void)DataManager::FristInGame();
    for (const auto& setup : PersistentSetups()) setup(*this);
}

void MainScript::OnDestroy() {
    // Another instance may have taken the handle since, and destroying this one must not clear
    // that.
    if (msInstance.get() == this) msInstance.Reset();
}

void MainScript::Initialize() {
    if (mIsInit) {
        GlobalFunc::ShowLoading(true);
        return;
    }
    // Set before the work below, so a call that arrives from within it takes the branch above and
    // cannot start a second boot.
    mIsInit = true;
    // The back-key overlay lives on the interface root, which the first scene holds.
    if (GameWindows::Root.Existing()) OpenBackOverlay();
    engine::Screen::orientation = engine::ScreenOrientation::Portrait;
    engine::Screen::autorotateToPortrait = true;
    engine::Screen::autorotateToPortraitUpsideDown = false;
    engine::Screen::autorotateToLandscapeLeft = false;
    engine::Screen::autorotateToLandscapeRight = false;
    LanguagesManager::Instance()->InitLanguage();
    engine::Application::SetTargetFrameRate(ConstantData::Frame_Setting);
    mReady = false;
    // BeginUpdate logs ElapsedMs straight away, so the start time has to be stored before it.
    mBeginTime = engine::DateTime::Now();
    // Called for its side effect: it fixes mIsFirst now, so later changes to the stored data
    // cannot alter the answer for this run.
    IsNoFirstGame();
    BeginUpdate();
    engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep;
    // The flag is static and the callback captures nothing, so it may fire after this instance is
    // gone.
    Timer::Instance()->AddTimeEvent(kOpenAdWaitSeconds, [] { needWaitOpenAd = false; });
    StartRoutine("DelayReportEvent", DelayReportEvent());
}

void MainScript::Start() {
    const int stored = DataManager::DebugLevel();
    // A stored level of 1 or more overrides the template's DebugLevel; 0 or less falls back to it.
    GameLog::SetDebugLevel(stored >= 1 ? static_cast<EDebugLevel>(stored) : DebugLevel);
    // Templates can only name registered components, so this precedes the steps below that open
    // windows or start managers.
    RegisterTemplateComponents();
    PlanetMusicHook::Install();
    Gamer::runEndAds = &FacadeRunEndAds::Shared();
    if (!IsAndroid56()) StartSocialClient();
    // If a scene component has already called Initialize, the boot is running and this call only
    // shows the loading window.
    Initialize();
    SoundManager::Instance()->IsSoundOn = DataManager::IsSoundOn();
    AtlasManager::Instance()->Init();
    RingSceneEVManager::Instance()->Init();
    RoleActionManager::Instance()->Init();
    UpdateManager::Instance()->Init();
    PlotManager::Instance()->Init();
    const std::string bucket = calcMemorySize(platform::DeviceInfo::SystemMemorySize());
    AnalyticHelper::FireEvent("RAM", platform::AnalyticsParams{{"Type", bucket}}, true, false);
    GameLog::Debug("RAM " + bucket);
    LoadChannelTable();
    // The tracking client is the first child of "SDKManager". When either is absent,
    // mTrackingClient stays null and the boot carries on.
    if (engine::Transform* sdk = transform()->Find("SDKManager")) {
        engine::Transform* client = sdk->childCount() > 0 ? sdk->GetChild(0) : nullptr;
        if (client) {
            mTrackingClient = client->gameObject();
            client->gameObject()->SetActive(true);
        }
    }
}

// Runs at Start and again on every resume. The lambda holds its own copy of the client handle, so
// Init may call it after this method has returned.
void MainScript::StartSocialClient() {
    auto client = StartupServices::SocialClient().Get();
    auto activate = [client] {
        client->ActivateApp();
        client->LogAppEvent("app_start_test");
        client->SetAutoLogAppEventsEnabled(true);
    };
    if (client->IsInitialized())
        activate();
    else
        client->Init(activate);
}

// Does not wait for the preload: its callback ignores the result and the manager is created right
// after the request.
void MainScript::LoadChannelTable() {
    TextAssetManager::Instance()->Preload({"Channel"}, [](int) {});
    TableManagerRegistry::Create(kChannelManager);
    DataManager::IsInitChannel = true;
}

// Measured with the wall clock, so a change of the device's time shifts the result. It has no
// meaning before Initialize sets mBeginTime.
long long MainScript::ElapsedMs() const {
    return (engine::DateTime::Now().Ticks() - mBeginTime.Ticks()) / engine::DateTime::TicksPerMillisecond;
}

void MainScript::BeginUpdate() {
    GameLog::Info("MainScript BeginUpdate {0}ms", ElapsedMs());
    UpdateHelper* helper = UpdateHelper::Instance();
    // The helper keeps the callback, so it captures a checked handle instead of a bare this and
    // does nothing once the instance is destroyed.
    engine::Ref<MainScript> self(this);
    helper->Released.Add([self] {
        if (self) self->UpdateFinish();
    });
    // The helper is started even when the check is off, because its release is what leads to
    // UpdateFinish and the rest of the boot.
    const bool check = CheckUpdate && GlobalFunc::InternetReachability() && !RemoteUrl.baseUrl().empty();
    helper->BeginUpdate(RemoteUrl, ResGroup, MaxTaskCount, check);
}

void MainScript::UpdateFinish() {
    GameLog::Info("MainScript UpdateFinish {0}ms", ElapsedMs());
    StartRoutine("_Initialize", _Initialize());
}

engine::Routine MainScript::_Initialize() {
    const std::vector<std::string> tables = AllTables();
    // Shared with the callback, so the counter lives as long as either side needs it. Three tables
    // start it at 3 and need three callbacks; an empty list starts it at 0 and skips the wait.
    auto waiting = std::make_shared<int>(static_cast<int>(tables.size()));
    TextAssetManager::Instance()->Preload(tables, [waiting](int index) {
        // A failed table counts down too: the boot goes on without it and its manager reads as empty.
        --*waiting;
        if (index < 0)
            GameLog::Error("Preload Config Files: a table failed to load; the boot goes on without it");
        else
            GameLog::Info("Preload Config Files Count " + std::to_string(*waiting));
    });
    while (*waiting >= 1) co_await engine::NextFrame{};
    if (IBackgroundBlurWnd* blur = GameWindows::BackgroundBlur.Existing()) blur->SetVisible(false);
    // The tables and the player's data come first, then the interface parts, and mReady last,
    // since it lets every waiting scene proceed.
    co_await InitAllConfig();
    co_await InitUIRoot();
    // A boot that did not start in the start scene had no interface root at its first Initialize.
    OpenBackOverlay();
    // Nothing below suspends, so routines waiting on a later frame in WaitForReady see the daily
    // reset and the song check already done.
    mReady = true;
    SpriteManager::Instance();
    (void)RemoteDataManager::Instance()->GetItem(1);
    StartupServices::Analytics().Get()->InitTableTrack();
    InitDayResetAll();
    // Needs the song table, which InitAllConfig has loaded by now; earlier, a valid last song
    // could look missing and be forgotten.
    CheckLocalRecord();
}

// The order matters: table managers first, then the channel's settings and the reloads, then the
// player's data, and the offline reward once that data is set up. The frame breaks between them
// let the screen update.
engine::Routine MainScript::InitAllConfig() {
    co_await LoadAllTables();
    co_await engine::NextFrame{};
    DataManager::IsInitChannel = true;
    InitChannelSettings();
    SceneDataManager::Instance()->Reload();
    HeadFrameDataManager::Instance()->Reload();
    ActorDataManager::Instance()->Reload();
    ActorSkinDataManager::Instance()->Reload();
    StartupServices::Analytics().Get()->Initialize();
    co_await engine::NextFrame{};
    DataManager::InitAllData();
    GlobalFunc::GatherOfflineReward();
    co_await engine::NextFrame{};
    SpriteManager::Instance();
    GameLog::Info("Finish Init All Config {0}ms", ElapsedMs());
}

engine::Routine MainScript::LoadAllTables() {
    std::vector<std::string> resolved;
    for (const std::string& name : AllTableManager())
        if (TableManagerRegistry::Contains(name)) resolved.push_back(name);
    co_await engine::NextFrame{};
    for (size_t i = 0; i < resolved.size(); ++i) {
        if (resolved[i] == kChannelManager) continue;
        TableManagerRegistry::Create(resolved[i]);
        GameLog::Info(resolved[i] + "  loaded.");
        // Pauses after indexes 0, 5, 10 and so on, so twelve names take three pauses. The skipped
        // channel manager takes none, whatever its index.
        if (i % 5 == 0) co_await engine::NextFrame{};
    }
}

// Checks for an open window first, because both Initialize and _Initialize call it during one
// boot.
void MainScript::OpenBackOverlay() {
    if (!GameWindows::Back.Existing()) GlobalFunc::OpenWnd("BackWnd");
}

void MainScript::CreateInterfaceRoot() {
    if (GameWindows::Root.Existing()) return;
    auto prefab = engine::Resources::Load<engine::GameObjectTemplate>("UIRoot");
    if (!prefab) return;  // Resources has logged why
    if (engine::GameObject* go = engine::Object::Instantiate(prefab)) engine::Object::DontDestroyOnLoad(go);
}

engine::Routine MainScript::InitUIRoot() {
    CreateInterfaceRoot();
    IUIRoot* root = GameWindows::Root.Existing();
    if (root && !root->HasCommonComponents()) {
        while (true) {
            // The root may be destroyed while this routine is suspended, so the pointer is fetched
            // anew each time. A step that returns true ends the loop; false asks for another
            // frame.
            root = GameWindows::Root.Existing();
            if (!root || root->CreateCommonComponentStep()) break;
            co_await engine::NextFrame{};
        }
    }
    GameLog::Info("Finish Init UIRoot {0}ms", ElapsedMs());
}

engine::Routine MainScript::WaitForReady() {
    while (true) {
        // Asked for on every pass, because the instance can be destroyed and made again while a
        // scene waits.
        MainScript* script = Instance();
        if (script && script->Ready()) co_return;
        co_await engine::NextFrame{};
    }
}

void MainScript::LevelLoadFinish(const engine::Behaviour*) { StartRoutine("_LevelLoadFinish", _LevelLoadFinish()); }

engine::Routine MainScript::_LevelLoadFinish() {
    if (ILoadingWnd* wnd = GameWindows::Loading.Existing()) wnd->SpeedUp();
    // Gives an unfinished boot one frame only; this is not a wait for Ready.
    if (!mReady) co_await engine::NextFrame{};
    if (IUIRoot::isFirstLoading) {
        GlobalFunc::ShowLoading(false);
        co_return;
    }
    // No loading window: nothing to wait for.
    while (true) {
        // The window can close between frames, so a pointer kept from the previous pass could
        // dangle.
        ILoadingWnd* wnd = GameWindows::Loading.Existing();
        if (!wnd || wnd->loadingDone()) break;
        co_await engine::NextFrame{};
    }
    GlobalFunc::ShowLoading(false);
}

engine::Routine MainScript::DelayReportEvent() {
    co_await engine::Seconds{10.0f};
    auto platformStatus = StartupServices::Platform().Get();
    // A platform that is not ready after the ten seconds loses "enter_game" for this run, while
    // "gt_open" goes out either way.
    if (platformStatus->IsReady()) platformStatus->LogEvent("enter_game");
    AnalyticHelper::FireEvent("gt_open", platform::AnalyticsParams{{"user_new", DataManager::IsFirstPlayTime ? 1 : 0}},
                              true, false);
}

bool MainScript::IsNoFirstGame() {
    // -1 means not asked yet; after that the stored 0 or 1 answers.
    if (mIsFirst < 0) mIsFirst = DataManager::IsNoFirstGame() ? 1 : 0;
    return mIsFirst == 1;
}

// The first read is kept for the life of the instance, even an empty one after a failure. The
// returned reference must not outlive the instance.
const std::vector<std::string>& MainScript::AllTables() {
    if (!mAllTables) mAllTables = ReadList(TableList::kTables, "Preload Tables Files ");
    return *mAllTables;
}

const std::vector<std::string>& MainScript::AllTableManager() {
    if (!mAllTableManager) mAllTableManager = ReadList(TableList::kManagers, "Preload Local Files ");
    return *mAllTableManager;
}

void MainScript::InitDayResetAll() { InitDayResetAll(engine::DateTime::Now()); }

void MainScript::InitDayResetAll(const engine::DateTime& now) {
    const int today = DayKey(now);
    // Only equality counts: with 2024032 stored, 2024033 resets the counters, and so does 2024031
    // after the clock is set back.
    if (DataManager::GameDayofYear() == today) return;
    DoDayResetAll();
    DataManager::SetGameDayofYear(today);
}

void MainScript::DoDayResetAll() {
    DataManager::SetOpenRateUsCount(0);
    DataManager::SetDayAchieveThreeStarCount(0);
}

void MainScript::CheckLocalRecord() {
    if (!SongDataManager::Instance()->GetItem(DataManager::LastPlaySongId())) DataManager::SetLastPlaySongId(0);
}

bool MainScript::IsAndroid56() { return IsAndroid56(platform::DeviceInfo::OperatingSystem()); }

double MainScript::AndroidVersion(std::string_view description) {
    // Only an Android description names an Android version; a Linux kernel release is no such thing.
    if (description.find("Android") == std::string_view::npos) return 0;
    // Without a "/", find returns npos and the whole text stays. "Android OS 10 / API-29" becomes
    // "Android OS 10 ", and its digits give 10.
    std::string text(description.substr(0, description.find('/')));
    text = text.substr(0, text.find('.'));
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;  // the text ends before the first point
    double number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);  // none, or too long: 0
    return number;
}

bool MainScript::IsAndroid56(std::string_view description) {
    const double number = AndroidVersion(description);
    GameLog::Debug("IsAndroid56：" + std::to_string(number) + "   " + std::string(description));
    // The version is cut to its major number, so 5.1 arrives as 5 and passes, while 7.1 arrives as
    // 7 and does not.
    return number >= 5 && number < 7;
}

// Both ends of a bucket are inclusive: 2048 gives "2g" and 3072 gives "3g". Sizes from 5201 up,
// such as 8192, match no bucket and give "6g".
std::string MainScript::calcMemorySize(int mb) {
    struct Bucket {
        int low, high;
        const char* text;
    };
    static constexpr Bucket kBuckets[] = {{1, 1699, "1g"},    {1702, 2699, "2g"}, {2702, 3199, "3g"},
                                          {3202, 4699, "4g"}, {4702, 5199, "5g"}};
    for (const Bucket& b : kBuckets)
        if (mb >= b.low && mb <= b.high) return b.text;
    return mb >= 5201 ? "6g" : "0";
}

void MainScript::InitChannelSettings() {
    // Other channels keep the editor-set values. The settings objects are changed in place, and
    // one that is not available is skipped.
    if (DataManager::OtherChannel() != "1010_ring") return;
    if (auto tuning = Utils::DefineValueTools()) {
        tuning->innerRadious = 0.5f;
        tuning->outerRadious = 1.5f;
        tuning->perfectOuterRadious = 1.0f;
        tuning->lineHeight = 1.05f;
        tuning->lineOffset = 0.05f;
    }
    if (auto mesh = Utils::MeshGeneratorSetting()) {
        mesh->MinAngle = 30.0f;
        mesh->MinUV = 0.06f;
        mesh->UVOffset = 0.0f;
        mesh->UVFix = 0.0f;
        mesh->ExtraAngle = 20.0f;
        mesh->UVScaleY = 0.2f;
        mesh->PerfectPointScale = 0.8f;
    }
}

void MainScript::OnApplicationPause(bool paused) {
    engine::AudioListener::SetVolume(paused ? 0.0f : 1.0f);
    if (paused) {
        IBeforeAdiWnd* announcement = GameWindows::BeforeAdi.Existing();
        auto ads = StartupServices::Ads().Get();
        // Leaving the app while the announcement shows marks the ad unavailable and hides the
        // window. Without an ads instance both are left as they are.
        if (announcement && announcement->Visible() && ads->HasInstance()) {
            ads->SetAdiAvailable(false);
            announcement->Hide();
        }
        return;
    }
    GlobalFunc::GatherOfflineReward();
    if (!IsAndroid56()) StartSocialClient();
}

void MainScript::OnPauseCallback(bool isPaused) {
    // Off by default, so the callback does nothing unless the template turns the override on.
    // PauseOverride itself does not check the flag.
    if (!usePauseOverride) return;
    GameLog::Debug(isPaused ? "App was paused." : "App was resumed.");
    PauseOverride(isPaused);
}

void MainScript::OnPauseCallbackMessage(const std::any& isPaused) {
    // The pointer form of any_cast yields null for a payload that is not a bool, so such a message
    // is ignored instead of throwing.
    if (const bool* paused = std::any_cast<bool>(&isPaused)) OnPauseCallback(*paused);
}

void MainScript::PauseOverride(bool pause) {
    GameLog::Debug(pause ? "(Pause Override) Pause game while ad is shown."
                         : "(Pause Override) Resume game after ad is closed.");
    // Changes the sound only. OnApplicationPause sets the same global volume, so whichever ran
    // last decides.
    engine::AudioListener::SetVolume(pause ? 0.0f : 1.0f);
}
