// The level scene's reading of a chart: checks of the rows, colours, stars and the perfect count.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LevelSceneCharts.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/LevelScene.h"
#include "resources/NoteAssetManager.h"
#include "rhythm/RingData.h"
#include "support/TestSupport.h"
#include "track/ItemType.h"

namespace {

using levelscenetest::ChartText;
using levelscenetest::Note;
using levelscenetest::Type;

class LevelSceneNotes : public testsupport::EngineTest {
protected:
    LevelScene* MakeScene() {
        // A bare component: its build is not started here.
        scene = engine::GameObject::Create("LevelScene")->AddComponent<LevelScene>();
        return scene;
    }
    std::vector<RingData> Read(const std::vector<Note>& notes, bool isFirst = true) {
        NoteAssetManager::Instance()->mDIYAssetsNotes["chart"] = ChartText(notes);
        return scene->GetNoteDataList("chart", true, isFirst);
    }
    LevelScene* scene = nullptr;
};

// A row whose numbers would size a loop or a mesh past reason is removed where the chart is read, with a line
// naming the chart, the row and the field; the rows around it are kept. A colour ring's offset of any size or
// sign still gives a colour of play.
TEST_F(LevelSceneNotes, RowsWithNumbersPastTheirBoundsAreRemovedWithALogLine) {
    MakeScene();
    std::string text =
        "kind\ttime\tangle\tarea\trotate\tmin\tflex\tsupply\tspace\tstart\tspecial\tcolour\n"
        "Type\tTime\tMidAngle\tAngleArea\tRotateSpeed\tMinAngleArea\tFlexSpeed\tSupplyNum\tSupplySpace\tRangeStart\t"
        "Action\tColor\n";
    const char* rows[] = {
        "1\t1000\t270\t60\t0\t0\t0\t2\t60\t0\t\t0",          // kept
        "1\t1200\t270\t60\t0\t0\t0\t100000000\t1\t0\t\t0",  // a hundred million supply arcs
        "11\t1400\t270\t20\t0\t0\t0\t3e9\t10\t0\t\t0",      // past the range of int
        "3\t1600\t270\t1e9\t0\t0\t0\t0\t0\t0\t\t0",         // a mesh of a billion degrees
        "5\t1800\t270\t360\t0\t0\t0\t0\t0\t0\t\t2147483647", // colour offsets at the edges of int
        "5\t2000\t270\t360\t0\t0\t0\t0\t0\t0\t\t-2147483648",
        "1\t2200\t270\t60\t0\t0\t0\t0\t0\t0\t\t0",          // kept
    };
    for (const char* row : rows) text += std::string(row) + "\n";
    NoteAssetManager::Instance()->mDIYAssetsNotes["chart"] = text;
    const std::vector<RingData> read = scene->GetNoteDataList("chart", true, true);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].OldTime, 1000);
    EXPECT_EQ(read[1].OldTime, 1800);
    EXPECT_EQ(read[2].OldTime, 2000);
    EXPECT_EQ(read[3].OldTime, 2200);
    for (const RingData& r : read) {
        EXPECT_GE(r.Color, 0) << r.OldTime;
        EXPECT_LT(r.Color, 5) << r.OldTime;
    }
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "chart chart, row 2: SupplyNum 100000000 is outside 0..36"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "row 3: SupplyNum"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "row 4: AngleArea"));
}

TEST_F(LevelSceneNotes, AColourRingAlwaysChangesTheColourAndTheNotesUpToTheNextTakeIt) {
    // The running colour 1 is hit by the offset 1 (0 + 1): it takes the next colour, 2, as the offset 2 does.
    // With the running colour 2 the offset 2 gives it again: 3 instead.
    struct Case {
        int running;
        std::set<int> allowed;
    };
    for (const Case& c : {Case{1, {2}}, Case{2, {1, 3}}, Case{0, {1, 2}}}) {
        for (int seed = 0; seed < 20; ++seed) {
            engine::Random::InitState(seed);
            RingData ring;
            ring.Type = Type(ItemType::ColorRing);
            int running = c.running;
            LevelScene::InitRingData(ring, running);
            EXPECT_TRUE(c.allowed.contains(running)) << c.running << " -> " << running;
            EXPECT_EQ(ring.Color, running);
        }
    }
    MakeScene();
    std::vector<Note> notes;
    for (int i = 0; i < 60; ++i) notes.push_back({i % 4 == 3 ? Type(ItemType::ColorRing) : 1, 1000 + 250 * i});
    const std::vector<RingData> rows = Read(notes);
    ASSERT_EQ(rows.size(), notes.size());
    EXPECT_EQ(rows.front().Color, scene->currentColor);
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].Type == Type(ItemType::ColorRing)) EXPECT_NE(rows[i].Color, rows[i - 1].Color) << i;
        else EXPECT_EQ(rows[i].Color, rows[i - 1].Color) << i;
    }
}

TEST_F(LevelSceneNotes, AStarMovesToTheNearestEarlierNoteThatCanCarryIt) {
    MakeScene();
    const std::vector<RingData> rows = Read({{Type(ItemType::Diamond), 500, "s"},  // first: nowhere to go
                                             {1, 1000},
                                             {3, 1500},
                                             {Type(ItemType::Diamond), 2000},
                                             {Type(ItemType::Diamond), 2500, "s"},
                                             {2, 3000, "s"}});
    ASSERT_EQ(rows.size(), 6u);
    auto star = [&](size_t i) { return rows[i].partObjNames.contains("RingStar"); };
    EXPECT_TRUE(star(0));
    EXPECT_FALSE(star(1));
    EXPECT_TRUE(star(2)) << "the nearest earlier note of type 1-3";
    EXPECT_FALSE(star(4));
    EXPECT_TRUE(star(5)) << "a note that can carry it keeps its own";
}

TEST_F(LevelSceneNotes, UnpairedSectionNotesAreRemovedAndAnEmptyChartReadsAsNothing) {
    MakeScene();
    const std::vector<RingData> rows = Read({{1, 1000},
                                             {Type(ItemType::LineRingEnd), 1200},  // no open start
                                             {Type(ItemType::LineRing), 2000},
                                             {Type(ItemType::LineRingEnd), 3000},
                                             {Type(ItemType::BlackHoleRing), 4000}});  // never closed
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].Type, Type(ItemType::LineRing));
    EXPECT_EQ(rows[2].Index, 3);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "chart chart, row 2 at 1200 ms"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "row 5 at 4000 ms"));

    EXPECT_TRUE(Read({{Type(ItemType::LineRingEnd), 1000}}).empty());
    EXPECT_TRUE(scene->GetNoteDataList("never_loaded", false, true).empty());
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "(LevelScene) Note Text Not Loaded!!!!  :  never_loaded"));
}

TEST_F(LevelSceneNotes, ThePerfectCountTicksHoldLinesAndSkipsSectionMarks) {
    auto note = [](ItemType type, float seconds) {
        RingData n;
        n.Type = Type(type);
        n.Time = seconds;
        return n;
    };
    SceneInitData data;
    data.noteDataList = {note(ItemType::LineRing, 1.0f),      note(ItemType::LineRingEnd, 2.5f),
                         note(ItemType::BlackHoleRing, 3.0f), note(ItemType::BlackHoleRingEnd, 4.0f),
                         note(ItemType::TimeTunnel, 4.5f),    note(ItemType::TimeTunnelEnd, 5.0f),
                         note(ItemType::Diamond, 6.0f),       note(ItemType::ColorRing, 6.5f)};
    EXPECT_EQ(LevelScene::CalPerfectCount(data), 150 + 1 + 2);
    EXPECT_EQ(data.noteDataList[1].linePerfectCount, 150);

    // Two ends after one start both count from it; an end with no start counts nothing.
    data.noteDataList = {note(ItemType::LineRingNewEnd, 0.5f), note(ItemType::LineRingNew, 1.0f),
                         note(ItemType::LineRingNewEnd, 1.1f), note(ItemType::LineRingEnd, 1.2f)};
    EXPECT_EQ(LevelScene::CalPerfectCount(data), 1 + 10 + 20);
    EXPECT_EQ(data.noteDataList[0].linePerfectCount, 0);
}

}  // namespace
