/*
 * Plays through the game without a person, from the first story to the registered windows, and
 * records each screen as a picture with its findings in tour.json. Tour::Run installs the
 * listeners, starts the game, lets Walk drive it by frames and taps, and has Write save what Shoot
 * collected. Asset misses belong to the next picture taken, while unknown language keys pile up
 * for the whole run. Each wait has a frame budget and ends on a quit request, so a main screen
 * that fails to appear becomes an entry marked as not reached and the walk goes on.
 */
#include "app/ScreenTour.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/ScreenChecks.h"
#include "app/ScriptedPlayer.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "engine/assets/Resources.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/WorkerQueue.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDrawList.h"
#include "game/WindowRegistry.h"
#include "track/RunResult.h"
#include "ui/framework/WindowManager.h"

namespace app {

namespace e = engine;

namespace {

// Windows that are no screen of their own: the back-key catcher, the touch blocker, the developer panels.
const std::set<std::string> kNotScreens{"BackWnd", "MaskWnd", "CheatWnd2", "SongDataTableChangeWnd", "TestWnd"};

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    // The unsigned type matters: as signed values, the bytes of UTF-8 letters would be negative
    // and pass the test for control characters below. As it is, they are copied unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                // JSON allows no raw control characters in a string, so byte 7 is written as a
                // backslash, u and 0007. That takes six characters and the closing null, which
                // fits the buffer.
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// One entry of the screens array. For a screen that was not reached, png, missing and found stay
// empty.
struct ScreenEntry {
    std::string name;
    std::string png;
    bool reached = false;
    std::vector<std::string> missing;
    ScreenFindings found;
};

// Meant for a single Run: the collected screens and keys are never reset, and the listeners point
// at this object while it runs.
class Tour {
public:
    Tour(e::SdlBackend& backend, TourOptions options) : mBackend(backend), mOptions(std::move(options)) {}

    int Run() {
        std::error_code ec;
        std::filesystem::create_directories(mOptions.dir, ec);
        if (ec) {
            e::Log::Error("ringbeat: cannot make the tour folder " + mOptions.dir + ": " + ec.message());
            return 73;
        }
        // Installed before the game is set up, so that misses during the start are caught too.
        // They are credited to the first picture.
        e::Resources::SetMissListener([this](const std::string& type, const std::string& path) {
            mMissing.insert(type + " " + path);
        });
        LanguagesManager::SetMissListener([this](std::string_view key) {
            std::string shown(key);
            mMissingKeys.insert(shown);
            // A key is kept in both forms, since a label may show it with blanks: home_title is
            // also recognised as home title.
            std::replace(shown.begin(), shown.end(), '_', ' ');
            mMissingKeys.insert(shown);
        });
        InstallGame("");
        ChooseOpening({});
        // Set before the first scene loads, so the opening screens already find the chosen
        // language.
        if (!mOptions.language.empty()) DataManager::SetLanguage(mOptions.language);
        e::SceneManager::LoadScene("GameStart");
        Walk();
        // Both listeners hold a pointer to this Tour, which is a local of RunScreenTour. Left
        // installed, they would be called after it is gone.
        e::Resources::SetMissListener({});
        LanguagesManager::SetMissListener({});
        return Write();
    }

private:
    void Frame() {
        // Background loads are waited for first, so what a frame shows depends less on thread
        // timing.
        e::WorkerQueue::WaitIdle(10.0);
        mBackend.RunFrame();
        ++mFrames;
    }
    void Frames(int n) {
        for (int i = 0; i < n && !e::Loop::quitRequested(); ++i) Frame();
    }
    // The condition is tested before each frame and once more at the end: one that already holds
    // costs no frame, and one met by the last frame still counts.
    bool Until(const std::function<bool()>& done, int budget) {
        for (int i = 0; i < budget && !done() && !e::Loop::quitRequested(); ++i) Frame();
        return done();
    }
    // Taps the first of the buttons that can be tapped, again after a pause, until `done` holds.
    bool TapUntil(const std::function<bool()>& done,
                  std::initializer_list<std::pair<std::string_view, std::string_view>> buttons, int budget) {
        Tapper tapper(30);
        for (int i = 0; i < budget && !done() && !e::Loop::quitRequested(); ++i) {
            // The tap goes in ahead of the frame, which then processes it.
            tapper.BeforeFrame(buttons);
            Frame();
        }
        return done();
    }
    // True means that the button appeared and was tapped, not that the screen behind it opened.
    // The two frames afterwards let the game react to the tap.
    bool TapWhenShown(std::string_view window, std::string_view button, int budget = 600) {
        if (!Until([&] { return ScriptedPlayer::FindButton(window, button) != nullptr; }, budget)) return false;
        ScriptedPlayer::Tap(window, button);
        Frames(2);
        return true;
    }

    // The screen as drawn now, under its name.
    void Shoot(const std::string& name, bool reached = true) {
        ScreenEntry entry;
        entry.name = name;
        entry.reached = reached;
        mShot.insert(name);
        if (reached) {
            char prefix[16];
            // The number is the place in the tour, and screens that were not reached use one up as
            // well: if the fifth fails, the sixth is still 06.
            std::snprintf(prefix, sizeof prefix, "%02d-", static_cast<int>(mScreens.size()) + 1);
            entry.png = prefix + name + ".png";
            std::string error;
            // A picture that cannot be written is logged, and the tour goes on; the entry keeps
            // the file name and the checks still run.
            if (!mBackend.WriteScreenshot((std::filesystem::path(mOptions.dir) / entry.png).string(), error))
                e::Log::Error("ringbeat: tour picture not written: " + error);
            // Brings the layout up to date before the draw list is built from it for the checks.
            e::Canvas::ForceUpdateCanvases();
            // The context only borrows these pixels, so frame must live until CheckScreen has
            // returned.
            const auto frame = mBackend.Screenshot();
            ScreenContext context;
            context.width = e::Screen::width();
            context.height = e::Screen::height();
            context.isUntranslated = [this](const std::string& text) { return mMissingKeys.count(text) > 0; };
            context.frame = frame.get();
            entry.found = CheckScreen(e::UIDrawList::Build(), context);
            entry.missing.assign(mMissing.begin(), mMissing.end());
        }
        // Cleared for an unreached screen too: its misses are dropped, not charged to the next
        // one.
        mMissing.clear();
        std::printf("tour: %s%s\n", name.c_str(), reached ? "" : " (not reached)");
        mScreens.push_back(std::move(entry));
    }

    // Windows are known by class name, so two open windows of one class count as one here.
    std::set<std::string> OpenWindows() const {
        std::set<std::string> names;
        for (const auto& w : WindowManager::AllWindows()) names.insert(w->ClassName());
        return names;
    }
    std::set<std::string> HiddenWindows() const {
        std::set<std::string> names;
        for (const auto& w : WindowManager::AllWindows())
            if (!w->Visible()) names.insert(w->ClassName());
        return names;
    }
    void CloseWindow(const std::string& name) {
        // Walks a copy, because closing can change the manager's own list during the loop. The
        // shared pointers also keep each window alive until its turn is over.
        for (const auto& w : std::vector<std::shared_ptr<IWindow>>(WindowManager::AllWindows()))
            if (w->ClassName() == name) w->Close();
    }
    // Closes the windows that are open now and were not in `keep`.
    void CloseOthers(const std::set<std::string>& keep) {
        // Closing one window can bring up another, so the list is read afresh after 20 frames, for
        // at most four rounds. A window whose class is in keep is spared, even if it is a new
        // instance.
        for (int round = 0; round < 4; ++round) {
            std::vector<std::shared_ptr<IWindow>> extra;
            for (const auto& w : WindowManager::AllWindows())
                if (!keep.count(w->ClassName())) extra.push_back(w);
            if (extra.empty()) return;
            for (const auto& w : extra) w->Close();
            Frames(20);
        }
    }
    // Hides again the windows of `hidden` that show now (a window opened by name shows its hidden instance).
    void HideAgain(const std::set<std::string>& hidden) {
        for (const auto& w : std::vector<std::shared_ptr<IWindow>>(WindowManager::AllWindows()))
            if (hidden.count(w->ClassName()) && w->Visible()) w->Hide();
    }

    void Walk() {
        // A first play: the story, then the first song starts by itself.
        const bool story = Until([] { return ScriptedPlayer::Shows("PlotWnd"); }, 1200);
        Frames(30);
        Shoot("story", story);
        // The result is not used: without a story this waits out its budget and the walk goes on.
        TapWhenShown("PlotWnd", "SkipBtn");
        const bool playing = Until([] { return RunResults::Live() != nullptr; }, 900);
        Frames(120);
        Shoot("play", playing);
        // Nobody steers: the run fails and the revive offer opens; giving up goes to the results.
        const bool offered = Until([] { return RunResults::Live() && RunResults::Live()->reviveOffers >= 1; }, 60 * 60);
        Frames(30);
        Shoot("revive-offer", offered);
        // Read before the offer is declined, so only a result that arrives afterwards ends the
        // wait. In the condition the serial is compared first, and Last is looked at only once it
        // has changed.
        const long long before = RunResults::Serial();
        const bool results = TapUntil([&] { return RunResults::Serial() != before && RunResults::Last()->settlement; },
                                      {{"ReviveWnd", "btn_back"}}, 900);
        Frames(240);
        Shoot("results", results);
        // An optional screen: if the offer does not show, no entry is written, not even one marked
        // as not reached.
        if (ScriptedPlayer::Shows("SkinADWnd")) Shoot("results-skin-offer");
        // Home, past the offers over the results and the planet lit by the run's stars.
        bool planetLit = false;
        const bool home = TapUntil(
            [&] {
                // The picture is taken inside the condition because TapUntil tests it before each
                // tap, so the planet is caught before its own button is pressed. The flag keeps it
                // to one picture while the button stays up.
                if (!planetLit && ScriptedPlayer::FindButton("PlanetWnd", "btn_lightup")) {
                    planetLit = true;
                    Shoot("planet-light-up");
                }
                return ScriptedPlayer::FindButton("SongListWnd", "listener") != nullptr;
            },
            {{"SkinADWnd", "noThanksRaycaster"}, {"SkinADWnd", "CloseRaycast"}, {"SettlementWndNew2", "backBtn"},
             {"PlanetWnd", "btn_lightup"}, {"LevelRewardWnd", "CloseArea"}, {"UIMainMenu", "SongsToggle"}},
            60 * 40);
        Frames(240);
        Shoot("home", home);
        const bool planets = TapWhenShown("UIMainMenu", "PlanetToggle");
        Frames(120);
        Shoot("planet-map", planets);
        const bool shop = TapWhenShown("UIMainMenu", "ShopToggle");
        Frames(120);
        Shoot("shop", shop);
        TapWhenShown("UIMainMenu", "SongsToggle");
        Frames(120);
        // The second song's cell (after the banner and the own-music entry): the loading window, then its
        // preparation window and each tab.
        const bool picked = TapWhenShown("SongListWnd", "Content/3/btn0");
        Frames(20);
        // The window must still be up after the 20 frames; if loading ended sooner, the screen is
        // recorded as not reached.
        Shoot("loading", picked && ScriptedPlayer::Shows("LoadingWnd"));
        const bool prepared =
            Until([] { return ScriptedPlayer::FindButton("PrepareWnd", "startBtn") != nullptr; }, 60 * 20);
        Frames(60);
        // A first visit shows the tip over it, whose Go would start the song: the tip is closed instead.
        if (ScriptedPlayer::Shows("TutorialWnd")) {
            Shoot("prepare-tip");
            // Closed through the window itself, since a tap on its button would leave the
            // preparation window.
            CloseWindow("TutorialWnd");
            Frames(30);
        }
        Shoot("prepare", prepared);
        // The skin list and each of its tabs, then the list closed again.
        TapWhenShown("PrepareWnd", "skinChangeBtn", 120);
        Frames(40);
        for (const char* tab : {"playerBtn", "circleBtn", "weaponBtn", "ringskinBtn"}) {
            const bool tapped = TapWhenShown("PrepareWnd", tab, 120);
            Frames(40);
            std::string name = tab;
            // Cuts the three letters Btn, so ringskinBtn gives prepare-tab-ringskin. Each name in
            // the list must end that way.
            name.resize(name.size() - 3);
            Shoot("prepare-tab-" + name, tapped);
        }
        TapWhenShown("PrepareWnd", "exitList", 120);
        Frames(30);
        // Every registered window in turn over the preparation window, closed again after its picture.
        const std::set<std::string> base = OpenWindows();
        // Together with base this is the state to return to after each window, so both are taken
        // once the skin list is closed and before the first window opens.
        const std::set<std::string> hidden = HiddenWindows();
        std::vector<std::string> names = WindowRegistry::Names();
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            // After a quit request the rest of the names are passed over without entries, and the
            // report is still written.
            if (kNotScreens.count(name) || e::Loop::quitRequested()) continue;
            const WindowRegistry::Entry* entry = WindowRegistry::Find(name);
            bool open = false;
            if (entry) entry->open([&] { open = true; });
            Frames(45);
            // Either sign is enough: the open callback has run, or the registry finds the window
            // present.
            Shoot("window-" + name, open || WindowRegistry::Exists(name));
            CloseOthers(base);
            // Needed after CloseOthers, which spares windows that were open before, hidden ones
            // included. One that was merely shown again for its picture is hidden here.
            HideAgain(hidden);
            Frames(10);
        }
    }

    // Writes the JSON by hand, one screen to a line, with every name and finding passed through
    // JsonString.
    int Write() const {
        const std::string path = (std::filesystem::path(mOptions.dir) / "tour.json").string();
        std::ofstream out(path);
        if (!out) {
            e::Log::Error("ringbeat: cannot write " + path);
            return 73;
        }
        // Each list begins with a comma, so it may only follow a field already written; name, png
        // and reached come first.
        auto list = [&](const char* key, const std::vector<std::string>& items) {
            out << ", " << JsonString(key) << ": [";
            for (size_t i = 0; i < items.size(); ++i) out << (i ? ", " : "") << JsonString(items[i]);
            out << "]";
        };
        const LanguagesManager* languages = LanguagesManager::Current();
        out << "{\"language\": " << JsonString(languages ? languages->LoadedLanguage() : "") << ", \"screens\": [\n";
        int findings = 0;
        for (size_t i = 0; i < mScreens.size(); ++i) {
            const ScreenEntry& s = mScreens[i];
            out << "  {\"name\": " << JsonString(s.name) << ", \"png\": " << JsonString(s.png)
                << ", \"reached\": " << (s.reached ? "true" : "false");
            list("missing", s.missing);
            list("rawTexts", s.found.rawTexts);
            list("overlaps", s.found.overlaps);
            list("lowContrast", s.found.lowContrast);
            list("clipped", s.found.clipped);
            list("flatSprites", s.found.flatSprites);
            // The last entry gets no comma, as JSON does not allow a trailing one.
            out << "}" << (i + 1 < mScreens.size() ? "," : "") << "\n";
            // Asset misses count like the other findings, and the same fault on two screens counts
            // twice.
            findings += static_cast<int>(s.missing.size() + s.found.rawTexts.size() + s.found.overlaps.size() +
                                         s.found.lowContrast.size() + s.found.clipped.size() +
                                         s.found.flatSprites.size());
        }
        out << "]}\n";
        out.close();
        // Closing flushes the buffer, so a failure such as a full disk may show only now. The
        // summary is then not printed.
        if (!out) {
            e::Log::Error("ringbeat: cannot write " + path);
            return 73;
        }
        std::printf("tour: %zu screens, %d findings, written to %s\n", mScreens.size(), findings, path.c_str());
        // Zero says that the report was written; findings do not change the result.
        return 0;
    }

    e::SdlBackend& mBackend;
    TourOptions mOptions;
    long long mFrames = 0;
    // Misses since the last picture. The set folds repeated requests into one and gives them in
    // sorted order.
    std::set<std::string> mMissing;
    // Kept for the whole run, since a key looked up on one screen may still be shown on a later
    // one.
    std::set<std::string> mMissingKeys;
    std::set<std::string> mShot;
    std::vector<ScreenEntry> mScreens;
};

}  // namespace

int RunScreenTour(e::SdlBackend& backend, const TourOptions& options) {
    Tour tour(backend, options);
    return tour.Run();
}

}  // namespace app
