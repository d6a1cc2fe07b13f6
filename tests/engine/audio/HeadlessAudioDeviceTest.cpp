#include "engine/audio/HeadlessAudioDevice.h"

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
