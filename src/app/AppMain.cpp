#include "app/AppMain.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/ContentBoot.h"
#include "app/DemoScene.h"
#include "core/AnalyticHelper.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "platform/AndroidBridge.h"
#include "platform/JsonLinesAnalyticsClient.h"

namespace app {
namespace {

constexpr int kGameFrameRate = 60;  // several scenery behaviours move per frame

// "--notch": the desktop activity answers a cut-out, so the safe-area fitting can be tried without a phone.
void ApplyNotch(const AppOptions& options) {
    if (!options.notchHeight) return;
    if (platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity())
        activity->SetNotch(true, *options.notchHeight);
}

void Boot(const AppOptions& options) {
    BootOptions boot;
    boot.contentUrl = options.contentUrl;
    boot.frameSeconds = options.fixedStep;
    std::printf("%s", FormatBoot(RunContentBoot(boot)).c_str());
    RegisterDemoScene();
    engine::SceneManager::LoadScene("Demo");
}

void Progress(const AppOptions& options, long long frame) {
    if (!options.quiet && frame % 600 == 0) {
        auto s = CurrentDemoStats();
        std::printf("  frame %lld: %.1f s simulated, %d rings laid\n", s.frames, s.simulatedSeconds, s.ringsSpawned);
    }
}

int Finish(double wall) {
    auto stats = CurrentDemoStats();
    const int code = FinishRun(stats);
    std::printf("%s", FormatStats(stats).c_str());
    std::printf("wall seconds: %.3f (%.0f frames/s)\n", wall, wall > 0 ? static_cast<double>(stats.frames) / wall : 0.0);
    return code;
}

int RunHeadless(const AppOptions& options) {
    engine::Loop::UseFixedStep(options.fixedStep);
    engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
    if (options.safeArea) engine::Screen::SetSafeArea(*options.safeArea);
    ApplyNotch(options);
    std::printf("ringbeat %s, headless, fixed step %.4f s, data folder %s\n", engine::Application::version().c_str(),
                options.fixedStep, engine::Application::persistentDataPath().c_str());
    Boot(options);
    auto started = std::chrono::steady_clock::now();
    long long frames = options.frames > 0 ? options.frames : (1LL << 62);
    for (long long i = 0; i < frames && !engine::Loop::quitRequested(); ++i) {
        engine::Loop::Step();
        Progress(options, i + 1);
    }
    return Finish(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

int RunWindow(const AppOptions& options) {
    engine::SdlBackend backend;
    engine::WindowSettings window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fullscreen = options.fullscreen;
    std::string error;
    if (!backend.Open(window, error)) {
        engine::Log::Error("ringbeat: no window: " + error);
        return 69;  // EX_UNAVAILABLE
    }
    if (options.fixedStepGiven) engine::Loop::UseFixedStep(options.fixedStep);
    else engine::Loop::UseRealClock();
    if (engine::Application::targetFrameRate() <= 0) engine::Application::SetTargetFrameRate(kGameFrameRate);
    if (options.safeArea) engine::Screen::SetSafeArea(*options.safeArea);
    ApplyNotch(options);
    std::printf("ringbeat %s, window %dx%d on %s, %s, data folder %s\n", engine::Application::version().c_str(),
                backend.drawableWidth(), backend.drawableHeight(), backend.videoDriver().c_str(),
                options.fixedStepGiven ? "fixed step" : "real clock",
                engine::Application::persistentDataPath().c_str());
    Boot(options);

    const long long frames = options.framesGiven && options.frames > 0 ? options.frames : (1LL << 62);
    const long long shotFrame = options.screenshotFrame > 0 ? options.screenshotFrame
                                                            : (options.framesGiven ? options.frames : 0);
    bool shotWritten = false;
    int code = 0;
    auto started = std::chrono::steady_clock::now();
    for (long long i = 0; i < frames && !engine::Loop::quitRequested(); ++i) {
        backend.RunFrame();
        Progress(options, i + 1);
        if (!options.screenshotPath.empty() && !shotWritten && i + 1 == shotFrame) {
            if (!backend.WriteScreenshot(options.screenshotPath, error)) {
                engine::Log::Error("ringbeat: screenshot not written: " + error);
                code = 73;  // EX_CANTCREAT
            } else {
                std::printf("screenshot of frame %lld: %s\n", shotFrame, options.screenshotPath.c_str());
            }
            shotWritten = true;
        }
    }
    if (!options.screenshotPath.empty() && !shotWritten) {
        engine::Log::Error("ringbeat: the run ended before frame " + std::to_string(shotFrame) +
                           "; no screenshot written");
        code = 73;
    }
    const int finished = Finish(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    return code != 0 ? code : finished;
}

}  // namespace

int Main(int argc, const char* const* argv) {
    AppOptions options;
    std::string text;
    if (auto code = ParseOptions(argc, argv, options, text)) {
        std::fputs(text.c_str(), *code == 0 ? stdout : stderr);
        return *code;
    }
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    if (!options.musicDir.empty())
        if (auto* activity = platform::AndroidBridge::currentActivity()) activity->SetMusicFolder(options.musicDir);
    if (options.quiet) engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    // Analytics events go to a JSON-lines file in the data folder.
    AnalyticHelper::SetClient(std::make_shared<platform::JsonLinesAnalyticsClient>());
    int code = 0;
    if (options.author) {
        code = AuthorCommand::Run(options.authorSettings);
    } else if (options.ChosenBackend() == Backend::Sdl) {
        code = RunWindow(options);
    } else {
        code = RunHeadless(options);
    }
    engine::Engine::Shutdown();
    engine::Engine::Reset();
    return code;
}

}  // namespace app
