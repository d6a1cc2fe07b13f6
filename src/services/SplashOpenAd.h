#pragma once
// Splash ads of the second ad network (template component "SplashOpenAd"; on no shipped scene). It survives
// scene loads; when it starts it initialises the network's client (once) and requests a splash ad. The first
// ad loaded while coldStartShow holds is shown at once; later ones wait in cacheSplashAd for ShowSplashAd.
// A load error requests again after 2 s, a shown ad's error or close after 1 s; at most one delayed request
// is pending (a new one replaces it). A show asked for with no ad held requests one on the next frame.
//
// Requests and shows pass a regional gate, DataManager::IsRussia by default, which is false in this game:
// the client is initialised but no splash ad is ever requested or shown. Tests and tools replace the gate
// with SetGate. The request names the application "ringbeat" and the logo drawable "bigicon" (the desktop
// client knows no drawable: id 0); the application and slot ids are settings (EngagementServices).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "platform/SplashAdClient.h"

class SplashOpenAd : public engine::Behaviour {
public:
    static constexpr const char* kChannel = "gp";
    static constexpr const char* kAppName = "ringbeat";
    static constexpr const char* kLogo = "bigicon";
    static constexpr float kLoadErrorDelay = 2.0f;
    static constexpr float kCloseDelay = 1.0f;

    static inline engine::Ref<SplashOpenAd> _instance;

    engine::RoutineHandle loadHandler;
    std::shared_ptr<platform::ISplashAd> cacheSplashAd;
    bool coldStartShow = true;

    // The stored instance, else the first live SplashOpenAd of the loaded scenes (stored); null without one.
    static SplashOpenAd* Instance();

    static void InitAndRequest();
    static void RequestOpenAd();
    void ShowSplashAd();
    // Keeps a loaded ad, and shows it when it is the cold start's first.
    void CacheAndShow(std::shared_ptr<platform::ISplashAd> ad);
    void DelayRequest(float delay);
    static int GetDrawableIdByResName(const std::string& name);
    // The network's client (the Android utility class on a phone); nothing calls it.
    static platform::ISplashAdClient* getJavaClazz();

    // The regional gate; an empty function puts DataManager::IsRussia back. Engine::Reset does too.
    static void SetGate(std::function<bool()> gate);
    static bool GateOpen();

    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DelayedRequest(float delay);
};

// The listener roles of the splash network's client; one object per use.
class SDKInitListener {
public:
    void OnInitFinished();
};

class SplashAdLoadListener {
public:
    void OnSplashAdLoad(std::shared_ptr<platform::ISplashAd> ad);
    void OnError(const platform::SplashAdError& error);
};

class SplashAdListener {
public:
    void OnAdError(const platform::SplashAdError& error);
    void OnAdClose();
    // Impression, click, opened, skipped and finished change nothing.
    platform::SplashAdListener ToClientListener(std::shared_ptr<SplashAdListener> self) const;
};

// A record of a custom ad's texts; nothing in the game makes or reads one.
struct CustomAd {
    std::string titleText;
    std::string imageSrc;
    std::string bodyText;
};
