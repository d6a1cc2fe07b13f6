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
