#pragma once
// The style flags of a window: which shared parts and backgrounds it shows. A value type; `+` and `-` give
// a new style and leave the one they are applied to unchanged, so windows write
// `mWindowStyle = mWindowStyle + WindowStyle::Background`.
class WindowStyle {
public:
    static constexpr int KeepOriginal = 1;             // the main menu stays as it is unless asked for
    static constexpr int ShowResources = 2;            // the resource bar shows above the window
    static constexpr int Background = 4;               // the dimmed background lies under the window
    static constexpr int Return = 8;                   // the return button shows above the window
    static constexpr int MainMenu = 16;                // the main menu shows above the window
    static constexpr int CullingMask = 32;             // the interface camera draws only "GUI" while open
    static constexpr int HideResources = 64;           // marks a window that wants the bar hidden
    static constexpr int InRootLayer = 128;            // placed under the layer canvas, not its "SafeArea"
    static constexpr int BackgroundBlur = 256;         // the blurred background shows while open or shown
    static constexpr int HideProfile = 512;            // the bar's profile is switched off
    static constexpr int IgnoreBlur = 1024;            // opening or showing leaves the blurred background
    static constexpr int HideResourcesPlayerNode = 2048;  // the bar's player node is switched off
    static constexpr int ShowResourcesAfter = 4096;    // the bar's "HideNode" is switched off

    constexpr WindowStyle() = default;
    constexpr explicit WindowStyle(int option) : option(option) {}

    // True when any of the given bits is set.
    constexpr bool Contains(int flag) const { return (flag & option) != 0; }
    constexpr bool IsEmpty() const { return option == 0; }
    constexpr void Clear() { option = 0; }

    friend constexpr WindowStyle operator+(WindowStyle style, int flag) { return WindowStyle(style.option | flag); }
    // Clears the given flags and also bits 28 to 31.
    friend constexpr WindowStyle operator-(WindowStyle style, int flag) {
        return WindowStyle(style.option & (0x0FFFFFFF - flag));
    }
    friend constexpr bool operator==(WindowStyle a, WindowStyle b) { return a.option == b.option; }

    int option = 0;
};
