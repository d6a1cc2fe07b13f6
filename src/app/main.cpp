// ringbeat: boots the engine and runs the game loop. Headless runs use a fixed step and print a summary.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "app/AppOptions.h"
#include "app/ContentBoot.h"
#include "app/DemoScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"

namespace {
int Run(int argc, char** argv) {
    app::AppOptions options;
    std::string text;
    if (auto code = app::ParseOptions(argc, argv, options, text)) {
        std::fputs(text.c_str(), *code == 0 ? stdout : stderr);
        return *code;
    }
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    if (options.quiet) engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    if (options.author) {
        const int code = AuthorCommand::Run(options.authorSettings);
        engine::Engine::Shutdown();
        engine::Engine::Reset();
        return code;
    }

    if (!options.headless) {
        std::fprintf(stderr, "ringbeat: no window backend in this build; running headless.\n");
        options.headless = true;
    }

    engine::Loop::UseFixedStep(options.fixedStep);
    engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
    if (options.safeArea) engine::Screen::SetSafeArea(*options.safeArea);
    std::printf("ringbeat %s, headless, fixed step %.4f s, data folder %s\n", engine::Application::version().c_str(),
                options.fixedStep, engine::Application::persistentDataPath().c_str());

    app::BootOptions boot;
    boot.contentUrl = options.contentUrl;
    boot.frameSeconds = options.fixedStep;
    std::printf("%s", app::FormatBoot(app::RunContentBoot(boot)).c_str());

    app::RegisterDemoScene();
    engine::SceneManager::LoadScene("Demo");

    auto started = std::chrono::steady_clock::now();
    long long frames = options.frames > 0 ? options.frames : (1LL << 62);
    for (long long i = 0; i < frames && !engine::Loop::quitRequested(); ++i) {
        engine::Loop::Step();
        if (!options.quiet && (i + 1) % 600 == 0) {
            auto s = app::CurrentDemoStats();
            std::printf("  frame %lld: %.1f s simulated, %d rings laid\n", s.frames, s.simulatedSeconds, s.ringsSpawned);
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    auto stats = app::CurrentDemoStats();
    const int code = app::FinishRun(stats);
    std::printf("%s", app::FormatStats(stats).c_str());
    const double rate = wall > 0 ? static_cast<double>(stats.frames) / wall : 0.0;
    std::printf("wall seconds: %.3f (%.0f frames/s)\n", wall, rate);

    engine::Engine::Shutdown();
    engine::Engine::Reset();
    return code;
}
}  // namespace

// Callbacks are guarded where the engine calls them; what still escapes (boot, shutdown, the engine itself) ends
// the run here with a logged error and a failing exit code instead of an abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ringbeat stopped on an unexpected error: ") + e.what());
    } catch (...) {
        engine::Log::Error("ringbeat stopped on an unexpected error of unknown type");
    }
    return 70;  // EX_SOFTWARE
}
