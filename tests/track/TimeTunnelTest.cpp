/*
 * Plays a tunnel section of a scripted song frame by frame and checks what it switches, shows and
 * announces at which song time. A start note and an end note are built into items, each frame sets
 * the song time and updates the item manager, and listeners write time-stamped lines into a shared
 * log. Comparing that log as a whole makes an extra or misplaced event fail as well as a lacking
 * one. The scene table is written by the tests themselves, so they decide which scenery follows,
 * or that none does.
 */
#include "track/TimeTunnel.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdio>
#include <string>
#include <vector>

#include "TrackFixture.h"
#include "data/DataManager.h"
#include "data/tables/SceneDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Messages.h"
#include "track/SceneModel.h"

namespace e = engine;
using trackfakes::Note;

namespace {

// A content folder holding the shipped tunnel template and a scene table of the test's own.
class TimeTunnelTest : public trackfakes::TrackTestOn<testsupport::AssetsFolderTest> {
protected:
    void Content() override {
        // The base SetUp calls this before it asks for the DefineValueSetting object, so that file
        // has to be copied here and not later.
        for (const char* file : {"Setting/DefineValueSetting.json", "SceneObj/TimeTunnel.prefab",
                                 "Meshes/TimeTunnel_Shell.obj", "Meshes/TimeTunnel_Rib.obj",
                                 "Materials/SceneObj/TimeTunnel_Shell.mat", "Materials/SceneObj/TimeTunnel_Rib.mat"})
            Write(file, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + file));
    }
    void SetUp() override {
        TrackTestOn::SetUp();
        Scenes({"2007\tScene_A\t2008", "2008\tScene_B\t2009", "2009\tScene_C\t2007"});
        song->sceneId = 2007;
        DataManager::TimeStateChangeEvent = [this](bool state) { log.push_back(Stamp() + (state ? " on" : " off")); };
        // The pointer form of any_cast gives null for another payload type, so such a message is
        // still logged but adds nothing to states.
        e::Messenger::AddListener("ChangeSceneState", [this](const std::any& data) {
            if (const auto* state = std::any_cast<SceneStateData>(&data)) states.push_back(*state);
            log.push_back(Stamp() + " ChangeSceneState");
        });
        // Logged only so that a stray one breaks the comparison of the whole log.
        for (const char* name : {"AttachRing", "FlashEffect", "TriggerArea"})
            e::Messenger::AddListener(name, [this, name](const std::any&) { log.push_back(Stamp() + " " + name); });
    }
    void TearDown() override {
        // The handler captures this fixture, so the static event must let go of it before the
        // fixture is destroyed.
        DataManager::TimeStateChangeEvent = nullptr;
        SceneModel::isInTimeTuel = true;
        TrackTestOn::TearDown();
    }
    // The scene table "SceneData_random" with rows "Id\tName\tNextScene".
    void Scenes(const std::vector<std::string>& rows) {
        // Two heading rows come first; with no rows given, the table consists of these alone.
        std::string text = "id\tscenery\tnext\nId\tName\tNextScene\n";
        for (const auto& row : rows) text += row + "\n";
        Write("Tables/SceneData_random.txt", text);
        e::Resources::UnloadUnusedAssets();  // the table text read before
        SceneDataManager::Instance()->Reload();
    }
    std::string Stamp() const {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(song->passed));
        return text;
    }
    void BuildTunnel(float start, float end) {
        // Note actions that would flash if anything ran them.
        chart = {Note(ItemType::TimeTunnel, start, 270.0f, "flicker"), Note(ItemType::TimeTunnelEnd, end, 270.0f, "flicker")};
        Build();
    }
    TimeTunnel* Tunnel() { return dynamic_cast<TimeTunnel*>(ItemAt(0)); }
    // Frames every 1/20 s from `from` to `to`, both included.
    void Play(float from, float to) {
        // Times are computed from the index so that rounding does not add up, and the 1e-4 margin
        // keeps the last frame: 14.01 to 36.01 gives 441 frames.
        for (int i = 0; from + 0.05f * static_cast<float>(i) <= to + 1e-4f; ++i) At(from + 0.05f * static_cast<float>(i));
    }

    std::vector<std::string> log;
    std::vector<SceneStateData> states;
};

TEST_F(TimeTunnelTest, TogglesAroundTheTunnelAndChangesTheSceneryAQuarterIn) {
    BuildTunnel(20.0f, 30.0f);
    // Drops what the build recorded, so the comparison below covers the frames alone.
    song->calls.clear();
    // The extra 0.01 puts frames just past the round times: a switch due at 15.5 s is stamped
    // 15.51.
    Play(14.01f, 36.01f);
    // The toggle goes off 0.45 x 10 s before the start and back on at the end; the scenery changes at 22.5 s.
    EXPECT_EQ(log, (std::vector<std::string>{"15.51 off", "22.51 ChangeSceneState", "30.01 on"}))
        << "no note action, runner action or AttachRing";
    EXPECT_EQ(song->calls, (std::vector<std::string>{"TimeTunnelScene:Scene_B"}));
    EXPECT_EQ(song->sceneId, 2008);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].name, "Scene_B");
    // speed 10: L = 100, endPos = 200 - (60 - 100) + 100 / 60 x 10.
    EXPECT_NEAR(states[0].Time, 200.0f + 40.0f + 100.0f / 6.0f, 1e-3f);
    EXPECT_FLOAT_EQ(states[0].TimeTunnelEnd, 0.0f);
    EXPECT_TRUE(Tunnel()->IsUse());
}

TEST_F(TimeTunnelTest, ObjectIsShownFromTheStartsViewUntilThreeSecondsAfterTheEnd) {
    BuildTunnel(20.0f, 30.0f);
    // The object appears 5 s before the start, at 15 s, and goes 3 s after the end, at 33 s; the
    // frames lie just either side of both.
    At(14.96f);
    EXPECT_EQ(Tunnel()->Obj(), nullptr);
    At(15.01f);
    ASSERT_NE(Tunnel()->Obj(), nullptr);
    EXPECT_EQ(Tunnel()->Obj()->transform()->childCount(), 2) << "the shipped template's shell and ribs";
    Play(15.06f, 32.96f);
    EXPECT_NE(Tunnel()->Obj(), nullptr) << "held through the tunnel, used or not";
    At(33.01f);
    EXPECT_EQ(Tunnel()->Obj(), nullptr);
    // The hidden object went back to the pool under its template's name.
    EXPECT_EQ(items()->IdleList("TimeTunnel")->size(), 1u);
}

TEST_F(TimeTunnelTest, StretchesTheTemplateToTheSectionLength) {
    struct Case {
        float start, end, speed, scaleZ, positionZ, endPos;
    };
    // L = (end - start) x speed against the template's 60 units.
    for (Case c : {Case{20.0f, 23.0f, 10.0f, 0.5f, 185.0f, 171.5f},             // L 30
                   Case{20.0f, 30.0f, 10.0f, 100.0f / 60.0f, 220.0f, 256.6667f},  // L 100
                   Case{4.0f, 8.0f, 15.0f, 1.0f, 60.0f, 64.0f}}) {                // L 60
        song->speed = c.speed;
        BuildTunnel(c.start, c.end);
        At(c.start - 1.0f);
        ASSERT_NE(Tunnel()->Obj(), nullptr);
        const e::Transform* t = Tunnel()->Obj()->transform();
        EXPECT_NEAR(t->localScale().z, c.scaleZ, 1e-4f) << c.end;
        EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
        // The middle moves by half the length gained or lost: 20 x 10 + (30 - 60) / 2 = 185 for
        // the first case.
        EXPECT_NEAR(t->localPosition().z, c.positionZ, 1e-3f) << c.end;
        // Start distance - (60 - L) + L / 60 x the duration in seconds: 200 - 30 + 0.5 x 3 = 171.5
        // for the first case.
        EXPECT_NEAR(Tunnel()->endPos, c.endPos, 1e-3f) << c.end;
    }
}

TEST_F(TimeTunnelTest, NextSceneryFollowsTheTableAndStartsOverForAnUnknownId) {
    struct Case {
        int current, next;
        std::string name;
    };
    // Id 5 has no row, so the choice falls back to the first one, 2007; 2009 reaches the same row
    // through its own NextScene.
    for (const Case& c : {Case{2008, 2009, "Scene_C"}, Case{2009, 2007, "Scene_A"}, Case{5, 2007, "Scene_A"}}) {
        song->sceneId = c.current;
        BuildTunnel(20.0f, 30.0f);
        song->calls.clear();
        At(19.0f);
        // The change is due at 20 + 10 / 4 = 22.5 s, so this single frame is the one that makes
        // it.
        At(22.6f);
        EXPECT_EQ(song->sceneId, c.next) << c.current;
        EXPECT_EQ(song->calls, (std::vector<std::string>{"TimeTunnelScene:" + c.name})) << c.current;
    }
}

TEST_F(TimeTunnelTest, EmptySceneTableChangesNothing) {
    Scenes({});
    BuildTunnel(20.0f, 30.0f);
    song->calls.clear();
    Play(19.01f, 31.01f);
    EXPECT_EQ(song->sceneId, 2007);
    EXPECT_TRUE(song->calls.empty());
    EXPECT_TRUE(states.empty());
    // Frames go on long after 22.5 s, so a count of 1 also shows that the failed change is not
    // tried again each frame.
    EXPECT_EQ(mLog.Count("no scenery after 2007"), 1);
    EXPECT_EQ(log.back(), "30.01 on") << "the tunnel toggle still works";
}

}  // namespace
