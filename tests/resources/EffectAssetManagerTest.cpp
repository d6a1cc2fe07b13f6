/*
 * Checks how effect prefabs are loaded for unit ids and for plain names. An id is looked up in the
 * registry that RelativeAssetManager builds from the written lists, and its effects are loaded in
 * its place; other text is taken as an effect name. Results land in mLoadedAssets under lower-case
 * names, and a missing effect leaves an empty entry there.
 */
#include <gtest/gtest.h>

#include "resources/EffectAssetManager.h"
#include "resources/RelativeAssetManager.h"
#include "resources/ResourcesTestSupport.h"

namespace e = engine;

namespace suite {

// The fixture bears the name of the tested class, so the tested one needs the leading "::";
// without it the name would mean the fixture.
class EffectAssetManager : public restest::ResourcesFolderTest {
protected:
    ::EffectAssetManager& M() { return *::EffectAssetManager::Instance(); }
    void Effect(const std::string& name) { Write("Effect/" + name + ".prefab", R"({"name": ")" + name + R"("})"); }
    // The lists have to be on disk before Init builds the registry from them. A test that skips
    // this call works with an empty registry.
    void Lists(const std::string& deps, const std::string& common = "[]") {
        WriteLists(deps, "{}", common);
        ::RelativeAssetManager::Init();
    }
};

TEST_F(EffectAssetManager, AUnitIdWithAnEmptyRegistryIsSkippedButReported) {
    std::vector<int> loaded;
    M().Preload({"1001"}, [&](int i) { loaded.push_back(i); });
    EXPECT_EQ(loaded, (std::vector<int>{0}));
    EXPECT_TRUE(M().mLoadedAssets.empty());
    EXPECT_FALSE(mLog.Contains("Not Found"));
}

TEST_F(EffectAssetManager, UnitsLoadTheirListedOrSharedEffectsAndNamesLoadThemselves) {
    Effect("hit_a");
    Effect("hit_b");
    Effect("glow");
    Lists(R"({"1001": {"effect": ["hit_a", "hit_b"]}, "2002": {"reflectId": "1001"},
              "3003": {"effect": []}, "4004": {"reflectId": "9999"}})");
    std::vector<int> loaded;
    // All seven indexes are reported, but only four keys arise. 2002 leads to 1001 and so to hit_a
    // and hit_b, and " 1001 " is read as the same id despite its spaces. 3003 has an empty list
    // and 4004 points to an unlisted unit, so neither adds a key.
    M().Preload({"2002", "", "effect/GLOW", "3003", "4004", " 1001 ", "missing"}, [&](int i) { loaded.push_back(i); });
    EXPECT_EQ(loaded, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // 2002 shares 1001's list: 1001's effects were loaded for it.
    EXPECT_TRUE(M().mLoadedAssets["hit_a"]);
    EXPECT_TRUE(M().mLoadedAssets["hit_b"]);
    // A name is lower-cased and loses its prefix; a missing one is stored empty, without a warning.
    EXPECT_TRUE(M().mLoadedAssets["glow"]);
    ASSERT_EQ(M().mLoadedAssets.count("missing"), 1u);
    EXPECT_FALSE(M().mLoadedAssets["missing"]);
    EXPECT_EQ(M().mLoadedAssets.size(), 4u);
    EXPECT_FALSE(mLog.Contains("Not Found Prefab"));
}

TEST_F(EffectAssetManager, PreloadCommonLoadsTheCommonListThenAnswersOnce) {
    int calls = 0;
    M().PreloadCommon([&](int i) {
        EXPECT_EQ(i, 0);
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(M().mLoadedAssets.empty());

    Effect("spark");
    Lists("{}", R"(["Spark", "gone"])");
    calls = 0;
    M().PreloadCommon([&](int) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(M().mLoadedAssets["spark"]);
    EXPECT_EQ(M().mLoadedAssets.count("gone"), 1u);
}

TEST_F(EffectAssetManager, LoadWarnsOnceForAMissingEffect) {
    Effect("glow");
    EXPECT_TRUE(M().Load("glow"));
    EXPECT_FALSE(M().Load("nope"));
    EXPECT_FALSE(M().Load("nope"));
    EXPECT_EQ(mLog.Count("Load Effect error: Not Found Prefab: <color=magenta>[nope]</color>"), 1);
    EXPECT_EQ(M().BasePath(), "effect/");
}

TEST_F(EffectAssetManager, UnitIdsReadLikeIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int id;
    } cases[] = {{"1001", true, 1001}, {" 7 ", true, 7}, {"+12", true, 12}, {"-3", true, -3}, {"", false, 0},
                 {"12a", false, 0},    {"1.5", false, 0}, {"+-1", false, 0}, {"99999999999", false, 0}};
    // The id is compared only after a successful parse. 99999999999 has digits alone but does not
    // fit a 32-bit int, so it is refused like text.
    for (auto& c : cases) {
        int id = 0;
        EXPECT_EQ(::EffectAssetManager::ParseUnitId(c.text, id), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(id, c.id) << c.text;
        }
    }
}

}  // namespace suite
