/*
 * Drives the game frame by frame from its first scene to the request for the level, then preloads
 * tables and charts and records how far each stage came. Nearly all the waits draw on one shared
 * frame budget, so a slow early stage leaves less for the later ones. A wait that runs out does
 * not stop the boot: the next stage is still tried, and the report carries what was reached. A
 * second function turns that report into text.
 */
#include "app/ContentBoot.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/GameSetup.h"
#include "core/Const.h"
#include "core/DefineValueSetting.h"
#include "core/Utils.h"
#include "data/TableParser.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/web/Web.h"
#include "resources/AssetUtility.h"
#include "resources/NoteAssetManager.h"
#include "resources/ResmgrNative.h"
#include "resources/SoundBundleAdapter.h"
#include "resources/TextAssetManager.h"
#include "resources/UpdateHelper.h"
#include "rhythm/RingData.h"
#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "engine/core/Scene.h"
#include "game/BaseScene.h"
#include "game/LevelScene.h"
#include "game/GlobalFunc.h"
#include "game/MainScript.h"
#include "ui/ads/UIAdPopups.h"
#include "ui/home/GuideManager.h"
#include "ui/home/prepare/PrepareWnd.h"
#include "ui/home/settings/RateUsWnd.h"
#include "ui/home/songs/ImageItem.h"
#include "ui/home/songs/SongImport.h"
#include "ui/home/songs/SongItem.h"
#include "ui/ingame/results/SettlementWnd1.h"
#include "ui/ingame/results/SettlementWndNew2.h"
#include "ui/ingame/revive/ReviveWnd.h"
#include "ui/framework/UIGameInterface.h"
#include "ui/framework/UIRoot.h"
#include "ui/rewards/SongOfferWnds.h"
#include "ui/widgets/SmallWidgetComponents.h"
#include "ui/widgets/WidgetComponents.h"
#if RINGBEAT_EDITOR
#include "devtools/panel/DevPanel.h"
#endif

namespace app {

namespace {

// Steps frames until `done` holds or the budget is spent; with pacing a frame lasts its fixed step of wall
// time, as on a device, so the driver's 3-second cut-off is 3 real seconds too.
template <typename Pred>
bool StepUntil(Pred done, int& budget, const BootOptions& options) {
    // The condition is tested before the budget, so a wait that is already met costs no frame and
    // succeeds even with nothing left. Once the budget is spent, each later wait amounts to that
    // single test.
    const bool pace = options.realTimePacing;
    const double frameSeconds = options.frameSeconds;
    using clock = std::chrono::steady_clock;
    // Deadlines advance from the previous deadline, not from the end of the last frame, so
    // oversleeping does not add up. At 60 fps a first frame of 40 ms overshoots its 16.7 ms mark;
    // the next quick frame does not sleep either, and the one after waits until 50 ms.
    auto next = clock::now();
    const auto step = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(frameSeconds));
    while (!done()) {
        if (budget-- <= 0) return false;
        if (options.stepFrame) options.stepFrame();
        else engine::Loop::Step();
        if (pace) {
            next += step;
            std::this_thread::sleep_until(next);
        }
    }
    return true;
}

int CountLines(const std::string& text) {
    // Every line that is not empty counts, a heading line included, so this is a count of lines
    // and not of parsed records.
    int n = 0;
    for (auto line : TableParser::SplitLines(text)) n += line.empty() ? 0 : 1;
    return n;
}

}  // namespace

BootReport RunContentBoot(const BootOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    BootReport report;
    report.contentUrl = options.contentUrl;
    InstallGame(options.contentUrl);

    // "GameStart" makes the boot component, which starts the content update.
    auto* helper = UpdateHelper::Instance();
    const long long startFrame = engine::Time::frameCount();
    bool released = false;
    // The handler is added before the scene is loaded, since without a content server the release
    // can come at once and would otherwise be missed.
    const int token = helper->Released.Add([&released] { released = true; });
    engine::SceneManager::LoadScene("GameStart");
    int budget = options.maxFrames;
    StepUntil([&] { return released; }, budget, options);
    // The handler writes to a local of this function and must not outlive it. A release that comes
    // after this point is not recorded, so `released` tells whether it happened within the first
    // wait.
    helper->Released.Remove(token);
    // Taken before the next wait, which would otherwise add its own frames. All three frame counts
    // start from the same startFrame, so they can be compared with each other.
    const long long framesToRelease = engine::Time::frameCount() - startFrame;
    report.booted = MainScript::msInstance.get() != nullptr;
    StepUntil([&] { return MainScript::msInstance && MainScript::msInstance->Ready(); }, budget, options);
    report.ready = MainScript::msInstance && MainScript::msInstance->Ready();
    report.framesToReady = engine::Time::frameCount() - startFrame;
    // The home scene asks for "Game" (and gives up the app-open ad) once it has picked the opening song.
    StepUntil([&] { return !GlobalFunc::couldShowOpenAd; }, budget, options);
    // The flag going down is the sign that the home scene has made its request. Where it never
    // does, framesToGame holds the frames waited so far.
    report.gameRequested = !GlobalFunc::couldShowOpenAd;
    report.framesToGame = engine::Time::frameCount() - startFrame;
    if (DataManager::PlaySong) report.openingSong = DataManager::PlaySong->SongId;
    // The level build drops the content kit's pending downloads as it starts (a few frames after the request):
    // what is asked below comes after that.
    if (report.gameRequested) {
        // A small budget of its own, so that this pause happens even when the main budget is spent
        // and takes nothing from it. The result is ignored: after five frames the boot goes on
        // either way.
        int settle = 5;
        StepUntil([] { return LevelScene::Instance && LevelScene::Instance->StateMachine(); }, settle, options);
    }
    const auto& stats = helper->stats();
    report.released = released;
    report.releasedByTimer = stats.releasedByTimer;
    report.framesToRelease = framesToRelease;
    report.secondsToRelease = stats.secondsToRelease;

    // What the run needs, through the asset managers.
    std::vector<std::string> tables = options.tables.empty() ? std::vector<std::string>{"Channel"} : options.tables;
    std::vector<std::string> charts = options.charts;
    if (charts.empty())
        if (auto tuning = Utils::DefineValueTools()) charts = tuning->InitSongs;
    // The answers may come after the boot has stopped waiting (its budget spent): they land in state the
    // callbacks share, never in this frame.
    struct Answers {
        // Counts callbacks, not successes. The wait below expects one per table name; whether a
        // table is really there is found out later by reading it.
        int tables = 0;
        bool charts = false;
    };
    auto answers = std::make_shared<Answers>();
    TextAssetManager::Instance()->Preload(tables, [answers](int) { ++answers->tables; });
    auto* preload = AssetUtility::Create();
    // The finish callback is set before the preload starts, so that a finish reported straight
    // away is not lost.
    preload->WaitForFinish([answers] { answers->charts = true; });
    preload->PreloadNote(charts);
    StepUntil([&] { return answers->charts && answers->tables == static_cast<int>(tables.size()); }, budget, options);
    // Downloads the driver queued may still be running: give them the rest of the budget.
    StepUntil([&] { return Pelkan::ResmgrNative::Instance()->taskFinished(); }, budget, options);

    for (const auto& name : tables) {
        // Only the name is set here; found stays false and rows 0 unless the text can be loaded,
        // which is how a missing table reaches the report.
        BootReport::Loaded t{name};
        if (auto text = TableParser::LoadText(name)) {
            t.found = true;
            t.rows = CountLines(*text);
        }
        report.tables.push_back(t);
    }
    for (const auto& name : charts) {
        BootReport::Loaded c{name};
        auto* notes = NoteAssetManager::Instance();
        // The loaded assets are keyed with the extension while Load takes the bare name: chart
        // "abc" is looked up as "abc.txt". Testing first means only charts that arrived are read,
        // and one whose text does not parse is reported absent as well.
        if (notes->mLoadedAssets.contains(name + ".txt")) {
            if (auto rows = TableParser::ParseValue<RingData>(notes->Load(name)->text(), name)) {
                c.found = true;
                c.rows = static_cast<int>(rows->size());
            }
        }
        report.charts.push_back(c);
    }

    auto* mgr = Pelkan::ResmgrNative::Instance();
    // With no local catalogue the version stays 0 and the group list empty.
    if (auto live = mgr->verLocal()) {
        report.catalogueVersion = live->ver;
        for (const auto& [name, group] : live->groups)
            report.groups.push_back({name, group->listverid, static_cast<int>(group->listfiles.size())});
    }
    // Read after the waits above, so that downloads started by the preloads are in the list too.
    report.fetched = mgr->downloaded;
    report.failedDownloads = stats.failed;
    report.deferredDownloads = stats.deferred;
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

std::string FormatBoot(const BootReport& r) {
    std::string out;
    // One buffer serves every formatted piece, so each must be appended before the next is
    // written. snprintf cuts a piece at 511 characters; the content address and the fetched names
    // go to `out` directly and are not cut.
    char line[512];
    out += r.contentUrl.empty() ? "content: offline (no content server)\n" : "content: " + r.contentUrl + "\n";
    std::snprintf(line, sizeof line, "catalogue version %d:", r.catalogueVersion);
    out += line;
    for (const auto& g : r.groups) {
        std::snprintf(line, sizeof line, " %s list %d (%d files)", g.name.c_str(), g.listVersion, g.files);
        out += line;
    }
    out += "\n";
    // The strings built inside the call live until the whole snprintf statement ends, so their
    // c_str pointers hold while it runs. Moving one into a variable means keeping the string, not
    // just the pointer.
    if (r.ready)
        std::snprintf(line, sizeof line, "boot ready after %lld frames; home asked for \"Game\" %s (song %d)\n",
                      r.framesToReady, r.gameRequested ? ("after " + std::to_string(r.framesToGame) + " frames").c_str()
                                                        : "not yet",
                      r.openingSong);
    else
        std::snprintf(line, sizeof line, "boot not ready after %lld frames%s\n", r.framesToReady,
                      r.booted ? "" : " (no boot component)");
    out += line;
    if (r.released)
        std::snprintf(line, sizeof line, "released after %.2f s (%lld frames, %s)\n", r.secondsToRelease,
                      r.framesToRelease, r.releasedByTimer ? "at the 3 s cut-off" : "queue empty");
    else
        std::snprintf(line, sizeof line, "not released after %lld frames\n", r.framesToRelease);
    out += line;
    // The part about files left for later appears only when there are some: "files fetched: 12,
    // failed: 1, 3 left for later after a failure".
    std::snprintf(line, sizeof line, "files fetched: %zu, failed: %d%s\n", r.fetched.size(), r.failedDownloads,
                  r.deferredDownloads > 0
                      ? (", " + std::to_string(r.deferredDownloads) + " left for later after a failure").c_str()
                      : "");
    out += line;
    // Names and paths below come from the content server's lists: escaped like every outside text.
    for (const auto& f : r.fetched) out += "  fetched " + engine::Log::Outside(f) + "\n";
    for (const auto& t : r.tables) {
        // A table that exists but has no filled lines prints "0 lines", which keeps it apart from
        // "absent". Charts follow the same pattern.
        std::snprintf(line, sizeof line, "table %s: %s\n", engine::Log::Outside(t.name).c_str(),
                      t.found ? (std::to_string(t.rows) + " lines").c_str() : "absent");
        out += line;
    }
    for (const auto& c : r.charts) {
        std::snprintf(line, sizeof line, "chart %s: %s\n", engine::Log::Outside(c.name).c_str(),
                      c.found ? (std::to_string(c.rows) + " notes").c_str() : "absent");
        out += line;
    }
    std::snprintf(line, sizeof line, "boot wall seconds: %.3f\n", r.wallSeconds);
    out += line;
    return out;
}

}  // namespace app
