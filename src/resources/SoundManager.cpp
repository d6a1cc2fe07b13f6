/*
 * Plays music and previews through one source and effects through another. GetSoundIndex asks
 * SoundAssetManager for a name's clip and registers it under a runtime index; GetAudioClip turns
 * the index back into the clip. Two routines move the music source's volume, MusicFade for
 * previews and FadeOut for stopping, and starting one stops the other so that they do not compete.
 * Awake has to run first, because it sets up both sources.
 */
#include "resources/SoundManager.h"

#include <algorithm>
#include <regex>

#include "core/log/GameLog.h"
#include "data/tables/SongData.h"
#include "engine/audio/FrequencyAnalyzer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Routine.h"
#include "resources/SoundAssetManager.h"

namespace {
constexpr float kFadeStep = 0.05f;

bool IsSongClipName(const std::string& name) {
    // The search accepts a match anywhere in the name: "12_abc" and "x12_abc" count as songs,
    // "bgm_01" does not, as no underscore follows its digits. Being static, the pattern is
    // compiled once.
    static const std::regex song(R"(\d+_\S+)");
    return std::regex_search(name, song);
}
}  // namespace

engine::AudioClipPtr SoundManager::AudioClipInfo::Clip() {
    if (!mClip) mClip = SoundAssetManager::Instance()->Load(Name);
    return mClip;
}

void SoundManager::Awake() {
    MonoSingleton<SoundManager>::Awake();
    if (IsDestroying()) return;  // a duplicate that removed itself
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    soundAudioSource = gameObject()->AddComponent<engine::AudioSource>();
    audioSource->SetPlayOnAwake(false);
    soundAudioSource->SetPlayOnAwake(false);
}

int SoundManager::GetSoundIndex(const std::string& name) {
    if (name.empty()) return -1;
    if (auto it = mSoundIndexMap.find(name); it != mSoundIndexMap.end()) return it->second;
    auto clip = SoundAssetManager::Instance()->Load(name);
    if (!clip) {
        GameLog::Warn("Fail to found sound: <color=orange>[{0}]</color>", name);
        return -1;
    }
    // The trim runs after the load, and `clip` keeps the new clip alive even if its cache entry is
    // dropped. The first name registered gets 65536, the next 65537; a name that failed to load
    // gets no index and is tried again next time.
    ClearRuntimeClip();
    int index = RUNTIME_BASE + Index;
    mSoundIndexMap[name] = index;
    mRuntimeClips.insert_or_assign(index, AudioClipInfo(name, clip));
    ++Index;
    return index;
}

engine::AudioClipPtr SoundManager::GetAudioClip(int index) {
    if (index < 0) return nullptr;
    auto it = mRuntimeClips.find(index);
    if (it == mRuntimeClips.end()) return nullptr;
    return it->second.Clip();
}

void SoundManager::ClearRuntimeClip() {
    auto* loader = SoundAssetManager::Instance();
    loader->ClearAB();
    // Indices are collected first because erasing from the map inside the range loop would
    // invalidate its iterator.
    std::vector<int> stale;
    for (auto& [index, info] : mRuntimeClips)
        if (IsSongClipName(info.Name) && !loader->HasAudioCache(info.Name)) stale.push_back(index);
    for (int index : stale) {
        auto it = mRuntimeClips.find(index);
        engine::AudioClipPtr clip = it->second.mClip;
        it->second.SetClip(nullptr);
        // Name lives in the record, so the name's index entry has to go before the record itself.
        mSoundIndexMap.erase(it->second.Name);
        mRuntimeClips.erase(it);
        // Destroyed at once: no source keeps playing it and the resource cache lets it go.
        if (clip) {
            for (auto* source : {audioSource, soundAudioSource})
                if (source && source->clip() == clip) source->SetClip(nullptr);
            engine::Resources::UnloadAsset(clip);
        }
    }
}

void SoundManager::PlaySound(const std::string& name, float startTime, float vol) {
    if (IsSoundOn < 1) return;
    PlayHitSound(name, startTime, vol);
}

void SoundManager::PlayHitSound(const std::string& name, float startTime, float vol) {
    auto clip = GetAudioClip(GetSoundIndex(name));
    // Set even when null, so an unknown name does not leave the previous effect's clip on the
    // source. There is one effects source, so a new sound replaces the one before it.
    soundAudioSource->SetClip(clip);
    if (!clip) return;
    soundAudioSource->SetTime(startTime);
    soundAudioSource->Play();
    soundAudioSource->SetVolume(vol);
}

void SoundManager::PlayMusic(const std::string& name, float time, bool isLoop) {
    curTryState = TryState::close;
    trySongData = nullptr;
    if (!audioSource) return;  // the music source may be absent
    audioSource->SetClip(GetAudioClip(GetSoundIndex(name)));
    if (!audioSource->clip()) return;
    audioSource->SetTime(time);
    audioSource->SetLoop(isLoop);
    audioSource->SetVolume(1.0f);
    audioSource->Play();
}

void SoundManager::PlayMusicDIY(bool loop, float startTime) {
    curTryState = TryState::close;
    audioDIY = SoundAssetManager::Instance()->AudioDIY;
    if (!audioSource) return;
    audioSource->SetClip(audioDIY);
    if (!audioSource->clip()) return;
    audioSource->SetTime(startTime);
    audioSource->SetLoop(loop);
    audioSource->SetVolume(1.0f);
    audioSource->Play();
}

void SoundManager::StopMusic() {
    if (audioSource && audioSource->clip()) audioSource->Stop();
}

void SoundManager::StopMusicFadeOut() {
    // A preview still fading would work against the fade-out (and start its song after the stop).
    if (fadePlaySong) {
        StopRoutine(fadePlaySong);
        fadePlaySong = {};
    }
    fadeOutHandle = StartRoutine(FadeOut());
}

engine::Routine SoundManager::FadeOut() {
    if (!audioSource->clip()) co_return;
    while (audioSource->volume() > 0.0f) {
        audioSource->SetVolume(audioSource->volume() - kFadeStep);
        co_await engine::NextFrame{};
    }
    // The steps rarely land on 0 exactly (0.12 goes to 0.07, 0.02, then past it), so the end value
    // is set outright.
    audioSource->SetVolume(0.0f);
    if (audioSource->clip()) audioSource->Stop();
    fadeOutHandle = {};
}

void SoundManager::TryMusic(bool isLoop, float volume) {
    if (!trySongData) return;
    TryMusicFile(trySongData->File, isLoop, volume);
}

void SoundManager::TryMusic(SongData* sData, bool isLoop, float volume) {
    trySongData = sData;
    TryMusic(isLoop, volume);
}

// A running preview is replaced, not queued. The new fade starts from the volume reached so far:
// interrupted at 0.4, it needs about 8 frames to reach silence before the clip changes.
void SoundManager::TryMusicFile(const std::string& file, bool isLoop, float volume) {
    curTryState = TryState::prepare;
    curVolume = volume;
    if (fadePlaySong) StopRoutine(fadePlaySong);
    fadePlaySong = StartRoutine(MusicFade(file, 0.0f, isLoop));
}

// The name is a copy because the routine runs on after the caller's string may be gone. From
// volume 1 to a target of 0.5 it takes about 20 frames down and 10 up. With no clip found, the
// source stays empty, yet the state still becomes playing and the volume still rises.
engine::Routine SoundManager::MusicFade(std::string name, float position, bool isLoop) {
    if (fadeOutHandle) {
        StopRoutine(fadeOutHandle);
        fadeOutHandle = {};
    }
    while (audioSource->volume() > 0.0f) {
        audioSource->SetVolume(audioSource->volume() - kFadeStep);
        co_await engine::NextFrame{};
    }
    audioSource->SetVolume(0.0f);
    audioSource->SetClip(GetAudioClip(GetSoundIndex(name)));
    if (audioSource->clip()) {
        audioSource->SetTime(position);
        audioSource->SetLoop(isLoop);
        audioSource->Play();
    }
    curTryState = TryState::playing;
    // A source's volume stops at 1: a larger target would never be reached.
    while (audioSource->volume() < std::min(curVolume, 1.0f)) {
        audioSource->SetVolume(audioSource->volume() + kFadeStep);
        co_await engine::NextFrame{};
    }
    audioSource->SetVolume(curVolume);
    fadePlaySong = {};
}

void SoundManager::StopTryMusic() {
    trySongData = nullptr;
    curTryState = TryState::close;
    if (fadePlaySong) {
        StopRoutine(fadePlaySong);
        fadePlaySong = {};
    }
    if (audioSource->clip()) audioSource->Stop();
}

void SoundManager::SetPitch(float pitch) {
    if (audioSource) audioSource->SetPitch(pitch);
}

bool SoundManager::GetIsPlaying() const { return audioSource && audioSource->isPlaying(); }

std::vector<float> SoundManager::GetSpectrumData(int sampleSize) const {
    // A power of two shares no bit with the number below it: 256 & 255 is 0, 300 & 299 is 296.
    // Zero would pass that test, so sizes below 1 are refused first.
    if (sampleSize <= 0 || (sampleSize & (sampleSize - 1)) != 0 || !audioSource->isPlaying()) return {};
    std::vector<float> spectrum(static_cast<size_t>(sampleSize));
    if (!audioSource->GetSpectrumData(spectrum.data(), sampleSize, 0, engine::FFTWindow::BlackmanHarris)) return {};
    return spectrum;
}

// A name already listed keeps its place, so the order is that of first adding.
void SoundManager::AddGameAudioClips(const std::string& name) {
    if (std::find(mPlaySoundList.begin(), mPlaySoundList.end(), name) == mPlaySoundList.end())
        mPlaySoundList.push_back(name);
}

// With {a, b, c} listed, a goes: its index, its cached clip with any bundle, and its record.
// Asking for a again loads it anew under a fresh index.
void SoundManager::CleanExcessAudioClips() {
    while (mPlaySoundList.size() > 2) {
        std::string name = mPlaySoundList.front();
        mSoundIndexMap.erase(name);
        auto found = std::find_if(mRuntimeClips.begin(), mRuntimeClips.end(),
                                  [&](const auto& kv) { return kv.second.Name == name; });
        SoundAssetManager::Instance()->RemoveAudioClip(name);
        if (found != mRuntimeClips.end()) mRuntimeClips.erase(found);
        mPlaySoundList.erase(mPlaySoundList.begin());
    }
}
