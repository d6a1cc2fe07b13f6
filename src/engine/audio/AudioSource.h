#pragma once
// A sound player on a scene object. Its position comes from the frames the output device has consumed
// (less the device latency while playing), never from frame deltas: `time` is the audio clock.
//
// Play starts from the current `time` (set it first to start elsewhere); Stop and the natural end of a
// non-looping clip rewind to 0; Pause keeps the position for UnPause (or Play). Setting another clip stops.
// Pitch scales the playback rate (0 freezes it, at most 3); volume is 0..1.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/FrequencyAnalyzer.h"
#include "engine/core/Object.h"

namespace engine {

struct AudioVoice;

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return mClip; }
    void SetClip(AudioClipPtr clip);

    // Playback position in seconds / in sample frames of the clip.
    float time() const { return static_cast<float>(timeAsDouble()); }
    double timeAsDouble() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // True from Play until Stop, Pause or the end of a non-looping clip.
    bool isPlaying() const;
    bool isPaused() const;

    bool loop() const;
    void SetLoop(bool loop);
    float volume() const;
    void SetVolume(float volume);
    float pitch() const;
    void SetPitch(float pitch);
    bool mute() const;
    void SetMute(bool mute);
    bool playOnAwake() const { return mPlayOnAwake; }
    void SetPlayOnAwake(bool play) { mPlayOnAwake = play; }

    // Plays `clip` once over whatever else plays on this source, at volume x `volumeScale`; it does not
    // move `time` or `isPlaying`. Stop ends it, Pause holds it.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    int oneShotCount() const;

    // Spectrum of what this source is playing (one channel of the clip), from the 2 * n output frames before
    // the heard position: n magnitudes for frequencies k * outputRate / (2n). n must be a power of two
    // (1..16384) and the channel one of the clip's; otherwise returns false and writes zeros (when n > 0).
    bool GetSpectrumData(float* out, int n, int channel, FFTWindow window = FFTWindow::BlackmanHarris) const;
    // The last n output frames of one channel of this source (volume applied).
    bool GetOutputData(float* out, int n, int channel) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<AudioVoice> mVoice;
    AudioClipPtr mClip;  // main-thread copy of the voice's clip
    bool mPlayOnAwake = true;
};

}  // namespace engine
