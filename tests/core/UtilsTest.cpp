/*
 * Tests device grading, date and colour conversion, layer and activation helpers, and pointer
 * input. Memory size, SDK number, clock and input are set through overrides and feeds before a
 * helper is asked. The phone level is cached on real time, so its tests step frames between
 * changing a device value and asking again.
 */
#include "core/Utils.h"

#include <cstdlib>
#include <ctime>

#include "core/GoTools.h"
#include "core/Util.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "platform/AndroidBridge.h"
#include "platform/DeviceInfo.h"
#include "support/TestSupport.h"

using engine::Color;
using engine::GameObject;

namespace {
class UtilsTest : public testsupport::EngineTest {};
}  // namespace

TEST_F(UtilsTest, PhoneLevelFromMemoryAndSdk) {
    struct Case {
        int memory, sdk, expected;
    };
    // The level starts from the memory tier: 3 above 4500 MB, 2 above 2500, otherwise 1. In these
    // cases SDK 29, 30 and 33 leave it alone, 28 takes one off (6000 MB gives 2, 3000 gives 1),
    // and 27 brings even 6000 MB down to 1.
    for (auto c : {Case{6000, 27, 1}, Case{6000, 28, 2}, Case{6000, 30, 3}, Case{3000, 28, 1}, Case{3000, 30, 2},
                   Case{2500, 33, 1}, Case{4501, 29, 3}, Case{4500, 29, 2}, Case{2501, 29, 2}}) {
        SCOPED_TRACE(std::to_string(c.memory) + " MB, SDK " + std::to_string(c.sdk));
        platform::DeviceInfo::SetSystemMemorySizeOverride(c.memory);
        platform::AndroidBridge::currentActivity()->SetSDKInt(c.sdk);
        Frames(61);  // more than the one-second cache
        EXPECT_EQ(Utils::GetPhoneLevel(), c.expected);
    }
}

TEST_F(UtilsTest, PhoneLevelWithoutBridgeIsTheMemoryTier) {
    // With no activity there is no SDK number to ask for, so the memory tier decides alone. The 61
    // frames further down let the cached 3 expire before the second question.
    platform::AndroidBridge::SetCurrentActivity(nullptr);
    platform::DeviceInfo::SetSystemMemorySizeOverride(6000);
    EXPECT_EQ(Utils::GetPhoneLevel(), 3);
    Frames(61);
    platform::DeviceInfo::SetSystemMemorySizeOverride(2000);
    EXPECT_EQ(Utils::GetPhoneLevel(), 1);
}

TEST_F(UtilsTest, PhoneLevelIsKeptForOneSecondOfRealTime) {
    platform::DeviceInfo::SetSystemMemorySizeOverride(6000);
    platform::AndroidBridge::currentActivity()->SetSDKInt(30);
    EXPECT_EQ(Utils::GetPhoneLevel(), 3);
    platform::AndroidBridge::currentActivity()->SetSDKInt(27);
    engine::Time::SetTimeScale(0.0f);  // real time still runs
    // After 59 frames the cached 3 is still returned, although SDK 27 would now give 1. Two more
    // make 61 and pass the second.
    Frames(59);
    EXPECT_EQ(Utils::GetPhoneLevel(), 3);
    Frames(2);
    EXPECT_EQ(Utils::GetPhoneLevel(), 1);
}

TEST_F(UtilsTest, MemoryTierBounds) {
    struct Case {
        int memory, expected;
    };
    // No frames run between the cases, so the memory tier can't be cached the way the phone level
    // is. Both bounds belong to the lower tier: 4500 gives 2 and 2500 gives 1.
    for (auto c : {Case{4500, 2}, Case{4501, 3}, Case{2501, 2}, Case{2500, 1}, Case{0, 1}}) {
        platform::DeviceInfo::SetSystemMemorySizeOverride(c.memory);
        EXPECT_EQ(Utils::GetPhoneMemoryLevel(), c.expected) << c.memory;
    }
    // Without an override the size is the machine's own, so it can only be checked for being
    // positive.
    platform::DeviceInfo::SetSystemMemorySizeOverride(std::nullopt);
    EXPECT_GT(platform::DeviceInfo::SystemMemorySize(), 0);
}

TEST(Utils, ConvertDateTimep) {
    using engine::DateTime;
    using engine::DateTimeKind;
    EXPECT_EQ(Utils::ConvertDateTimep(DateTime(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc)), 1);
    EXPECT_EQ(Utils::ConvertDateTimep(DateTime(2020, 1, 4, 12, 0, 0, 0, DateTimeKind::Utc)), 1578139200);
    // The part of a second is cut off, not rounded: 2.999 s gives 2.
    EXPECT_EQ(Utils::ConvertDateTimep(DateTime(1970, 1, 1, 0, 0, 2, 999, DateTimeKind::Utc)), 2);
    // Before 1970 the division truncates toward zero.
    EXPECT_EQ(Utils::ConvertDateTimep(DateTime(1969, 12, 31, 23, 59, 58, 500, DateTimeKind::Utc)), -1);

    // Local and unspecified values count as local time.
    DateTime local(2021, 6, 15, 8, 30, 0, 0, DateTimeKind::Local);
    // Computed from ticks instead of written as a number, because the result depends on the time
    // zone the test runs in.
    long long expected = (local.ToUniversalTime().Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    EXPECT_EQ(Utils::ConvertDateTimep(local), expected);
    EXPECT_EQ(Utils::ConvertDateTimep(DateTime(2021, 6, 15, 8, 30)), expected);
    EXPECT_EQ(Utils::ConvertDateTimep(local), local.ToUnixTimeSeconds());

    // Nine hours east of UTC: 08:30 local is 23:30 UTC of the day before.
    testsupport::ScopedEnv zone("TZ", "JST-9");
    // In a TZ value the sign counts westward, so -9 means ahead of UTC. The zone is changed last
    // because expected was worked out in the zone in force before.
    EXPECT_EQ(Utils::ConvertDateTimep(DateTime(2021, 6, 15, 8, 30)), 1623713400);
}

TEST(Utils, HexToColor) {
    struct Case {
        const char* hex;
        Color expected;
    };
    // Three or four digits are a short form in which each digit is doubled: F53 reads as FF, 55,
    // 33, and a fourth digit 8 as alpha 88. Without alpha digits alpha is 1. Text that doesn't
    // fit, such as five digits, a second # or a leading space, gives (0, 0, 0, 0).
    for (auto c : {Case{"#FF5353", {1, 83 / 255.0f, 83 / 255.0f, 1}}, Case{"FF5353", {1, 83 / 255.0f, 83 / 255.0f, 1}},
                   Case{"F53", {1, 0x55 / 255.0f, 0x33 / 255.0f, 1}}, Case{"#f53", {1, 0x55 / 255.0f, 0x33 / 255.0f, 1}},
                   Case{"#F538", {1, 0x55 / 255.0f, 0x33 / 255.0f, 0x88 / 255.0f}},
                   Case{"#11223344", {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x44 / 255.0f}},
                   Case{"11223380", {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x80 / 255.0f}},
                   // Seven digits fit the pattern (3 + 4) and read as the short form of their first three.
                   Case{"#1234567", {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1}},
                   Case{"#FF53G3", {0, 0, 0, 0}}, Case{"", {0, 0, 0, 0}}, Case{"#", {0, 0, 0, 0}},
                   Case{"#12", {0, 0, 0, 0}}, Case{"#12345", {0, 0, 0, 0}}, Case{"##123", {0, 0, 0, 0}},
                   Case{"#123456789", {0, 0, 0, 0}}, Case{" #123", {0, 0, 0, 0}}}) {
        EXPECT_EQ(Utils::HexToColor(c.hex), c.expected) << c.hex;
    }
}

TEST_F(UtilsTest, LayersReachInactiveDescendants) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    child->SetActive(false);
    Utils::SetLayerRecursively(root, 8);
    for (GameObject* go : {root, child, grandchild}) EXPECT_EQ(go->layer(), 8) << go->name();
    // The given transform's own object changes as well as those below it, while root above keeps
    // 8.
    Util::ChangeChildrenLayer(child->transform(), 3);
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(child->layer(), 3);
    EXPECT_EQ(grandchild->layer(), 3);
}

TEST_F(UtilsTest, GoToolsComparesWithTheOwnFlagAndSkipsDestroyedObjects) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->SetActive(false);
    // Unlike the extensions, the own flag decides: the child is switched off although already hidden.
    GoTools::SetActive(child, false);
    EXPECT_FALSE(child->activeSelf());
    GoTools::SetActive(child->transform(), true);
    EXPECT_TRUE(child->activeSelf());

    GameObject* ui = GameObject::CreateUI("img");
    auto* image = ui->AddComponent<engine::Image>();
    // Given a component, the helper switches the game object it sits on.
    GoTools::SetActive(image, false);
    EXPECT_FALSE(ui->activeSelf());

    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    // One live object, one that is destroyed before the call, and a null: the helper must pass
    // over the last two and still switch the first.
    std::vector<engine::Ref<GameObject>> list{a, b, nullptr};
    engine::Object::DestroyImmediate(b);
    GoTools::SetActive(false, list);
    EXPECT_FALSE(a->activeSelf());
    engine::Ref<GameObject> gone = GameObject::Create("gone");
    // Destroy takes effect later, unlike DestroyImmediate above, so the object can still be read
    // through the reference.
    engine::Object::Destroy(gone.get());
    GoTools::SetActive(gone, false);  // pending destruction: left alone
    EXPECT_TRUE(gone->activeSelf());
}

TEST_F(UtilsTest, InputPosIsTouchZero) {
    engine::Loop::Step();
    EXPECT_EQ(Utils::GetInputPos(), (engine::Vector3{0, 0, 0}));
    engine::Input::FeedMousePosition({120, 340});
    // Before touch support is switched on, a held mouse button stands in for touch 0 at the mouse
    // position.
    engine::Input::FeedMouseButton(0, true);
    engine::Loop::Step();
    EXPECT_EQ(Utils::GetInputPos(), (engine::Vector3{120, 340, 0}));
    engine::Input::SetTouchSupported(true);
    // The only touch has finger id 3, so touch zero means the first in the list, not the one with
    // id 0.
    engine::Input::FeedTouch(3, {7, 9});
    engine::Loop::Step();
    EXPECT_EQ(Utils::GetInputPos(), (engine::Vector3{7, 9, 0}));
}
