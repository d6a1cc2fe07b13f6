/*
 * Makes charts for a folder of test songs, one after another. Start finds the generator on the
 * scene object, lists the songs and starts a routine that checks each file's length, decodes it,
 * hands the clip to the generator and waits for it to finish or time out. finished() also turns
 * true when there is no generator, so code that polls it does not wait forever.
 */
#include "devtools/ImportSongs.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "core/FileUtility.h"
#include "engine/core/Application.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"
#include "rhythm/BasicController.h"
#include "rhythm/DIYNotesWriter.h"
#include "rhythm/OwnSongLength.h"
#include "rhythm/RhythmTool.h"

namespace fs = std::filesystem;

void ImportSongs::Start() {
    if (engine::GameObject* basic = engine::GameObject::Find("basic")) {
        bControl.Reset(basic->GetComponent<BasicController>());
        tool.Reset(basic->GetComponent<RhythmTool>());
    }
    if (!bControl) {
        engine::Log::Error("ImportSongs: no chart generator on a scene object named \"basic\"");
        mFinished = true;
        return;
    }
    ListSongs();
    StartRoutine(loadSong());
}

void ImportSongs::ListSongs() {
    songs.clear();
    auto folder = FileUtility::JoinUnder(engine::Application::dataPath(), songPath);
    if (!folder) return;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // The length test passes over a file named just ".mp3", which would have no song name.
        if (name.size() > 4 && name.ends_with(".mp3")) files.push_back(it->path());
    }
    if (ec) engine::Log::Error("ImportSongs: cannot list " + *folder + ": " + ec.message());
    // Directory order is unspecified, so sorting decides which of two files with one name is kept:
    // a/x.mp3 comes before b/x.mp3 and wins.
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        const std::string key = p.stem().string();
        auto same = std::find_if(songs.begin(), songs.end(), [&](const auto& e) { return e.first == key; });
        if (same != songs.end()) {
            engine::Log::Warning("ImportSongs: " + p.string() + " has the name of " + same->second + "; skipped");
            continue;
        }
        songs.emplace_back(key, p.string());
    }
}

engine::Routine ImportSongs::loadSong() {
    for (const auto& [name, path] : songs) {
        // Checked before decoding, so an over-long file costs no decoding time.
        if (const std::optional<std::string> tooLong = OwnSongLength::Refusal(path)) {
            engine::Log::Error("ImportSongs: " + *tooLong + "; skipped");
            continue;
        }
        auto request = engine::AudioDecoder::DecodeFileAsync(path);
        // Awaited waits are named locals: GCC 12 destroys a temporary awaitable's members twice.
        engine::AudioLoadRequest* pending = request.get();
        engine::Until decoded{[pending] { return pending->isDone(); }};
        co_await decoded;
        // The generator may be destroyed while the routine waits, so the handle is tested again
        // after each wait.
        if (!request->clip() || !bControl) continue;
        engine::Log::Error("Import : " + name);
        engine::AudioClipPtr clip = request->clip();
        clip->SetName(name);
        bControl->SetAudioClip(clip, true, diyPath);
        DIYNotesWriter::isWriting = true;
        const auto started = std::chrono::steady_clock::now();
        // The steady clock keeps a change of the system time from cutting the wait short or
        // stretching it.
        engine::Until generated{[this, started] {
            if (!bControl || !bControl->isGenerating()) return true;
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >
                   chartTimeoutSeconds;
        }};
        co_await generated;
        // The end of the wait is no proof of a chart; a timeout or a failure also gets here, so
        // the state decides.
        if (bControl && bControl->state() == BasicController::State::Written) ++mWritten;
    }
    mFinished = true;
}
