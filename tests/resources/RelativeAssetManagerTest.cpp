/*
 * Checks how the JSON lists under Common turn into the asset paths that units, windows and the
 * common sets need. Each test writes the lists, calls Init to read them, and then looks at the
 * getters or directly at the static tables. Those tables belong to the class and not to an object,
 * so the check that they are empty before Init relies on nothing being left over from an earlier
 * test. Bad input is expected to cost a list its content and to leave a log line, while the other
 * lists still load.
 */
#include <gtest/gtest.h>

#include "resources/RelativeAssetManager.h"
#include "resources/ResourcesTestSupport.h"

namespace e = engine;
using Strings = std::vector<std::string>;

namespace suite {

class RelativeAssetManager : public restest::ResourcesFolderTest {};

TEST_F(RelativeAssetManager, EmptyUntilInitAndEmptyWithTheShippedLists) {
    EXPECT_TRUE(::RelativeAssetManager::GetCommonEffects().empty());
    // An unknown unit gives an empty list, so callers need not ask first whether it is listed.
    EXPECT_TRUE(::RelativeAssetManager::GetRelativeEffects(1001).empty());
    UseShippedAssets();
    ::RelativeAssetManager::Init();
    EXPECT_EQ(::RelativeAssetManager::dependencyMap.size(), 0u);
    EXPECT_TRUE(::RelativeAssetManager::commonGUIs.empty());
    EXPECT_FALSE(mLog.Contains(e::LogLevel::Error, "RelativeAssetManager"));
}

TEST_F(RelativeAssetManager, ListsArePrefixedSharesResolvedInFileOrderAndCommonListsLowered) {
    // 3 shares 2 before 2 has taken 1's lists; 2 then takes 1's.
    WriteLists(R"({"1001": {"effect": ["Hit_A"], "sound": ["s1"], "characters": ["Hero"]},
                   "3": {"reflectId": "2"},
                   "2": {"effect": ["own"], "reflectId": "1001"},
                   "7": {"reflectId": "404"}})",
               R"({"MainWnd": ["Bar", "Top"]})", R"(["Spark", "FLASH"])", R"(["Click"])", R"(["ResBar"])");
    ::RelativeAssetManager::Init();
    // Entries of a unit get their folder in front but keep their case, while the common lists
    // below are lowered.
    EXPECT_EQ(::RelativeAssetManager::GetRelativeEffects(1001), (Strings{"effect/Hit_A"}));
    EXPECT_EQ(::RelativeAssetManager::GetRelativeSounds(1001), (Strings{"sound/s1"}));
    // The unit's own entries come first and the shared ones are appended: "own", then "Hit_A" from
    // 1001.
    EXPECT_EQ(::RelativeAssetManager::GetRelativeEffects(2), (Strings{"effect/own", "effect/Hit_A"}));
    EXPECT_EQ(::RelativeAssetManager::GetRelativeSounds(2), (Strings{"sound/s1"}));
    // Unit 3 stands before unit 2 in the file, so it copies what 2 holds at that moment, "own",
    // and does not get the "Hit_A" that 2 takes afterwards.
    EXPECT_EQ(::RelativeAssetManager::GetRelativeEffects(3), (Strings{"effect/own"}));
    EXPECT_TRUE(::RelativeAssetManager::GetRelativeEffects(99).empty());
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "unit '7' shares the lists of unit '404', which is not listed"));

    EXPECT_EQ(::RelativeAssetManager::GetCommonEffects(), (Strings{"effect/spark", "effect/flash"}));
    EXPECT_EQ(::RelativeAssetManager::GetCommonSounds(), (Strings{"sound/click"}));
    // Common windows are lowered but get no folder, unlike the common effects and sounds.
    EXPECT_EQ(::RelativeAssetManager::commonGUIs, (Strings{"resbar"}));
    // The window is listed as "MainWnd" and found as "mainwnd"; its modules keep their case.
    EXPECT_EQ(::RelativeAssetManager::GetRelativeModules("mainwnd"), (Strings{"gui/Bar", "gui/Top"}));

    // Starts with a value in it to show that the call empties the caller's list, even though it
    // answers no characters for a unit that lists "Hero".
    std::vector<int> units{5};
    EXPECT_TRUE(::RelativeAssetManager::GetRelativeCharacters(1001, units).empty());
    EXPECT_TRUE(units.empty());
}

TEST_F(RelativeAssetManager, AnUnlistedWindowWarnsAndGivesNothing) {
    WriteLists("{}");
    ::RelativeAssetManager::Init();
    EXPECT_TRUE(::RelativeAssetManager::GetRelativeModules("ShopWnd").empty());
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Warning, "Load GUI error: Not Found in bundle: <color=magenta>[ShopWnd]</color>"));
}

TEST_F(RelativeAssetManager, MissingOrMalformedFilesLeaveTheirListEmpty) {
    // Each file is bad in its own way, and common_gui is not written at all. The sound list is
    // good and shows that Init carries on past the others.
    Write("Common/dependencies.json", R"({"1": {"effect": "not a list"}})");
    Write("Common/gui_module.json", "{broken");
    // One wrong element costs the whole list: "a" is dropped together with the 3.
    Write("Common/common_effect.json", R"(["a", 3])");
    Write("Common/common_sound.json", R"(["ok"])");
    ::RelativeAssetManager::Init();
    EXPECT_EQ(::RelativeAssetManager::dependencyMap.size(), 0u);
    EXPECT_TRUE(::RelativeAssetManager::guiModuleMap.empty());
    EXPECT_TRUE(::RelativeAssetManager::commonEffects.empty());
    EXPECT_EQ(::RelativeAssetManager::commonSounds, (Strings{"ok"}));
    EXPECT_TRUE(::RelativeAssetManager::commonGUIs.empty());
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "unit '1': field 'effect' must be an array of texts"));
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "Common/gui_module is not valid JSON"));
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "Common/common_effect.json: expected an array of texts"));
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "the list Common/common_gui is missing"));
}

TEST_F(RelativeAssetManager, UnitIdsMatchRegardlessOfCaseAndARepeatedIdKeepsItsPlace) {
    WriteLists(R"({"Boss": {"effect": ["first"]},
                   "10": {"reflectId": "bOSS"},
                   "boss": {"effect": ["second"]},
                   "11": {"effect": ["x"]}})");
    ::RelativeAssetManager::Init();
    std::vector<std::string> ids;
    for (const auto& entry : ::RelativeAssetManager::dependencyMap) ids.push_back(entry.first);
    // "boss" replaces the value of "Boss" but takes over its place and first spelling, so three
    // ids remain from four entries.
    EXPECT_EQ(ids, (Strings{"Boss", "10", "11"}));
    const RelativeAsset* boss = ::RelativeAssetManager::dependencyMap.Find("BOSS");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->effect, (Strings{"second"}));
    // Unit 10 stands before the second "boss" and still gets "second", so shares are resolved
    // after all entries have been read.
    EXPECT_EQ(::RelativeAssetManager::GetRelativeEffects(10), (Strings{"effect/second"}));
    // A lookup needs the full id; the beginning of one is not enough.
    EXPECT_EQ(::RelativeAssetManager::dependencyMap.Find("bos"), nullptr);
}

}  // namespace suite
