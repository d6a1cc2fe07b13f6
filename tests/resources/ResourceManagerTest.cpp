// The bundle cache: lower-case keys, one load per path, pinned bundles surviving unload-all; and the sound
// loader's bundle adapter on top of the kit.
#include "AssetKitFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/assets/TextAsset.h"
#include "resources/ResourceManager.h"
#include "resources/SoundBundleAdapter.h"
#include "support/AudioFixtures.h"

namespace {

using namespace reskit_test;
using Pelkan::ResourceManager;

// Ships two small bundles before each test, so a test starts with both available to load and
// neither requested yet.
class ResourceManagerTest : public AssetKitTest {
protected:
    void SetUp() override {
        AssetKitTest::SetUp();
        ShipAndStart({{"ui/icons", BundleBytes({{"star.txt", "STAR"}})}, {"ui/pinned", BundleBytes({{"p.txt", "P"}})}}, {});
    }
    // Counts answers apart from the bundle they bring, so an empty answer (calls 1, bundle null)
    // differs from no answer at all (calls 0).
    struct Got {
        int calls = 0;
        engine::AssetBundlePtr bundle;
    };
    // The callback holds a reference to g, so the Got must outlive the pending load; the tests
    // pump until it has answered.
    ResourceManager::BundleCallback Into(Got& g) {
        return [&g](engine::AssetBundlePtr b) {
            ++g.calls;
            g.bundle = std::move(b);
        };
    }
};

TEST_F(ResourceManagerTest, APathIsLoadedOnceWhateverItsCase) {
    Got first, second, third;
    ResourceManager::LoadAssetBundle("UI/Icons", Into(first));
    ResourceManager::LoadAssetBundle("ui/icons", Into(second));  // while the first load is under way
    EXPECT_EQ(first.calls + second.calls, 0);
    PumpUntil([&] { return first.calls > 0 && second.calls > 0; });
    // Runs a few frames past the answers, so that a callback fired twice would show in the counts
    // below.
    Frames(3);
    EXPECT_EQ(first.calls, 1);  // one answer each, with the bundle
    EXPECT_EQ(second.calls, 1);
    ASSERT_TRUE(first.bundle);
    EXPECT_EQ(first.bundle, second.bundle);
    // A separate read for the second spelling would make this 5.
    EXPECT_EQ(mgr->taskState().taskcount, 4);  // the start-up's 3 reads and one bundle read

    ResourceManager::LoadAssetBundle("Ui/ICONS", Into(third));
    EXPECT_EQ(third.calls, 1);  // cached: at once
    EXPECT_EQ(third.bundle, first.bundle);
    // The asset is asked for as star although it was packed as star.txt: the extension is left
    // out.
    EXPECT_EQ(ResourceManager::LoadAsset<engine::TextAsset>("UI/ICONS", "star")->text(), "STAR");
    EXPECT_TRUE(ResourceManager::GetAssetBundleInfo("ui/icons"));
    EXPECT_FALSE(ResourceManager::GetAssetBundleInfo("UI/Icons"));  // no case folding there
}

TEST_F(ResourceManagerTest, PinnedBundlesSurviveUnloadAll) {
    Got pinned, plain;
    // The last argument pins the bundle; leaving it out, as in the next call, loads an ordinary
    // one.
    ResourceManager::LoadAssetBundle("ui/pinned", Into(pinned), true);
    ResourceManager::LoadAssetBundle("ui/icons", Into(plain));
    PumpUntil([&] { return pinned.calls > 0 && plain.calls > 0; });
    ResourceManager::UnloadAllAssetBunblde();
    EXPECT_TRUE(ResourceManager::GetLoadedAssetBundle("ui/pinned"));
    EXPECT_FALSE(ResourceManager::GetLoadedAssetBundle("ui/icons"));
    // The test still holds its pointer here, so holding one does not stop a bundle from being
    // unloaded.
    EXPECT_TRUE(plain.bundle->isUnloaded());
    EXPECT_FALSE(pinned.bundle->isUnloaded());
    EXPECT_TRUE(mLog.Contains("Fail to load bundle, ui/icons"));

    // Unloading the pinned one by path takes it out of the cache.
    ResourceManager::UnloadAssetBundle("UI/Pinned", false);
    EXPECT_FALSE(ResourceManager::GetAssetBundleInfo("ui/pinned"));
    // The text must match to the character, including the full-width comma; the path appears as
    // the lower-case key, not as UI/Pinned.
    EXPECT_TRUE(mLog.Contains("AssetBundle [ui/pinned] has been unloaded successfully，unloadAllLoadedObjects = False"));
}

TEST_F(ResourceManagerTest, MissingBundlesAndAssetsAnswerNone) {
    EXPECT_FALSE(ResourceManager::LoadAsset<engine::TextAsset>("ui/never", "x"));
    // Bundle path and asset name are joined by a hyphen, so ui/never and x read as ui/never-x.
    EXPECT_TRUE(mLog.Contains("Fail to load asset from resouse manager, ui/never-x"));
    Got none;
    ResourceManager::LoadAssetBundle("ui/absent", Into(none));
    PumpUntil([&] { return none.calls > 0; });
    Frames(3);
    EXPECT_EQ(none.calls, 1);
    EXPECT_FALSE(none.bundle);
    // A failed load has to leave the table of loads under way as well as answer.
    EXPECT_TRUE(ResourceManager::mLoadingAssetBundles.empty());

    int answered = 0;
    std::shared_ptr<void> asset;
    // The bundle was not loaded beforehand in this test, so this one call has to bring in both
    // bundle and asset.
    ResourceManager::LoadAssetAsync("ui/icons", "star", typeid(engine::TextAsset), [&](std::shared_ptr<void> a) {
        ++answered;
        asset = std::move(a);
    });
    PumpUntil([&] { return answered > 0; });
    // A static cast checks nothing at run time, so it must name the type that was passed as typeid
    // in the request.
    EXPECT_EQ(std::static_pointer_cast<engine::TextAsset>(asset)->text(), "STAR");
}

class SoundBundleAdapterTest : public AssetKitTest {
protected:
    // The services are set on the class and outlive a test, so they are cleared before the base
    // fixture is torn down.
    void TearDown() override {
        SoundAssetManager::SetServices({});
        AssetKitTest::TearDown();
    }
};

TEST_F(SoundBundleAdapterTest, TheClipLoaderFindsClipsInBundlesOfTheResourcesGroup) {
    std::string wav = mData.path() + "/t.wav";
    // The 1000 mono samples written here are the count expected of the loaded clip below.
    ASSERT_TRUE(testsupport::WriteSoundFile(wav, testsupport::MakeTone(1000, 1, 22050), 1, 22050,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    std::string bundle;
    {
        std::string bytes = ReadText(wav);
        bundle = BundleBytes({{"1001_demo.wav", bytes}});
    }
    ShipAndStart({}, {{"sounds/1001_demo", bundle}});
    SoundBundleAdapter::Install();
    EXPECT_TRUE(SoundAssetManager::Instance()->CheckFileExist("1001_demo"));
    EXPECT_FALSE(SoundAssetManager::Instance()->CheckFileExist("nosuch"));
    std::vector<int> calls;
    SoundAssetManager::Instance()->Preload({"1001_demo", "nosuch"}, [&](int i) { calls.push_back(i); });
    PumpUntil([&] { return calls.size() == 2; });
    auto clip = SoundAssetManager::Instance()->Load("1001_demo");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 1000);
    // The order of the two answers is not part of the check; sorted, the missing name's -1 comes
    // before position 0 of the found one.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<int>{-1, 0}));
    ASSERT_EQ(SoundAssetManager::Instance()->abCache.size(), 1u);
}

}  // namespace
