#pragma once
// SdlBackend: the game in a real window. An SDL2 window with an OpenGL 3.3 core context (OpenGL ES 3.0 when
// that fails), the SDL audio output, and the window's events as the engine's input and app events:
//  - mouse, wheel, keys and fingers go to the input module, positions in drawable pixels, origin bottom left;
//  - closing the window saves the preferences and ends the loop;
//  - minimising is the app's pause and restoring its resume; focus changes are the focus notification;
//  - a resize changes `Screen` to the new drawable size.
// Frames are drawn by a GlRenderer into a frame buffer of its own and then shown. A frame that would draw the
// picture already shown rests (nothing drawn, nothing swapped), and a minimised window draws nothing; the
// engine's frame still runs every time. A real window paces its frames to Application::targetFrameRate (vsync
// only when the display does not refresh faster than that, and only while a focused frame swaps), a minimised
// one to at most 10 frames a second; the offscreen driver is paced the same on the real clock, and runs as fast
// as it can on a fixed step.
//
//   SdlBackend backend;
//   std::string error;
//   if (!backend.Open({}, error)) { ... error names SDL's message ... }
//   while (!Loop::quitRequested()) backend.RunFrame();
#include <memory>
#include <string>

namespace engine {

class GlRenderer;
class Texture2D;

struct WindowSettings {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    std::string title = "ringbeat";
    // Ask for the SDL audio output (a warning and the headless device when none opens).
    bool audio = true;
    // Make only an OpenGL ES 3.0 context, as on machines without desktop OpenGL 3.3 (by default the core
    // context is tried first and ES is the fall-back).
    bool gles = false;
};

class SdlBackend {
public:
    SdlBackend();
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Makes the window and its context; false with `error` holding what failed and SDL's message.
    bool Open(const WindowSettings& settings, std::string& error);
    void Close();
    bool isOpen() const;
    // The context drawn with is OpenGL ES 3.0 (else desktop OpenGL 3.3 core); false while closed.
    bool usesGles() const;
    // The driver SDL runs on ("x11", "wayland", "offscreen", ...).
    std::string videoDriver() const;
    bool offscreen() const;

    // Handles the events waiting in SDL's queue.
    void PumpEvents();
    // Draws the current scene and shows it.
    void DrawFrame();
    // One whole frame: events, the engine's frame, drawing, pacing.
    void RunFrame();

    // The current scene drawn at the drawable size (drawn even when the frame rested); empty before the
    // first frame was drawn.
    std::shared_ptr<Texture2D> Screenshot() const;
    // Writes it as a PNG; false with `error` set when the file cannot be written.
    bool WriteScreenshot(const std::string& path, std::string& error) const;

    int drawableWidth() const;
    int drawableHeight() const;
    GlRenderer& renderer();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
