#pragma once
// MainScript: the one boot component of the game, made from the template "MainScript" the first time a scene
// needs it and kept across every scene load. Its first Initialize starts the boot: the content update, then
// (once the update lets go, at most 3 s later) the tables, the channel, the player's data and the shared
// interface parts; then Ready holds. Every scene's start waits for Ready (WaitForReady).
//
//   MainScript::Instance()->Initialize();         // every scene component, on creation
//   co_await MainScript::WaitForReady();          // every scene's start routine
//
// The boot never waits for ever: a table that fails to preload counts its wait down too (logged as an
// error; its manager reads as empty), and a table list that is missing or no JSON array of text reads as an
// empty list (logged).
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/GameLog.h"
#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "resources/AWSUrl.h"

namespace engine {
class GameObject;
}

class MainScript : public engine::Behaviour {
public:
    // The instance; made with Create when missing (null when the template cannot make one).
    static MainScript* Instance();
    // Loads and instantiates the template "MainScript"; null (logged) when it is missing or has no MainScript.
    static MainScript* Create();
    static inline engine::Ref<MainScript> msInstance;
    // Whether the start-up still waits for an app-open ad: false at process start and cleared 5 s after the
    // boot's initialisation (a one-shot time event), or when the activity's cold-start ad is shown. Nothing
    // waits on it: the start-up and the scene loads never hold for an ad.
    static inline bool needWaitOpenAd = false;

    // Editor-set values of the template.
    EDebugLevel DebugLevel = EDebugLevel::Debug;
    Pelkan::AWSUrl RemoteUrl;
    std::vector<std::string> ResGroup{"Android"};
    int MaxTaskCount = 5;
    bool CheckUpdate = true;
    bool usePauseOverride = false;

    // The first call starts the boot; every later call asks for the loading window.
    void Initialize();
    bool Ready() const { return mReady; }
    void SetReady(bool ready) { mReady = ready; }
    bool isInitialized() const { return mIsInit; }
    // Finishes on the first frame at which Ready holds; makes sure the instance exists on every frame.
    static engine::Routine WaitForReady();
    // The content update let go: the configuration routine starts.
    void UpdateFinish();
    // A scene has set itself up: the loading window hides at the right moment. The scene is not used.
    void LevelLoadFinish(const engine::Behaviour* scene);

    // Whether the game ran before this launch (fixed for the run).
    bool IsNoFirstGame();
    const std::vector<std::string>& AllTables();
    const std::vector<std::string>& AllTableManager();
    // The daily counters reset once a day (the key is year x 1000 + day of the year).
    void InitDayResetAll();
    static void InitDayResetAll(const engine::DateTime& now);
    static void DoDayResetAll();
    // Forgets a last-played song the song table no longer has.
    static void CheckLocalRecord();
    // Android 5 and 6, from the operating-system description.
    static bool IsAndroid56();
    static bool IsAndroid56(std::string_view description);
    // The Android version of an operating-system description as a number (its text before the first "/" and
    // then before the first ".", digits and dots kept): 6 for "Android OS 6.0.1 / API-23"; 0 when the
    // description names no Android version.
    static double AndroidVersion(std::string_view description);
    // The memory bucket text of the "RAM" event ("1g" ... "6g", "0" outside the buckets).
    static std::string calcMemorySize(int megabytes);
    // The editor-set ring and mesh values the "1010_ring" channel replaces.
    static void InitChannelSettings();

    // Pause override entry points (OnPauseCallback may be called by name from the activity).
    void OnPauseCallback(bool isPaused);
    void PauseOverride(bool pause);
    void OnPauseCallbackMessage(const std::any& isPaused);

    // The event-tracking client object under the template's child "SDKManager" (null until found).
    engine::GameObject* trackingClient() const { return mTrackingClient.get(); }
    // Milliseconds since the boot began.
    long long ElapsedMs() const;

    static void Register();
    // Component registrations of the layers above this one (the app adds the widgets'); the start runs them
    // after the player's, the scenery's and the track colours', so templates can name those components.
    static void AddComponentRegistration(std::function<void()> registration);
    // Components of the layers above this one that live on the persistent main object (the analytics and
    // platform services): each setup runs once per instance when it is created, before its boot starts.
    static void AddPersistentSetup(std::function<void(MainScript& main)> setup);
    static void RegisterTemplateComponents();
    // Makes the interface root from the template "UIRoot" (kept across scene loads) unless one exists. The
    // first scene holds it, so it is there before the boot component's first Initialize opens the back-key
    // overlay and its Start shows the loading window; InitUIRoot makes it when a run started elsewhere.
    static void CreateInterfaceRoot();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine _Initialize();
    engine::Routine InitAllConfig();
    engine::Routine LoadAllTables();
    engine::Routine InitUIRoot();
    engine::Routine _LevelLoadFinish();
    engine::Routine DelayReportEvent();
    void BeginUpdate();
    void LoadChannelTable();
    void StartSocialClient();
    // Opens the back-key overlay unless it is open.
    void OpenBackOverlay();

    bool mIsInit = false;
    engine::DateTime mBeginTime;
    int mIsFirst = -1;
    bool mReady = false;
    std::optional<std::vector<std::string>> mAllTables;
    std::optional<std::vector<std::string>> mAllTableManager;
    engine::Ref<engine::GameObject> mTrackingClient;
};
