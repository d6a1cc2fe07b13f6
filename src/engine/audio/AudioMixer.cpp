/*
 * Moves each registered voice along its clip in fixed point and sums the samples into stereo
 * output. Render and Advance take the mutex, count the frames and pass each voice to MixVoice,
 * which mixes through MixClip or only moves through AdvanceClip; the two must agree on positions
 * and ends. HeardPosition and ReadRecentOutput work back from the rendered position to what is
 * audible now, and rely on the caller holding the mutex.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Loop.h"

namespace engine {
namespace {

constexpr AudioPosition kOne = AudioPosition{1} << kAudioFractionBits;
constexpr AudioPosition kFractionMask = kOne - 1;

// Scales the low 32 bits to a 0..1 weight for interpolation: position 1.5 has half of 2^32 there
// and gives 0.5.
inline float Frac(AudioPosition p) { return static_cast<float>(p & kFractionMask) * (1.0f / 4294967296.0f); }

}  // namespace

AudioMixer& AudioMixer::Instance() {
    // Never destroyed: sources and the device may still reach it while other statics are torn down at exit.
    static AudioMixer* mixer = [] {
        auto* m = new AudioMixer();
        // An engine reset restarts the clock and gives the listener back its defaults.
        Engine::AddToResetSlot(ResetSlot::AudioMixer, [m] {
            std::lock_guard lock(m->mutex());
            m->ResetClock();
            m->SetListenerVolume(1.0f);
            m->SetListenerPaused(false);
        });
        return m;
    }();
    return *mixer;
}

std::shared_ptr<AudioVoice> AudioMixer::CreateVoice() {
    auto voice = std::make_shared<AudioVoice>();
    std::lock_guard lock(mMutex);
    mVoices.push_back(voice);
    return voice;
}

// Waits for a running render, which holds the mutex for its whole block, so the mixer no longer
// reaches the voice once this returns.
void AudioMixer::RemoveVoice(const std::shared_ptr<AudioVoice>& voice) {
    std::lock_guard lock(mMutex);
    std::erase(mVoices, voice);
}

// A 44100 Hz clip at pitch 1 on a 48000 Hz output steps 0.91875 clip frames per output frame. Step
// 0 freezes a voice without ending it.
AudioPosition AudioMixer::StepFor(const AudioClip& clip, float pitch) const {
    if (pitch <= 0.0f) return 0;
    double step = static_cast<double>(pitch) * clip.frequency() / mOutputRate;
    return static_cast<AudioPosition>(std::llround(step * kAudioFractionScale));
}

AudioPosition AudioMixer::HeardPosition(const AudioVoice& voice) const {
    if (!voice.playing || voice.paused || !voice.clip) return voice.position;
    // With a latency of 512 and 100 frames rendered since the start, only 100 are taken back, so
    // the result does not reach behind a Play or seek.
    std::int64_t lag = std::min<std::int64_t>(mLatencyFrames, voice.renderedSinceStart);
    if (lag <= 0) return voice.position;
    AudioPosition back = static_cast<AudioPosition>(lag) * StepFor(*voice.clip, voice.pitch);
    if (back <= voice.position) return voice.position - back;
    AudioPosition length = static_cast<AudioPosition>(voice.clip->samples()) << kAudioFractionBits;
    if (voice.loop && length > 0) {
        // The way back may span several loops. With length 10, position 2 and 25 to go back, 25
        // becomes 5 and the result is 2 + 10 - 5 = 7.
        back %= length;
        return back <= voice.position ? voice.position - back : voice.position + length - back;
    }
    return 0;
}

// Recomputes the past from the clip instead of recording output, so the current pitch, volume and
// mute apply to the whole block. One-shots and the listener volume are left out.
void AudioMixer::ReadRecentOutput(const AudioVoice& voice, int channel, float* out, int count) const {
    std::fill(out, out + count, 0.0f);
    if (!voice.clip || count <= 0) return;
    const AudioClip& clip = *voice.clip;
    const int channels = clip.channels();
    const std::int64_t frames = clip.samples();
    if (channel < 0 || channel >= channels || frames == 0) return;
    const auto& data = clip.data();
    const std::int64_t heard = static_cast<std::int64_t>(HeardPosition(voice));
    const std::int64_t step = static_cast<std::int64_t>(StepFor(clip, voice.pitch));
    const std::int64_t length = frames << kAudioFractionBits;
    const float gain = voice.mute ? 0.0f : voice.volume;
    for (int i = 0; i < count; ++i) {
        // Signed, since the walk can pass the clip's start. The last sample lies one step before
        // the heard position, the first one `count` steps before it.
        std::int64_t p = heard - static_cast<std::int64_t>(count - i) * step;
        if (p < 0 || p >= length) {
            if (!voice.loop) continue;
            p %= length;
            // The remainder keeps the sign in C++: with length 10, -3 stays -3 and becomes 7 here.
            if (p < 0) p += length;
        }
        std::int64_t idx = p >> kAudioFractionBits;
        std::int64_t next = idx + 1 < frames ? idx + 1 : (voice.loop ? 0 : idx);
        float f = Frac(static_cast<AudioPosition>(p));
        float a = data[static_cast<size_t>(idx * channels + channel)];
        float b = data[static_cast<size_t>(next * channels + channel)];
        out[i] = gain * (a + (b - a) * f);
    }
}

// Adds to `out` rather than overwriting it, so voices can be summed. Returns false once a clip
// that does not loop has ended; the caller then does the rewinding.
bool AudioMixer::MixClip(const AudioClip& clip, AudioPosition& position, AudioPosition step, bool loop,
                         float gain, float* out, int frames) {
    const int channels = clip.channels();
    const AudioPosition length = static_cast<AudioPosition>(clip.samples()) << kAudioFractionBits;
    if (length == 0) return false;
    const float* data = clip.data().data();
    const size_t lastFrame = static_cast<size_t>(clip.samples()) - 1;
    // A mono clip feeds both sides from its one channel; channels past the second are not mixed.
    const size_t right = channels > 1 ? 1 : 0;
    for (int f = 0; f < frames; ++f) {
        if (position >= length) {
            if (!loop) return false;
            position %= length;
        }
        size_t idx = static_cast<size_t>(position >> kAudioFractionBits);
        const float* a = data + idx * channels;
        float l, r;
        if ((position & kFractionMask) == 0) {
            l = a[0];
            r = a[right];
        } else {
            // The last frame blends towards frame 0 in a loop, which avoids a step at the seam;
            // otherwise it is held.
            size_t nextIdx = idx < lastFrame ? idx + 1 : (loop ? 0 : idx);
            const float* b = data + nextIdx * channels;
            float t = Frac(position);
            l = a[0] + (b[0] - a[0]) * t;
            r = a[right] + (b[right] - a[right]) * t;
        }
        out[2 * f] += gain * l;
        out[2 * f + 1] += gain * r;
        position += step;
    }
    // Checks again after the last step, so a clip that ends exactly on the block's edge stops in
    // this block, as in AdvanceClip.
    if (position >= length) {
        if (!loop) return false;
        position %= length;
    }
    return true;
}

// MixClip's walk in closed form: the position moves `frames` steps; a looping clip wraps (the same remainder
// as wrapping at each crossing), another ends once the position reaches its length.
bool AudioMixer::AdvanceClip(const AudioClip& clip, AudioPosition& position, AudioPosition step, bool loop,
                             int frames) {
    const AudioPosition length = static_cast<AudioPosition>(clip.samples()) << kAudioFractionBits;
    if (length == 0) return false;
    const AudioPosition walked = static_cast<AudioPosition>(frames) * step;
    if (loop) {
        // Reducing both terms first keeps the sum below twice the length, which fits in 64 bits.
        // With length 10, position 8 and 25 walked, this gives (8 + 5) % 10 = 3.
        position = (position % length + walked % length) % length;
        return true;
    }
    // Tests the distance left: at position 7 of 10, walking 3 ends the clip and walking 2 leaves
    // it at 9. The first test keeps the subtraction from wrapping.
    if (position >= length || walked >= length - position) return false;
    position += walked;
    return true;
}

void AudioMixer::MixVoice(AudioVoice& voice, float* out, int frames) {
    // Mute only zeroes the gain; the voice still advances and can reach its end.
    const float gain = (voice.mute ? 0.0f : voice.volume) * mListenerVolume;
    if (voice.playing && !voice.paused && voice.clip) {
        AudioPosition step = StepFor(*voice.clip, voice.pitch);
        if (!(out ? MixClip(*voice.clip, voice.position, step, voice.loop, gain, out, frames)
                  : AdvanceClip(*voice.clip, voice.position, step, voice.loop, frames))) {
            // Reached the end without looping: the source stops and rewinds.
            voice.playing = false;
            voice.position = 0;
            voice.renderedSinceStart = 0;
        } else {
            voice.renderedSinceStart += frames;
        }
    }
    // One-shots run even when the main clip is stopped, but share the voice's pause, pitch and
    // gain. They do not loop.
    if (!voice.paused && !voice.oneShots.empty()) {
        for (auto& shot : voice.oneShots) {
            AudioPosition step = StepFor(*shot.clip, voice.pitch);
            if (!(out ? MixClip(*shot.clip, shot.position, step, false, gain * shot.volumeScale, out, frames)
                      : AdvanceClip(*shot.clip, shot.position, step, false, frames)))
                shot.clip.reset();
        }
        // An empty clip marks a finished shot; erasing after the loop keeps the vector unchanged
        // while it is walked.
        std::erase_if(voice.oneShots, [](const AudioVoice::OneShot& s) { return !s.clip; });
    }
}

void AudioMixer::Render(float* out, int frames) {
    if (frames <= 0) return;
    // Clearing first gives the voices a zero sum to add to, and leaves silence when the listener
    // is paused.
    std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * kOutputChannels);
    std::lock_guard lock(mMutex);
    // Counted before the pause check, so the device clock keeps running while the listener is
    // paused.
    mConsumed += frames;
    if (mListenerPaused) return;
    for (auto& voice : mVoices) MixVoice(*voice, out, frames);
    for (int i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mMutex);
    mConsumed += frames;
    if (mListenerPaused) return;
    for (auto& voice : mVoices) MixVoice(*voice, nullptr, frames);
}

}  // namespace engine
