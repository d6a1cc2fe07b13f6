#pragma once
// Screen: the size in pixels and the density of the surface the game draws on. One screen size in the whole
// game: platform::ScreenInfo answers from here.
//
// Until a backend reports a window, the screen is an upright phone, 1080 x 1920 at 420 dpi; a headless run
// takes another size from "--screen WxH". Engine::Reset puts the phone figures back.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// Sleep time-outs in seconds, or one of these.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    // Plain values the game sets and a device backend reads: the orientation, the orientations auto-rotation
    // may turn to, and the sleep time-out. Engine::Reset puts portrait, every turn allowed, and the system's
    // time-out back.
    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;
    static inline bool autorotateToPortrait = true;
    static inline bool autorotateToPortraitUpsideDown = true;
    static inline bool autorotateToLandscapeLeft = true;
    static inline bool autorotateToLandscapeRight = true;
    static inline int sleepTimeout = SleepTimeout::SystemSetting;

    static int width();
    static int height();
    // Dots per inch; 0 when unknown.
    static float dpi();

    // 0 stands for a side not known; negative sides and sides past kMaxSide are refused (with an error) and
    // leave the screen as it was.
    static bool SetResolution(int width, int height);
    static void SetDpi(float dpi);

    // The part of the screen clear of notches and rounded corners, in pixels (origin bottom left); the whole
    // screen unless one was set, and never more than the screen (a set area is cut to the current size).
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    // Back to the whole screen.
    static void ClearSafeArea();
    // Reads "x,y,w,h" (whole pixels, x and y from 0, w and h from 1, each at most 16384); false with `error`
    // set otherwise.
    static bool ParseSafeArea(std::string_view text, Rect& area, std::string* error = nullptr);

    // Reads "WxH" (for example "1080x1920"); false with `error` set when the text is not two positive
    // numbers of at most 16384 joined by 'x'.
    static bool ParseSize(std::string_view text, int& width, int& height, std::string* error = nullptr);

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 420.0f;
    static constexpr int kMaxSide = 16384;

    // Back to the phone figures (Engine::Reset).
    static void Reset();
};

}  // namespace engine
