#include "engine/audio/SdlAudioDevice.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "support/TestSupport.h"

// The SDL device runs here on SDL's "dummy" driver: a real callback thread at the real pace, no sound card.
class SdlAudioDevice : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const char* old = std::getenv("SDL_AUDIODRIVER");
        mOldDriver = old ? old : "";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        engine::AudioSettings::UseHeadless();
        if (mOldDriver.empty()) unsetenv("SDL_AUDIODRIVER");
        else setenv("SDL_AUDIODRIVER", mOldDriver.c_str(), 1);
        EngineTest::TearDown();
    }
    std::string mOldDriver;
};

TEST_F(SdlAudioDevice, SourcePositionFollowsTheCallbackNotTheFrameLoop) {
    if (!engine::AudioSettings::UseSdl(48000, 512)) GTEST_SKIP() << "SDL has no dummy audio driver here";
    auto& device = engine::AudioSettings::device();
    EXPECT_STREQ(device.name(), "sdl");
    EXPECT_TRUE(device.realOutput());
    const int buffer = device.latencyFrames();
    ASSERT_GT(buffer, 0);

    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::FromSamples("c", std::vector<float>(48000 * 20, 0.1f), 1, 48000));
    source->Play();
    const double startDsp = engine::AudioSettings::dspTime();
    // No frame runs: only the device's callback can move the source.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (source->timeSamples() < 4 * buffer && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    source->Pause();
    int played = source->timeSamples();
    ASSERT_GE(played, 4 * buffer) << "the device never pulled";
    // The callback takes whole buffers, so the paused position is a whole number of them.
    EXPECT_EQ(played % buffer, 0) << played;
    double consumed = (engine::AudioSettings::dspTime() - startDsp) * device.sampleRate();
    EXPECT_LE(played, consumed + buffer);
}

TEST_F(SdlAudioDevice, FallsBackToHeadlessWhenNoDeviceOpens) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(engine::AudioSettings::UseSdl());
    EXPECT_STREQ(engine::AudioSettings::device().name(), "headless");
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "using the headless device"));
}
