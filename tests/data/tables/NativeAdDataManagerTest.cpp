// House cross-promotion cards: the pick by weight and show limits, the day key of the daily counter, the
// placements, and the icon download from a loopback server.
#include "data/tables/NativeAdDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "data/DataTestSupport.h"
#include "data/TableList.h"
#include "data/TableManagerRegistry.h"
#include "data/tables/NativeShowDataManager.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/DateTime.h"
#include "engine/web/Web.h"
#include "support/LoopbackServer.h"

namespace {

// Encodes a real image of the given size, so the download tests can serve a body that decodes and
// choose its dimensions.
std::string PngOf(int width, int height) {
    auto texture = engine::Texture2D::Create(width, height);
    const std::vector<uint8_t> bytes = texture->EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

// Local noon of a date, as the clock's UTC ticks.
void FixLocalDate(int year, int month, int day) {
    // Noon keeps the date well away from midnight at both ends.
    const int64_t ticks = datatest::LocalToUtcTicks(engine::DateTime(year, month, day, 12, 0, 0));
    engine::DateTime::SetClock([ticks] { return ticks; });
}

// Ships three cards and two placements and fixes the date, because the daily counter's key depends
// on it. The cards are listed out of weight order on purpose: ids 3, 1, 4 with weights 10, 5, 20.
// Cards 1 and 3 allow two shows in a row and three a day, card 4 one of each.
class NativeAdDataManagerTest : public datatest::ShippedTest {
protected:
    void SetUp() override {
        ShippedTest::SetUp();
        FixLocalDate(2026, 3, 5);
        Ship("Tables/NativeAdData.txt",
             datatest::TableText("id\ttitle\tdescription\ticon\tbanner\tlink\tweights\tcontinuous_show\tdaily_show\t"
                                 "alltime_show\tposId",
                                 {"3\tThree\t\tthree\t\t\t10\t2\t3\t50\t1", "1\tOne\t\tone\t\t\t5\t2\t3\t50\t1",
                                  "4\tFour\t\tfour\t\t\t20\t1\t1\t50\t2"}));
        Ship("Tables/NativeShowData.txt", datatest::TableText("id\tads\tnewUser\tactive", {"1\t3|1\t1\t1", "2\t\t0\t1"}));
    }
    static NativeAdDataManager* Cards() { return NativeAdDataManager::Instance(); }
    static NativeData* Card(int id) { return Cards()->GetItem(id); }
};

TEST_F(NativeAdDataManagerTest, CardsAreTriedByWeightUnderTheirShowLimits) {
    // Ascending by weight: 5, 10, 20 gives ids 1, 3, 4, so the lightest card is tried first.
    ASSERT_EQ(Cards()->sortedByWeights.size(), 3u);
    EXPECT_EQ(Cards()->sortedByWeights[0]->id, 1);
    EXPECT_EQ(Cards()->sortedByWeights[2]->id, 4);
    EXPECT_EQ(Cards()->sortedByWeights[0], Card(1)) << "the manager's own rows, not copies";

    // The two show counters a card is given before the request.
    struct Counts {
        int inARow;
        int today;
    };
    // One request for a card: the ids offered, the counters beforehand, the card expected and the
    // counters in a row afterwards. A card missing from `before` starts with both counters at 0.
    // For example, with cards 1 and 3 both at two in a row but under three today, the request
    // resets both to 0 and returns card 1.
    struct Case {
        const char* what;
        std::vector<std::string> ids;
        std::map<int, Counts> before;
        int expected;                 // 0: none
        std::map<int, int> inARowAfter;  // cards whose shows-in-a-row count is checked afterwards
    } cases[] = {
        {"weight order wins over list order", {"3", "1"}, {}, 1, {{1, 0}, {3, 0}}},
        {"a card at its limit in a row is passed over", {"1", "3"}, {{1, {2, 0}}}, 3, {{1, 2}, {3, 0}}},
        {"alone at its limit in a row it is reset and shown", {"1", "3"}, {{1, {2, 0}}, {3, {2, 1}}}, 1,
         {{1, 0}, {3, 0}}},
        {"the reset skips a card at its daily limit", {"1", "3"}, {{1, {2, 3}}, {3, {2, 1}}}, 3, {{1, 2}, {3, 0}}},
        {"every candidate at its daily limit: none, nothing reset", {"1", "3"}, {{1, {1, 3}}, {3, {2, 3}}}, 0,
         {{1, 1}, {3, 2}}},
        {"a part that is not a number", {"1", "x"}, {}, 0, {}},
        {"an empty part (two bars in a row)", {"1", "", "3"}, {}, 0, {}},
        {"a number with trailing text", {"1 "}, {}, 0, {}},
        {"no ids", {}, {}, 0, {}},
        {"ids of no card are ignored", {"99", "4"}, {}, 4, {}},
        {"only ids of no card", {"99"}, {}, 0, {}},
    };
    for (const Case& c : cases) {
        // Sets the counters of all cards, not just the ones offered, so that nothing carries over
        // from the case before.
        for (NativeData& card : Cards()->GetAllItem()) {
            const Counts counts = c.before.contains(card.id) ? c.before.at(card.id) : Counts{0, 0};
            card.set_continuous_show_num(counts.inARow);
            card.set_daily_show_num(counts.today);
        }
        NativeData* got = Cards()->RequestAd(c.ids);
        // No card comes back as null, which is mapped to 0 to compare with `expected`.
        EXPECT_EQ(got ? got->id : 0, c.expected) << c.what;
        for (const auto& [id, inARow] : c.inARowAfter) EXPECT_EQ(Card(id)->continuous_show_num(), inARow) << c.what;
        // A request leaves the daily counts as they were; choosing a card does not count as
        // showing it.
        for (const auto& [id, counts] : c.before) EXPECT_EQ(Card(id)->daily_show_num(), counts.today) << c.what;
    }
}

TEST_F(NativeAdDataManagerTest, TheDailyCounterKeyLeavesTheMonthOut) {
    // Year followed by day: 5 March 2026 gives 2026 and 05.
    EXPECT_EQ(NativeData::GetCurrentDay(), "202605");
    Card(1)->set_daily_show_num(3);
    FixLocalDate(2026, 4, 5);
    EXPECT_EQ(Card(1)->daily_show_num(), 3) << "the 5th of April reads the 5th of March's count";
    // The count of 3 carried over from March equals the card's daily limit, so the request finds
    // no card in April either.
    EXPECT_EQ(Cards()->RequestAd({"1"}), nullptr);
    // A new day of the month changes the key to 202606, under which nothing is stored.
    FixLocalDate(2026, 4, 6);
    EXPECT_EQ(Card(1)->daily_show_num(), 0);
    FixLocalDate(2027, 3, 5);
    EXPECT_EQ(Card(1)->daily_show_num(), 0) << "another year is another key";
}

TEST_F(NativeAdDataManagerTest, APlacementRemembersItsCardAndAnEmptyOneNone) {
    NativeShowData* placement = NativeShowDataManager::Instance()->GetItem(1);
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->RequestNative(), Card(1));
    EXPECT_EQ(placement->UsednNativeData(), Card(1));
    // No content server: the icon is not asked for, and the card comes without it.
    EXPECT_FALSE(Card(1)->isDownloading());
    EXPECT_FALSE(Card(1)->IconTexture);

    // One bad part spoils the whole list even though card 1 is in it, and the card remembered from
    // the earlier request is dropped.
    placement->ads = "x|1";
    EXPECT_EQ(placement->RequestNative(), nullptr);
    EXPECT_EQ(placement->UsednNativeData(), nullptr);
    // Placement 2 was shipped with an empty ads column.
    NativeShowData* empty = NativeShowDataManager::Instance()->GetItem(2);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->RequestNative(), nullptr);
    EXPECT_EQ(empty->UsednNativeData(), nullptr);
}

// The address is the server, the NativeAd folder and the escaped icon name with .png added.
// Escaping slashes, question marks and hashes keeps the name from adding path segments, a query or
// a fragment. A slash at the end of the server is not doubled, and an empty server or icon name
// gives an empty address.
TEST_F(NativeAdDataManagerTest, TheIconNameIsOnePathSegmentUnderTheFolder) {
    NativeData card;
    struct Case {
        const char* server;
        const char* icon;
        const char* url;
    } cases[] = {
        {"http://cdn.test", "house_ringbeat", "http://cdn.test/NativeAd/house_ringbeat.png"},
        {"http://cdn.test/", "a b", "http://cdn.test/NativeAd/a%20b.png"},
        {"http://cdn.test", "../../secret", "http://cdn.test/NativeAd/..%2F..%2Fsecret.png"},
        {"http://cdn.test", "x?y#z", "http://cdn.test/NativeAd/x%3Fy%23z.png"},
        {"http://cdn.test", "", ""},
        {"", "house_ringbeat", ""},
    };
    // The same card serves all cases, so both the server and the icon are set anew each time.
    for (const Case& c : cases) {
        engine::Web::SetContentServer(c.server);
        card.icon = c.icon;
        EXPECT_EQ(card.IconUrl(), c.url) << c.server << " " << c.icon;
    }
}

// The shipped tables, read by the managers the start-up makes.
class NativeAdDataShippedTest : public testsupport::EngineTest {};

TEST_F(NativeAdDataShippedTest, TheShippedCardsAndPlacementsLoadAndAPlacementGetsItsCard) {
    // A manager must be both registered in code and named in the shipped list; either one missing
    // fails here.
    for (const char* name : {"NativeAdDataManager", "NativeShowDataManager"}) {
        EXPECT_TRUE(TableManagerRegistry::Contains(name)) << name;
        const auto listed = TableList::Read(TableList::kManagers);
        ASSERT_TRUE(listed.has_value());
        EXPECT_NE(std::find(listed->begin(), listed->end(), name), listed->end()) << name;
    }
    NativeAdDataManager* cards = NativeAdDataManager::Instance();
    ASSERT_EQ(cards->GetAllCount(), 2);
    // Compares the weights by order instead of by value, so they can be changed in the table as
    // long as the sort holds.
    EXPECT_LE(cards->sortedByWeights[0]->weights, cards->sortedByWeights[1]->weights);
    NativeShowDataManager* placements = NativeShowDataManager::Instance();
    ASSERT_EQ(placements->GetAllCount(), 2);
    // Placement 1 offers both cards (the lighter one wins), placement 2 the second alone.
    for (const auto& [placement, card] : {std::pair{1, 1}, std::pair{2, 2}}) {
        NativeData* got = placements->GetItem(placement)->RequestNative();
        ASSERT_NE(got, nullptr) << placement;
        EXPECT_EQ(got->id, card) << placement;
        EXPECT_FALSE(got->icon.empty());
    }
}

// Downloads a card's icon from a local server. The card is built by hand with just an id and an
// icon name, so no table is involved, and the content server points to the /cdn folder of the
// loopback server.
class NativeDataTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Web::SetContentServer(server.url("/cdn"));
        card.id = 7;
        card.icon = "house";
    }
    // Runs frames until the download has ended, whether well or badly; the caller checks which.
    // The result is false if it is still running when the wait gives up.
    bool Settled() {
        return FramesUntil([&] { return !card.isDownloading(); });
    }
    // Declared before the card, so the card is destroyed first and the server outlives it.
    testsupport::LoopbackServer server;
    NativeData card;
};

TEST_F(NativeDataTest, TheIconIsFetchedOnceAndKept) {
    server.Put("/cdn/NativeAd/house.png", PngOf(6, 4));
    int answered = 0;
    // Both requests are made before a frame runs, so the second finds the first still in flight;
    // one download then answers both callbacks.
    card.RequestDownload([&] { ++answered; });
    card.RequestDownload([&] { ++answered; });  // joins the download in flight
    EXPECT_TRUE(card.isDownloading());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(answered, 2);
    ASSERT_TRUE(card.IconTexture);
    EXPECT_EQ(card.IconTexture->width(), 6);
    card.RequestDownload([&] { ++answered; });
    EXPECT_EQ(answered, 3) << "a kept icon answers at once";
    // Three requests for the icon reached the server once.
    EXPECT_EQ(server.RequestCount("/cdn/NativeAd/house.png"), 1);
}

TEST_F(NativeDataTest, AFailedDownloadIsLoggedAndTriedAgainOnTheNextRequest) {
    // One way for the icon to fail. Status 0 serves `body` as a normal answer, 302 redirects to
    // the other server, and another status is returned as an error. `logged` is a piece of the
    // expected error text.
    struct Case {
        const char* what;
        std::string body;
        int status;  // 302: redirected to another origin that serves a good icon
        const char* logged;
    } cases[] = {
        {"missing on the server", "", 404, "Download Error HTTP/1.1 404"},
        {"a body that is no image", "not a picture", 0, "Download Error "},
        {"an image beyond the pixel limit", PngOf(NativeData::kMaxIconDimension + 1, 1), 0, "exceeds the limit"},
        {"a good image past the byte cap", PngOf(2, 2) + std::string(NativeData::kMaxIconBytes, '\0'), 0,
         "larger than the limit"},
        {"a good image from another origin", "", 302, "Redirect refused"},
    };
    testsupport::LoopbackServer other;
    // The other server holds a good icon, so in the redirect case the image itself cannot be the
    // reason for the failure.
    other.Put("/cdn/NativeAd/house.png", PngOf(2, 2));
    int requests = 0;
    for (const Case& c : cases) {
        mLog.Clear();
        if (c.status == 302)
            server.SetFault("/cdn/NativeAd/house.png",
                            testsupport::ServerFault::Redirect(other.url("/cdn/NativeAd/house.png")));
        else if (c.status) server.SetFault("/cdn/NativeAd/house.png", testsupport::ServerFault::Status(c.status));
        else server.Put("/cdn/NativeAd/house.png", c.body);
        // A request without a callback is allowed.
        card.RequestDownload();
        ASSERT_TRUE(Settled()) << c.what;
        // Exactly one more request per case: a failure is not retried by itself, and it does not
        // block the next request either.
        EXPECT_EQ(server.RequestCount("/cdn/NativeAd/house.png"), ++requests) << c.what;
        EXPECT_FALSE(card.IconTexture) << c.what;
        EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, c.logged)) << c.what;
        EXPECT_TRUE(mLog.Contains("URL:" + server.url("/cdn/NativeAd/house.png"))) << c.what;
        // Takes the fault away so that the next case, or the good icon after the loop, is served
        // normally.
        server.SetFault("/cdn/NativeAd/house.png", testsupport::ServerFault::None());
    }
    // The redirect was refused before the other server was contacted.
    EXPECT_EQ(other.RequestCount("/cdn/NativeAd/house.png"), 0);
    // The same card, after five failures, still loads once the server has a good image.
    server.Put("/cdn/NativeAd/house.png", PngOf(2, 2));
    card.RequestDownload();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(card.IconTexture);
    EXPECT_EQ(server.RequestCount("/cdn/NativeAd/house.png"), requests + 1);
}

}  // namespace
