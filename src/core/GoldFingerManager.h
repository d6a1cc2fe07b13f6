#pragma once
// The developer and tuning switches. Persistent switches go straight to the encrypted preference store on
// every read and write; the plain fields last for the run. The developer panel writes them; the in-song
// controller, colour rings, frame-rate counter, shared interface and ad manager read them.
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Math.h"

class GoldFingerManager : public MonoSingleton<GoldFingerManager> {
public:
    // ---- persistent switches ----

    // Camera bloom: true exactly when "bloommmm" holds 1.
    bool bloom() const;
    void SetBloom(bool on);
    // Number of bloom passes (3 by default); writing stores the absolute value, at most 5.
    int bloomNumOfPass() const;
    void SetBloomNumOfPass(int passes);
    // The frame-rate counter shows its figure while this is true.
    bool showFps() const;
    void SetShowFps(bool on);
    // Particle emission rate of the colour rings (45 by default).
    int ColorRingParticleEmissionRateOverTime() const;
    void SetColorRingParticleEmissionRateOverTime(int rate);
    // Milliseconds before an auto-hidden banner goes; negative hides it at once (-1000 by default).
    int DefalutBannerHideDelayTime() const;
    void SetDefalutBannerHideDelayTime(int milliseconds);
    // Minimum frame rate of the frame-rate counter (58 by default); writing also sets `fpsMin`.
    int FPSMin() const;
    void SetFPSMin(int fps);
    // The player's hit-sound switch: the encrypted "IsHitSoundOn" (1 = on, the default), the same stored value
    // the player data exposes as DataManager.IsHitSoundOn.
    bool hitSoundEnable() const;
    void SetHitSoundEnable(bool on);

    // ---- run-time fields ----

    // Above 0: the runner's speed is this times the song's time rate.
    float playerSpeed = 0;
    // Names of scene objects the in-song controller hides when it starts.
    std::vector<std::string> sceneHideObjs;
    // Runs a song at time scale 18 for testing.
    bool fastForwardTest = false;
    int fpsMin = 0;
    // Switches and values only the developer panel's commands set; nothing in the game reads them.
    bool isCheatInGame = false;
    bool testReviveAdvertisementBug = false;
    bool TestBomb = false;
    int feverLevel = 0;
    int NeedLag = 0;
    float vibrateInterval = 0.2f;
    std::string hitSoundName = "233";
    // Values of the developer panel's shake form.
    float shakeTime = 0.1f;
    float shakeAmount = 0.3f;
    int shakeType = 4;
    float shakeDecreaseFactor = 30;
    engine::Vector3 shakeVector3{0, 0.25f, 0.1f};
};
