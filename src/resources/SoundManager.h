#pragma once
// The game's one audio player: a music source (level songs, menu music, previews, the own song) and an
// effects source on the same object. Callers name what to play; each name gets a runtime index (from 65536,
// never reused) and its clip comes from the clip loader (SoundAssetManager).
//
// The preview fades the old music out by 0.05 per frame, switches the clip, and fades in by 0.05 per frame to
// the asked volume. Song clips (names matching "\d+_\S+") that the loader has evicted are released before each
// new registration; CleanExcessAudioClips keeps only the two newest songs played in levels.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

class SongData;

class SoundManager : public MonoSingleton<SoundManager> {
public:
    enum class TryState { close = 0, prepare = 1, playing = 2 };

    struct AudioClipInfo {
        AudioClipInfo(std::string name, engine::AudioClipPtr clip) : Name(std::move(name)), mClip(std::move(clip)) {}
        // The clip, loaded again by name when the record has lost it.
        engine::AudioClipPtr Clip();
        void SetClip(engine::AudioClipPtr clip) { mClip = std::move(clip); }
        std::string Name;
        engine::AudioClipPtr mClip;
    };

    static constexpr int RUNTIME_BASE = 65536;

    // An effect on the effects source; nothing while the sound switch (IsSoundOn) is off.
    void PlaySound(const std::string& name, float startTime, float vol);
    // A ring-hit sound: the same source, but it follows only the player's hit-sound switch, which the callers
    // ask, and plays whatever the sound switch says.
    void PlayHitSound(const std::string& name, float startTime, float vol);
    void PlayMusic(const std::string& name, float time, bool isLoop);
    void PlayMusicDIY(bool loop, float startTime);
    void StopMusic();
    void StopMusicFadeOut();
    // The preview of the chosen song (`trySongData`); nothing when no song is chosen.
    void TryMusic(bool isLoop, float volume);
    // Chooses `sData`, then previews it.
    void TryMusic(SongData* sData, bool isLoop, float volume);
    void SetTrySongData(SongData* sData) { trySongData = sData; }
    // The preview of a song file (the song row's `File`): fades the old music out, then the song in.
    void TryMusicFile(const std::string& file, bool isLoop, float volume);
    void StopTryMusic();
    void SetPitch(float pitch);
    bool GetIsPlaying() const;
    // The music's spectrum (channel 0, Blackman-Harris); empty when the size is not a power of two or nothing
    // plays.
    std::vector<float> GetSpectrumData(int sampleSize) const;
    void CleanExcessAudioClips();
    void AddGameAudioClips(const std::string& name);
    // The sound switch: 1 plays effects, 0 silences PlaySound. Music and previews play either way.
    void SetSound(int isSoundOn) { IsSoundOn = isSoundOn; }
    void InitHitSound(const std::string& clipName) {}

    int GetSoundIndex(const std::string& name);
    engine::AudioClipPtr GetAudioClip(int index);

    engine::AudioSource* audioSource = nullptr;
    engine::AudioSource* soundAudioSource = nullptr;
    std::unordered_map<std::string, int> mSoundIndexMap;
    std::map<int, AudioClipInfo> mRuntimeClips;
    int Index = 0;
    std::vector<std::string> mPlaySoundList;
    SongData* trySongData = nullptr;  // the song being previewed (rows are owned by their table)
    TryState curTryState = TryState::close;
    float curVolume = 1.0f;
    engine::RoutineHandle fadePlaySong;
    engine::RoutineHandle fadeOutHandle;
    engine::AudioClipPtr audioDIY;
    int IsSoundOn = 1;

protected:
    void Awake() override;

private:
    void ClearRuntimeClip();
    engine::Routine MusicFade(std::string name, float position, bool isLoop);
    engine::Routine FadeOut();
};
