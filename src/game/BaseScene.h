#pragma once
// The scene components: one per engine scene, each a BaseScene. Creating one makes sure the boot component
// exists and calls its Initialize (the first call in the run starts the boot, later ones ask for the loading
// window). Its start waits for the boot, closes every window but the loading and back-key windows (they keep
// their places), then runs the scene's own setup and logs how long that took.
//
//   "GameStart": StartScene loads "Home" once the boot is ready; the loading window stays up.
//   "Home":      HomeScene adjusts quality to the phone, looks the country up, picks the opening song and
//                loads "Game" 3 s after the loading screen's first hide.
//   "Game":      LevelScene builds the level of the chosen song (game/LevelScene.h).
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class BaseScene : public engine::Behaviour {
public:
    virtual std::string SceneName() const = 0;
    virtual void Initialize();
    virtual engine::Routine StartSetup();

    // Registers the builders of "GameStart", "Home" and "Game" (each an object holding its scene component).
    static void RegisterScenes();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine StartRoutineBody();
};

class StartScene : public BaseScene {
public:
    std::string SceneName() const override { return "GameStart"; }
    // Loads "Home" and finishes, without the base setup: the loading window stays up into "Home".
    engine::Routine StartSetup() override;
};

class HomeScene : public BaseScene {
public:
    static inline engine::Ref<HomeScene> Instance;
    static inline bool isFirstInHome = true;
    // The geolocation endpoint (a GET answering a JSON object with "country"); empty: no look-up.
    static inline std::string GeolocationUrl;

    std::string SceneName() const override { return "HomeScene"; }
    void Initialize() override;
    engine::Routine StartSetup() override;

    void LoadCountryInfo();
    // Called by name by the activity when an app-open ad has loaded.
    void OpenAdLoadedCallBack();
    // Reports the tracking-consent status once per run.
    static void UploadEvent();

protected:
    void OnDestroy() override;

private:
    engine::Routine CountryLookup();
};
