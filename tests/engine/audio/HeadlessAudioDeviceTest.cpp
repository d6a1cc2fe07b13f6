#include "engine/audio/HeadlessAudioDevice.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"

class HeadlessAudioDevice : public testsupport::EngineTest {};

TEST_F(HeadlessAudioDevice, ConsumesWhatTheUnscaledFrameClockAdvanced) {
    engine::AudioSettings::UseHeadless(44100);
    EXPECT_EQ(engine::AudioSettings::outputSampleRate(), 44100);
    EXPECT_FALSE(engine::AudioSettings::device().realOutput());
    engine::Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_DOUBLE_EQ(engine::AudioSettings::dspTime(), 1.0);
    // A frame rate that does not divide the sample rate still consumes the exact total over time.
    engine::Loop::UseFixedStep(1.0 / 144.0);
    Frames(144 * 3);
    EXPECT_NEAR(engine::AudioSettings::dspTime(), 4.0, 0.5 / 44100);
}

TEST_F(HeadlessAudioDevice, EngineResetRealignsWithoutABurst) {
    engine::AudioSettings::UseHeadless(48000);
    Frames(120);
    Relaunch();
    EXPECT_DOUBLE_EQ(engine::AudioSettings::dspTime(), 0.0);
    auto* source = engine::GameObject::Create("s")->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Create("silence", 48000 * 5, 2, 48000));
    source->Play();
    Frames(3);
    EXPECT_DOUBLE_EQ(source->timeAsDouble(), 3.0 / 60.0);
}

TEST_F(HeadlessAudioDevice, ConsumeDrivesTheMixerDirectly) {
    engine::AudioSettings::UseHeadless(48000);
    auto* source = engine::GameObject::Create("s")->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Create("silence", 48000 * 5, 1, 48000));
    source->Play();
    auto& device = dynamic_cast<engine::HeadlessAudioDevice&>(engine::AudioSettings::device());
    device.Consume(12345);
    EXPECT_EQ(source->timeSamples(), 12345);
    EXPECT_DOUBLE_EQ(engine::AudioSettings::dspTime(), 12345 / 48000.0);
}

// Test settings that make it behave like hardware: a source reads `latency` frames behind what was consumed,
// and a clock-rate factor consumes that much more or less per frame-clock second; a reset makes it exact again.
TEST_F(HeadlessAudioDevice, ReportedLatencyAndClockRateShowInTheSourceClock) {
    engine::AudioSettings::UseHeadless(48000);
    auto& device = dynamic_cast<engine::HeadlessAudioDevice&>(engine::AudioSettings::device());
    auto* source = engine::GameObject::Create("s")->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Create("silence", 48000 * 20, 1, 48000));
    device.SetLatencyFrames(1920);
    EXPECT_EQ(device.latencyFrames(), 1920);
    source->Play();
    Frames(60);
    EXPECT_NEAR(source->timeAsDouble(), 1.0 - 0.04, 1e-9);

    device.SetLatencyFrames(0);
    device.SetClockRate(1.005);
    const double before = source->timeAsDouble();
    Frames(120);
    EXPECT_NEAR(source->timeAsDouble() - before, 2.0 * 1.005, 1.0 / 48000);

    Relaunch();
    EXPECT_EQ(device.latencyFrames(), 0);
    EXPECT_DOUBLE_EQ(device.clockRate(), 1.0);
}

// The headless device advances the voices without mixing: each ends exactly where a render leaves it (the
// fixed-point position, the end of a clip that does not loop, one-shots that ran out), whatever the pitch,
// the clip's rate against the output's, or how the frames are cut into calls.
TEST_F(HeadlessAudioDevice, AdvancingLeavesEveryVoiceWhereARenderWould) {
    using engine::AudioMixer;
    struct Case {
        const char* what;
        int clipFrames, clipRate;
        float pitch;
        bool loop, paused;
        int oneShotFrames;  // 0: none
        int frames;
    };
    const Case cases[] = {
        {"looping, 44.1 kHz clip on 48 kHz", 1000, 44100, 1.0f, true, false, 0, 48000},
        {"looping, raised pitch", 777, 48000, 1.7f, true, false, 0, 30000},
        {"ends mid-call", 5000, 22050, 1.0f, false, false, 0, 20000},
        {"stopped pitch", 5000, 48000, 0.0f, false, false, 0, 9000},
        {"one-shot runs out", 48000 * 3, 48000, 1.25f, false, false, 3000, 12000},
        {"paused", 4000, 48000, 1.0f, true, true, 1000, 9000},
    };
    const int cuts[] = {1, 511, 4096, 7, 2000};
    auto& mixer = AudioMixer::Instance();
    std::vector<float> out(2 * 4096);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = engine::AudioClip::Create("c", c.clipFrames, 2, c.clipRate);
        auto shot = c.oneShotFrames ? engine::AudioClip::Create("s", c.oneShotFrames, 1, 44100) : nullptr;
        // One voice at a time in the mixer, moved by renders or by advances over the same cuts.
        auto play = [&](bool render) {
            auto voice = mixer.CreateVoice();
            {
                std::lock_guard lock(mixer.mutex());
                voice->clip = clip;
                voice->position = (engine::AudioPosition{13} << engine::kAudioFractionBits) + 12345;
                voice->pitch = c.pitch;
                voice->loop = c.loop;
                voice->playing = true;
                voice->paused = c.paused;
                if (shot) voice->oneShots.push_back({shot, 0, 1.0f});
            }
            for (int done = 0, k = 0; done < c.frames; ++k) {
                const int n = std::min(cuts[k % std::size(cuts)], c.frames - done);
                if (render) mixer.Render(out.data(), n);
                else mixer.Advance(n);
                done += n;
            }
            mixer.RemoveVoice(voice);
            return voice;
        };
        const auto rendered = play(true);
        const auto advanced = play(false);
        EXPECT_EQ(advanced->position, rendered->position);
        EXPECT_EQ(advanced->playing, rendered->playing);
        EXPECT_EQ(advanced->renderedSinceStart, rendered->renderedSinceStart);
        ASSERT_EQ(advanced->oneShots.size(), rendered->oneShots.size());
        for (size_t i = 0; i < advanced->oneShots.size(); ++i)
            EXPECT_EQ(advanced->oneShots[i].position, rendered->oneShots[i].position);
    }
}
