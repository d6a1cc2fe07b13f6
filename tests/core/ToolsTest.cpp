/*
 * Checks the static helpers in Tools: stored arrays and flags, text and number helpers, shuffles,
 * time throttles, delayed calls, and helpers for scene objects and resources. Random results are
 * checked by seeding the generator, replaying the expected draws by hand, then seeding it again
 * with the same value before calling the helper. Time moves only by stepped frames, through
 * Advance for one exact step or Frames for a number of short ones. Tests that need files of their
 * own call UseOwnResources first and write below the folder it returns.
 */
#include "core/Tools.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "core/CryptoPrefs.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using engine::GameObject;

namespace {

// An empty component, used to try the helpers that take a component and act on its object.
class Tag : public engine::Behaviour {};

// The game's shipped assets unless a test takes an empty folder of its own.
class ToolsTest : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        engine::Application::SetDataPath("");
    }
    // Advances game and real time by exactly `seconds` in one frame.
    void Advance(double seconds) {
        // The engine caps the time one frame may add. Raising the cap lets a step such as 5 s
        // count in full.
        engine::Time::SetMaximumDeltaTime(1000.0f);
        engine::Loop::StepWithDelta(seconds);
    }
    // Points the data path at the test's own folder. Resources is created before the refresh, and
    // the returned path ends in a slash so that callers can append a relative name.
    std::string UseOwnResources() {
        engine::Application::SetDataPath(mAssets.path());
        fs::create_directories(mAssets.path() + "/Resources");
        engine::Resources::Refresh();
        return mAssets.path() + "/Resources/";
    }
    // Writes a file at an absolute path and lets Resources see it.
    static void Write(const std::string& path, const std::string& text) {
        testsupport::WriteText(path, text);
        engine::Resources::Refresh();
    }
};

}  // namespace

// ---- stored flags and arrays ----

TEST_F(ToolsTest, StoredIntArrays) {
    // For a missing key the array form tells "nothing stored" apart with nullopt, while the list
    // form gives an empty list.
    EXPECT_FALSE(Tools::GetIntArr("never").has_value());
    EXPECT_TRUE(Tools::GetIntList("never").empty());
    struct Case {
        const char* stored;
        std::optional<std::vector<int>> expected;
    };
    // A piece that is not a number reads as 0, and so does an empty piece in the middle or at the
    // end. An empty first piece makes the whole value count as not stored, so ",1" gives nullopt
    // while "1,,2" gives 1, 0, 2.
    for (auto& c : std::vector<Case>{{"3,x,5", std::vector<int>{3, 0, 5}},
                                     {"1,,2", std::vector<int>{1, 0, 2}},
                                     {"7", std::vector<int>{7}},
                                     {"1,2,", std::vector<int>{1, 2, 0}},
                                     {" 4,-2", std::vector<int>{4, -2}},
                                     {"", std::nullopt},
                                     {",1", std::nullopt}}) {
        CryptoPrefs::SetString("arr", c.stored);
        EXPECT_EQ(Tools::GetIntArr("arr"), c.expected) << '"' << c.stored << '"';
    }

    Tools::SetArr("ints", std::vector<int>{1, 2, 3});
    EXPECT_EQ(CryptoPrefs::GetString("ints"), "1,2,3");
    Tools::SetList("ints", std::vector<int>{4, 5});
    EXPECT_EQ(Tools::GetIntList("ints"), (std::vector<int>{4, 5}));
    Tools::SetList("ints", std::vector<int>{});
    // The key exists with an empty text, otherwise the default "?" would come back. Reading it as
    // an array still gives nullopt, so an empty list does not survive as an array.
    EXPECT_EQ(CryptoPrefs::GetString("ints", "?"), "");
    EXPECT_FALSE(Tools::GetIntArr("ints").has_value());
}

TEST_F(ToolsTest, StoredBoolArraysAndFlags) {
    Tools::SetBoolArr("flags", {true, false});
    EXPECT_EQ(CryptoPrefs::GetString("flags"), "1,0");
    // A length fixes the size of the result: two stored flags are filled up with false to three,
    // and below four are cut to three.
    EXPECT_EQ(Tools::GetBoolArr("flags", 3), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Tools::GetBoolArr("flags"), (std::vector<bool>{true, false}));
    CryptoPrefs::SetString("flags", "1,0,1,1");
    EXPECT_EQ(Tools::GetBoolArr("flags", 3), (std::vector<bool>{true, false, true}));
    CryptoPrefs::SetString("flags", "2,-1");
    // Within an array 2 reads as true and -1 as false. The single flag further down differs: a
    // stored 2 is false there.
    EXPECT_EQ(Tools::GetBoolArr("flags"), (std::vector<bool>{true, false}));
    EXPECT_FALSE(Tools::GetBoolArr("none").has_value());
    // With a length given, a missing key yields that many false values instead of nullopt.
    EXPECT_EQ(Tools::GetBoolArr("none", 2), (std::vector<bool>{false, false}));

    CryptoPrefs::SetInt("two", 2);
    EXPECT_FALSE(Tools::GetBool("two"));
    EXPECT_FALSE(Tools::GetBool("added"));
    EXPECT_TRUE(Tools::GetBool("added", true));
    Tools::AddKey("added");
    EXPECT_TRUE(Tools::GetBool("added"));
    Tools::SetBool("added", false);
    // The default applies only to a missing key; a stored false wins over it.
    EXPECT_FALSE(Tools::GetBool("added", true));
}

// ---- numbers, colours and text ----

TEST_F(ToolsTest, RangesColoursAndJoins) {
    EXPECT_EQ(Tools::RandomRange(4, 4), 4);
    engine::Random::InitState(7);
    std::map<int, int> seen;
    // Both ends are included, so 300 draws from 1 to 3 give exactly three different values.
    for (int k = 0; k < 300; ++k) seen[Tools::RandomRange(1, 3)]++;
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 3);

    engine::Color c = Tools::NewColor(255, 0, 0);
    // Channels are multiplied by 0.003922 and not divided by 255, so 255 ends slightly above 1.
    // Alpha left out is exactly 1, while a given 128 is scaled like the others, to about 0.502.
    EXPECT_FLOAT_EQ(c.r, 1.00011f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_FLOAT_EQ(Tools::NewColor(0, 0, 0, 128).a, 128 * 0.003922f);

    EXPECT_EQ(Tools::Join("Effect/", "Eff_", 3), "Effect/Eff_3");
    // Parts of mixed types are joined without a separator, and a null text adds nothing.
    EXPECT_EQ(Tools::Join(std::string("a"), 'b', 1.5f, static_cast<const char*>(nullptr), -2), "ab1.5-2");
    EXPECT_EQ(Tools::JoinList(std::vector<int>{1, 2, 3}, ';'), "1;2;3");
    EXPECT_EQ(Tools::JoinList(std::vector<int>{}, ';'), "");
    // An empty element keeps its separators, so the number of fields stays readable from the text.
    EXPECT_EQ(Tools::JoinList(std::vector<std::string>{"x", "", "z"}, '|'), "x||z");

    // Read before the call under test; the clock may pass one second boundary in between, hence
    // the range of two values.
    long long before = engine::DateTime::Now().Ticks() / engine::DateTime::TicksPerSecond;
    long long now = Tools::GetNowSecond();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 1);
    EXPECT_GT(now, 63'000'000'000LL);  // seconds since year 1, not since 1970
}

// ---- random sequences ----

TEST_F(ToolsTest, ShuffleDrawsOverTheWholeArray) {
    // Replaying the generator shows each index is swapped with a draw over all n positions.
    engine::Random::InitState(99);
    std::vector<int> expected{0, 1, 2, 3, 4};
    for (int k = 0; k < 5; ++k) std::swap(expected[k], expected[engine::Random::Range(0, 5)]);
    engine::Random::InitState(99);
    std::vector<int> arr{0, 1, 2, 3, 4};
    // Shuffle works in place and returns the same array, not a copy.
    EXPECT_EQ(&Tools::Shuffle(arr), &arr);
    EXPECT_EQ(arr, expected);

    // That draw is not uniform: of the 27 draw sequences for three elements, 4 give the unchanged order
    // and 5 give (1, 0, 2).
    engine::Random::InitState(1);
    std::map<std::vector<int>, int> counts;
    const int runs = 27000;
    for (int k = 0; k < runs; ++k) counts[Tools::ShuffleNew(std::vector<int>{0, 1, 2})]++;
    const std::vector<int> same{0, 1, 2}, firstTwoSwapped{1, 0, 2};
    // 27000 runs make about 4000 and 5000 here. An even shuffle would give 4500 for both, which
    // lies outside either tolerance of 250, so changing the draw range would fail this test.
    EXPECT_NEAR(counts[same], runs * 4 / 27, 250);
    EXPECT_NEAR(counts[firstTwoSwapped], runs * 5 / 27, 250);

    std::vector<int> original{1, 2, 3};
    // ShuffleNew leaves its argument alone. Sorting the copy shows that no element was lost or
    // doubled.
    auto copy = Tools::ShuffleNew(original);
    EXPECT_EQ(original, (std::vector<int>{1, 2, 3}));
    std::sort(copy.begin(), copy.end());
    EXPECT_EQ(copy, original);
}

TEST_F(ToolsTest, RandomArrTakesTheFirstNElements) {
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        std::vector<std::string> arr{"a", "b", "c", "d"};
        auto picked = Tools::GetRandomArr(arr, 2);
        ASSERT_EQ(picked.size(), 2u);
        std::vector<std::string> sorted = picked;
        std::sort(sorted.begin(), sorted.end());
        // Only the order is random: the two picks come from the first two positions whatever the
        // seed, so "c" and "d" are never chosen.
        EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(arr[2], "c");
        EXPECT_EQ(arr[3], "d");
        // The caller's array is changed too: its first two places end up holding the picks in
        // reverse order.
        EXPECT_EQ(arr[0], picked[1]);
        EXPECT_EQ(arr[1], picked[0]);
    }
    std::vector<int> small{1, 2};
    // Asking for more than there is logs an error and returns all the elements.
    EXPECT_EQ(Tools::GetRandomArr(small, 5).size(), 2u);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "5 elements asked of an array of 2"));
}

TEST_F(ToolsTest, RandomIndexBlocksNeverRepeatAtASeam) {
    // The first argument is the block length, the second the number of blocks.
    EXPECT_TRUE(Tools::GetRandomIndexArr(3, 0).empty());
    int seamFixes = 0;
    for (int seed = 0; seed < 200; ++seed) {
        // The blocks as the shuffle makes them, then the seam rule applied in ascending order.
        engine::Random::InitState(seed);
        std::vector<int> expected;
        for (int k = 0; k < 3; ++k) {
            std::vector<int> block{0, 1, 2};
            Tools::Shuffle(block);
            expected.insert(expected.end(), block.begin(), block.end());
        }
        for (int s = 3; s < 9; s += 3)
            if (expected[s - 1] == expected[s]) {
                // The swap stays inside the later block, so that block still holds each index
                // once. For example 0 1 2 | 2 0 1 becomes 0 1 2 | 0 2 1.
                std::swap(expected[s], expected[s + 1]);
                ++seamFixes;
            }
        engine::Random::InitState(seed);
        auto result = Tools::GetRandomIndexArr(3, 3);
        ASSERT_EQ(result, expected) << "seed " << seed;
        for (int s = 3; s < 9; s += 3) EXPECT_NE(result[s - 1], result[s]) << "seed " << seed;
        for (int b = 0; b < 3; ++b) {
            std::vector<int> block(result.begin() + b * 3, result.begin() + b * 3 + 3);
            std::sort(block.begin(), block.end());
            EXPECT_EQ(block, (std::vector<int>{0, 1, 2}));
        }
    }
    // Makes sure that some seed did hit a repeat at a seam; without one the rule would go
    // untested.
    EXPECT_GT(seamFixes, 0);
    // A block of one has no neighbour to swap with, so here the repeats remain.
    EXPECT_EQ(Tools::GetRandomIndexArr(1, 3), (std::vector<int>{0, 0, 0}));
}

// ---- time throttles ----

TEST_F(ToolsTest, ThrottleRoundsTheStampToTheInterval) {
    Advance(5.0);
    EXPECT_FLOAT_EQ(engine::Time::time(), 5.0f);
    int fired = 0;
    auto act = [&] { ++fired; };
    EXPECT_TRUE(Tools::DoActWithTimeInterCheck("k", act, 1.0f));  // first call: stamp 5.0
    Advance(1.0);                                                  // exactly one interval: not more
    EXPECT_FALSE(Tools::DoActWithTimeInterCheck("k", act, 1.0f));
    // CheckTime reads the stamp under the same key without moving it. Had it moved the stamp to
    // 6.0, the call at 6.3 would come only 0.3 s later and be refused.
    EXPECT_TRUE(Tools::CheckTime("k", 1.0f));  // while CheckTime takes "at least"
    Advance(0.3);                              // 6.3
    EXPECT_TRUE(Tools::DoActWithTimeInterCheck("k", act, 1.0f));  // stamp 7.0
    Advance(1.6);                                                  // 7.9
    // The rounded stamp lies ahead of the clock: 7.9 - 7.0 = 0.9 is too little, though 1.6 s have
    // passed since the last run. At 8.05 the difference is 1.05 and the action runs.
    EXPECT_FALSE(Tools::DoActWithTimeInterCheck("k", act, 1.0f));
    Advance(0.15);  // 8.05
    EXPECT_TRUE(Tools::DoActWithTimeInterCheck("k", act, 1.0f));
    EXPECT_EQ(fired, 3);

    // With resetTime the stamp is the call's own time.
    EXPECT_TRUE(Tools::CheckTimeInterval("r", 1.0f, true));  // 8.05
    Advance(1.25);                                           // 9.3
    EXPECT_TRUE(Tools::CheckTimeInterval("r", 1.0f, true));  // stamp 9.3
    Advance(0.9);
    EXPECT_FALSE(Tools::CheckTimeInterval("r", 1.0f, true));
    Advance(0.2);
    // 10.4 - 9.3 = 1.1 passes. A stamp rounded up beyond 9.3, to about 10, would refuse this call.
    EXPECT_TRUE(Tools::CheckTimeInterval("r", 1.0f, true));
}

TEST_F(ToolsTest, ThrottlesOnRealTimeIgnoreThePause) {
    Tools::RecordTime("game");
    Tools::RecordTime("real", true);
    EXPECT_FALSE(Tools::CheckTime("game", 0.5f));
    // Scale 0 stops game time but not real time. A key has to be recorded and checked on the same
    // clock, which is what the extra true selects.
    engine::Time::SetTimeScale(0.0f);
    Advance(1.0);
    EXPECT_FALSE(Tools::CheckTime("game", 0.5f));
    EXPECT_TRUE(Tools::CheckTime("real", 0.5f, true));
    // A key without a stamp passes, however long the interval.
    EXPECT_TRUE(Tools::CheckTime("unknown", 100.0f));

    EXPECT_TRUE(Tools::CheckTimeInterval("g", 0.5f));
    // The third argument is resetTime, the fourth selects real time.
    EXPECT_TRUE(Tools::CheckTimeInterval("rt", 0.5f, false, true));
    Advance(1.0);
    EXPECT_FALSE(Tools::CheckTimeInterval("g", 0.5f));
    EXPECT_TRUE(Tools::CheckTimeInterval("rt", 0.5f, false, true));
}

// With an interval of 0 there is nothing to round the stamp to. The elapsed time must still be
// more than the interval, so a call passes once time has moved and is refused when repeated at the
// same moment.
TEST_F(ToolsTest, ThrottleWithoutIntervalKeepsFiring) {
    EXPECT_TRUE(Tools::CheckTimeInterval("zero", 0.0f));
    for (int k = 0; k < 3; ++k) {
        Advance(0.1);
        EXPECT_TRUE(Tools::CheckTimeInterval("zero", 0.0f)) << k;
    }
    EXPECT_FALSE(Tools::CheckTimeInterval("zero", 0.0f));  // no time passed
}

// ---- delayed calls ----

TEST_F(ToolsTest, DelayedCallsRunOnceThroughTheRegistry) {
    int realRuns = 0, gameRuns = 0, frameRuns = 0, laterFrameRuns = 0;
    // The false selects real time, so this call comes due during the pause while the next one
    // waits for game time.
    Tools::Invoke([&] { ++realRuns; }, 0.5f, false);
    Tools::Invoke([&] { ++gameRuns; }, 0.5f);
    Tools::InvokeFrame([&] { ++frameRuns; }, 0);
    Tools::InvokeFrame([&] { ++laterFrameRuns; }, 2);
    engine::Time::SetTimeScale(0.0f);  // paused
    Frames(1);
    EXPECT_EQ(frameRuns, 1);
    EXPECT_EQ(laterFrameRuns, 0);
    Frames(2);
    // Frame delays go on counting while paused. A delay of 0 runs in the next frame, a delay of 2
    // in the third.
    EXPECT_EQ(laterFrameRuns, 1);
    Frames(25);  // 28 frames: 0.47 s
    EXPECT_EQ(realRuns, 0);
    Frames(3);  // 0.52 s of real time
    EXPECT_EQ(realRuns, 1);
    EXPECT_EQ(gameRuns, 0);
    engine::Time::SetTimeScale(1.0f);
    // 40 frames are about 0.67 s of game time, enough for the 0.5 s that could not pass before.
    Frames(40);
    EXPECT_EQ(gameRuns, 1);
    Frames(60);
    // Another second of frames adds nothing, so each of the four actions ran exactly once.
    EXPECT_EQ(realRuns + gameRuns + frameRuns + laterFrameRuns, 4);
}

// ---- scene objects and templates ----

TEST_F(ToolsTest, GuardedActivationAndDestruction) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->SetActive(false);
    // The guard looks at whether the object is active in the scene, not at its own flag. The child
    // already counts as hidden, so its flag stays true and it will show again with its parent.
    Tools::Active(child, false);  // already hidden by its parent
    EXPECT_TRUE(child->activeSelf());
    Tools::Active(nullptr, true);
    auto* tag = child->AddComponent<Tag>();
    Tools::ActiveGO(tag, false);
    EXPECT_TRUE(child->activeSelf());

    engine::Ref<GameObject> a = GameObject::Create("a");
    engine::Ref<GameObject> b = GameObject::Create("b");
    engine::Ref<GameObject> c = GameObject::Create("c");
    // Returning null lets a caller destroy an object and clear its pointer in one assignment.
    EXPECT_EQ(Tools::Destroy(a.get()), nullptr);
    EXPECT_TRUE(a);  // at the end of the frame
    Frames(1);
    EXPECT_FALSE(a);
    // The list holds a destroyed object, a live one and a null, and only the live one needs work.
    // At 20 frames, about 0.33 s, it still exists; at 35, about 0.58 s, it is gone.
    Tools::Destroy(std::vector<engine::Ref<GameObject>>{a, b, nullptr}, 0.5f);
    Frames(20);
    EXPECT_TRUE(b);
    Frames(15);
    EXPECT_FALSE(b);
    // Given a component, this destroys the whole object it sits on.
    EXPECT_EQ(Tools::DestroyGO(c->AddComponent<Tag>()), nullptr);
    Frames(1);
    EXPECT_FALSE(c);
    engine::Ref<GameObject> d = GameObject::Create("d");
    Tools::DestroyGOs(std::vector<Tag*>{d->AddComponent<Tag>(), nullptr});
    Frames(1);
    EXPECT_FALSE(d);
}

TEST_F(ToolsTest, TemplatesByPath) {
    std::string root = UseOwnResources();
    Write(root + "Effect/Eff_3.prefab", R"({"name": "Eff_3", "children": [{"name": "Spark"}]})");
    EXPECT_NE(Tools::LoadPrefab("Effect/Eff_3"), nullptr);
    // The parts are joined into one path, and equal paths give the same template object.
    EXPECT_EQ(Tools::LoadPrefab("Effect/", "Eff_", 3), Tools::LoadPrefab("Effect/Eff_3"));
    EXPECT_EQ(Tools::LoadRes<engine::GameObjectTemplate>("Effect/", "Eff_", 3), Tools::LoadPrefab("Effect/Eff_3"));
    EXPECT_EQ(Tools::LoadPrefab("Effect/none"), nullptr);

    GameObject* copy = Tools::InstantiateRes("Effect/", "Eff_", 3);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Eff_3(Clone)");
    // A live object can be copied as well as a template, and its child comes along.
    GameObject* second = Tools::Instantiate(copy, {1, 2, 3}, engine::Quaternion::identity());
    EXPECT_EQ(second->transform()->position(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(second->transform()->childCount(), 1);

    // A missing template gives null and an error in the log, so callers have to check the result.
    EXPECT_EQ(Tools::InstantiateRes("Effect/Eff_speedline"), nullptr);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "no template at Effect/Eff_speedline"));
}

TEST_F(ToolsTest, BigTexturesAndSpritesAreMadeOncePerKey) {
    std::string root = UseOwnResources();
    // The image is encoded here and written as a real file, so the test goes through the normal
    // loading path.
    auto png = engine::Texture2D::Create(8, 4)->EncodeToPNG();
    Write(root + "Textures/bg_2048.png", std::string(png.begin(), png.end()));

    auto sprite = Tools::GetBigSprite("bg_2048");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(Tools::GetBigSprite("bg_2048"), sprite);
    EXPECT_EQ(sprite->rect(), (engine::Rect{0, 0, 8, 4}));
    EXPECT_EQ(sprite->normalizedPivot(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.0f);
    auto tex = Tools::LoadBigTexture("bg_2048");
    EXPECT_EQ(sprite->texture(), tex);
    EXPECT_EQ(engine::Resources::Load<engine::Texture2D>("Textures/bg_2048"), tex);

    // Unloading releases a texture loaded here: the resources read it again.
    Tools::UnloadBigTexture("bg_2048");
    // A different object shows that the old texture was really released and the file read again.
    EXPECT_NE(engine::Resources::Load<engine::Texture2D>("Textures/bg_2048"), tex);
    auto remade = Tools::GetBigSprite("bg_2048", true);
    ASSERT_NE(remade, nullptr);
    EXPECT_NE(remade, sprite);
    // The second argument asks for a sliced sprite. Its border is fixed and not derived from the
    // image, which is only 4 pixels high here.
    EXPECT_EQ(remade->border(), (engine::Vector4{0, 76, 0, 1777}));
    EXPECT_EQ(remade->meshType(), engine::SpriteMeshType::FullRect);

    // A texture handed in by the caller is only dropped from the cache.
    auto shown = engine::Resources::Load<engine::Texture2D>("Textures/bg_2048");
    Tools::PreLoadBigTexture("img_logowords", shown);
    Tools::PreLoadBigTexture("img_logowords", engine::Texture2D::Create(2, 2));  // the first one stays
    EXPECT_EQ(Tools::LoadBigTexture("img_logowords"), shown);
    Tools::UnloadBigTexture("img_logowords");
    // The same object comes back, unlike after the unload above: releasing a texture that was
    // handed in would take it from its other users.
    EXPECT_EQ(engine::Resources::Load<engine::Texture2D>("Textures/bg_2048"), shown);

    EXPECT_EQ(Tools::GetBigSprite("missing"), nullptr);
    EXPECT_EQ(Tools::LoadBigTexture("missing"), nullptr);
}
