#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SharedBarsFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "player/planets/PlanetManager.h"
#include "ui/widgets/ResourceTrackMoverManager.h"
#include "ui/widgets/UIResourceBar.h"

using namespace barstest;
using engine::Vector3;

namespace {

// An icon that flies straight along its facing at `speed` units per second.
std::string IconTemplate(const std::string& name, float speed) {
    return R"({"name": ")" + name + R"(", "components": [{"component": "TrackMover", "moveVelocity": )" +
           std::to_string(speed) + R"(, "maxVelocity": )" + std::to_string(speed) +
           R"(, "rotateVelocity": 720}]})";
}

class ResultsStandIn : public StandIn<ISettlementWnd> {
public:
    engine::Ref<engine::Transform> icon;
    const SongData* nextSongData() const override { return nullptr; }
    void PlayNextGame() override {}
    void SetEmptyRay(bool) override {}
    engine::Transform* GetDiamondTF() override { return icon.get(); }
};

class DisplayStandIn : public StandIn<IIngameWnd> {
public:
    engine::Ref<engine::Transform> star;
    void RefreshProgress(float) override {}
    void SetStarPos(const std::vector<float>&) override {}
    void RefreshScore(int) override {}
    void ChangeScoreDiamond(int, int) override {}
    void HideResourceBar() override {}
    void Cheer() override {}
    engine::Transform* GetCurrentStarTransform() override { return star.get(); }
};

class ResourceTrackMoverManagerTest : public SharedBarsTest {
protected:
    void SetUp() override {
        SharedBarsTest::SetUp();
        // The interface: one root holding the camera and the canvas, as the interface root does.
        engine::GameObject* root = engine::GameObject::Create("UIRoot");
        engine::GameObject* cam = engine::GameObject::Create("UICamera");
        cam->transform()->SetParent(root->transform(), false);
        mCamera = cam->AddComponent<engine::Camera>();
        mCamera->SetOrthographic(true);
        mCanvas->SetParent(root->transform(), false);
        mBar = UIItem::Create<UIResourceBar>(mCanvas);
        WidgetHooks::UICamera = [this] { return mCamera.get(); };
        WidgetHooks::ResourceBar = [this] { return mBar.get(); };
        // The bar's marks, 100 units to the right of the start point once seen through the camera (10 ahead).
        for (engine::Transform* mark : {mBar->GetDiamondTF(), mBar->GetReviveTF(), mBar->GetInGameTF()})
            mark->SetPosition({100, 0, -10});
        SetSpeed(1000);
    }
    void TearDown() override {
        mBar.reset();
        SharedBarsTest::TearDown();
    }
    // Every icon template flies at `speed`; the burst is a particle system.
    void SetSpeed(float speed) {
        for (const char* name : {"ReceivedFX1", "ReceivedFX3", "ReceivedFX4", "ReceivedFX5", "ReceivedReviveCoinFX"})
            Write(std::string("Effect/") + name + ".prefab", IconTemplate(name, speed));
        Write("Effect/ReceivedFX2.prefab",
              R"({"name": "ReceivedFX2", "components": [{"component": "ParticleSystem", "playOnAwake": false},
                 {"component": "ParticleSystemRenderer"}]})");
        engine::Resources::UnloadUnusedAssets();
    }
    static ResourceTrackMoverManager& Manager() { return *ResourceTrackMoverManager::Instance(); }
    // Arrival sounds played (this folder ships no clips, so each play logs the missing sound once).
    int Sounds(const std::string& name) const {
        int n = 0;
        for (const auto& line : mLog.lines())
            if (line.text.find("Fail to found sound") != std::string::npos &&
                line.text.find("[" + name + "]") != std::string::npos)
                ++n;
        return n;
    }

    struct Batch {
        float completed = -1;  // scaled time of the completion
        int arrivals = 0;
    };
    void Start(Batch& batch, int type, int num, Vector3 from = Vector3::zero()) {
        Manager().CreateDiamondOrReviveCoinTrackMover(
            type, num, from, [&batch] { batch.completed = engine::Time::time(); }, 0,
            [&batch] { ++batch.arrivals; });
    }
    // Runs a batch of four diamonds to its completion; the launch times and the completion, from its start.
    void RunFourDiamonds(std::vector<float>& launches, float& completed) {
        Batch batch;
        const float start = engine::Time::time();
        Start(batch, 0, 4);
        launches = {0.0f};
        size_t launched = 1;
        for (int frame = 0; frame < 120 && batch.completed < 0; ++frame) {
            Frames(1);
            // A launch shows as one more icon than those landed and those still in flight.
            const size_t now = static_cast<size_t>(batch.arrivals) + Manager().allTrackObj.size();
            if (now > launched) launches.push_back(engine::Time::time() - start);
            launched = std::max(launched, now);
        }
        EXPECT_EQ(batch.arrivals, 4);
        completed = batch.completed - start;
    }

    std::unique_ptr<UIResourceBar> mBar;
    engine::Ref<engine::Camera> mCamera;
};

// Waits end on the first frame at or after their time, so at the 1/60 s step each 0.15 s wait may take one
// frame more.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kInterval = ResourceTrackMoverManager::kLaunchInterval;

TEST_F(ResourceTrackMoverManagerTest, FourDiamondsLaunchApartAndCompleteOnceAllHaveLanded) {
    std::vector<float> launches;
    float completed = 0;
    RunFourDiamonds(launches, completed);  // each lands in about 0.1 s
    ASSERT_EQ(launches.size(), 4u);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_GE(launches[i] - launches[i - 1], kInterval - 1e-4f) << i;
        EXPECT_LE(launches[i] - launches[i - 1], kInterval + kFrame + 1e-4f) << i;
    }
    // The fourth has landed by the end of the wait after its launch (0.60 s): the batch completes then.
    EXPECT_GE(completed - launches[3], kInterval - 1e-4f);
    EXPECT_LE(completed - launches[3], kInterval + kFrame + 1e-4f);
    EXPECT_EQ(Sounds("diamondfly"), 4);
}

TEST_F(ResourceTrackMoverManagerTest, ABatchWhoseLastIconIsStillFlyingCompletesWhenItLands) {
    SetSpeed(200);  // half a second to land, longer than the wait after the last launch
    std::vector<float> launches;
    float completed = 0;
    RunFourDiamonds(launches, completed);
    ASSERT_EQ(launches.size(), 4u);
    EXPECT_NEAR(completed - launches[3], 100.0f / 200.0f, 2 * kFrame);
}

TEST_F(ResourceTrackMoverManagerTest, WithoutATargetOrCameraTheBatchCompletesUnflownAndSilent) {
    for (int variant = 0; variant < 2; ++variant) {
        if (variant == 0) WidgetHooks::ResourceBar = nullptr;
        if (variant == 1) WidgetHooks::UICamera = nullptr;
        Batch batch;
        const float start = engine::Time::time();
        Start(batch, 0, 4);
        Frames(60);
        // Four waits of 0.15 s: 0.15 s after the last launch.
        EXPECT_GE(batch.completed - start, 4 * kInterval - 1e-4f) << variant;
        EXPECT_LE(batch.completed - start, 4 * (kInterval + kFrame) + 1e-4f) << variant;
        EXPECT_EQ(batch.arrivals, 0);
        EXPECT_TRUE(Manager().allTrackObj.empty());
    }
    EXPECT_EQ(Sounds("diamondfly"), 0);
}

TEST_F(ResourceTrackMoverManagerTest, EachKindLandsOnItsTargetWithItsSound) {
    ResultsStandIn results;
    results.exists = true;
    engine::GameObject* planetIcon = engine::GameObject::Create("PlanetIcon");
    planetIcon->transform()->SetParent(mCanvas, false);
    planetIcon->transform()->SetPosition({100, 0, -10});
    results.icon = planetIcon->transform();
    GameWindows::Settlement.Register(&results);
    DisplayStandIn display;
    display.exists = true;
    display.star = planetIcon->transform();
    GameWindows::Ingame.Register(&display);
    engine::GameObject* map = engine::GameObject::Create("PlanetMap");
    auto* planets = map->AddComponent<PlanetManager>();
    engine::GameObject* planet = engine::GameObject::Create("Planet");
    planet->transform()->SetParent(mCanvas, false);
    planet->transform()->SetPosition({100, 0, -10});
    planets->curPlanet = planet->AddComponent<Planet>();

    struct Case {
        int type;
        const char* sound;  // null: silent
    };
    for (const Case& c : {Case{0, "diamondfly"}, Case{1, "diamondfly"}, Case{2, nullptr}, Case{3, "diamondfly_settle"},
                          Case{4, "diamondfly_settle"}, Case{5, nullptr}, Case{9, "diamondfly"}}) {
        mLog.Clear();
        Batch batch;
        Start(batch, c.type, 1);
        Frames(30);
        EXPECT_EQ(batch.arrivals, 1) << c.type;
        EXPECT_GE(batch.completed, 0.0f) << c.type;
        ASSERT_TRUE(Manager().diamondOverEffect);
        EXPECT_EQ(Manager().diamondOverEffect->transform()->position(), Vector3(100, 0, -10)) << c.type;
        EXPECT_EQ(Sounds("diamondfly") + Sounds("diamondfly_settle"), c.sound ? 1 : 0) << c.type;
        if (c.sound) {
            EXPECT_EQ(Sounds(c.sound), 1) << c.type;
        }
    }
    GameWindows::Settlement.Unregister(&results);
    GameWindows::Ingame.Unregister(&display);
}

TEST_F(ResourceTrackMoverManagerTest, EveryArrivalReusesTheOneBurst) {
    Batch first, second;
    Start(first, 0, 1);
    Frames(30);
    engine::GameObject* burst = Manager().diamondOverEffect.get();
    ASSERT_NE(burst, nullptr);
    mBar->GetReviveTF()->SetPosition({60, 40, -10});
    Start(second, 1, 1);
    Frames(30);
    EXPECT_EQ(Manager().diamondOverEffect.get(), burst);
    EXPECT_EQ(burst->transform()->position(), Vector3(60, 40, -10));
}

TEST_F(ResourceTrackMoverManagerTest, ClearingMidBatchDropsTheIconsInFlightAndStillCompletes) {
    SetSpeed(100);  // a second to land
    Batch batch;
    Start(batch, 0, 4);
    Frames(12);  // two launched
    ASSERT_EQ(Manager().allTrackObj.size(), 2u);
    std::vector<engine::Ref<engine::GameObject>> flying = Manager().allTrackObj;
    Manager().ClearAllTrackMover();
    Frames(90);
    EXPECT_GE(batch.completed, 0.0f);
    EXPECT_EQ(batch.arrivals, 0);
    EXPECT_TRUE(Manager().allTrackObj.empty());
    for (auto& icon : flying) EXPECT_FALSE(icon) << "destroyed";
    EXPECT_EQ(Sounds("diamondfly"), 0);

    // A later batch is not stopped by the earlier clear.
    Batch later;
    Start(later, 0, 2);
    Frames(120);
    EXPECT_EQ(later.arrivals, 2);
}

TEST_F(ResourceTrackMoverManagerTest, OverlappingBatchesEachCompleteAfterTheirOwnLastIcon) {
    SetSpeed(100);
    Batch slow;
    Start(slow, 0, 3, {-60, 0, 0});  // 1.6 s each, the last launched at 0.30 s
    Frames(3);
    Batch quick;
    Start(quick, 0, 1, {60, 0, 0});  // 0.4 s
    Frames(60);
    EXPECT_EQ(quick.arrivals, 1);
    EXPECT_GE(quick.completed, 0.0f);
    EXPECT_LT(slow.completed, 0.0f) << "the quick batch's landing does not complete the slow one";
    Frames(90);
    EXPECT_EQ(slow.arrivals, 3);
    EXPECT_GE(slow.completed, 0.0f);
}

}  // namespace
