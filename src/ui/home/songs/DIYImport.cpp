/*
 * Turns a music file into a playable own song: it decodes the file, has a BasicController chart
 * it, records the result and loads "Game". The work is one coroutine, loadSong, which suspends
 * while the decoder and the chart maker run and checks after each wait what is still there. Each
 * ending it reaches goes through Report, which keeps the outcome and reason for LastOutcome and
 * LastFailure. Song rows live in a static map, because the scene uses them after the coroutine has
 * ended.
 */
#include "ui/home/songs/DIYImport.h"

#include <map>
#include <memory>
#include <utility>

#include "core/AnalyticHelper.h"
#include "core/HintBoxWnd.h"
#include "core/log/GameLog.h"
#include "data/DIYData.h"
#include "data/DataManager.h"
#include "data/UILocalization.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "resources/SoundAssetManager.h"
#include "rhythm/BasicController.h"
#include "rhythm/DIYNotesWriter.h"
#include "rhythm/OwnSongLength.h"
#include "rhythm/RhythmTool.h"
#include "ui/framework/UIRoot.h"
#include "ui/home/songs/DIYSongCofirmWnd.h"

namespace e = engine;

namespace {

struct ImportState {
    std::map<int, std::unique_ptr<SongData>> ownSongs;
    int lastOutcome = -1;
    std::string lastFailure;
    bool hooked = false;
};

ImportState& S() {
    static ImportState s;
    // The flag is raised before the hook is added and a reset leaves it alone, so the hook is
    // registered once, and its own calls to S() do not register another.
    if (!s.hooked) {
        s.hooked = true;
        e::Engine::AddResetHook([] {
            S().ownSongs.clear();
            S().lastOutcome = -1;
            S().lastFailure.clear();
        });
    }
    return s;
}

// Each window is closed only if it exists, so a failure with neither open does nothing here.
void CloseAfterFailure() {
    if (ILoadingWnd* loading = GameWindows::Loading.Existing()) loading->Close();
    if (DIYSongCofirmWnd::Exist()) DIYSongCofirmWnd::Instance()->Close();
}

void Report(int outcome, std::string failure = {}) {
    S().lastOutcome = outcome;
    if (outcome == 0) GameLog::Warn("loadSong: no song made: " + failure);
    // Moved last, after the log line has read it. A played import passes no text, which clears the
    // reason left by an earlier failure.
    S().lastFailure = std::move(failure);
    AnalyticHelper::FireEvent("btn_confirm", {{"result", outcome}}, true, false);
}

// A generator of the import's own, on the interface root (or alone without one); removed when the import ends.
struct OwnGenerator {
    // Lives in the coroutine's frame, so each co_return, and also dropping the routine halfway,
    // removes the object. It stays empty when the caller gave a generator.
    e::Ref<e::GameObject> object;
    ~OwnGenerator() {
        if (e::GameObject* go = object.get()) e::Object::Destroy(go);
    }
};

}  // namespace

namespace DIYImport {

int LastOutcome() { return S().lastOutcome; }
const std::string& LastFailure() { return S().lastFailure; }

SongData* KeepOwnSong(const SongData& row) {
    // For a new id the map makes an empty slot, which is how a first import is told from a
    // repeated one.
    std::unique_ptr<SongData>& kept = S().ownSongs[row.SongId];
    if (kept) *kept = row;
    else kept = std::make_unique<SongData>(row);
    return kept.get();
}

BasicController* GeneratorOn(e::GameObject* host) {
    if (!host) return nullptr;
    if (auto* generator = host->GetComponent<BasicController>()) return generator;
    // The RhythmTool goes on first, as in loadSong, so it is already there when BasicController is
    // added.
    if (!host->GetComponent<RhythmTool>()) host->AddComponent<RhythmTool>();
    return host->AddComponent<BasicController>();
}

// `path` is taken by value because the coroutine outlives the call; a reference could dangle after
// the first co_await.
e::Routine loadSong(std::string path, BasicController* given, ChartWait wait) {
    S();
    GameLog::Debug("path:" + path);
    // The handle becomes empty if the generator is destroyed during a wait, which the raw `given`
    // pointer would not show.
    e::Ref<BasicController> generator(given);
    OwnGenerator own;
    if (!generator) {
        UIRoot* root = UIRoot::Instance();
        e::GameObject* go = e::GameObject::Create("basicControl");
        if (root) go->transform()->SetParent(root->transform(), false);
        go->AddComponent<RhythmTool>();
        generator = go->AddComponent<BasicController>();
        own.object = go;
    }

    // Checked before decoding, so a file that is too long costs no decoding and never reaches the
    // generator.
    if (const std::optional<std::string> tooLong = OwnSongLength::Refusal(path)) {
        GameLog::Error("loadSong: " + *tooLong);
        HintBoxWnd::Show(*tooLong);
        CloseAfterFailure();
        Report(0, *tooLong);
        co_return;
    }
    auto request = e::AudioDecoder::DecodeFileAsync(path);
    {
        e::Until decoded{[request] { return request->isDone(); }};
        co_await decoded;
    }
    const e::AudioClipPtr clip = request->clip();
    if (!clip) {
        GameLog::Error("loadSong: " + request->error());
        HintBoxWnd::Show(UILocalization::Name("unable_to_find_mp3_file"));
        CloseAfterFailure();
        Report(0, request->error().empty() ? "the file could not be decoded" : request->error());
        co_return;
    }
    GameLog::Info("len:" + std::to_string(clip->length()));
    const std::string name = e::AudioDecoder::ClipNameFromPath(path);
    clip->SetName(name);
    const std::string audioPath = "file://" + path;
    SoundAssetManager::Instance()->SetDIYAudio(clip, audioPath);
    if (wait == ChartWait::WriterFlag) DIYNotesWriter::isWriting = true;
    if (BasicController* g = generator.get()) g->SetAudioClip(clip, false, "");
    if (wait == ChartWait::WriterFlag) {
        // A generator destroyed on the way (its window closed with its object) clears the flag as it goes.
        e::Until written{[generator] { return !DIYNotesWriter::isWriting || !generator; }};
        co_await written;
    } else {
        // Another clip handed to the generator meanwhile stops this generation: it counts as ended.
        e::Until ended{[generator, clip] {
            const BasicController* g = generator.get();
            return !g || ((g->audioClip != clip || !g->isGenerating()) && !DIYNotesWriter::isWriting);
        }};
        co_await ended;
    }
    // Fetched again after the wait, since the generator may have gone meanwhile.
    BasicController* g = generator.get();
    // A Written state alone is not enough: if the generator now holds another clip, the chart it
    // wrote is not this import's.
    if (!g || g->state() != BasicController::State::Written || g->audioClip != clip) {
        // For these two states the generator has shown its own toast, so a second one is held
        // back. A generator that is gone counts as not having shown any.
        const bool toasted = g && (g->state() == BasicController::State::TooShort ||
                                   g->state() == BasicController::State::TooFewNotes);
        if (!toasted) HintBoxWnd::Show(UILocalization::Name("error_song"));
        CloseAfterFailure();
        // The null test comes first because the other two cases read through `g`. An empty reason
        // from the generator is replaced below by a general one.
        std::string why = !g                    ? std::string("the chart's maker went away before it was done")
                          : g->audioClip != clip ? std::string("another song was handed over meanwhile")
                                                 : g->failure();
        Report(0, why.empty() ? "no chart was made" : why);
        co_return;
    }

    DIYData record;
    record.songName = name;
    record.songId = GlobalFunc::GetDIYSongId(name);
    record.audioPath = audioPath;
    record.noteName = name;
    record.speed = kSpeed;
    record.type = 0;
    if (wait == ChartWait::OwnGeneration) DIYNotesWriter::isWriting = true;
    // The kept copy belongs to the static map, so `row` stays valid through the wait below and
    // after this routine ends.
    SongData* row = KeepOwnSong(SongDataManager::Instance()->CreatOneDIYData(record));
    record.WriteToPresis();
    co_await e::Seconds{kStartDelay};
    // Set before the load, so the scene starts with this song.
    DataManager::PlaySong = row;
    GlobalFunc::LoadScene("Game");
    DataManager::SetDIYADIsAlreadyPlay(0);
    Report(1);
}

}  // namespace DIYImport
