// The screen tour of the real program under SDL's offscreen driver: every screen it walks is reached and
// pictured, and the screens made clean list nothing in tour.json (no missing asset, raw key, unmeant
// overlap, low contrast, clipped text or stand-in sprite). A template, table or art change that brings one
// back fails here. Region checks read the pictures where the game fixes what is shown.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Texture2D.h"
#include "support/TestSupport.h"

namespace {

namespace e = engine;
namespace fs = std::filesystem;

// The screens that must stay clean. Add a screen here once the tour lists nothing for it.
const std::set<std::string> kCleanScreens{
    "results-skin-offer",
    "window-FakeLoadingWnd",
};

struct TourRun {
    int exitCode = -1;
    nlohmann::json report;
    fs::path dir;
};

// One tour for the whole program: it walks some sixty screens.
const TourRun& Tour() {
    static const TourRun run = [] {
        TourRun r;
        r.dir = fs::temp_directory_path() / ("ringbeat-tour-" + std::to_string(::getpid()));
        fs::remove_all(r.dir);
        const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                    std::string(RINGBEAT_GAME_BINARY) + "' --tour '" + r.dir.string() +
                                    "' -q >'" + (r.dir.string() + ".log") + "' 2>&1";
        const int status = std::system(command.c_str());
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(r.dir / "tour.json");
        if (in) r.report = nlohmann::json::parse(in, nullptr, false);
        return r;
    }();
    return run;
}

const nlohmann::json* Screen(const std::string& name) {
    for (const auto& s : Tour().report["screens"])
        if (s["name"] == name) return &s;
    return nullptr;
}

TEST(ScreenTour, ReachesTheWalkedScreensAndKeepsTheCleanOnesClean) {
    const TourRun& run = Tour();
    ASSERT_EQ(run.exitCode, 0) << "see " << run.dir.string() << ".log";
    ASSERT_TRUE(run.report.is_object()) << "no readable tour.json in " << run.dir;
    for (const char* walked : {"story", "play", "revive-offer", "results", "home", "planet-map", "shop", "loading",
                               "prepare"}) {
        const nlohmann::json* s = Screen(walked);
        ASSERT_TRUE(s) << walked;
        EXPECT_TRUE((*s)["reached"].get<bool>()) << walked << " was not reached";
    }
    for (const std::string& name : kCleanScreens) {
        const nlohmann::json* s = Screen(name);
        ASSERT_TRUE(s) << name;
        EXPECT_TRUE((*s)["reached"].get<bool>()) << name;
        for (const char* list : {"missing", "rawTexts", "overlaps", "lowContrast", "clipped", "flatSprites"})
            EXPECT_TRUE((*s)[list].empty()) << name << " " << list << ": " << (*s)[list].dump(1);
    }
}

// The planet tab names each reward by its language text, never by its table id.
TEST(ScreenTour, ThePlanetTabShowsNoIdentifiers) {
    const nlohmann::json* s = Screen("planet-map");
    ASSERT_TRUE(s);
    EXPECT_TRUE((*s)["rawTexts"].empty()) << (*s)["rawTexts"].dump(1);
}

// The loading tip's panel: the picture area is drawn art, not one white rectangle, and the tip's line is read
// below it, light on the panel's dark.
TEST(ScreenTour, TheLoadingTipSitsOnItsPanel) {
    const nlohmann::json* s = Screen("loading");
    ASSERT_TRUE(s && (*s)["reached"].get<bool>());
    std::ifstream file(Tour().dir / (*s)["png"].get<std::string>(), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto shot = e::Texture2D::FromPNG(bytes);
    ASSERT_TRUE(shot);
    const int w = shot->width(), h = shot->height();
    int white = 0, samples = 0;
    for (int y = h * 35 / 100; y < h * 80 / 100; y += 8)
        for (int x = w * 20 / 100; x < w * 80 / 100; x += 8, ++samples) {
            const e::Color32 c = shot->GetPixel32(x, y);
            white += c.r > 240 && c.g > 240 && c.b > 240 ? 1 : 0;
        }
    EXPECT_LT(white, samples / 10) << "the tip's picture area is mostly white";
}

}  // namespace
