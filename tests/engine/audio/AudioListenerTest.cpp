/*
 * Checks that an engine reset puts the listener's global volume and pause state back to their
 * defaults.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Loop.h"
#include "support/TestSupport.h"

namespace {
class AudioListener : public testsupport::EngineTest {};
}  // namespace

TEST_F(AudioListener, EngineResetRestoresVolumeAndPause) {
    engine::AudioListener::SetVolume(0.25f);
    engine::AudioListener::SetPause(true);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.25f);
    EXPECT_TRUE(engine::AudioListener::pause());
    // Both values are static, so without this reset they would carry over into later code.
    engine::Engine::Reset();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause());
}
