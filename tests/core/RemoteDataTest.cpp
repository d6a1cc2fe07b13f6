/*
 * Checks how RemoteData answers for its keys: from the current store if it holds a value of the
 * right kind, otherwise mostly from a built-in default. The store is either the in-memory one that
 * starts out with the defaults, or one installed through SetStore, and the tests change its values
 * directly before reading them back through the typed getters. Text getters differ, since they
 * answer nothing when the value is not a text. An engine reset or a null store brings the defaults
 * back.
 */
#include "core/RemoteData.h"

#include <map>
#include <memory>
#include <string>

#include "core/InMemoryRemoteData.h"
#include "engine/core/Loop.h"
#include "support/TestSupport.h"

namespace {

// A store of the services layer's kind: only what it fetched.
class FetchedValues : public IRemoteDataStore {
public:
    // Null means that this store has no value, which sends the reader to the default. Otherwise
    // the pointer leads into the map and is good for as long as the entry stays there.
    const RemoteValue* Find(std::string_view key) const override {
        auto it = values.find(std::string(key));
        return it == values.end() ? nullptr : &it->second;
    }
    std::map<std::string, RemoteValue> values;
};

// The fixture hides the class of the same name inside this namespace, which is why the tests write
// ::RemoteData for the real one.
class RemoteData : public testsupport::EngineTest {};

using Key = ::RemoteData::Key;

TEST_F(RemoteData, EveryKeyHoldsItsBuiltInDefaultFromTheStart) {
    EXPECT_EQ(::RemoteData::GetInt(Key::Ad_Show_SwitchTab), 1);
    EXPECT_EQ(::RemoteData::GetInt(Key::Ad_Show_SwitchTab1), 0);
    EXPECT_EQ(::RemoteData::GetInt(Key::Ad_Show_BackMain), 0);
    EXPECT_EQ(::RemoteData::GetInt(Key::Ad_Show_FirstAdiCount), 2);
    EXPECT_EQ(::RemoteData::GetInt(Key::Xmas_Triple_Snowflake), 0);
    EXPECT_EQ(::RemoteData::GetString(Key::Xmas_Over_Time), "2020_1_4_0_0_0");
    EXPECT_EQ(::RemoteData::GetInt(Key::Ad_Show_PlayTime), 60);
    EXPECT_EQ(::RemoteData::GetInt(Key::Ad_Show_PlayCount), 1);
    EXPECT_EQ(::RemoteData::GetString(Key::Revive_Text), "revive_last_checkpoint");
    EXPECT_EQ(::RemoteData::GetInt(Key::rate_switcher), 0);
    // Walks the whole key list, so a key listed there without a default in the store fails here.
    for (Key key : ::RemoteData::kAllKeys) EXPECT_NE(::RemoteData::Store().Find(::RemoteData::Name(key)), nullptr);
}

TEST_F(RemoteData, FetchedValuesReplaceDefaultsUntilReset) {
    ::RemoteData::DefaultStore()->Set("Ad_Show_FirstAdiCount", 4);
    ::RemoteData::DefaultStore()->Set("Xmas_Over_Time", std::string("2025_1_2_3_4_5"));
    EXPECT_EQ(::RemoteData::GetInt(Key::Ad_Show_FirstAdiCount), 4);
    EXPECT_EQ(::RemoteData::GetString(Key::Xmas_Over_Time), "2025_1_2_3_4_5");
    engine::Engine::Reset();
    // The fetched 4 is gone after the reset and the built-in 2 answers again.
    EXPECT_EQ(::RemoteData::GetInt(Key::Ad_Show_FirstAdiCount), 2);
}

TEST_F(RemoteData, AValueOfAnotherKindIsLoggedAndTheDefaultAnswers) {
    ::RemoteData::DefaultStore()->Set("Ad_Show_SwitchTab", std::string("3"));
    // The text "3" is not converted to a number; the default 1 answers and the mismatch is logged.
    EXPECT_EQ(::RemoteData::GetInt(Key::Ad_Show_SwitchTab), 1);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Ad_Show_SwitchTab holds a String, not an integer"));
    ::RemoteData::DefaultStore()->Set("Ad_Show_SwitchTab", 2.5);
    // A fraction is not cut down to 2 either.
    EXPECT_EQ(::RemoteData::GetInt(Key::Ad_Show_SwitchTab), 1);

    // A text key holding no text answers none.
    ::RemoteData::DefaultStore()->Set("Xmas_Over_Time", 7);
    EXPECT_EQ(::RemoteData::GetString(Key::Xmas_Over_Time), std::nullopt);
    // The stored value is a number, so the answer is empty instead of "0".
    EXPECT_EQ(::RemoteData::GetString(Key::Ad_Show_BackMain), std::nullopt);
}

TEST_F(RemoteData, AnInstalledStoreIsReadAndItsGapsFallBackToDefaults) {
    auto fetched = std::make_shared<FetchedValues>();
    // Only this key is filled, so the other reads below have to come from the defaults.
    fetched->values["Ad_Show_BackMain"] = 1;
    ::RemoteData::SetStore(fetched);
    // While another store is installed there is no default store to hand out, so callers must
    // expect null here.
    EXPECT_EQ(::RemoteData::DefaultStore(), nullptr);
    EXPECT_EQ(::RemoteData::GetInt(Key::Ad_Show_BackMain), 1);
    EXPECT_EQ(::RemoteData::GetInt(Key::Ad_Show_FirstAdiCount), 2);
    EXPECT_EQ(::RemoteData::GetString(Key::Xmas_Over_Time), "2020_1_4_0_0_0");
    fetched->values["Ad_Show_BackMain"] = 0;  // read at each access
    EXPECT_EQ(::RemoteData::GetInt(Key::Ad_Show_BackMain), 0);

    ::RemoteData::SetStore(nullptr);
    // Passing null reinstates a default store instead of leaving none.
    ASSERT_NE(::RemoteData::DefaultStore(), nullptr);
    EXPECT_EQ(::RemoteData::GetInt(Key::Ad_Show_BackMain), 0);
}

TEST_F(RemoteData, RestoringDefaultsForgetsFetchedValues) {
    InMemoryRemoteData values;
    values.Set("Ad_Show_SwitchTab", 9);
    values.Set("SomethingElse", true);
    // Restoring is more than overwriting: the known key returns to 1 and the key without a default
    // disappears.
    values.RestoreDefaults();
    ASSERT_NE(values.Find("Ad_Show_SwitchTab"), nullptr);
    EXPECT_EQ(std::get<int>(*values.Find("Ad_Show_SwitchTab")), 1);
    EXPECT_EQ(values.Find("SomethingElse"), nullptr);
}

}  // namespace

namespace {

TEST_F(RemoteData, FloatsBooleansAndPairs) {
    // The stored value is the integer 60. It still answers as 60.0, but the difference in kind is
    // logged as an error.
    EXPECT_FLOAT_EQ(::RemoteData::GetFloat(Key::Ad_Show_PlayTime), 60.0f) << "an integer key: its default as a float";
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Ad_Show_PlayTime holds a Int32, not a float"));
    ::RemoteData::DefaultStore()->Set("Ad_Show_PlayTime", 1.5);
    EXPECT_FLOAT_EQ(::RemoteData::GetFloat(Key::Ad_Show_PlayTime), 1.5f);
    // A default that is a text has no float form, so the answer is 0.
    EXPECT_FLOAT_EQ(::RemoteData::GetFloat(Key::Revive_Text), 0.0f);

    // Only 1 counts as true. Unlike a C++ conversion to bool, 2 and -1 read as false.
    const std::pair<int, bool> flags[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [value, on] : flags) {
        ::RemoteData::DefaultStore()->Set("rate_switcher", value);
        EXPECT_EQ(::RemoteData::GetBool(Key::rate_switcher), on) << value;
    }

    // The first two parts between the bars must be whole numbers, and further parts are ignored:
    // "3|4|5" gives 3 and 4. If either part is missing or malformed, both results are 0, so "3|x"
    // does not keep its 3, and "1.5|2" fails on the fraction.
    const std::pair<const char*, std::array<float, 2>> pairs[] = {
        {"3|4", {3, 4}}, {"3|4|5", {3, 4}}, {"-2|0", {-2, 0}}, {"3", {0, 0}},
        {"3|x", {0, 0}}, {"1.5|2", {0, 0}}, {"|4", {0, 0}},   {"", {0, 0}}};
    for (const auto& [text, expected] : pairs) {
        ::RemoteData::DefaultStore()->Set("Revive_Text", std::string(text));
        EXPECT_EQ(::RemoteData::GetFloatArray(Key::Revive_Text), expected) << text;
    }
    EXPECT_EQ(::RemoteData::GetFloatArray(Key::rate_switcher), (std::array<float, 2>{0, 0})) << "not a text";
    EXPECT_EQ(::RemoteData::FromName("rate_switcher"), Key::rate_switcher);
    // Names are matched with exact case, and an unknown one gives an empty result.
    EXPECT_EQ(::RemoteData::FromName("Rate_Switcher"), std::nullopt);
}

}  // namespace
