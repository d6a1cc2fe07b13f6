/*
 * Runs the character prefab cache against a Resources folder that the tests fill with Write. Names
 * go in through Preload or Load, and the results are read back from mLoadedAssets, the callback
 * indexes and the log. A failed lookup leaves an empty entry behind, and the tests follow how
 * Preload, Load and UnloadAll treat that entry afterwards.
 */
#include <gtest/gtest.h>

#include "resources/CharacterAssetManager.h"
#include "resources/ResourcesTestSupport.h"

namespace e = engine;

namespace suite {

class CharacterAssetManager : public restest::ResourcesFolderTest {
protected:
    ::CharacterAssetManager& M() { return *::CharacterAssetManager::Instance(); }
};

TEST_F(CharacterAssetManager, PreloadKeepsTheNameAndReportsEveryEntry) {
    Write("Characters/Runner.prefab", R"({"name": "Runner"})");
    std::vector<int> loaded;
    // Four entries give two keys. The empty string stores nothing but its index is still reported,
    // and "characters/Runner" loses its folder prefix and so falls on the same key as "Runner".
    M().Preload({"Hero", "", "characters/Runner", "Runner"}, [&](int i) { loaded.push_back(i); });
    EXPECT_EQ(loaded, (std::vector<int>{0, 1, 2, 3}));
    // Hero is missing: remembered under its own spelling, warned with the lower-case path.
    ASSERT_EQ(M().mLoadedAssets.count("Hero"), 1u);
    EXPECT_FALSE(M().mLoadedAssets["Hero"]);
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Warning,
                              "Load Charactor error: Not Found Prefab: <color=magenta>[characters/hero-Hero]</color>"));
    ASSERT_TRUE(M().mLoadedAssets["Runner"]);
    EXPECT_EQ(M().mLoadedAssets["Runner"]->name(), "Runner");
    EXPECT_EQ(M().mLoadedAssets.size(), 2u);
    // Without a callback.
    M().Preload({"Runner"}, nullptr);

    // An empty entry is tried again by the next Preload.
    Write("Characters/Hero.prefab", R"({"name": "Hero"})");
    M().Preload({"Hero"}, nullptr);
    EXPECT_TRUE(M().mLoadedAssets["Hero"]);
}

TEST_F(CharacterAssetManager, LoadWarnsOnceThenAnswersTheEmptyEntrySilently) {
    Write("Characters/Runner.prefab", R"({"name": "Runner"})");
    EXPECT_TRUE(M().Load("Runner"));
    EXPECT_FALSE(M().Load("Ghost"));
    EXPECT_EQ(mLog.Count("Load Charactor error: Not Found Prefab: <color=magenta>[Ghost]</color>"), 1);
    // The prefab exists from here on, yet Load keeps answering the empty entry left by the first
    // miss until UnloadAll drops it.
    Write("Characters/Ghost.prefab", R"({"name": "Ghost"})");
    EXPECT_FALSE(M().Load("Ghost"));
    EXPECT_EQ(mLog.Count("Not Found Prefab"), 1);
    EXPECT_EQ(M().BasePath(), "characters/");
    M().UnloadAll();
    EXPECT_TRUE(M().Load("Ghost"));
}

}  // namespace suite
