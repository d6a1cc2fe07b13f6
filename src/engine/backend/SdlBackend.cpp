#include "engine/backend/SdlBackend.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioSettings.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/X11Guard.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    bool offscreen = false;
    bool vsync = false;
    int width = 0, height = 0;  // drawable pixels
    bool drawn = false;
    bool minimised = false;
    bool exposed = false;  // the window system asks for the last picture again
    bool presented = false;  // the last frame swapped (a swap on vsync paces the frame itself)
    std::chrono::steady_clock::time_point nextFrame = std::chrono::steady_clock::now();

    void ReadSize() {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        if (w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
        if (w != width || h != height) {
            width = w;
            height = h;
            Screen::SetResolution(w, h);
        }
    }

    // Tries one kind of context; true when one was made.
    bool MakeContext(bool es) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
        context = SDL_GL_CreateContext(window);
        return context != nullptr;
    }

    // Swapping every frame on the display's refresh only when that is not faster than the game's frame rate.
    void ChooseSwapInterval() {
        vsync = false;
        if (offscreen) return;
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(window);
        const int target = Application::targetFrameRate();
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0 &&
            (target <= 0 || mode.refresh_rate <= target))
            vsync = SDL_GL_SetSwapInterval(1) == 0;
        if (!vsync) SDL_GL_SetSwapInterval(0);
    }

    // The frame's pace: a frame swapped on vsync was paced by the swap; without a display to wait for
    // (offscreen, a frame that rested or a minimised window) or out of focus, the loop waits for the next
    // period of the target frame rate (a minimised window: of at most 10 frames a second). Offscreen on a
    // fixed step runs as fast as it can (its clock is the step) unless minimised.
    void Pace() {
        using clock = std::chrono::steady_clock;
        const int target = Application::targetFrameRate();
        const bool waitsForDisplay = vsync && presented && Application::isFocused() && !minimised;
        if (target <= 0 || waitsForDisplay || (offscreen && Loop::usesFixedStep() && !minimised)) {
            nextFrame = clock::now();
            return;
        }
        // A minimised window shows nothing and its app is paused: its loop needs only a few frames a second.
        constexpr int kMinimisedFrameRate = 10;
        const int rate = minimised ? std::min(target, kMinimisedFrameRate) : target;
        const auto period = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / rate));
        nextFrame += period;
        const auto now = clock::now();
        if (nextFrame > now) {
            std::this_thread::sleep_until(nextFrame);
        } else if (now - nextFrame > period * 4) {
            nextFrame = now;  // after a stall start again from now instead of racing to catch up
        }
    }

    void OnWindowEvent(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised = true;
                Application::SetPaused(true);
                break;
            case SDL_WINDOWEVENT_HIDDEN:  // unmapped: as unseen as minimised, but no pause of the app
                minimised = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                minimised = false;
                exposed = true;
                Application::SetPaused(false);
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                exposed = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                Application::SetFocused(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Application::SetFocused(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
                ReadSize();
                break;
            case SDL_WINDOWEVENT_CLOSE:
                Quit();
                break;
            default:
                break;
        }
    }

    void Quit() {
        // The behaviours hear of the quit first, so what they store on it is saved too.
        Application::Quit();
        if (!PlayerPrefs::Save()) Log::Warning("The preferences could not be saved on closing the window");
    }

    // Mouse positions come in window points; the screen is in drawable pixels.
    void Feed(SDL_Event e) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        const float sx = ww > 0 ? static_cast<float>(width) / static_cast<float>(ww) : 1.0f;
        const float sy = wh > 0 ? static_cast<float>(height) / static_cast<float>(wh) : 1.0f;
        if (e.type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(static_cast<float>(e.motion.x) * sx);
            e.motion.y = static_cast<Sint32>(static_cast<float>(e.motion.y) * sy);
        } else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
            e.button.x = static_cast<Sint32>(static_cast<float>(e.button.x) * sx);
            e.button.y = static_cast<Sint32>(static_cast<float>(e.button.y) * sy);
        }
        Input::FeedSdlEvent(e, width, height);
    }
};

SdlBackend::SdlBackend() : mImpl(std::make_unique<Impl>()) {}
SdlBackend::~SdlBackend() { Close(); }

bool SdlBackend::Open(const WindowSettings& settings, std::string& error) {
    Close();
    Impl& s = *mImpl;
    // SDL's video and the GL library are started once for the process, so closing a window does not unload
    // the driver and the next window does not load it again; asking for another driver starts them again.
    static bool glLoaded = false;
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    const char* running = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (wanted && *wanted && running && std::string(wanted) != running) {
        while (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        glLoaded = false;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL's video: ") + SDL_GetError();
        return false;
    }
    if (!glLoaded) {
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            error = std::string("cannot load OpenGL: ") + SDL_GetError();
            return false;
        }
        glLoaded = true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    s.offscreen = driver && std::string(driver) == "offscreen";
    if (driver && std::string(driver) == "x11") x11guard::Install();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    s.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.width, settings.height, flags);
    if (!s.window) {
        error = std::string("cannot make a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // Desktop core first, ES 3.0 as the fall-back; only ES when the settings ask for it.
    bool es = settings.gles;
    std::string coreError;
    if (!es && !s.MakeContext(false)) {
        coreError = SDL_GetError();
        es = true;
    }
    if (es && !s.MakeContext(true)) {
        error = settings.gles ? "cannot make an OpenGL ES 3.0 context (" + std::string(SDL_GetError()) + ")"
                              : "cannot make an OpenGL 3.3 core context (" + coreError +
                                    ") nor an OpenGL ES 3.0 one (" + SDL_GetError() + ")";
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(s.window, s.context);
    s.ChooseSwapInterval();
    s.renderer = std::make_unique<GlRenderer>(es);
    s.width = s.height = 0;
    s.ReadSize();
    s.drawn = false;
    s.minimised = false;
    s.exposed = false;
    s.presented = false;
    s.nextFrame = std::chrono::steady_clock::now();
    Input::SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    const GlInfo info = s.renderer->info();
    Log::Info("Window " + std::to_string(s.width) + "x" + std::to_string(s.height) + " on " + videoDriver() +
              ", " + info.version + " (" + info.renderer + ")");
    if (settings.audio) AudioSettings::UseSdl();
    return true;
}

void SdlBackend::Close() {
    Impl& s = *mImpl;
    if (!s.window) return;
    SDL_GL_MakeCurrent(s.window, s.context);
    s.renderer.reset();
    SDL_GL_DeleteContext(s.context);
    SDL_DestroyWindow(s.window);
    s.context = nullptr;
    s.window = nullptr;
    // SDL's video stays up for the rest of the process: the GL driver is loaded once, not again per window.
}

bool SdlBackend::isOpen() const { return mImpl->window != nullptr; }
bool SdlBackend::usesGles() const { return mImpl->window && mImpl->renderer && mImpl->renderer->info().es; }

std::string SdlBackend::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

bool SdlBackend::offscreen() const { return mImpl->offscreen; }

void SdlBackend::PumpEvents() {
    Impl& s = *mImpl;
    if (!s.window) return;
    if (x11guard::TakeLost() && !Loop::quitRequested()) {
        Log::Info("The window was destroyed from outside; the session ends as if it had been closed");
        s.Quit();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                s.Quit();
                break;
            case SDL_WINDOWEVENT:
                s.OnWindowEvent(e.window);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Application::SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Application::SetPaused(false);
                break;
            default:
                s.Feed(e);
                break;
        }
    }
}

void SdlBackend::DrawFrame() {
    Impl& s = *mImpl;
    if (!s.window) return;
    s.presented = false;
    // Nothing is seen of a minimised window: it draws again once restored.
    if (s.minimised && s.drawn) return;
    SDL_GL_MakeCurrent(s.window, s.context);
    s.ReadSize();
    // A frame that draws the picture already shown rests: the window keeps showing it (shown again only
    // when the window system asks for it).
    const bool changed = s.renderer->Render(s.width, s.height);
    if (!changed && !s.exposed) return;
    if (s.offscreen) {
        // Nobody sees an offscreen window: the frame stays in the renderer's frame buffer (screenshots read
        // it there), without the copy to the window's.
        glFlush();
    } else {
        s.renderer->Present(s.width, s.height);
        SDL_GL_SwapWindow(s.window);
    }
    s.drawn = true;
    s.exposed = false;
    s.presented = true;
}

void SdlBackend::RunFrame() {
    PumpEvents();
    if (Loop::quitRequested()) return;
    Loop::Step();
    DrawFrame();
    mImpl->Pace();
}

std::shared_ptr<Texture2D> SdlBackend::Screenshot() const {
    if (!mImpl->window || !mImpl->drawn) return nullptr;
    SDL_GL_MakeCurrent(mImpl->window, mImpl->context);
    // The scene as it is now, drawn even when it rested.
    mImpl->renderer->Render(mImpl->width, mImpl->height, true);
    return mImpl->renderer->ReadFrame();
}

bool SdlBackend::WriteScreenshot(const std::string& path, std::string& error) const {
    auto shot = Screenshot();
    if (!shot) {
        error = "no frame drawn yet";
        return false;
    }
    const std::vector<uint8_t> png = shot->EncodeToPNG();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

int SdlBackend::drawableWidth() const { return mImpl->width; }
int SdlBackend::drawableHeight() const { return mImpl->height; }
GlRenderer& SdlBackend::renderer() { return *mImpl->renderer; }

}  // namespace engine
