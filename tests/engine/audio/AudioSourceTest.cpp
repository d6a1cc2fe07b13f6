/*
 * Checks an audio source's clock, playback states, mixing and spectrum against exact sample
 * counts, without a sound card. The fixture puts one source on a headless 48000 Hz device, and the
 * tests move it by two routes. Frames steps the engine, and the device then consumes 800 output
 * frames per 1/60 s step; some tests call AudioMixer::Render themselves to read the samples. Both
 * routes advance the same playing position, so a direct render also counts towards the source's
 * time. The mixer and the listener volume are shared between sources, so a test that changes them
 * affects more than its own source.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioMixer;

namespace {

constexpr int kDeviceRate = 48000;
// Must equal the step that Frames uses, or the expected times drift from the clock: 60 steps are
// one second and 48000 device frames.
constexpr double kStep = 1.0 / 60.0;

// A flat signal reads the same at whatever position or rate it is sampled, so a mixed level
// depends on volumes alone. The length is in frames: 4800 frames of 2 channels make 9600 samples.
AudioClipPtr Constant(int frames, int channels, int rate, float value = 0.25f) {
    return AudioClip::FromSamples("const", std::vector<float>(static_cast<size_t>(frames) * channels, value),
                                  channels, rate);
}

AudioClipPtr Sine(double hz, int seconds, int rate, float amplitude = 0.8f) {
    std::vector<float> data(static_cast<size_t>(rate) * seconds);
    // The phase comes from the index rather than from a running sum, so rounding does not build up
    // over the seconds and blur the spectral peak.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return AudioClip::FromSamples("sine", std::move(data), 1, rate);
}

}  // namespace

// The fixture has the same name as the class it tests, so the component has to be written
// engine::AudioSource here.
class AudioSource : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The rate is fixed before the source exists, so the sample counts in the tests do not
        // depend on a default device.
        engine::AudioSettings::UseHeadless(kDeviceRate);
        source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    }
    // Not owned: the component goes when its game object is destroyed.
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioSource, TimeAfterNFramesIsNTimesStepTimesPitch) {
    struct Case {
        int clipRate;
        float pitch;
        int frames;
        // Pitches such as 1.25 at the device's own rate advance by a step that a binary
        // fixed-point position holds exactly. 44100 / 48000 = 0.91875 has no finite binary form,
        // so those cases collect a little rounding and need a tolerance.
        double tolerance;  // 0: exact
    } cases[] = {
        {48000, 1.0f, 1, 0},    {48000, 1.0f, 60, 0},   {48000, 1.0f, 600, 0},  {48000, 0.5f, 90, 0},
        {48000, 1.25f, 120, 0}, {48000, 2.0f, 45, 0},   {48000, 0.0f, 30, 0},   {44100, 1.0f, 300, 1e-9},
        {44100, 1.1f, 300, 1e-6}, {22050, 0.9f, 240, 1e-6}, {96000, 1.3f, 200, 1e-6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clipRate << " Hz, pitch " << c.pitch << ", " << c.frames << " frames");
        source->Stop();
        // Thirty seconds outlast the longest case, 600 frames or 10 s, so the source is still
        // playing at the final check.
        source->SetClip(Constant(c.clipRate * 30, 1, c.clipRate));
        source->SetPitch(c.pitch);
        source->Play();
        Frames(c.frames);
        // For example, 90 frames at pitch 0.5 give 90 / 60 * 0.5 = 0.75 s of clip time.
        double want = c.frames * kStep * c.pitch;
        if (c.tolerance == 0) {
            EXPECT_DOUBLE_EQ(source->timeAsDouble(), want);
            EXPECT_FLOAT_EQ(source->time(), static_cast<float>(want));
        } else {
            EXPECT_NEAR(source->timeAsDouble(), want, c.tolerance);
        }
        // The sample index is truncated, and the small addition keeps a product such as
        // 799.9999999 from landing one sample low.
        EXPECT_EQ(source->timeSamples(), static_cast<int>(source->timeAsDouble() * c.clipRate + 1e-6));
        EXPECT_TRUE(source->isPlaying());
        source->SetClip(nullptr);
    }
}

TEST_F(AudioSource, TimeScaleAndFrameHitchesDoNotMoveTheAudioClock) {
    source->SetClip(Constant(48000 * 30, 2, 48000));
    source->Play();
    engine::Time::SetTimeScale(0.25f);
    // Sixty frames still give a full second at time scale 0.25; a clock fed by scaled time would
    // read 0.25.
    Frames(60);
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 1.0);
    // Uneven frames: the clock follows the consumed frames, whatever the deltas were.
    for (double dt : {0.001, 0.05, 0.0333, 0.2, 0.0157})
        engine::Loop::StepWithDelta(dt);
    double consumed = engine::AudioSettings::dspTime();
    EXPECT_NEAR(source->timeAsDouble(), consumed, 0.5 / 48000);
    // The five deltas total 0.3 s, or 14400 device frames, but two of them are fractional: 1598.4
    // and 753.6. Cutting each down to whole frames would lose one frame, twice the tolerance, so
    // the remainder has to carry over.
    EXPECT_NEAR(consumed, 1.0 + 0.001 + 0.05 + 0.0333 + 0.2 + 0.0157, 0.5 / 48000);
}

TEST_F(AudioSource, PauseHoldsUnPauseAndPlayContinueStopRewinds) {
    source->SetClip(Constant(48000 * 10, 1, 48000));
    source->Play();
    Frames(30);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // Half a second passes while paused; the clock must stay at the 0.5 s reached before.
    Frames(30);
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 0.5);
    source->UnPause();
    Frames(15);
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 0.75);
    source->Pause();
    source->Play();  // Play resumes from where the source stands
    Frames(15);
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 1.0);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 0.0);
    Frames(10);
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 0.0);
    source->UnPause();  // nothing to resume
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSource, SeekMovesTheClockAndPlayStartsFromTheSetTime) {
    source->SetClip(Constant(48000 * 10, 1, 48000));
    // The seek comes before Play, so it also shows that Play keeps a position set while stopped.
    source->SetTime(2.5f);
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 2.5);
    source->Play();
    Frames(60);
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 3.5);
    source->SetTime(1.0f);  // while playing
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 1.0);
    Frames(6);
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 1.1);
    source->SetTimeSamples(24000);
    EXPECT_EQ(source->timeSamples(), 24000);
    Frames(1);
    // One engine frame after the seek: 24000 + 800.
    EXPECT_EQ(source->timeSamples(), 24800);
    // Out of range: clamped to the clip.
    source->SetTime(-3.0f);
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 0.0);
    source->SetTimeSamples(10'000'000);
    // The upper limit is the clip length itself, 480000, one past the last frame, and not 479999.
    EXPECT_EQ(source->timeSamples(), 48000 * 10);
}

TEST_F(AudioSource, PitchChangeMidSongKeepsTheClockContinuous) {
    source->SetClip(Constant(48000 * 30, 1, 48000));
    source->Play();
    Frames(60);
    source->SetPitch(1.5f);
    Frames(60);
    source->SetPitch(0.5f);
    Frames(60);
    // Each second counts at the pitch it was played with, giving 3.0 s. Multiplying the whole
    // elapsed time by the latest pitch would give 1.5 s and make the clock jump at each change.
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 1.0 + 1.5 + 0.5);
    source->SetPitch(7.0f);
    // Pitch is held to the range 0 to 3, so a negative value stops the clock rather than playing
    // backwards.
    EXPECT_FLOAT_EQ(source->pitch(), 3.0f);
    source->SetPitch(-1.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 0.0f);
}

TEST_F(AudioSource, EndOfAClipStopsAndRewindsUnlessLooping) {
    source->SetClip(Constant(48000, 1, 48000));  // one second
    source->Play();
    Frames(59);
    EXPECT_TRUE(source->isPlaying());
    // The 60th frame reaches the end exactly; one more makes the check independent of whether the
    // stop comes on that frame or the next.
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 0.0);

    source->SetLoop(true);
    source->Play();
    Frames(90);
    EXPECT_TRUE(source->isPlaying());
    // 1.5 s of playing in a one-second clip wraps once and leaves 0.5 s.
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 0.5);
    // Play at the very end starts over.
    source->SetLoop(false);
    // Stop rewinds, so it has to come before the seek to the end.
    source->Stop();
    source->SetTimeSamples(48000);
    source->Play();
    Frames(1);
    EXPECT_EQ(source->timeSamples(), 800);
}

TEST_F(AudioSource, ChangingTheClipStopsAndRewinds) {
    auto a = Constant(48000 * 5, 1, 48000);
    source->SetClip(a);
    source->Play();
    Frames(30);
    source->SetClip(a);  // the same clip: nothing changes
    EXPECT_TRUE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 0.5);
    // The new clip has the same contents as the old one; clips are told apart by object, not by
    // samples, so this still counts as a change.
    source->SetClip(Constant(48000 * 5, 1, 48000));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 0.0);
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSource, LatencyIsTakenOffWhatIsHeard) {
    {
        // The block releases the mutex before the calls below, which use the same mixer.
        std::lock_guard lock(AudioMixer::Instance().mutex());
        AudioMixer::Instance().SetLatencyFrames(1000);
    }
    source->SetClip(Constant(48000 * 5, 1, 48000));
    source->SetTime(1.0f);
    source->Play();
    EXPECT_EQ(source->timeSamples(), 48000);
    Frames(1);  // 800 frames taken, none heard yet
    // With 800 frames taken and a latency of 1000 the difference is negative; the clock waits at
    // the start position instead of stepping back before it.
    EXPECT_EQ(source->timeSamples(), 48000);
    Frames(1);
    EXPECT_EQ(source->timeSamples(), 48000 + 1600 - 1000);
    Frames(10);
    // Twelve steps took 9600 frames in all, of which 8600 have been heard.
    EXPECT_EQ(source->timeSamples(), 48000 + 12 * 800 - 1000);
    source->Pause();
    EXPECT_EQ(source->timeSamples(), 48000 + 12 * 800) << "paused: where playback resumes";
}

TEST_F(AudioSource, DisablingTheSourceStopsIt) {
    source->SetClip(Constant(48000 * 5, 1, 48000));
    source->Play();
    Frames(10);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);  // plays on enable, as it has a clip and plays on awake
    EXPECT_TRUE(source->isPlaying());
    source->SetPlayOnAwake(false);
    // Reactivating the game object is the same kind of enable as above, but with play-on-awake off
    // the source stays stopped.
    source->gameObject()->SetActive(false);
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSource, OneShotsPlayOverTheClipAndLeaveTheClockAlone) {
    source->SetClip(Constant(48000 * 5, 1, 48000, 0.1f));
    source->SetVolume(0.5f);
    source->Play();
    // The one-shot's own scale multiplies with the source's volume, so it contributes 0.5 * 0.5 *
    // 0.4 = 0.1 to the mix.
    source->PlayOneShot(Constant(1600, 1, 48000, 0.4f), 0.5f);  // two frames long
    EXPECT_EQ(source->oneShotCount(), 1);
    auto& mixer = AudioMixer::Instance();
    float out[2 * 16];
    // Render directly to look at the mix: 0.5 * (0.1 + 0.5 * 0.4).
    mixer.Render(out, 16);
    EXPECT_FLOAT_EQ(out[0], 0.15f);
    EXPECT_FLOAT_EQ(out[1], 0.15f);
    Frames(2);
    EXPECT_EQ(source->oneShotCount(), 0);
    // The 16 frames rendered by hand moved the clock too. The one-shot had 1584 frames left after
    // them, so two engine frames finish it.
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), (16 + 1600) / 48000.0);
    source->PlayOneShot(Constant(48000, 1, 48000), 1.0f);
    // A null clip is ignored and adds no entry to the count.
    source->PlayOneShot(nullptr);
    EXPECT_EQ(source->oneShotCount(), 1);
    source->Stop();
    EXPECT_EQ(source->oneShotCount(), 0);
}

TEST_F(AudioSource, SpectrumOfASinePeaksAtItsBin) {
    struct Case {
        double hz;
        float pitch;
        int bins;
        // The nearest bin to hz * pitch * 2 * bins / 48000; for 5000 Hz and 8192 bins that is
        // 1706.67, so 1707.
        int wantBin;
    } cases[] = {
        {937.5, 1.0f, 1024, 40},   // bin width 48000 / 2048 = 23.4375 Hz, centred
        {1000.0, 1.0f, 1024, 43},  // 42.67
        {3000.0, 1.0f, 64, 8},     // width 48000 / 128 = 375 Hz
        {750.0, 2.0f, 512, 32},    // pitch 2 doubles the heard frequency: 1500 Hz, width 46.875
        {5000.0, 1.0f, 8192, 1707},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hz << " Hz, pitch " << c.pitch << ", " << c.bins << " bins");
        source->SetClip(Sine(c.hz, 3, 48000));
        source->SetPitch(c.pitch);
        source->Play();
        // One second gives 48000 output frames, enough to fill the largest block of 2 * 8192
        // samples. At pitch 2 the three-second clip lasts 1.5 s, so it has not ended yet.
        Frames(60);
        std::vector<float> spectrum(static_cast<size_t>(c.bins));
        ASSERT_TRUE(source->GetSpectrumData(spectrum.data(), c.bins, 0));
        int peak = static_cast<int>(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
        EXPECT_EQ(peak, c.wantBin);
        EXPECT_GT(spectrum[static_cast<size_t>(peak)], 0.5f);  // amplitude 0.8, less the off-centre loss
        EXPECT_LT(spectrum[static_cast<size_t>(peak)], 0.85f);
        // Far from the peak the window keeps leakage tiny.
        int far = peak > c.bins / 2 ? peak / 4 : std::min(c.bins - 1, peak * 3);
        EXPECT_LT(spectrum[static_cast<size_t>(far)], 1e-3f);
        source->SetClip(nullptr);
        source->SetPitch(1.0f);
    }
}

TEST_F(AudioSource, SpectrumRefusesBadSizesAndChannels) {
    source->SetClip(Sine(440, 1, 48000));
    source->Play();
    Frames(10);
    // As long as the largest size asked for, and filled with a value that makes clearing visible.
    std::vector<float> out(32768, 7.0f);
    for (int n : {100, 3, 0, -64, 32768}) {
        EXPECT_FALSE(source->GetSpectrumData(out.data(), n, 0)) << n;
    }
    EXPECT_FALSE(source->GetSpectrumData(out.data(), 64, 1));  // mono clip has no channel 1
    // The 7 is gone: a refused request leaves silence in the buffer rather than old values.
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_TRUE(source->GetSpectrumData(out.data(), 64, 0));
}

TEST_F(AudioSource, OutputDataIsWhatWasJustPlayed) {
    std::vector<float> ramp(4800);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 4800.0f;
    source->SetClip(AudioClip::FromSamples("ramp", ramp, 1, 48000));
    source->SetVolume(0.5f);
    source->Play();
    Frames(2);  // 1600 frames played
    float out[4];
    ASSERT_TRUE(source->GetOutputData(out, 4, 0));
    // The newest four samples, oldest first and after volume: frames 1596 to 1599 of the 1600
    // played. The first is 0.5 * 1596 / 4800 = 0.16625.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(out[i], 0.5f * static_cast<float>(1596 + i) / 4800.0f);
}

TEST_F(AudioSource, MixerSumsSourcesAppliesVolumesAndClamps) {
    auto* second = source->gameObject()->AddComponent<engine::AudioSource>();
    source->SetClip(Constant(4800, 2, 48000, 0.3f));
    // A stereo clip keeps its channels apart; a mono one feeds both.
    std::vector<float> lr(4800 * 2);
    for (size_t i = 0; i < lr.size(); i += 2) lr[i] = 0.1f, lr[i + 1] = -0.2f;
    second->SetClip(AudioClip::FromSamples("lr", lr, 2, 48000));
    source->Play();
    second->Play();
    float out[2 * 8];
    AudioMixer::Instance().Render(out, 8);
    // Left is 0.3 + 0.1 and right is 0.3 - 0.2, so a swapped or merged channel would show.
    EXPECT_FLOAT_EQ(out[0], 0.4f);
    EXPECT_FLOAT_EQ(out[1], 0.1f);
    source->SetVolume(0.5f);
    engine::AudioListener::SetVolume(0.5f);
    AudioMixer::Instance().Render(out, 8);
    // The source's volume scales its own part, 0.3 to 0.15, and the listener's scales the sum,
    // giving 0.125.
    EXPECT_FLOAT_EQ(out[0], 0.5f * (0.15f + 0.1f));
    engine::AudioListener::SetVolume(1.0f);
    source->SetVolume(1.0f);
    source->SetClip(Constant(4800, 1, 48000, 0.9f));
    second->SetClip(Constant(4800, 1, 48000, 0.9f));
    // Setting new clips stopped both sources, so they have to be started again.
    source->Play();
    second->Play();
    AudioMixer::Instance().Render(out, 8);
    // The sum of 1.8 is clamped to full scale.
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    second->SetMute(true);
    AudioMixer::Instance().Render(out, 8);
    EXPECT_FLOAT_EQ(out[0], 0.9f);
}

TEST_F(AudioSource, ResamplesAClipOfAnotherRate) {
    // A 24 kHz ramp on the 48 kHz device: every other output frame lies halfway between two clip frames.
    std::vector<float> ramp(100);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) * 0.01f;
    source->SetClip(AudioClip::FromSamples("ramp", ramp, 1, 24000));
    source->Play();
    float out[2 * 6];
    AudioMixer::Instance().Render(out, 6);
    // Each output frame advances half a clip frame: frame 3 reads position 1.5, between 0.01 and
    // 0.02, which gives 0.015. Only the left sample of each pair is checked.
    for (int f = 0; f < 6; ++f) EXPECT_NEAR(out[2 * f], 0.005f * static_cast<float>(f), 1e-6f) << f;
    EXPECT_EQ(source->timeSamples(), 3);
}

TEST_F(AudioSource, ListenerPauseFreezesEverySource) {
    source->SetClip(Constant(48000 * 5, 1, 48000));
    source->Play();
    Frames(30);
    engine::AudioListener::SetPause(true);
    Frames(30);
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 0.5);
    // A listener pause holds the clock without changing the source's own state, unlike Pause,
    // after which isPlaying is false.
    EXPECT_TRUE(source->isPlaying());
    engine::AudioListener::SetPause(false);
    Frames(30);
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 1.0);
}

TEST_F(AudioSource, DestroyedSourceLeavesTheMixer) {
    size_t before;
    {
        std::lock_guard lock(AudioMixer::Instance().mutex());
        before = AudioMixer::Instance().voiceCount();
    }
    engine::Object::DestroyImmediate(source->gameObject());
    // The component went with its game object, so the pointer is cleared before anything can use
    // it.
    source = nullptr;
    std::lock_guard lock(AudioMixer::Instance().mutex());
    EXPECT_EQ(AudioMixer::Instance().voiceCount(), before - 1);
}
