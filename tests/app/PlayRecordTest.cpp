#include <gtest/gtest.h>

#include <string>

#include "app/PlayRecord.h"
#include "support/TestSupport.h"

namespace {

app::PlayRecord Sample() {
    app::PlayRecord r;
    r.songId = 2;
    r.chart = "2_Night_Ferry_BY_Mira_Vale";
    r.chartSha1 = app::ChartHash("Type\tTime\n1\t1000\n");
    r.chartMode = 1;
    r.seed = -17;
    r.startUtcTicks = 639'000'000'000'000'000;
    r.fixedStep = 1.0 / 60.0;
    r.settings = {1.5f, -90, 0.03f, 1.0f, {40, 30, 20}, true, 300};
    r.inputs = {{0, false, 0, 0}, {1, true, 540.25f, 0.1f}, {2, true, 1079.9f, 1919.5f}};
    r.judgements = {{40, 0, 1.1f, "Perfect"}, {95, 3, 2.4f, "Miss"}};
    r.finalScore = 5;
    return r;
}

}  // namespace

TEST(PlayRecord, RoundTripsEveryFieldExactlyThroughAFile) {
    testsupport::TempDir dir;
    const auto r = Sample();
    std::string error;
    ASSERT_TRUE(app::WriteRecord(dir.path() + "/run.jsonl", r, error)) << error;
    auto back = app::ReadRecord(dir.path() + "/run.jsonl", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->songId, r.songId);
    EXPECT_EQ(back->chart, r.chart);
    EXPECT_EQ(back->chartSha1, r.chartSha1);
    EXPECT_EQ(back->chartSha1.size(), 40u);
    EXPECT_EQ(back->chartMode, 1);
    EXPECT_EQ(back->seed, -17);
    EXPECT_EQ(back->startUtcTicks, r.startUtcTicks);
    EXPECT_EQ(back->fixedStep, r.fixedStep);
    EXPECT_EQ(back->settings, r.settings);
    EXPECT_EQ(back->inputs, r.inputs);  // floats come back bit for bit
    EXPECT_EQ(back->judgements, r.judgements);
    EXPECT_EQ(back->finalScore, 5);
    EXPECT_TRUE(app::FirstDifference(r.judgements, back->judgements).empty());
}

TEST(PlayRecord, RefusesOtherVersionsAndDamagedFilesNamingTheLine) {
    const std::string good = app::FormatRecord(Sample());
    const std::string header = good.substr(0, good.find('\n') + 1);
    std::string otherVersion = good;
    otherVersion.replace(otherVersion.find("\"ringbeat_record\":1"), 19, "\"ringbeat_record\":2");
    std::string crlf;
    for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    struct Case {
        std::string text, error;  // error empty: accepted
    } cases[] = {
        {good, ""},
        {crlf, ""},
        {otherVersion, "line 1: record format 2, this build reads format 1"},
        {"{\"song\":2}\n", "line 1: not a ringbeat record"},
        {"", "empty record"},
        {good.substr(0, good.rfind("{\"score\"")), "ends before its final score"},
        {header + "{\"f\":[1,0,2]}\n", "line 2: an input needs"},
        {header + "{\"j\":[1,0,\"x\",\"Miss\"]}\n", "line 2: bad field"},
        {header + "not json\n", "line 2: not a JSON object"},
        {header + "{\"what\":1}\n", "line 2: unknown line"},
        {good + "{\"score\":1}\n", "nothing may follow the final score"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto r = app::ParseRecord(c.text, error);
        if (c.error.empty()) {
            EXPECT_TRUE(r) << error;
        } else {
            EXPECT_FALSE(r) << c.error;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST(PlayRecord, FirstDifferenceShowsBothSidesOfTheFirstMismatch) {
    const std::vector<app::RecordedJudgement> recorded = {{40, 0, 1.1f, "Perfect"}, {95, 3, 2.4f, "Miss"}};
    auto changed = recorded;
    changed[1].result = "Normal";
    const std::string d = app::FirstDifference(recorded, changed);
    EXPECT_NE(d.find("judgement 2 differs"), std::string::npos) << d;
    EXPECT_NE(d.find("recorded: frame 95, item 3 at 2.400 s: Miss"), std::string::npos) << d;
    EXPECT_NE(d.find("replayed: frame 95, item 3 at 2.400 s: Normal"), std::string::npos) << d;

    EXPECT_NE(app::FirstDifference(recorded, {recorded[0]}).find("judgement 2 is missing"), std::string::npos);
    auto longer = recorded;
    longer.push_back({120, 4, 3.0f, "Perfect"});
    EXPECT_NE(app::FirstDifference(recorded, longer).find("judgement 3 is extra"), std::string::npos);
}
