// Song previews and the menu music. SoundManager plays; this decides which song, when it starts and what the
// song cells are told. Loads finish in later frames, in any order: only the latest request may play, and
// only while SoundManager::trySongData is still its song.
#include <any>
#include <functional>
#include <string>
#include <utility>

#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "game/GlobalFunc.h"
#include "resources/SoundAssetManager.h"
#include "resources/SoundManager.h"

namespace {

// Counts preview requests and stops; a load that completes after a newer one was made is dropped.
int gPreviewRequest = 0;

// The menu music's song while nothing was played.
constexpr int kDefaultBackSong = 1001;

void StopPreviewFade(SoundManager* sound) {
    if (!sound->fadePlaySong) return;
    sound->StopRoutine(sound->fadePlaySong);
    sound->fadePlaySong = {};
}

}  // namespace

void GlobalFunc::TryMusicStart(SongData* song, bool, float, float, std::function<void(float)> onProgress,
                               float volume) {
    if (!song) {
        GameLog::Warn("GlobalFunc: a preview of no song");
        return;
    }
    SoundManager::Instance()->SetTrySongData(song);
    const int request = ++gPreviewRequest;
    const int songId = song->SongId;
    SoundAssetManager::Instance()->Preload(
        {song->File},
        [request, songId, volume](int index) {
            // Found nowhere: a failure report, not a completed load.
            if (index < 0) return;
            if (request != gPreviewRequest) return;
            SoundManager* sound = SoundManager::Instance();
            SongData* current = sound->trySongData;
            if (!current || current->SongId != songId) return;
            SendMessage(nullptr, "", "StartTryMusic", songId);
            SendMessage(nullptr, "", "StartTryMusicDIY", -1);
            sound->TryMusic(true, volume);
            current->downLoadProgress = -1;
        },
        std::move(onProgress));
}

void GlobalFunc::TryMusicEnd() {
    ++gPreviewRequest;
    SoundManager::Instance()->StopTryMusic();
    SendMessage(nullptr, "", "StartTryMusic", -1);
}

void GlobalFunc::TryMusicDIY(const std::string& path, std::function<void()> onFailed) {
    const int request = ++gPreviewRequest;
    SoundAssetManager::Instance()->PreLoadDIY(
        path,
        [request] {
            if (request != gPreviewRequest) return;
            SoundManager* sound = SoundManager::Instance();
            // A catalogue preview still fading would switch the clip back under the own song.
            sound->StopTryMusic();
            sound->PlayMusicDIY(true, 0);
        },
        std::move(onFailed));
}

void GlobalFunc::StopMusic() { SoundManager::Instance()->StopMusic(); }

void GlobalFunc::SetBackMusicID(int id) { backMusicID = id; }

void GlobalFunc::StopBackMusic() {
    SoundManager* sound = SoundManager::Instance();
    backMusicID = sound->trySongData ? sound->trySongData->SongId : -1;
    // The song stays chosen (a second stop remembers it again), but nothing of it may start after this.
    ++gPreviewRequest;
    StopPreviewFade(sound);
    sound->StopMusic();
}

void GlobalFunc::PlayBackMusic(bool useCache) {
    int id = DataManager::LastPlaySongId();
    if (id < 1) id = kDefaultBackSong;
    if (useCache && backMusicID > 0) id = backMusicID;
    SongData* song = SongDataManager::Instance()->GetItem(id);
    if (!song) {
        GameLog::Warn("GlobalFunc: no song {0} for the menu music", id);
        return;
    }
    TryMusicStart(song, true, 0, 0, nullptr, 1);
}
