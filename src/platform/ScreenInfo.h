#pragma once
// The screen the game draws on: its size in pixels and its density in dots per inch.
//
// The desktop stands in for a phone held upright: 1080 x 1920 pixels at 420 dpi (a diagonal of about 5.2
// inches) until a backend that opens a real window reports that window with SetScreen. Tests set their own
// figures the same way; Engine::Reset puts the phone figures back. The figures are engine::Screen's: setting
// either one changes both.
namespace platform {

class ScreenInfo {
public:
    static int width();
    static int height();
    // Dots per inch; 0 when unknown.
    static float dpi();

    static void SetScreen(int width, int height, float dpi);

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 420.0f;
};

}  // namespace platform
