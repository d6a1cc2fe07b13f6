/*
 * Checks who counts as the current song context and the current judgement sink. The fakes register
 * themselves on construction and the newest one wins, so a clear has to name the object that is
 * still registered. A sink is also guarded by a life token, which ends its registration.
 */
#include "track/ISongContext.h"

#include <gtest/gtest.h>

#include "SongFakes.h"
#include "engine/core/Loop.h"
#include "support/TestSupport.h"
#include "track/IJudgementSink.h"

namespace {

class ISongContextTest : public testsupport::EngineTest {};

TEST_F(ISongContextTest, RegistrationEndsWithItsOwnerAndOnlyTheOwnerClearsIt) {
    EXPECT_EQ(ISongContext::Current(), nullptr);
    EXPECT_EQ(IJudgementSink::Current(), nullptr);
    {
        trackfakes::FakeSong song;
        trackfakes::RecordingSink sink;
        EXPECT_EQ(ISongContext::Current(), &song);
        EXPECT_EQ(IJudgementSink::Current(), &sink);

        trackfakes::FakeSong other;  // registers itself in place of `song`
        // `song` has already been replaced, so this clear must change nothing; otherwise a song
        // going away late would unregister its successor.
        ISongContext::ClearCurrent(&song);
        EXPECT_EQ(ISongContext::Current(), &other);
    }
    EXPECT_EQ(ISongContext::Current(), nullptr);

    // An owner that dies without clearing is not reached through its expired life token.
    auto life = std::make_shared<int>(0);
    trackfakes::RecordingSink sink;
    IJudgementSink::SetCurrent(&sink, life);
    // `sink` itself is still alive here, so the null below can only come from the expired token.
    life.reset();
    EXPECT_EQ(IJudgementSink::Current(), nullptr);
}

TEST_F(ISongContextTest, EngineResetForgetsTheRegistration) {
    trackfakes::FakeSong song;
    ASSERT_EQ(ISongContext::Current(), &song);
    engine::Engine::Reset();
    EXPECT_EQ(ISongContext::Current(), nullptr);
}

}  // namespace
