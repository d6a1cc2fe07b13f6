// The impression-revenue report's threshold table (parsing, the shipped copy, the download over the loopback
// server) and its stored number texts. Headless.
#include "services/AdRevenue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CryptoPrefs.h"
#include "engine/web/Web.h"
#include "services/AdMax.h"
#include "engine/web/WebRequest.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace {

// ---- the table and the number texts ----

class AdRevenueTest : public testsupport::EngineTest {};

// The rule is about how a number is written as well as its value: 1 is refused as an integer,
// while 1e-2 passes because an exponent makes it a floating-point number. An object without
// countries is valid here; the download refuses it separately.
TEST_F(AdRevenueTest, ATableIsAnObjectOfFiveNumbersWithAFractionPerCountry) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {R"({"US": [0.305, 0.193, 0.136, 0.1, 0.073]})", true},
        {R"({"US": [0.3, 0.2, 0.1, 0.05, 1e-2], "BR": [0.5, 0.4, 0.3, 0.2, 0.1]})", true},
        {R"({})", true},
        {R"({"US": [0.3, 0.2, 0.1, 0.05, 1]})", false},
        {R"({"US": [0.3, 0.2, 0.1, 0.05]})", false},
        {R"({"US": [0.3, 0.2, 0.1, 0.05, 0.01, 0.001]})", false},
        {R"({"US": "0.3"})", false},
        {R"({"US": [0.3, 0.2, "0.1", 0.05, 0.01]})", false},
        {R"([0.3, 0.2, 0.1, 0.05, 0.01])", false},
        {R"({"US": [0.3, 0.2)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto table = AdRevenue::ParseTable(c.text, &error);
        EXPECT_EQ(table.has_value(), c.valid);
        // The error text is filled exactly when no table comes back, so a caller may rely on
        // either one.
        EXPECT_EQ(error.empty(), c.valid);
    }
    EXPECT_EQ(AdRevenue::ParseTable(R"({"US": [0.3, 0.2, 0.1, 0.05, 1e-2]})")->at("US").back(), 0.01);
}

TEST_F(AdRevenueTest, StoredNumbersAndDecimalTexts) {
    // A comma is read as the decimal point, so "0,0125" gives 0.0125 and "1,5.2" is no number.
    // Whatever cannot be read, NaN and Infinity included, counts as 0, so a broken stored text
    // cannot spoil a sum.
    const std::pair<const char*, double> reads[] = {
        {"0,0125", 0.0125}, {"0.0125", 0.0125}, {" 2.5 ", 2.5}, {"1e-3", 0.001}, {"", 0},
        {"abc", 0},         {"NaN", 0},         {"Infinity", 0}, {"1,5.2", 0},
    };
    for (const auto& [text, value] : reads) EXPECT_EQ(AdRevenue::ReadNumber(text), value) << text;
    // The stored text must keep every bit. 0.1 + 0.2 is slightly more than 0.3 and has to come
    // back as that same value, or sums kept across launches would drift.
    for (double value : {0.0125, 0.1 + 0.2, 1e-7, 5.0, 0.008})
        EXPECT_EQ(AdRevenue::ReadNumber(AdRevenue::NumberText(value)), value) << "read back exactly";

    // This text is for reporting, not for reading back: no exponent, no trailing zeros and 15
    // significant digits. So 0.1 + 0.2 becomes "0.3", and 123456789012345678 is rounded to
    // 123456789012346000.
    const std::pair<double, const char*> decimals[] = {
        {0.002, "0.002"}, {5.0, "5"},      {1e-7, "0.0000001"}, {12.5, "12.5"}, {0.1 + 0.2, "0.3"},
        {1234567.125, "1234567.125"}, {123456789012345678.0, "123456789012346000"}, {-0.5, "-0.5"}, {0, "0"},
    };
    for (const auto& [value, text] : decimals) EXPECT_EQ(AdRevenue::DecimalText(value), text) << value;
}

TEST_F(AdRevenueTest, TheShippedTableIsTheBuiltInOneAndIsStoredFirst) {
    EXPECT_EQ(AdRevenue::LoadInitialTable(), AdRevenue::BuiltInTable());
    EXPECT_EQ(AdRevenue::ParseTable(CryptoPrefs::GetString(AdRevenue::kTableKey)), AdRevenue::BuiltInTable());

    CryptoPrefs::SetString(AdRevenue::kTableKey, R"({"BR": [0.5, 0.4, 0.3, 0.2, 0.1]})");
    EXPECT_EQ(AdRevenue::LoadInitialTable().count("BR"), 1u) << "the stored table wins";
    // The same table written with integers does not parse, which makes it a stored text that
    // cannot be used. The start falls back and logs it.
    CryptoPrefs::SetString(AdRevenue::kTableKey, R"({"BR": [5, 4, 3, 2, 1]})");
    EXPECT_EQ(AdRevenue::LoadInitialTable(), AdRevenue::BuiltInTable()) << "one that does not read keeps the built-in";
    EXPECT_TRUE(mLog.Contains("the built-in one is used"));
}

class AdRevenueDownloadTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Web::SetContentServer(server.url());
        // The network component stands alone here, without facade or simulated client, and gets
        // its endpoint and token before any init, as init is what sends the request.
        network = engine::GameObject::Create("Ads")->AddComponent<AdMax>();
        network->revenueTableEndpoint = server.url("/v0/b/bucket/o/");
        network->revenueTableToken = kToken;
    }
    // Runs the network's start with `body` served (or the fault) and waits for the answer.
    void Download(const std::string& body, testsupport::ServerFault fault = {}) {
        server.Put(kPath, body);
        server.SetFault(kPath, fault);
        // The cases share one path and the server keeps counting, so the wait is for one request
        // more than before. It also needs no active request left, because the server counts a
        // request before the answer has been dealt with.
        const int before = server.RequestCount(kPath);
        network->init();
        ASSERT_TRUE(FramesUntil([&] { return server.RequestCount(kPath) == before + 1 && engine::Web::ActiveRequestCount() == 0; }));
        Frames(12);
    }
    static constexpr const char* kPath = "/v0/b/bucket/o/Public/Voduzo.json.txt";
    static constexpr const char* kToken = "0f8e2d7c-1b3a-4c5d-9e6f-a7b8c9d0e1f2";
    testsupport::LoopbackServer server;
    AdMax* network = nullptr;
};

TEST_F(AdRevenueDownloadTest, AValidTableReplacesTheOneInUseAndIsStoredOthersAreIgnored) {
    const std::string brazil = R"({"BR": [0.5, 0.4, 0.3, 0.2, 0.1]})";
    testsupport::LoopbackServer other;
    // This server holds the very same valid table, so following the redirect would succeed; only
    // the refusal can keep the table out.
    other.Put(kPath, brazil);
    struct Case {
        const char* what;
        std::string body;
        testsupport::ServerFault fault;
        bool replaced;
        const char* logged;
    } cases[] = {
        {"an integer in a list", R"({"BR": [0.5, 0.4, 0.3, 0.2, 1]})", {}, false, "Error getting response"},
        {"four numbers", R"({"BR": [0.5, 0.4, 0.3, 0.2]})", {}, false, "Error getting response"},
        {"no JSON", "<html>", {}, false, "Error getting response"},
        {"no country", "{}", {}, false, "names no country"},
        {"a server error", brazil, testsupport::ServerFault::Status(404), false, "failed"},
        // What every outside request refuses: a valid table past the byte cap, or from another origin.
        {"a valid table padded past the cap", brazil + std::string(engine::WebRequest::kDefaultMaxBytes, ' '), {},
         false, "larger than the limit"},
        {"a valid table from another origin", brazil, testsupport::ServerFault::Redirect(other.url(kPath)), false,
         "Redirect refused"},
        {"a valid table", brazil, {}, true, "1 countries"},
    };
    // The valid table must stay last. Every refused case expects the US table still in use, and
    // the valid one replaces the whole table, after which US is gone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mLog.Clear();
        Download(c.body, c.fault);
        EXPECT_EQ(network->revenueDic.count("BR"), c.replaced ? 1u : 0u);
        EXPECT_EQ(network->revenueDic.count("US"), c.replaced ? 0u : 1u) << "the table in use stays";
        EXPECT_EQ(CryptoPrefs::GetString(AdRevenue::kTableKey) == c.body, c.replaced);
        EXPECT_TRUE(mLog.Contains(c.logged));
        EXPECT_FALSE(mLog.Contains(kToken)) << "the token never reaches the log";
    }
    // The redirect is refused before it is followed, so the other server sees no request at all.
    EXPECT_EQ(other.RequestCount(kPath), 0);
    const auto requests = server.Requests(kPath);
    ASSERT_FALSE(requests.empty());
    // The slash inside the object name is sent as %2F, while the slashes of the endpoint stay
    // plain. The server files the request under the decoded path, which is why kPath finds it.
    EXPECT_EQ(requests.back().target,
              std::string("/v0/b/bucket/o/Public%2FVoduzo.json.txt?alt=media&token=") + kToken);

    // The next start reads the stored download.
    EXPECT_EQ(AdRevenue::LoadInitialTable().count("BR"), 1u);
}

TEST_F(AdRevenueDownloadTest, NoEndpointOrTokenSendsNothing) {
    // The endpoint is still set, so a missing token alone is enough to keep the request from being
    // sent.
    network->revenueTableToken.clear();
    network->init();
    Frames(5);
    EXPECT_EQ(server.AllRequests().size(), 0u);
}

}  // namespace
