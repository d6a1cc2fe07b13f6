#pragma once
// The mixer: every audio source registers a voice here; the output device pulls interleaved stereo frames
// with Render, which advances each playing voice by exactly the frames it consumed. A voice's position is
// therefore the audio clock itself: it never follows frame deltas, so it cannot drift from what was played.
//
// Threads: Render runs on the device's thread (the SDL callback) or on the main thread (headless). Every voice
// field and every mixer setting is guarded by mutex(); sources lock it for each call.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Positions are clip sample frames in 32.32 fixed point, so a pitch step adds up without rounding drift.
using AudioPosition = std::uint64_t;
constexpr int kAudioFractionBits = 32;
constexpr double kAudioFractionScale = 4294967296.0;  // 2^32

struct AudioVoice {
    struct OneShot {
        AudioClipPtr clip;
        AudioPosition position = 0;
        float volumeScale = 1.0f;
    };

    AudioClipPtr clip;
    AudioPosition position = 0;  // next frame to render
    float pitch = 1.0f;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playing = false;  // started and not stopped (also while paused)
    bool paused = false;
    // Output frames rendered since the last Play or seek (caps the latency correction).
    std::int64_t renderedSinceStart = 0;
    std::vector<OneShot> oneShots;
};

class AudioMixer {
public:
    static constexpr int kOutputChannels = 2;

    static AudioMixer& Instance();

    std::mutex& mutex() { return mMutex; }

    std::shared_ptr<AudioVoice> CreateVoice();
    void RemoveVoice(const std::shared_ptr<AudioVoice>& voice);

    // Overwrites `out` with `frames` interleaved stereo frames and advances every playing voice. Takes the lock.
    void Render(float* out, int frames);
    // What Render does to the voices and the clock, for a device that discards the samples: every voice ends
    // where Render would leave it (positions, ends, one-shots), without mixing. Takes the lock.
    void Advance(int frames);

    // --- the calls below expect mutex() to be held ---
    int outputRate() const { return mOutputRate; }
    void SetOutputRate(int rate) { mOutputRate = rate > 0 ? rate : 48000; }
    int latencyFrames() const { return mLatencyFrames; }
    void SetLatencyFrames(int frames) { mLatencyFrames = frames > 0 ? frames : 0; }
    // Frames the device has taken since the clock was reset.
    std::int64_t consumedFrames() const { return mConsumed; }
    void ResetClock() { mConsumed = 0; }
    float listenerVolume() const { return mListenerVolume; }
    void SetListenerVolume(float v) { mListenerVolume = v < 0 ? 0 : (v > 1 ? 1 : v); }
    bool listenerPaused() const { return mListenerPaused; }
    void SetListenerPaused(bool p) { mListenerPaused = p; }
    size_t voiceCount() const { return mVoices.size(); }

    // Clip frames advanced per output frame at `pitch` (fixed point).
    AudioPosition StepFor(const AudioClip& clip, float pitch) const;
    // The position now being heard: the rendered position less the device latency (at most what was
    // rendered since the voice started or was moved).
    AudioPosition HeardPosition(const AudioVoice& voice) const;
    // Reads `count` frames of one channel of what `voice` plays, ending at the heard position, at the output
    // rate (so pitch shows in the frequencies); frames before the start of the clip read as 0.
    void ReadRecentOutput(const AudioVoice& voice, int channel, float* out, int count) const;

private:
    AudioMixer() = default;
    // With `out` null the voice only advances.
    void MixVoice(AudioVoice& voice, float* out, int frames);
    static bool AdvanceClip(const AudioClip& clip, AudioPosition& position, AudioPosition step, bool loop, int frames);
    bool MixClip(const AudioClip& clip, AudioPosition& position, AudioPosition step, bool loop, float gain,
                 float* out, int frames);

    std::mutex mMutex;
    std::vector<std::shared_ptr<AudioVoice>> mVoices;
    int mOutputRate = 48000;
    int mLatencyFrames = 0;
    std::int64_t mConsumed = 0;
    float mListenerVolume = 1.0f;
    bool mListenerPaused = false;
};

}  // namespace engine
