/*
 * Controls one mixer voice for a scene object. Setters change the voice under the mixer's mutex
 * and the next block picks the values up, while time is read through HeardPosition and so follows
 * what is heard. The clip is held twice: mClip serves checks made without the lock, and the
 * voice's copy is what the mixer reads. Starting, seeking and resuming clear renderedSinceStart,
 * so the latency correction does not reach back across the jump.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"

namespace engine {
namespace {

AudioMixer& Mixer() { return AudioMixer::Instance(); }

AudioPosition ToPosition(double frames) {
    // The negated test sends NaN to 0 along with zero and negative values.
    if (!(frames > 0)) return 0;
    return static_cast<AudioPosition>(std::llround(frames * kAudioFractionScale));
}

}  // namespace

AudioSource::AudioSource() {
    AudioSettings::device();  // a device pulls from the mixer from now on
    mVoice = Mixer().CreateVoice();
}

// Works whether or not OnDestroy has removed the voice already, since erasing an absent voice does
// nothing.
AudioSource::~AudioSource() { Mixer().RemoveVoice(mVoice); }

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves playback untouched. Another clip stops and rewinds the
    // voice but keeps its loop, volume, pitch and running one-shots.
    if (clip == mClip) return;
    mClip = clip;
    std::lock_guard lock(Mixer().mutex());
    mVoice->clip = std::move(clip);
    mVoice->playing = false;
    mVoice->paused = false;
    mVoice->position = 0;
    mVoice->renderedSinceStart = 0;
}

double AudioSource::timeAsDouble() const {
    if (!mClip) return 0.0;
    std::lock_guard lock(Mixer().mutex());
    AudioPosition heard = Mixer().HeardPosition(*mVoice);
    return static_cast<double>(heard) / kAudioFractionScale / mClip->frequency();
}

void AudioSource::SetTime(float seconds) {
    if (!mClip) return;
    // The clip's length itself is allowed: a looping voice wraps from there, and Play starts over.
    double frames = std::clamp(static_cast<double>(seconds) * mClip->frequency(), 0.0,
                               static_cast<double>(mClip->samples()));
    std::lock_guard lock(Mixer().mutex());
    mVoice->position = ToPosition(frames);
    mVoice->renderedSinceStart = 0;
}

int AudioSource::timeSamples() const {
    if (!mClip) return 0;
    std::lock_guard lock(Mixer().mutex());
    // The shift drops the fraction, so a heard position of 99.9 reads as frame 99.
    return static_cast<int>(Mixer().HeardPosition(*mVoice) >> kAudioFractionBits);
}

void AudioSource::SetTimeSamples(int samples) {
    if (!mClip) return;
    int frames = std::clamp(samples, 0, mClip->samples());
    std::lock_guard lock(Mixer().mutex());
    mVoice->position = static_cast<AudioPosition>(frames) << kAudioFractionBits;
    mVoice->renderedSinceStart = 0;
}

void AudioSource::Play() {
    if (!mClip) return;
    std::lock_guard lock(Mixer().mutex());
    // From the end a clip that does not loop would stop in the next block without a sound, so it
    // starts from 0.
    if (mVoice->position >= (static_cast<AudioPosition>(mClip->samples()) << kAudioFractionBits))
        mVoice->position = 0;
    mVoice->playing = true;
    mVoice->paused = false;
    mVoice->renderedSinceStart = 0;
}

void AudioSource::Pause() {
    std::lock_guard lock(Mixer().mutex());
    // Pausing an idle source would hold back later one-shots, as MixVoice skips them while the
    // voice is paused.
    if (!mVoice->playing && mVoice->oneShots.empty()) return;
    // What the device already took still plays out, so the rendered position is where playback stands.
    mVoice->paused = true;
}

void AudioSource::UnPause() {
    std::lock_guard lock(Mixer().mutex());
    if (!mVoice->paused) return;
    mVoice->paused = false;
    // Without this, time would jump back by the device latency on resuming, since HeardPosition
    // applies no correction during a pause.
    mVoice->renderedSinceStart = 0;
}

void AudioSource::Stop() {
    std::lock_guard lock(Mixer().mutex());
    mVoice->playing = false;
    mVoice->paused = false;
    mVoice->position = 0;
    mVoice->renderedSinceStart = 0;
    mVoice->oneShots.clear();
}

bool AudioSource::isPlaying() const {
    std::lock_guard lock(Mixer().mutex());
    // Follows the main clip only: a source with nothing but one-shots reports false.
    return mVoice->playing && !mVoice->paused;
}

bool AudioSource::isPaused() const {
    std::lock_guard lock(Mixer().mutex());
    return mVoice->paused;
}

bool AudioSource::loop() const {
    std::lock_guard lock(Mixer().mutex());
    return mVoice->loop;
}
void AudioSource::SetLoop(bool loop) {
    std::lock_guard lock(Mixer().mutex());
    mVoice->loop = loop;
}

float AudioSource::volume() const {
    std::lock_guard lock(Mixer().mutex());
    return mVoice->volume;
}
void AudioSource::SetVolume(float volume) {
    std::lock_guard lock(Mixer().mutex());
    // NaN is handled apart because clamp would pass it through.
    mVoice->volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::pitch() const {
    std::lock_guard lock(Mixer().mutex());
    return mVoice->pitch;
}
void AudioSource::SetPitch(float pitch) {
    std::lock_guard lock(Mixer().mutex());
    mVoice->pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, 3.0f);
}

bool AudioSource::mute() const {
    std::lock_guard lock(Mixer().mutex());
    return mVoice->mute;
}
void AudioSource::SetMute(bool mute) {
    std::lock_guard lock(Mixer().mutex());
    mVoice->mute = mute;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || clip->samples() == 0) return;
    std::lock_guard lock(Mixer().mutex());
    // The scale has no upper limit; above 1 it amplifies, and Render clamps the final sum.
    mVoice->oneShots.push_back({std::move(clip), 0, std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale)});
}

int AudioSource::oneShotCount() const {
    std::lock_guard lock(Mixer().mutex());
    return static_cast<int>(mVoice->oneShots.size());
}

bool AudioSource::GetOutputData(float* out, int n, int channel) const {
    if (!out || n <= 0) return false;
    std::lock_guard lock(Mixer().mutex());
    // Checked under the lock and against the voice's own clip, which stays locked through the read
    // so that rendering cannot move it midway.
    if (!mVoice->clip || channel < 0 || channel >= mVoice->clip->channels()) {
        std::fill(out, out + n, 0.0f);
        return false;
    }
    Mixer().ReadRecentOutput(*mVoice, channel, out, n);
    return true;
}

bool AudioSource::GetSpectrumData(float* out, int n, int channel, FFTWindow window) const {
    if (!out || n <= 0) return false;
    if (!FrequencyAnalyzer::IsValidSize(n)) {
        std::fill(out, out + n, 0.0f);
        return false;
    }
    // A real FFT needs twice as many samples as bins: n = 1024 reads 2048 frames.
    std::vector<float> recent(static_cast<size_t>(n) * 2);
    // GetOutputData takes the mutex itself, so it must not be held here. It is free again before
    // the FFT, which therefore does not hold up rendering.
    if (!GetOutputData(recent.data(), n * 2, channel)) {
        std::fill(out, out + n, 0.0f);
        return false;
    }
    return FrequencyAnalyzer::Compute(recent.data(), n, window, out);
}

void AudioSource::OnEnable() {
    // Runs on each enable, not just the first. OnDisable has rewound the voice, so playback
    // restarts from 0 unless the time was set meanwhile.
    if (mPlayOnAwake && mClip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    Mixer().RemoveVoice(mVoice);
}

}  // namespace engine
