// Asynchronous scene loads and the active scene, on a fixed step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "support/TestSupport.h"

namespace {

class SceneManager : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"One", "Two"})
            engine::SceneManager::RegisterScene(name, [this, name] { mBuilt.push_back(name); });
    }
    // The builders from SetUp capture this fixture, so empty ones are registered under the same
    // names before it goes away. A later load of either name then does not write to a destroyed
    // mBuilt.
    void TearDown() override {
        for (const char* name : {"One", "Two"}) engine::SceneManager::RegisterScene(name, [] {});
        EngineTest::TearDown();
    }
    std::vector<std::string> mBuilt;
};

TEST_F(SceneManager, AnAsyncLoadIsDoneAtTheEndOfTheNextFrameAndALaterLoadReplacesIt) {
    auto one = engine::SceneManager::LoadSceneAsync("One");
    ASSERT_TRUE(one);
    EXPECT_FALSE(one->isDone);
    EXPECT_EQ(one->progress, 0.0f);
    // The second request comes before a frame has run, so only "Two" is built. The handle of "One"
    // must still become done, or code waiting on it would wait for ever.
    auto two = engine::SceneManager::LoadSceneAsync("Two");
    Frames(1);
    EXPECT_EQ(mBuilt, (std::vector<std::string>{"Two"}));
    EXPECT_TRUE(one->isDone);
    EXPECT_TRUE(two->isDone);
    EXPECT_EQ(two->progress, 1.0f);
    EXPECT_EQ(engine::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Nowhere"));
}

TEST_F(SceneManager, OnlyTheLoadedSceneCanBeMadeActive) {
    engine::SceneManager::LoadScene("One");
    EXPECT_TRUE(engine::SceneManager::SetActiveScene("One"));
    // The scene can be named by its string or by the value that GetActiveScene returns.
    EXPECT_TRUE(engine::SceneManager::SetActiveScene(engine::SceneManager::GetActiveScene()));
    EXPECT_FALSE(engine::SceneManager::SetActiveScene("Two"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "One");
}

}  // namespace
