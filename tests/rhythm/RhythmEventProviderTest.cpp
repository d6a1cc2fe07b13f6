/*
 * Drives a song tool by hand and checks what a provider on another object reports: new songs,
 * passed frames, beats, sub-beats, onsets, timing and the end of the song. Each test loads a short
 * clip, attaches listeners, then places the playback position and runs one display frame, in which
 * the events are raised. Beats are added directly to the tracker where a test needs them, so their
 * positions are known exactly. The list of enabled providers and its event are static, outside any
 * one provider.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TestClips.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SendMessage.h"
#include "rhythm/RhythmEventProvider.h"
#include "rhythm/RhythmTool.h"
#include "support/TestSupport.h"

namespace {

// Sits on the tool's own object and counts the end-of-song message, which is delivered by method
// name.
class EndCounter : public engine::Behaviour {
public:
    int ended = 0;
    void OnEndOfSong() { ++ended; }
};
// Runs during static initialisation, so the name is bound to the method before any test sends the
// message.
const bool kRegistered = [] {
    engine::ComponentMessages::Register<EndCounter>("OnEndOfSong", &EndCounter::OnEndOfSong);
    return true;
}();

constexpr int kFrames = 300;  // 10 s: too short for the tracker to find beats of its own

// The fixture carries the name of the class under test.
class RhythmEventProvider : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AudioSettings::UseHeadless(44100);
        go = engine::GameObject::Create("basicControl");
        tool = go->AddComponent<RhythmTool>();
        ends = go->AddComponent<EndCounter>();
        // The leading :: selects the component under test, since the bare name means this fixture
        // here.
        listener = engine::GameObject::Create("listener")->AddComponent<::RhythmEventProvider>();
    }
    void Load(std::vector<float> mono = {}) {
        // No samples means silence of exactly kFrames frames, at 1470 samples a frame.
        if (mono.empty()) mono.assign(static_cast<size_t>(kFrames) * 1470, 0.0f);
        tool->NewSong(testclips::Clip("song", std::move(mono), 1));
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(FramesUntil([&] { return tool->songLoaded(); }, 120, std::chrono::microseconds(200)));
    }
    // Puts the playback position at a fractional frame and runs one display frame.
    void At(double frame) {
        // Fractions of a frame survive as samples: frame 3.5 is sample 5145.
        tool->audioSource()->SetTimeSamples(static_cast<int>(frame * 1470));
        Frames(1);
    }
    engine::GameObject* go = nullptr;
    RhythmTool* tool = nullptr;
    EndCounter* ends = nullptr;
    ::RhythmEventProvider* listener = nullptr;
};

TEST_F(RhythmEventProvider, RegistryKeepsEnabledProvidersInOrder) {
    auto* second = engine::GameObject::Create("second")->AddComponent<::RhythmEventProvider>();
    ASSERT_EQ(::RhythmEventProvider::eventProviders().size(), 2u);
    EXPECT_EQ(::RhythmEventProvider::eventProviders()[0], listener);
    EXPECT_EQ(::RhythmEventProvider::eventProviders()[1], second);
    listener->SetEnabled(false);
    ASSERT_EQ(::RhythmEventProvider::eventProviders().size(), 1u);
    int raised = 0;
    // The event outlives the test while the lambda refers to its locals, so the handler has to be
    // removed before the test returns.
    int token = ::RhythmEventProvider::OnEventProviderEnabled().Add([&](::RhythmEventProvider* p) {
        EXPECT_EQ(p, listener);
        ++raised;
    });
    listener->SetEnabled(true);
    EXPECT_EQ(raised, 1);
    // Enabling appends, so the provider that was first now comes after the second one.
    EXPECT_EQ(::RhythmEventProvider::eventProviders().back(), listener);
    ::RhythmEventProvider::OnEventProviderEnabled().Remove(token);
}

TEST_F(RhythmEventProvider, ProvidersLearnOfTheSongWhenItIsReadyOrWhenTheyJoin) {
    std::vector<std::pair<std::string, int>> early, late;
    listener->onNewSong.AddListener([&](const std::string& name, int frames) { early.emplace_back(name, frames); });
    // A leftover value, there to show that a new song resets the offset to zero.
    listener->offset = 7;
    Load();
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0], (std::pair<std::string, int>{"song", kFrames}));
    EXPECT_EQ(listener->offset, 0);
    EXPECT_EQ(listener->totalFrames, kFrames);

    auto* joining = engine::GameObject::Create("late")->AddComponent<::RhythmEventProvider>();
    EXPECT_TRUE(late.empty());
    // Adding the component already enabled it, before a listener could be attached. Turning it off
    // and on again repeats the joining with the listener in place, and no display frame is needed
    // for the call.
    joining->SetEnabled(false);
    joining->onNewSong.AddListener([&](const std::string& name, int frames) { late.emplace_back(name, frames); });
    joining->SetEnabled(true);
    ASSERT_EQ(late.size(), 1u) << "initialised at once when a song is loaded";
    EXPECT_EQ(joining->totalFrames, kFrames);
}

TEST_F(RhythmEventProvider, LookAheadIsClampedToLeadLessTwentyFive) {
    Load();
    // The limit is written back into targetOffset itself: 500 becomes 275 and -3 becomes 0. The
    // offset in use follows within the same display frame.
    listener->targetOffset = 500;
    At(5);
    EXPECT_EQ(listener->targetOffset, 275);
    EXPECT_EQ(listener->offset, 275);
    listener->targetOffset = -3;
    At(6);
    EXPECT_EQ(listener->targetOffset, 0);
    EXPECT_EQ(listener->offset, 0);
}

TEST_F(RhythmEventProvider, GrowingLookAheadCatchesUpAtOnce) {
    Load();
    std::vector<int> frames;
    listener->onFrameChanged.AddListener([&](int f, int) { frames.push_back(f); });
    At(20);
    // Drops what the move to frame 20 delivered, leaving only the effect of the larger look-ahead.
    // The position then stays at 20 while ten more frames, 20 to 29, arrive in one display frame.
    frames.clear();
    listener->targetOffset = 10;
    At(20);
    EXPECT_EQ(frames, (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
}

TEST_F(RhythmEventProvider, EveryPassedFrameIsDeliveredOnce) {
    Load();
    std::vector<std::pair<int, int>> frames;
    listener->onFrameChanged.AddListener([&](int f, int last) { frames.emplace_back(f, last); });
    At(0);
    At(3.5);
    // Still inside frame 3, so nothing new is due. Frame 0 is not reported either, which leaves
    // frames 1 to 4 for the four moves.
    At(3.9);
    At(4);
    ASSERT_EQ(frames.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(frames[i].first, i + 1);
    EXPECT_EQ(frames[0].second, kFrames - 1) << "with the last analysed frame";
}

TEST_F(RhythmEventProvider, SubBeatsAreReportedHalfBeforeQuarter) {
    Load();
    tool->beatTracker.AddBeat(0, 100);
    tool->beatTracker.AddBeat(100, 100);
    struct Case {
        float from;
        double at;  // BeatTimer(at) = at / 100
        std::vector<int> reported;
    } cases[] = {{0.3f, 80, {2, 3}}, {0.2f, 80, {2, 1, 3}}, {0.9f, 30, {0}}, {0.5f, 60, {}}};
    for (const Case& c : cases) {
        std::vector<int> got;
        int token = listener->onSubBeat.AddListener([&](const Beat& prev, int kind) {
            got.push_back(kind);
            EXPECT_EQ(prev.index, 0);
        });
        // Sets the point the next display frame measures from; that frame then overwrites it with
        // the new beat time.
        listener->lastBeatTime = c.from;
        At(c.at);
        EXPECT_EQ(got, c.reported) << c.from << " -> " << c.at / 100;
        EXPECT_FLOAT_EQ(listener->lastBeatTime, static_cast<float>(c.at / 100));
        // The listener refers to this round's vector, so it must go before the next round starts.
        listener->onSubBeat.RemoveListener(token);
    }
}

TEST_F(RhythmEventProvider, OnsetBeatChangeAndTimingEvents) {
    // Loud bursts every second from 2 s on: onsets of the All band.
    auto mono = testclips::Bursts({2, 3, 4, 5, 6}, kFrames * 1470 / 44100.0, 44100);
    // Fixes the length at exactly kFrames frames, however the generator rounds.
    mono.resize(static_cast<size_t>(kFrames) * 1470);
    Load(mono);
    tool->beatTracker.AddBeat(40, 20);
    tool->beatTracker.AddBeat(60, 20);
    std::vector<int> onsets, beats, timing;
    listener->onOnset.AddListener([&](OnsetType type, const Onset& o) {
        EXPECT_EQ(type, OnsetType::All);
        onsets.push_back(o.index);
    });
    listener->onBeat.AddListener([&](const Beat& b) { beats.push_back(b.index); });
    listener->timingUpdate.AddListener([&](int f, float, float length, float phase) {
        timing.push_back(f);
        EXPECT_EQ(length, 20.0f);
        EXPECT_GE(phase, 0.0f);
    });
    // Steps one frame at a time past the last burst, which starts at 6 s or frame 180.
    for (int f = 0; f <= 200; ++f) At(f);
    std::vector<int> expected;
    // The expected onsets come from the tool's own analysis, so this checks their delivery and not
    // their detection. Frame 0 is left out because it is not delivered.
    for (const auto& [frame, o] : tool->all().onsets())
        if (frame >= 1 && frame <= 200) expected.push_back(frame);
    // Without an onset, the comparison below would pass on two empty lists.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(onsets, expected);
    EXPECT_EQ(beats, (std::vector<int>{40, 60}));
    EXPECT_EQ(timing.size(), 201u) << "once per display frame";
}

TEST_F(RhythmEventProvider, ReachingTheLastFrameEndsTheSong) {
    Load();
    tool->Play();
    // Frames count from 0, so 298 is the last but one and must not end the song; 299 does, once,
    // and playback stops with it.
    At(kFrames - 2);
    EXPECT_EQ(ends->ended, 0);
    At(kFrames - 1);
    EXPECT_EQ(ends->ended, 1);
    EXPECT_FALSE(tool->isPlaying());
}

TEST_F(RhythmEventProvider, NothingHappensBeforeASongIsLoaded) {
    int calls = 0;
    listener->onFrameChanged.AddListener([&](int, int) { ++calls; });
    Frames(3);
    // Play has no effect without a loaded song.
    tool->Play();
    EXPECT_FALSE(tool->isPlaying());
    EXPECT_EQ(calls, 0);
}

}  // namespace
