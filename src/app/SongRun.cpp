#include "app/SongRun.h"

#include <algorithm>
#include <any>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <filesystem>
#include <thread>

#include "app/ContentBoot.h"
#include "app/GameSetup.h"
#include "app/PlaySession.h"
#include "app/ScriptedPlayer.h"
#include "core/EMessageType.h"
#include "core/HintBoxWnd.h"
#include "core/ConstantData.h"
#include "core/Tools.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/UILocalization.h"
#include "data/tables/BlockerDataManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "game/WindowRegistry.h"
#include "game/ScoreManager.h"
#include "player/IAIMove.h"
#include "resources/SoundManager.h"
#include "track/IJudgementSink.h"
#include "track/RunResult.h"
#include "ui/framework/UIRoot.h"
#include "ui/home/songs/DIYImport.h"
#include "platform/NativeMessages.h"
#include "game/LevelScene.h"
#include "engine/audio/AudioDecoder.h"

namespace app {

namespace e = engine;

std::string JudgementName(int result) {
    static const char* const kNames[] = {"Miss", "MissLine", "Normal", "Perfect", "PerfectLine",
                                         "None", "WrongColor", "SingleRay", "FourRay"};
    if (result < 0 || result >= static_cast<int>(std::size(kNames))) return "Result" + std::to_string(result);
    return kNames[result];
}

namespace {

constexpr int kKinds = RunResult::kKinds;
constexpr double kClockSettleSeconds = 2.0;  // the clock lock is measured after this much of the song

// Stands between the track items and the score keeper for one run: every judgement is noted (frame, the item
// it belongs to, its kind) for the record and the replay's comparison, and handed on unchanged.
class JudgementTap : public IJudgementSink {
public:
    // Installed once the level is built, when the score keeper exists.
    explicit JudgementTap(SongRunReport& report) : mReport(report), mScore(ScoreManager::Instance()) {
        IJudgementSink::SetCurrent(this, mLife);
    }
    ~JudgementTap() override {
        IJudgementSink::ClearCurrent(this);
        // The score keeper registered itself for its whole life; it gets its place back.
        mScore->RegisterAsSink();
    }

    long long frame = -1;  // frames of play so far; -1 before play

    void SendResultScore(CollisionResult result, bool blackHole) override {
        RecordedJudgement j;
        j.frame = frame;
        j.result = JudgementName(static_cast<int>(result));
        Locate(j);
        mReport.judgementList.push_back(j);
        mScore->SendResultScore(result, blackHole);
    }
    void SendResultDiamond(CollisionResult result, ItemType itemType) override {
        if (itemType == ItemType::Diamond && result == CollisionResult::Perfect) {
            RecordedJudgement where;
            Locate(where);
            ++mReport.diamondsByItem[where.item];
        }
        mScore->SendResultDiamond(result, itemType);
    }

private:
    // The judged item: the one whose note is nearest the song clock (items judge when the runner reaches
    // them; the first of two at the same time wins).
    static void Locate(RecordedJudgement& j) {
        Gamer* gamer = Gamer::Instance();
        if (!gamer) return;
        const float now = gamer->PassedTime();
        float best = 0;
        for (int i = 0, count = gamer->ItemCount(); i < count; ++i) {
            IAIMove* item = gamer->ItemAt(i);
            if (!item) continue;
            const float d = std::abs(item->Time() - now);
            if (j.item < 0 || d < best) {
                best = d;
                j.item = i;
                j.noteTime = item->Time();
            }
        }
    }

    SongRunReport& mReport;
    ScoreManager* mScore;
    std::shared_ptr<int> mLife = std::make_shared<int>(0);
};

std::string ChartName(const SongData& song, int mode) {
    return mode == 1 ? song.DisplayHardNote() : song.DisplayNote();
}

RecordedSettings CurrentSettings() {
    RecordedSettings s;
    s.autoSteer = DataManager::AutoMoveSetting();
    s.sensitivity = ConstantData::RoateRate();
    s.latencyMs = DataManager::MusicDelayTime();
    s.gameChangeTime = DataManager::GameChangeTime();
    s.speedRate = DataManager::SpeedRate();
    for (int d = 1; d <= 3; ++d) {
        auto it = DataManager::hardToPerfect().find(d);
        s.perfectAreas.push_back(it == DataManager::hardToPerfect().end() ? 0 : it->second);
    }
    s.specialBlockers = DataManager::IsUseSpecBlocker();
    s.blockers = BlockerDataManager::Instance()->IsSwitch(BlockerType::Cross) ||
                 BlockerDataManager::Instance()->IsSwitch(BlockerType::Single);
    s.maxHp = DataManager::MaxHp();
    return s;
}

// Before the boot of a replay, on its private data folder (a first start there, before any result).
void ApplySettings(const RecordedSettings& s) {
    DataManager::SetAutoMoveSetting(s.autoSteer);
    ConstantData::SetRoateRate(s.sensitivity);
    DataManager::SetMusicDelayTime(s.latencyMs);
    DataManager::SetGameChangeTime(s.gameChangeTime);
    DataManager::SetSpeedRate(s.speedRate);
    for (size_t d = 0; d < s.perfectAreas.size(); ++d) DataManager::SetPerfectArea(static_cast<int>(d + 1), s.perfectAreas[d]);
    DataManager::SetIsUseSpecBlocker(s.specialBlockers);
    // Blockers stay off only on a first start before any result.
    if (s.blockers && DataManager::SettlementTimes() < 1) {
        DataManager::SetSettlementTimes(1);
    } else if (!s.blockers) {
        Tools::SetBool("IsFirstOpen", true);
        DataManager::SetSettlementTimes(0);
    }
    DataManager::SetIsPlotGame(s.storySeen ? 1 : 0);
    DataManager::SetMaxHp(s.maxHp);
}

// The primary pointer as the frame's input read it: the first touch, else the left mouse button.
RecordedInput ReadInput(long long frame) {
    RecordedInput in;
    in.frame = frame;
    if (e::Input::touchCount() > 0) {
        const e::Touch t = e::Input::GetTouch(0);
        in.down = t.phase != e::TouchPhase::Ended && t.phase != e::TouchPhase::Canceled;
        in.x = t.position.x;
        in.y = t.position.y;
    } else {
        in.down = e::Input::GetMouseButton(0);
        in.x = e::Input::mousePosition().x;
        in.y = e::Input::mousePosition().y;
    }
    return in;
}

// Feeds a recorded frame's pointer as the mouse (the primary pointer; touch 0 where there is no touch screen).
void FeedInput(const RecordedInput& in) {
    e::Input::FeedMousePosition({in.x, in.y});
    if (in.down != e::Input::GetMouseButton(0)) e::Input::FeedMouseButton(0, in.down);
}

// The story intro of a first play, met as a player in a hurry meets it: a tap on its skip button. A run whose
// player taps for themselves only watches. Notes in the report that the story showed and when it closed.
class StorySkip {
public:
    StorySkip(SongRunReport& report, bool byPlayer, long long bootStart)
        : mReport(report), mByPlayer(byPlayer), mBootStart(bootStart) {}

    // Before a boot frame; true while the story is open.
    bool BeforeFrame() {
        if (!ScriptedPlayer::Shows("PlotWnd")) {
            if (mReport.storyShown && mReport.storyClosedFrame < 0)
                mReport.storyClosedFrame = e::Time::frameCount() - mBootStart;
            return false;
        }
        mReport.storyShown = true;
        if (!mByPlayer) mTap.BeforeFrame({{"PlotWnd", "SkipBtn"}});
        return true;
    }

private:
    SongRunReport& mReport;
    bool mByPlayer;
    long long mBootStart;
    Tapper mTap;
};

// Frames the results window may take to settle after the run's end (it opens one frame later).
constexpr int kResultsOpenFrames = 120;
// Game seconds the results window may take to release its buttons, and the next song's scene to load.
constexpr double kReleaseSeconds = 60.0;

// A window the run needs and the program does not hold: the run fails with its own exit code.
bool Missing(SongRunReport& r, const std::string& window, const std::string& why) {
    if (WindowRegistry::Find(window)) return false;
    r.missingWindow = window;
    r.failure = why + ", and " + window + " is not in this program";
    return true;
}

// What the closed run came to, as the in-song controller published it.
void ReadResult(SongRunReport& r, const RunResult& run) {
    for (int kind = 0; kind < kKinds; ++kind)
        if (run.judgements[static_cast<size_t>(kind)] > 0)
            r.judgements[JudgementName(kind)] = run.judgements[static_cast<size_t>(kind)];
    r.highestCombo = run.highestCombo;
    r.lowestHp = run.lowestHp;
    r.chestKeys = run.chestKeys;
    r.reviveOffers = run.reviveOffers;
    r.revives = run.revives;
    r.realScore = run.realScore;
    r.stars = run.stars;
    r.perfectRate = run.perfectRate;
    r.diamonds = run.diamonds;
    r.diamondBonus = run.diamondBonus;
    r.hp = run.hp;
    r.totalHp = run.totalHp;
    r.passed = run.passed;
    r.songSeconds = run.songSeconds;
    r.maxClockError = run.maxClockError;
    r.shareAtScaleOne = run.ShareAtScaleOne();
}

// The results window credits the run as it opens; what it credited goes in the report.
void Settle(SongRunReport& r, const std::function<void()>& stepFrame) {
    if (Missing(r, Gamer::ResultsWindow, "the run ended with its results")) return;
    auto settled = [] { return RunResults::Last() && RunResults::Last()->settlement; };
    for (int frame = 0; frame < kResultsOpenFrames && !settled(); ++frame) stepFrame();
    if (!settled()) {
        r.failure = "the results window did not open";
        return;
    }
    stepFrame();  // a window may credit the stars a step after the diamonds
    const RunSettlement& s = *RunResults::Last()->settlement;
    r.settlementReached = true;
    r.starsCredited = s.starsCredited;
    r.bestStars = s.bestStars;
    r.settledScore = s.score;
    r.diamondsCredited = s.diamondsCredited;
}

// Goes on from the results as a player does: taps the window's next button (the wheel's plain-amount button in
// the wheel's layout) once it shows and takes taps, again while the song played is still there (a tap during
// the window's sequence is ignored). When the star total reached the next planet the results lead to the planet
// scene first, where the planet is lit up and the level reward's close plays the results' next song.
bool TakeNextButton(double fixedStep, const std::function<void()>& stepFrame, std::string& why) {
    const std::string results = Gamer::ResultsWindow;
    const long long budget = static_cast<long long>(kReleaseSeconds / fixedStep);
    const e::Ref<Gamer> played(Gamer::Instance());
    Tapper tapper(15);
    bool tapped = false;
    for (long long frame = 0; frame < budget && played; ++frame) {
        // The planet it led to is lit up, and its level reward's close plays the results' next song.
        tapped |= tapper.BeforeFrame({{results, "nextBtn"},
                                      {results, "adNextBtn"},
                                      {results, "btn_bonus"},
                                      {"PlanetWnd", "btn_lightup"},
                                      {"LevelRewardWnd", "CloseArea"}});
        stepFrame();
    }
    if (played) {
        why = !tapped ? "the results window shows no next button" : "the next song's scene did not load";
        return false;
    }
    return true;
}

// Plays the level the "Game" scene builds, from its readiness to the results window; `booted` is the boot's
// report for the first song, null for the songs after it.
SongRunReport PlayLevel(const SongRunOptions& o, const PlayRecord* replay, int seed, int64_t startTicks,
                        long long bootStart, const BootReport* booted, const std::function<void()>& stepFrame) {
    SongRunReport r;
    r.replayed = replay != nullptr;
    r.seed = seed;
    // The level scene builds the level; the in-song controller has its track once EndTime is set. Play starts
    // as the preparation window would start it: once the in-song display is open too (on a first play the
    // story intro opens it a little later), so the display is there to be shown when the run starts.
    const bool display = WindowRegistry::Find("IngameWnd") != nullptr;
    auto levelReady = [display] {
        Gamer* g = Gamer::Instance();
        return g && g->EndTime() > 0 && !g->noteDataList()->empty() && (!display || GameWindows::Ingame.Existing());
    };
    StorySkip story(r, o.waitForTap, bootStart);
    double prepareOpenedAt = -1;  // scaled time of the frame in which the preparation window was first open
    auto bootFrame = [&] {
        const bool reading = story.BeforeFrame();
        stepFrame();
        if (prepareOpenedAt < 0 && GameWindows::Prepare.Existing()) prepareOpenedAt = e::Time::time();
        return reading;
    };
    for (long long budget = o.bootFrames; budget > 0 && !levelReady() && !e::Loop::quitRequested(); --budget)
        if (bootFrame() && o.waitForTap) ++budget;  // the player reads the story at their own pace
    story.BeforeFrame();  // notes a close in the last frame
    r.bootFrames = e::Time::frameCount() - bootStart;
    r.bootWallSeconds = booted ? booted->wallSeconds : 0;
    Gamer* gamer = Gamer::Instance();
    SongData* song = DataManager::PlaySong;
    if (song) {
        r.songId = song->SongId;
        r.songName = song->Name;
        r.chartMode = song->ChallengeMode() == 1 ? 1 : 0;
        r.chart = ChartName(*song, r.chartMode);
    }
    if (booted && !booted->ready) {
        r.failure = "the boot did not become ready";
        return r;
    }
    if (!levelReady()) {
        r.failure = booted && !booted->gameRequested ? "the home scene never asked for \"Game\""
                    : !gamer             ? "no in-song controller: the \"Game\" scene built no level"
                    : r.storyShown && r.storyClosedFrame < 0 ? "the story window did not close"
                                         : "the level has no notes (chart " + r.chart + " missing or empty)";
        return r;
    }
    r.endTime = gamer->EndTime();
    for (const RingData& note : *gamer->noteDataList()) r.chartItems = std::max(r.chartItems, note.DataIndex + 1);
    r.built = true;
    if (Missing(r, "IngameWnd", "play shows the in-song display")) return r;

    const std::string chartText = [&] {
        auto text = e::Resources::Load<e::TextAsset>("Notes/" + r.chart);
        return text ? text->text() : std::string();
    }();
    if (replay && ChartHash(chartText) != replay->chartSha1) {
        r.built = false;
        r.failure = "the record was made on another chart text (" + replay->chart + " SHA-1 " + replay->chartSha1 +
                    ", now " + ChartHash(chartText) + ")";
        return r;
    }
    if (replay && (replay->songId != r.songId || replay->chartMode != r.chartMode)) {
        r.built = false;
        r.failure = "the record's song or chart mode could not be chosen";
        return r;
    }

    PlayRecord record;
    record.songId = r.songId;
    record.chart = r.chart;
    record.chartSha1 = ChartHash(chartText);
    record.chartMode = r.chartMode;
    record.seed = seed;
    record.startUtcTicks = startTicks;
    record.fixedStep = o.fixedStep;
    record.settings = CurrentSettings();
    record.settings.storySeen = !r.storyShown;  // as it was before the boot

    JudgementTap tap(r);
    // Play starts as the player's tap starts it: through the preparation window's start, once its automatic
    // steps after opening have ended (a tap before that is ignored). The in-song controller opens the run's
    // result as play starts.
    const long long closedBefore = RunResults::Serial();
    auto started = [] { return RunResults::Live() != nullptr; };
    double startedAt = -1;
    auto noteStart = [&] {
        if (startedAt < 0 && started()) startedAt = e::Time::time();
        return started();
    };
    auto waitingPrepare = [] {
        IPrepareWnd* prepare = GameWindows::Prepare.Existing();
        return prepare && prepare->WindowLoading();
    };
    if (r.storyShown) {
        // The story road starts the first song by itself, a second after the preparation window opened.
        for (long long budget = o.bootFrames; budget > 0 && !noteStart(); --budget) bootFrame();
        if (!started()) {
            r.failure = "the song did not start by itself after the story";
            return r;
        }
        r.storyStartDelay = startedAt - prepareOpenedAt;
    }
    Tapper guide;
    for (long long budget = o.bootFrames; budget > 0 && waitingPrepare() && !noteStart(); --budget) {
        if (!o.waitForTap) guide.BeforeFrame({{"GuildWnd", "CloseBtn"}});
        stepFrame();
    }
    if (o.waitForTap && !noteStart()) {
        if (!o.quiet) std::printf("level ready: click or press Space or Enter to play\n");
        while (!e::Loop::quitRequested() && !noteStart() && !e::Input::pointerDown() &&
               !e::Input::GetKeyDown(e::KeyCode::Space) && !e::Input::GetKeyDown(e::KeyCode::Return))
            stepFrame();
        if (e::Loop::quitRequested()) {
            r.failure = "the window was closed before play started";
            return r;
        }
    }
    if (!started()) {
        if (IPrepareWnd* prepare = GameWindows::Prepare.Existing()) prepare->StartGame();
        else e::Messenger::Send(EMessageType::StartGame);
    }
    if (!noteStart()) {
        r.failure = "the preparation window did not start the song";
        return r;
    }

    auto* score = ScoreManager::Instance();
    // A replay plays the frames that were recorded (a run cut short by --frames ends where it ended).
    const long long limit = replay && !replay->inputs.empty() ? replay->inputs.back().frame + 1
                            : o.maxFrames > 0                 ? o.maxFrames
                                              : static_cast<long long>((r.endTime + 60.0) / o.fixedStep);
    int nextPercent = 10;
    size_t replayChecked = 0, replayInput = 0;
    const bool offerWindow = WindowRegistry::Find("ReviveWnd") != nullptr;
    const auto startedWall = std::chrono::steady_clock::now();
    auto closed = [&] { return RunResults::Serial() != closedBefore ? RunResults::Last() : nullptr; };
    for (long long frame = 0; frame < limit && !closed() && !e::Loop::quitRequested(); ++frame) {
        tap.frame = frame;
        if (replay) {
            // Frames strictly increase in a record; a frame it leaves out keeps the pointer as it was.
            if (replayInput < replay->inputs.size() && replay->inputs[replayInput].frame == frame)
                FeedInput(replay->inputs[replayInput++]);
        } else if (o.input) {
            o.input(frame);
        }
        stepFrame();
        r.frames = frame + 1;
        if (!o.recordPath.empty()) record.inputs.push_back(ReadInput(frame));
        if (o.afterFrame) o.afterFrame(frame);

        gamer = Gamer::Instance();
        if (!gamer) {
            r.failure = "the in-song controller went away during play";
            break;
        }
        r.songSeconds = gamer->PassedTime();
        if (replay) {
            // Stop at the first judgement that leaves the record.
            for (; replayChecked < r.judgementList.size(); ++replayChecked) {
                const size_t n = replayChecked + 1;
                if (n <= replay->judgements.size() && replay->judgements[replayChecked] == r.judgementList[replayChecked])
                    continue;
                const std::vector<RecordedJudgement> recorded(replay->judgements.begin(),
                                                              replay->judgements.begin() +
                                                                  static_cast<long>(std::min(n, replay->judgements.size())));
                const std::vector<RecordedJudgement> replayed(r.judgementList.begin(),
                                                              r.judgementList.begin() + static_cast<long>(n));
                r.replayDifference = FirstDifference(recorded, replayed);
                break;
            }
            if (!r.replayDifference.empty()) break;
        }
        if (!o.quiet && r.endTime > 0) {
            const int percent = static_cast<int>(100.0 * r.songSeconds / r.endTime);
            while (nextPercent <= 100 && percent >= nextPercent) {
                std::printf("%s\n", FormatProgress(r, nextPercent).c_str());
                nextPercent += 10;
            }
        }
        // A failure opens the revive offer; the player answers it there.
        if (const RunResult* live = RunResults::Live();
            live && live->reviveOffers > live->revives && !offerWindow &&
            Missing(r, "ReviveWnd", "a failed run opens the revive offer"))
            break;
    }
    // A replay of a run that went on to its results, matched through all its recorded frames but not closed yet
    // (its end animation a frame or two behind the recording's), runs on without input until it closes, as
    // long as no judgement past the record's comes.
    if (replay && replay->resultsReached && !closed() && r.replayDifference.empty() && Gamer::Instance())
        for (long long extra = 0; extra < static_cast<long long>(2.0 / o.fixedStep) && !closed() &&
                                  r.judgementList.size() <= replay->judgements.size();
             ++extra) {
            stepFrame();
            ++r.frames;
        }
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedWall).count();
    bool results = false;
    if (const RunResult* run = closed()) {
        ReadResult(r, *run);
        results = run->ending == RunResult::Ending::Passed || run->ending == RunResult::Ending::GaveUp;
        r.offerTimedOut = run->ending == RunResult::Ending::Restarted;
        if (r.offerTimedOut) r.failure = "the revive offer's countdown ran out: the song starts again from its beginning";
        if (run->ending == RunResult::Ending::Left) r.failure = "the run was left for the song list";
    } else if (const RunResult* live = RunResults::Live()) {
        // Stopped before the run ended: what it had come to so far.
        ReadResult(r, *live);
        r.songSeconds = gamer ? gamer->PassedTime() : r.songSeconds;
        r.realScore = score->RealScore();
        r.stars = gamer ? gamer->GetCurStarNumber() : 0;
        r.perfectRate = score->CombineNumRate();
        r.diamonds = score->RealDiamond();
        r.diamondBonus = score->RealDiamondCombineCount();
        r.hp = score->HP();
        r.totalHp = score->RealTotalHp();
        r.passed = false;
    }
    r.resultsReached = results;
    if (!results && r.failure.empty() && r.replayDifference.empty())
        r.failure = "the results were not reached within " + std::to_string(limit) + " frames";
    if (replay && r.replayDifference.empty()) {
        r.replayDifference = FirstDifference(replay->judgements, r.judgementList);
        if (r.replayDifference.empty() && replay->finalScore != r.realScore)
            r.replayDifference = "the final score differs: recorded " + std::to_string(replay->finalScore) +
                                 ", replayed " + std::to_string(r.realScore) + "\n";
    }
    if (results) Settle(r, stepFrame);

    if (!o.recordPath.empty()) {
        record.judgements = r.judgementList;
        record.finalScore = r.realScore;
        record.resultsReached = results;
        std::string error;
        if (!WriteRecord(o.recordPath, record, error)) {
            e::Log::Error("ringbeat: " + error);
            r.failure = error;
            r.recordFailed = true;
        }
    }
    return r;
}

}  // namespace

std::string ImportRefusal(const std::string& path) {
    const std::string shown = e::Log::Outside(path);
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return "there is no file " + shown;
    if (std::filesystem::is_directory(status)) return shown + " is a folder, not a music file";
    if (!std::filesystem::is_regular_file(status)) return shown + " is not a regular file";
    if (!e::AudioDecoder::IsAudioExtension(std::filesystem::path(path).extension().string())) {
        std::string kinds;
        for (const std::string& extension : e::AudioDecoder::AudioExtensions())
            kinds += (kinds.empty() ? "" : ", ") + extension;
        return shown + " is not a music file the game reads (" + kinds + ")";
    }
    if (std::filesystem::file_size(path, ec) == 0 && !ec) return shown + " is empty";
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fclose(file);
    } else {
        return shown + " cannot be read: " + std::strerror(errno);
    }
    return {};
}

std::string ImportMessageText(const std::string& path) {
    if (!ImportRefusal(path).empty()) return "not_mp3";
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

void DeliverImport(const std::string& path) {
    // The phone's picker hands over only files it can; in its place the desktop tells the player in the
    // game's own words why nothing opens, and the game goes on where it was.
    if (const std::string why = ImportRefusal(path); !why.empty()) {
        e::Log::Warning("import: " + why);
        HintBoxWnd::Show(UILocalization::Name("unable_to_find_mp3_file"));
    }
    platform::NativeMessages::Post("SongImportBehaviour", "onSongExportFinish", ImportMessageText(path));
}

namespace {

// The hand-over of --import after the boot; a scripted run confirms and waits for the import. An empty answer
// means go on with the chosen song; otherwise the reason the run stops.
std::string RunImport(const SongRunOptions& o, const std::function<void()>& stepFrame) {
    // The file comes once the game is up, as a player picks one from the game: the level of the chosen song
    // built and its preparation window done with its opening steps, or the story intro of a first play open.
    for (int budget = o.bootFrames; budget > 0 && !GameSettled() && !e::Loop::quitRequested(); --budget) stepFrame();
    DeliverImport(o.importPath);
    // On a first play the card waits for the story, which a player in a hurry skips.
    constexpr std::string_view kCard = "DIYSongCofirmWnd";
    Tapper skip;
    for (int budget = o.bootFrames, after = 0; budget > 0 && !ScriptedPlayer::Shows(kCard) && after < 5; --budget) {
        if (ScriptedPlayer::Shows("PlotWnd")) {
            if (!o.waitForTap) skip.BeforeFrame({{"PlotWnd", "SkipBtn"}});
        } else {
            ++after;
        }
        stepFrame();
    }
    if (!ScriptedPlayer::Shows(kCard)) return "no confirmation opened for " + e::Log::Outside(o.importPath);
    std::printf("import: confirmation for \"%s\" opened\n",
                e::Log::Outside(e::AudioDecoder::ClipNameFromPath(o.importPath)).c_str());
    if (o.waitForTap) return {};
    // The level of the chosen song is replaced by the imported song's.
    const e::Ref<LevelScene> before = LevelScene::Instance;
    const e::Ref<Gamer> beforeGamer(Gamer::Instance());
    // The card's Go, tapped once it takes taps.
    Tapper go;
    for (int budget = o.bootFrames; budget > 0 && ScriptedPlayer::Shows(kCard) && DIYImport::LastOutcome() < 0; --budget) {
        go.BeforeFrame({{kCard, "CommonBtnItem"}});
        stepFrame();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(o.importSeconds);
    while (DIYImport::LastOutcome() < 0 && std::chrono::steady_clock::now() < deadline && !e::Loop::quitRequested()) {
        stepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (DIYImport::LastOutcome() != 1)
        return DIYImport::LastOutcome() < 0
                   ? "it did not end within " + std::to_string(std::lround(o.importSeconds)) + " s"
                   : e::Log::Outside(DIYImport::LastFailure());
    auto replaced = [&] { return !before && !beforeGamer && LevelScene::Instance; };
    for (int budget = o.bootFrames; budget > 0 && !replaced(); --budget) stepFrame();
    std::printf("import: playing \"%s\"\n", e::Log::Outside(DataManager::PlaySong ? DataManager::PlaySong->Name : "").c_str());
    return {};
}

}  // namespace

std::vector<SongRunReport> RunSongs(const SongRunOptions& o, const std::function<void()>& stepFrame) {
    const PlayRecord* replay = o.replay ? &*o.replay : nullptr;
    // A file the game cannot take is refused before the game is started for it.
    if (!o.importPath.empty())
        if (std::string why = ImportRefusal(o.importPath); !why.empty()) {
            SongRunReport r;
            r.failure = std::move(why);
            r.importFailed = true;
            return {r};
        }

    // Everything the run draws comes from the seeded generator and the frame clock.
    const int seed = replay ? replay->seed : o.seed ? *o.seed : static_cast<int>(std::random_device{}());
    e::Random::InitState(seed);
    const int64_t startTicks = replay ? replay->startUtcTicks : o.startUtcTicks ? *o.startUtcTicks : e::DateTime::UtcNow().Ticks();
    const double clockBase = e::Time::realtimeSinceStartupAsDouble();
    e::DateTime::SetClock([startTicks, clockBase] {
        const double s = e::Time::realtimeSinceStartupAsDouble() - clockBase;
        return startTicks + static_cast<int64_t>(std::llround(s * static_cast<double>(e::DateTime::TicksPerSecond)));
    });

    // The chosen song the home scene's own way; the chart mode in the song's record.
    const int songId = replay ? replay->songId : o.songId;
    const int mode = replay ? replay->chartMode : (o.hard ? 1 : 0);
    // Auto-steering as asked; a replay's settings below put back what the record was made with.
    ChooseOpening({songId, mode == 1, o.autoSteer, o.channel});
    if (replay) ApplySettings(replay->settings);

    BootOptions boot;
    boot.contentUrl = o.contentUrl;
    boot.frameSeconds = o.fixedStep;
    boot.realTimePacing = o.realTimeBoot;
    boot.maxFrames = o.bootFrames;
    boot.stepFrame = stepFrame;
    const long long bootStart = e::Time::frameCount();
    const BootReport booted = RunContentBoot(boot);
    if (!o.quiet) std::printf("%s", FormatBoot(booted).c_str());
    if (!o.importPath.empty()) {
        const std::string stopped = RunImport(o, stepFrame);
        if (!stopped.empty()) {
            SongRunReport r;
            r.failure = stopped;
            r.importFailed = true;
            e::DateTime::SetClock({});
            return {r};
        }
    }

    std::vector<SongRunReport> reports;
    const int count = replay || !o.recordPath.empty() ? 1 : std::max(1, o.songCount);
    for (int k = 0; k < count; ++k) {
        long long waitStart = bootStart;
        if (k > 0) {
            waitStart = e::Time::frameCount();
            std::string why;
            if (!TakeNextButton(o.fixedStep, stepFrame, why)) {
                SongRunReport stopped;
                stopped.failure = "song " + std::to_string(k + 1) + " did not start: " + why;
                reports.push_back(stopped);
                break;
            }
        }
        reports.push_back(PlayLevel(o, replay, seed, startTicks, waitStart, k == 0 ? &booted : nullptr, stepFrame));
        if (!reports.back().settlementReached) break;
    }
    e::DateTime::SetClock({});
    return reports;
}

SongRunReport RunSong(const SongRunOptions& options, const std::function<void()>& stepFrame) {
    SongRunOptions one = options;
    one.songCount = 1;
    return RunSongs(one, stepFrame).front();
}

namespace {
std::string Judgements(const SongRunReport& r) {
    std::string out;
    for (const auto& [name, count] : r.judgements) {
        if (!out.empty()) out += ", ";
        out += name + " " + std::to_string(count);
    }
    return out.empty() ? "none" : out;
}
}  // namespace

std::string FormatProgress(const SongRunReport& r, int percent) {
    char line[512];
    auto* score = ScoreManager::Instance();
    std::snprintf(line, sizeof line, "  %3d%%  %6.2f s  score %d  combo %d  health %d  judgements: %s", percent,
                  r.songSeconds, score->Score(), score->CombineNum(), score->HP(), Judgements(r).c_str());
    return line;
}

std::string FormatResults(const SongRunReport& r) {
    std::string out;
    char line[768];
    if (r.importFailed) {
        std::snprintf(line, sizeof line, "results: not reached: the import failed: %s\n", r.failure.c_str());
        return line;
    }
    if (!r.built) {
        std::snprintf(line, sizeof line, "results: not reached: the level could not be built: %s\n", r.failure.c_str());
        return line;
    }
    if (r.storyShown) {
        if (r.storyClosedFrame < 0)
            std::snprintf(line, sizeof line, "story: shown, not closed\n");
        else if (r.storyStartDelay < 0)
            std::snprintf(line, sizeof line, "story: closed at boot frame %lld; the song did not start by itself\n",
                          r.storyClosedFrame);
        else
            std::snprintf(line, sizeof line,
                          "story: closed at boot frame %lld; the song started by itself %.2f s after the preparation "
                          "window opened\n",
                          r.storyClosedFrame, r.storyStartDelay);
        out += line;
    }
    std::snprintf(line, sizeof line, "song %d \"%s\", chart %s (%s)\n", r.songId, e::Log::Outside(r.songName).c_str(),
                  e::Log::Outside(r.chart).c_str(), r.chartMode == 1 ? "hard" : "normal");
    out += line;
    std::snprintf(line, sizeof line,
                  "results: %s, RealScore %d, stars %d, perfect rate %d%%, diamonds %d + %d accuracy bonus, chest "
                  "keys %d\n",
                  !r.resultsReached ? "not reached" : r.passed ? "passed" : "failed", r.realScore, r.stars,
                  r.perfectRate, r.diamonds, r.diamondBonus, r.chestKeys);
    out += line;
    std::snprintf(line, sizeof line, "judgements: %s; highest combo %d; health %d/%d (lowest %d)\n",
                  Judgements(r).c_str(), r.highestCombo, r.hp, r.totalHp, r.lowestHp);
    out += line;
    std::snprintf(line, sizeof line,
                  "clock lock: largest |music - clock - offset| %.3f s after %.0f s, %.1f%% of frames at time scale 1\n",
                  r.maxClockError, kClockSettleSeconds, 100.0 * r.shareAtScaleOne);
    out += line;
    const double speed = r.wallSeconds > 0 ? r.songSeconds / r.wallSeconds : 0;
    std::snprintf(line, sizeof line, "play: %lld frames, %.2f s of song in %.3f s wall (%.1fx real time); boot %lld frames\n",
                  r.frames, r.songSeconds, r.wallSeconds, speed, r.bootFrames);
    out += line;
    if (r.settlementReached) {
        std::snprintf(line, sizeof line, "settlement: stars credited %d, best stars %d, score %d, diamonds credited %d\n",
                      r.starsCredited, r.bestStars, r.settledScore, r.diamondsCredited);
        out += line;
    }
    if (r.replayed)
        out += r.replayDifference.empty() ? std::string("replay: every judgement and the score match the record\n")
                                          : "replay: differs from the record: " + r.replayDifference;
    if (r.reviveOffers > 0) {
        std::snprintf(line, sizeof line, "revive offer: opened %d time%s, %d revive%s%s\n", r.reviveOffers,
                      r.reviveOffers == 1 ? "" : "s", r.revives, r.revives == 1 ? "" : "s",
                      r.offerTimedOut ? ", the last countdown ran out" : "");
        out += line;
    }
    if (!r.failure.empty()) out += "stopped: " + r.failure + "\n";
    return out;
}

int ExitCode(const SongRunReport& r) {
    if (r.importFailed) return 65;  // EX_DATAERR
    if (!r.built) return 3;
    if (!r.missingWindow.empty()) return 7;
    if (!r.resultsReached) return 4;
    if (!r.settlementReached) return 6;
    if (r.replayed && !r.replayDifference.empty()) return 5;
    if (r.recordFailed) return 73;  // EX_CANTCREAT
    return 0;
}

}  // namespace app
