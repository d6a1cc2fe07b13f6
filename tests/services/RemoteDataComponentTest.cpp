// The remote configuration's component half: stored copies at creation, the platform's bring-up, the fetch
// and its merge, and the stored copies for the next run.
#include "services/RemoteDataComponent.h"

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "core/CryptoPrefs.h"
#include "core/RemoteData.h"
#include "data/DataManager.h"

namespace {

using Key = RemoteData::Key;
using platform::RemoteFetchStatus;

class RemoteDataComponentTest : public testsupport::AnalyticsTest {};

TEST_F(RemoteDataComponentTest, OfflineFirstRunKeepsTheDefaultsAndStoresThemWhenTheFetchEnds) {
    // Holds the fetch open until Finish() is called, so the test can look at the stored values
    // while it is still running.
    remote->answerAtOnce = false;
    MakeMain();
    Frames(2);
    EXPECT_EQ(FirebaseSDK::Status(), FirebaseStatus::READY);
    EXPECT_EQ(remote->fetches, 1);
    EXPECT_FALSE(CryptoPrefs::HasKey("Zida_Ad_Show_PlayTime")) << "nothing stored while the fetch runs";
    remote->Finish();
    Frames(2);
    ASSERT_TRUE(RemoteDataComponent::Instance->loadEnded());
    // The fetch ends in an error, yet the checks below expect the defaults to be stored: storing
    // follows the end of the fetch, not its success.
    EXPECT_TRUE(mLog.Contains("(Gamelog)远程数据拉取Fetch encountered an error."));
    EXPECT_EQ(RemoteData::GetInt(Key::Ad_Show_PlayTime), 60);
    EXPECT_EQ(RemoteData::GetString(Key::Revive_Text), "revive_last_checkpoint");
    // The fallback of -1 differs from the expected 60, 1 and 0, so a missing entry cannot pass for
    // a stored default. This matters most for rate_switcher, whose default is 0.
    EXPECT_EQ(CryptoPrefs::GetInt("Zida_Ad_Show_PlayTime", -1), 60);
    EXPECT_EQ(CryptoPrefs::GetInt("Zida_Ad_Show_PlayCount", -1), 1);
    EXPECT_EQ(CryptoPrefs::GetString("Zida_Xmas_Over_Time"), "2020_1_4_0_0_0");
    EXPECT_EQ(CryptoPrefs::GetInt("Zida_rate_switcher", -1), 0);
}

TEST_F(RemoteDataComponentTest, AFetchedValueHoldsNowAndFromCreationNextRun) {
    remote->status = RemoteFetchStatus::Success;
    // Each entry takes a different path through the merge: a plain number, a text, a number
    // written as text, an unknown name, a text that is no number for a number key, and a number
    // too large for 32 bits.
    remote->values = {{"Ad_Show_FirstAdiCount", 3},
                      {"Xmas_Over_Time", "2023_1_2_0_0_0"},
                      {"Xmas_Triple_Snowflake", "2"},
                      {"Unknown_Key", 1},
                      {"Ad_Show_BackMain", "many"},
                      {"rate_switcher", 4294967297LL}};
    MakeMain();
    Frames(3);
    EXPECT_EQ(RemoteData::GetInt(Key::Ad_Show_FirstAdiCount), 3);
    EXPECT_EQ(DataManager::FirstGameShowIntsAdNeedPlayCount(), 3);
    EXPECT_EQ(CryptoPrefs::GetInt("Zida_Ad_Show_FirstAdiCount", -1), 3);
    EXPECT_EQ(RemoteData::GetString(Key::Xmas_Over_Time), "2023_1_2_0_0_0");
    const engine::DateTime end = DataManager::XmasOverTime();
    EXPECT_EQ(end, engine::DateTime(2023, 1, 2));
    EXPECT_EQ(RemoteData::GetInt(Key::Xmas_Triple_Snowflake), 2) << "a number text converts";
    EXPECT_FALSE(RemoteData::GetBool(Key::Xmas_Triple_Snowflake)) << "2 is not 1";
    // 4294967297 is 2^32 + 1, so the low 32 bits leave 1. The default is 0, so the 1 also proves
    // that the value was taken and not skipped.
    EXPECT_EQ(RemoteData::GetInt(Key::rate_switcher), 1) << "cut to 32 bits";
    EXPECT_TRUE(mLog.Contains("(RemoteData)Invalid key: Unknown_Key"));
    // A known key with an unconvertible value is logged with the same words as an unknown name.
    EXPECT_TRUE(mLog.Contains("(RemoteData)Invalid key: Ad_Show_BackMain"));
    EXPECT_EQ(RemoteData::GetInt(Key::Ad_Show_BackMain), 0) << "an unconvertible value keeps the current one";
    EXPECT_TRUE(mLog.Contains("(Gamelog)远程拉取 Key Ad_Show_FirstAdiCount Value 3"));
    EXPECT_TRUE(mLog.Contains("(Gamelog)远程数据拉取Remote data loaded and ready (last fetch time"));

    NextRun();
    // With the fetch unanswered and no frame run after creation, the values checked next can only
    // come from the previous run's stored copies.
    remote->answerAtOnce = false;
    MakeMain();
    EXPECT_EQ(RemoteData::GetInt(Key::Ad_Show_FirstAdiCount), 3) << "from the stored copy, before any fetch";
    EXPECT_EQ(RemoteData::GetString(Key::Xmas_Over_Time), "2023_1_2_0_0_0");
}

TEST_F(RemoteDataComponentTest, AnUnavailableDependencyFailsAndNothingIsFetched) {
    dependencies->answer = platform::DependencyStatus::UnavailableMissing;
    MakeMain();
    Frames(3);
    EXPECT_EQ(FirebaseSDK::Status(), FirebaseStatus::FAILED);
    EXPECT_EQ(remote->fetches, 0);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "missing"));
    // Fired after the failure on purpose: the event must leave no name under "platform".
    AnalyticHelper::FireEvent("after_failure", nullptr, true, false);
    EXPECT_TRUE(Names("platform").empty());
}

TEST_F(RemoteDataComponentTest, AnAnswerIsHandledOnlyAtTheNextFrameStep) {
    // Leaves the dependency answer in pending, so the test can choose when and on which thread it
    // is delivered.
    dependencies->fromWorker = false;
    MakeMain();
    Frames(1);
    // An assertion rather than an expectation, because calling an empty function on the worker
    // thread would end the whole test program.
    ASSERT_TRUE(dependencies->pending);
    auto* sdk = FirebaseSDK::Instance.get();
    std::thread worker(dependencies->pending);
    // Joined before the checks, so the answer has certainly been delivered. A status still at INIT
    // then means that it waits for the frame step, not that the worker was slow.
    worker.join();
    EXPECT_TRUE(sdk->InInit());
    EXPECT_EQ(sdk->firebaseStatus, FirebaseStatus::INIT) << "the worker only stores the answer";
    Frames(1);
    EXPECT_FALSE(sdk->InInit());
    EXPECT_EQ(sdk->firebaseStatus, FirebaseStatus::READY);
    EXPECT_EQ(remote->fetches, 1);
}

TEST_F(RemoteDataComponentTest, ValuesConvertToTheKeysType) {
    struct Case {
        // Its type decides what the given value is converted to; an empty result means the value
        // is refused.
        RemoteValue current;
        nlohmann::json given;
        std::optional<RemoteValue> converted;
    };
    // For a whole-number key 2.0 loses nothing and becomes 2, while 2.5 would lose its fraction
    // and is refused, as is true. A text key turns the number 5 into "5" but refuses an array.
    const Case cases[] = {
        {0, 7, 7},
        {0, "12", 12},
        {0, 2.0, 2},
        {0, 2.5, std::nullopt},
        {0, "x", std::nullopt},
        {0, true, std::nullopt},
        {std::string("a"), "b", std::string("b")},
        {std::string("a"), 5, std::string("5")},
        {std::string("a"), nlohmann::json::array(), std::nullopt},
        {0.5, 1.25, 1.25},
        {0.5, "0.75", 0.75},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoteDataComponent::Convert(c.current, c.given), c.converted) << c.given.dump();
}

}  // namespace
