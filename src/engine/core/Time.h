/*
 * Holds the program's clock as static state with no locking. Loop and Engine, as friends, can
 * write every value directly; other code reads through the getters and can set only the time
 * scale, the fixed step and the maximum step.
 */
#pragma once
// Frame time. Scaled time follows timeScale (0 freezes it); unscaled and real time do not.
namespace engine {

class Time {
public:
    static float deltaTime() { return sDeltaTime; }
    static float unscaledDeltaTime() { return sUnscaledDeltaTime; }
    // Kept as a double and narrowed on read: past 65536 seconds a float moves in steps of about
    // 0.008, so long sessions need timeAsDouble.
    static float time() { return static_cast<float>(sTime); }
    static double timeAsDouble() { return sTime; }
    static float unscaledTime() { return static_cast<float>(sUnscaledTime); }
    static double unscaledTimeAsDouble() { return sUnscaledTime; }
    // Seconds since start-up on the engine's real clock (the fixed-step clock in headless runs).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeScale() { return sTimeScale; }
    // A negative scale becomes 0, so scaled time can stop but not be set to run backwards.
    static void SetTimeScale(float scale) { sTimeScale = scale < 0 ? 0 : scale; }
    static long long frameCount() { return sFrameCount; }
    static float fixedDeltaTime() { return sFixedDeltaTime; }
    // Zero or a negative step is ignored and the previous one stays.
    static void SetFixedDeltaTime(float dt) { sFixedDeltaTime = dt > 0 ? dt : sFixedDeltaTime; }
    static float fixedTime() { return static_cast<float>(sFixedTime); }
    static float maximumDeltaTime() { return sMaximumDeltaTime; }
    static void SetMaximumDeltaTime(float dt) { sMaximumDeltaTime = dt; }
    static bool inFixedTimeStep() { return sInFixed; }

private:
    friend class Loop;
    friend class Engine;
    static inline float sDeltaTime = 0;
    static inline float sUnscaledDeltaTime = 0;
    static inline double sTime = 0;
    static inline double sUnscaledTime = 0;
    static inline float sTimeScale = 1;
    static inline long long sFrameCount = 0;
    static inline float sFixedDeltaTime = 0.02f;
    static inline double sFixedTime = 0;
    static inline float sMaximumDeltaTime = 0.3333333f;
    static inline bool sInFixed = false;
};

}  // namespace engine
