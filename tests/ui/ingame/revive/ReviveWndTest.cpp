// The revive offer over a stand-in run: its template, free, ad and coin revives, the countdown on the fixed
// step, ad outcomes through the scripted and the simulated ad network, the star progress, giving up and the
// offer's analytics.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/HintBoxWnd.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "core/Utils.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/LocalizationText.h"
#include "data/UILocalization.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "data/SongChoice.h"
#include "engine/core/Application.h"
#include "engine/core/Messages.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "game/Gamer.h"
#include "game/GameWindows.h"
#include "game/WindowRegistry.h"
#include "game/WindowStandIn.h"
#include "platform/AdSimulation.h"
#include "player/planets/PlanetManager.h"
#include "player/planets/PlatModelController.h"
#include "rhythm/RingData.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/framework/HintBoxWnd.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/hud/ComStar.h"
#include "ui/ingame/revive/ReviveWnd.h"
#include "ui/widgets/BtnData.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/UIItem.h"

namespace e = engine;

// A window that becomes active above the offer (the offer opens it after a failed coin revive).
class ThreeRewardWnd : public windowtest::TestWnd<ThreeRewardWnd> {
public:
    RINGBEAT_WINDOW(ThreeRewardWnd, "PlainWnd");
};
RINGBEAT_REGISTER_WINDOW(ThreeRewardWnd);

namespace {

std::vector<std::string>& Opened() { return chrometest::OpenedByName(); }

// A rewarded network over the desktop ad simulation: a full-screen ad of `seconds` that rewards before it
// closes, pausing the app while it shows when the simulation's pause setting is on.
class SimulatedNetwork : public AdNetwork {
public:
    static constexpr const char* kUnit = "reward";
    platform::AdSimulation sim{7};
    void Configure(double seconds, bool pause) {
        sim.SetUnit(kUnit, {.latencySeconds = 0.1, .secondsOnScreen = seconds});
        sim.pauseOnFullScreen = pause;
    }
    bool isAdVideoAvailable() override { return sim.IsReady(kUnit); }
    void cacheAdVideo() override {
        sim.Load(kUnit, [](const platform::SimulatedAd&) {}, [](int, const std::string&) {});
    }
    void showAdVideo() override {
        sim.Show(kUnit, {.displayed = [](const platform::SimulatedAd&) {
                             AdsManager::Instance()->RewardedVideoAdDidOpen(kUnit);
                         },
                         .reward = [](const platform::SimulatedAd&) {
                             AdsManager::Instance()->RewardedVideoAdDidGiven(kUnit);
                         },
                         .hidden = [](const platform::SimulatedAd&) { AdsManager::Instance()->RewardedVideoAdDidClose(); }});
    }
};

class ReviveWndTest : public chrometest::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        chrometest::StandInByName("SettlementWndNew2");
        Opened().clear();
        CopyShipped("ReviveWnd.prefab");
        CopyShipped("Tables/Languages.txt");
        Write("Materials/planet_light2.mat", R"({"shader": "Custom/PlanetLight"})");
        Write("Planet/Planet_Test.prefab", R"({"name": "Planet_Test", "components": [{"component": "Planet", "id": 2}]})");
        Write("Tables/LevelData.txt",
              "level\tstars\tmodel\tname\nLevel\tStarCount\tPlanetPrefabName\tPlanetNameKey\n"
              "1\t0\tPlanet_Test\tplanet_one\n2\t10\tPlanet_Test\tplanet_two\n3\t30\tPlanet_Test\tplanet_three\n");
        PlanetManager::Register();
        DataManager::mAccount = std::make_shared<Account>();
        SetStarsMissing(5);
        BackWnd::Instance()->Open();
        GameWindows::Ingame.Register(&display);
        display.visible = false;  // the failure hid it
        gamer = e::GameObject::Create("GameManager")->AddComponent<Gamer>();
        gamer->SetEndTime(100.0f);
        gamer->SetPassedTime(50.0f);
        gamer->starValues = {0.3f, 0.6f, 0.9f};
        song.SongId = 7;
        song.Name = "Seven Seas";
        DataManager::PlaySong = &song;
        DataManager::SetSettlementTimes(1);  // past the first results: the revive is an ad
        ReviveWnd::showCount = 0;
        IReviveWnd::CoinCount = 1;
        HintBoxWnd::SetPresenter([this](const std::string& text, int) { toasts.push_back(text); });
        for (const char* name : {"Revive", "RestartGame"})
            tokens.emplace_back(name, e::Messenger::AddListener(name, [this, name](const std::any&) {
                sent.push_back(std::string(name) + (ReviveWnd::Exist() ? " (offer open)" : " (offer closed)"));
                if (std::string(name) == "RestartGame") inGameCountAtRestart = DataManager::InGameCount();
            }));
        // The in-song controller's own "Revive" listener shows the display again.
        tokens.emplace_back("Revive", e::Messenger::AddListener("Revive", [this](const std::any& data) {
            if (Gamer* g = gamer.get()) g->Revive(data);
        }));
        AnalyticDataHelper::DefaultTracker()->Clear();
    }
    void TearDown() override {
        for (const auto& [name, token] : tokens) e::Messenger::RemoveListener(name, token);
        HintBoxWnd::SetPresenter(nullptr);
        DataManager::PlaySong = nullptr;
        DataManager::mAccount.reset();
        ChromeTest::TearDown();
    }
    void CopyShipped(const std::string& relative) {
        Write(relative, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + relative));
    }
    // The next planet (level 2, 10 stars) is `need` stars away.
    void SetStarsMissing(int need) {
        LevelManager* levels = LevelManager::Instance();
        levels->level = 1;
        levels->next_level = 2;
        levels->maxExp = 10;
        levels->MaxLevel = 3;
        DataManager::mAccount->SetTotalStar(10 - need);
    }
    ReviveWnd& Open() {
        GlobalFunc::OpenWnd("ReviveWnd");  // by name, as the in-song controller opens it
        EXPECT_TRUE(ReviveWnd::Exist());
        EXPECT_NE(GameWindows::Revive.Existing(), nullptr);
        return *ReviveWnd::Instance();
    }
    ReviveWnd& Wnd() { return *ReviveWnd::Instance(); }
    e::GameObject* Child(const std::string& name, const std::string& parent = "") {
        e::GameObject* root = parent.empty() ? Wnd().WndObject() : Wnd().Control(parent);
        return root ? UIItem::Control(name, root) : nullptr;
    }
    static void Click(e::GameObject* go) {
        ASSERT_TRUE(go);
        e::PointerEventData data;
        EventTriggerListener::Get(go)->onPointerClick(go, data);
    }
    void ClickRevive() { Wnd().reviveByAdBtn->Click(); }
    ScriptedAdNetwork& Scripted() {
        AdsManager* ads = AdsManager::Instance();
        auto* network = dynamic_cast<ScriptedAdNetwork*>(ads->mAdNetwork.get());
        EXPECT_NE(network, nullptr);
        return *network;
    }
    // Frames until the offer has closed (at most `seconds`).
    void UntilClosed(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && ReviveWnd::Exist(); ++i) Frames(1);
    }
    static std::string Tracked(const std::string& event, const std::string& key) {
        const auto& events = AnalyticDataHelper::DefaultTracker()->events();
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->name != event) continue;
            auto found = it->properties.find(key);
            if (found == it->properties.end()) return "<missing>";
            if (auto* s = std::get_if<std::string>(&found->second)) return *s;
            if (auto* i = std::get_if<int64_t>(&found->second)) return std::to_string(*i);
            return "<other>";
        }
        return "<no event>";
    }
    static std::string Fired(const std::string& event, const std::string& key) {
        const auto& events = AnalyticHelper::RecordingClient()->events();
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->name != event) continue;
            for (const auto& [name, value] : it->params)
                if (name == key) return std::get_if<std::string>(&value) ? std::get<std::string>(value) : "<other>";
            return "<missing>";
        }
        return "<no event>";
    }
    int CountSounds() const { return mLog.Count("Fail to found sound: <color=orange>[count]</color>"); }

    SongData song;
    gametest::DisplayStandIn display;
    e::Ref<Gamer> gamer;
    std::vector<std::pair<std::string, int>> tokens;
    std::vector<std::string> sent;
    std::vector<std::string> toasts;
    int inGameCountAtRestart = -1;
};

// ---- The template ----

using KindCheck = std::function<bool(e::GameObject*)>;
template <typename T>
KindCheck Has() {
    return [](e::GameObject* go) { return go->GetComponent<T>() != nullptr; };
}
const KindCheck kObject = [](e::GameObject*) { return true; };

TEST_F(ReviveWndTest, TheTemplateHoldsEveryControlUnderItsParentWithItsKind) {
    auto tpl = e::Resources::Load<e::GameObjectTemplate>("ReviveWnd");
    ASSERT_TRUE(tpl);
    e::GameObject* root = e::Object::Instantiate(tpl);
    struct Control {
        std::string name, parent;
        KindCheck kind;
    };
    std::vector<Control> controls = {
        {"BranchAdv", "", kObject},
        {"coinBtn", "BranchAdv", kObject},
        {"tapToPlay", "coinBtn", Has<e::Text>()},
        {"reviveAdBtn", "BranchAdv", Has<ButtonItem>()},
        {"tapToPlay", "reviveAdBtn", Has<e::Text>()},
        {"Image", "reviveAdBtn", Has<e::Image>()},
        {"skipBtn", "BranchAdv", kObject},
        {"btn_back", "BranchAdv", [](e::GameObject* go) {
             return go->transform()->childCount() > 0 && go->transform()->GetChild(0)->gameObject()->GetComponent<e::Image>();
         }},
        {"backBtn", "", kObject},
        {"tips", "", Has<LocalizationText>()},
        {"countImg", "", Has<e::Image>()},
        {"Text", "countImg", Has<e::Text>()},
        {"Planet", "", kObject},
        {"PlanetModel", "", kObject},
        {"PlanetCond", "", Has<e::Text>()},
    };
    for (const char* bar : {"progressBar", "progressBar2"}) {
        controls.push_back({bar, "", Has<e::Slider>()});
        controls.push_back({"bg_star", bar, Has<e::RectTransform>()});
        for (int i = 0; i < 3; ++i) {
            controls.push_back({"starBg" + std::to_string(i), bar, Has<ComStar>()});
            controls.push_back({"mask" + std::to_string(i), bar, kObject});
        }
        controls.push_back({"RewardBox", bar, [](e::GameObject* go) {
                                return go->rectTransform() && go->GetComponentInChildren<e::Text>(true);
                            }});
        controls.push_back({"icon_box", bar, kObject});
        controls.push_back({"icon_key", bar, kObject});
        e::GameObject* barObject = UIItem::Control(bar, root);
        ASSERT_TRUE(barObject);
        e::Transform* arrow = barObject->transform()->Find("arrow");
        EXPECT_TRUE(arrow && arrow->gameObject()->rectTransform()) << bar << ": the arrow is a direct child";
    }
    for (const Control& c : controls) {
        e::GameObject* parent = c.parent.empty() ? root : UIItem::Control(c.parent, root);
        ASSERT_NE(parent, nullptr) << c.parent;
        e::GameObject* go = UIItem::Control(c.name, parent);
        ASSERT_NE(go, nullptr) << c.name << " under " << c.parent;
        EXPECT_TRUE(c.kind(go)) << c.name;
    }
    e::Object::Destroy(root);
}

TEST_F(ReviveWndTest, ALayoutWithoutTheSkipAndTheArrowOpensAndPutsTheMarkerOnTheRewardBox) {
    auto json = nlohmann::json::parse(testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/ReviveWnd.prefab"));
    std::function<void(nlohmann::json&)> strip = [&](nlohmann::json& node) {
        if (!node.contains("children")) return;
        auto& children = node["children"];
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [](const nlohmann::json& c) { return c["name"] == "skipBtn" || c["name"] == "arrow"; }),
                       children.end());
        for (auto& c : children) strip(c);
    };
    strip(json);
    Write("ReviveWnd.prefab", json.dump());
    SetStarsMissing(1);
    ReviveWnd& wnd = Open();
    EXPECT_FALSE(wnd.skipBtn);
    EXPECT_FALSE(wnd.arrow);
    ASSERT_TRUE(wnd.rewardBox);
    EXPECT_TRUE(wnd.rewardBox->gameObject()->activeSelf());
    const float width = wnd.mProgressBar->rectTransform()->rect().width;
    EXPECT_FLOAT_EQ(wnd.rewardBox->anchoredPosition().x, 0.3f * width * 0.8f) << "over the first star";
    for (const std::string& line : mLog.Lines(e::LogLevel::Error))
        EXPECT_EQ(line.find("ReviveWnd"), std::string::npos) << line;
    EXPECT_EQ(mLog.Count("the template has no control"), 0) << testing::PrintToString(mLog.Lines(e::LogLevel::Warning));
}

// ---- Free and ad revives ----

TEST_F(ReviveWndTest, TheFirstTwoOffersBeforeAnyResultsAreFreeAndTheRestNeedAnAd) {
    struct Case {
        int settlementTimes;
        int opening;  // this offer's number in the app run
        bool free;
    } cases[] = {{0, 1, true}, {0, 2, true}, {0, 3, false}, {1, 1, false}, {4, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("results " + std::to_string(c.settlementTimes) + ", offer " + std::to_string(c.opening));
        DataManager::SetSettlementTimes(c.settlementTimes);
        ReviveWnd::showCount = c.opening - 1;
        sent.clear();
        ReviveWnd& wnd = Open();
        EXPECT_EQ(wnd.isFreeRevive, c.free);
        EXPECT_EQ(wnd.reviveByAdBtn->mBtnData->btnType, c.free ? BtnType::Normal : BtnType::Ad);
        EXPECT_EQ(wnd.coinBtn->activeSelf(), !c.free) << "4 coins held, the price is 1";
        EXPECT_EQ(Child("Image", "reviveAdBtn")->activeSelf(), !c.free) << "the ad icon";
        EXPECT_FLOAT_EQ(Child("tapToPlay", "reviveAdBtn")->rectTransform()->anchoredPosition().x, c.free ? 0.0f : 59.0f);
        if (c.free) {
            ClickRevive();
            EXPECT_EQ(sent, std::vector<std::string>{"Revive (offer open)"});
            EXPECT_FALSE(ReviveWnd::Exist());
            EXPECT_EQ(Tracked("click_revive_success", "type"), "vip");
            EXPECT_EQ(Fired("gt_revive", "method"), "ad");
        } else {
            wnd.Close();
        }
        Frames(1);
    }
}

TEST_F(ReviveWndTest, RewardedAdOutcomesReviveOrLetTheCountdownGoOn) {
    struct Case {
        ScriptedAdNetwork::Outcome outcome;
        bool fill;
        bool revives;
    } cases[] = {{ScriptedAdNetwork::Outcome::Reward, true, true},
                 {ScriptedAdNetwork::Outcome::Skip, true, false},
                 {ScriptedAdNetwork::Outcome::ShowFail, true, false},
                 {ScriptedAdNetwork::Outcome::Reward, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.outcome)) + (c.fill ? " filled" : " no fill"));
        sent.clear();
        display.visible = false;
        ReviveWnd& wnd = Open();
        ScriptedAdNetwork& network = Scripted();
        network.fill = c.fill;
        network.outcome = c.outcome;
        network.playFrames = 30;
        ClickRevive();
        EXPECT_TRUE(wnd.countDownStop);
        UntilClosed(12.0f);
        if (c.revives) {
            EXPECT_EQ(sent, std::vector<std::string>{"Revive (offer open)"}) << "sent before the window closes";
            EXPECT_TRUE(display.visible) << "the in-song display shows again";
            EXPECT_EQ(Tracked("click_revive_success", "type"), "adv");
            EXPECT_EQ(Fired("btn_revive_adrevive_success", "song_id"), "7");
        } else {
            EXPECT_EQ(sent, std::vector<std::string>{"RestartGame (offer closed)"}) << "the countdown went on to its end";
        }
        Frames(1);
    }
}

TEST_F(ReviveWndTest, TheCountdownWaitsForAnAdOfEightSecondsWithTheSimulationsPauseOnAndOff) {
    for (bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "pause on" : "pause off");
        sent.clear();
        AdsManager* ads = AdsManager::Instance();
        auto* network = e::GameObject::Create("SimulatedAds")->AddComponent<SimulatedNetwork>();
        network->Configure(8.0, pause);
        ads->mAdNetwork = network;
        network->cacheAdVideo();
        Seconds(0.5f);
        ASSERT_TRUE(network->isAdVideoAvailable());
        Open();
        Seconds(2.0f);
        ClickRevive();
        Seconds(4.0f);
        EXPECT_EQ(e::Application::isPaused(), pause) << "the ad is on screen";
        UntilClosed(10.0f);
        EXPECT_EQ(sent, std::vector<std::string>{"Revive (offer open)"});
        EXPECT_FALSE(e::Application::isPaused());
        e::Object::Destroy(network->gameObject());
        Frames(1);
    }
}

// ---- Coin revives ----

TEST_F(ReviveWndTest, CoinRevivesDoubleTheirPriceUpToSixteenAndANewRunStartsAtOne) {
    const int prices[] = {1, 2, 4, 8, 16, 16};
    int coins = 0;
    for (int price : prices) coins += price;
    DataManager::SetResCoin(coins);  // exactly enough for the six
    for (int price : prices) {
        SCOPED_TRACE("price " + std::to_string(price));
        sent.clear();
        Open();
        ASSERT_TRUE(Wnd().coinBtn->activeSelf());
        EXPECT_EQ(Child("tapToPlay", "coinBtn")->GetComponent<e::Text>()->text(), std::to_string(price));
        const int before = DataManager::ResCoin();
        Click(Wnd().coinBtn.get());
        EXPECT_EQ(sent, std::vector<std::string>{"Revive (offer open)"});
        EXPECT_EQ(DataManager::ResCoin(), before - price);
        EXPECT_EQ(Tracked("click_revive_success", "type"), "coin");
        EXPECT_EQ(Fired("gt_revive", "method"), "coin");
        Frames(1);
    }
    EXPECT_EQ(DataManager::ResCoin(), 0);
    EXPECT_EQ(IReviveWnd::CoinCount, 16);
    gamer->DataReset();  // the next run
    EXPECT_EQ(IReviveWnd::CoinCount, 1);
}

TEST_F(ReviveWndTest, TooFewCoinsToastAndOfferTheFreeCoinsOnlyWhenTheyCanBeTaken) {
    for (bool claimAvailable : {true, false}) {
        SCOPED_TRACE(claimAvailable ? "claim available" : "claimed lately");
        toasts.clear();
        DataManager::SetRebornReceiveLog(claimAvailable ? -1 : Utils::ConvertDateTimep(e::DateTime::Now()));
        ASSERT_EQ(DataManager::TodayReceiveReborn() > 0, claimAvailable);
        IReviveWnd::CoinCount = 8;
        DataManager::SetResCoin(5);
        ReviveWnd& wnd = Open();
        EXPECT_FALSE(wnd.coinBtn->activeSelf()) << "the button shows only with enough coins";
        wnd.ReviveByCoin();
        EXPECT_EQ(toasts, std::vector<std::string>{UILocalization::Name("no_coin")});
        EXPECT_EQ(ThreeRewardWnd::Exist(), claimAvailable);
        EXPECT_TRUE(ReviveWnd::Exist()) << "the offer stays";
        EXPECT_EQ(DataManager::ResCoin(), 5);
        EXPECT_EQ(IReviveWnd::CoinCount, 8);
        EXPECT_TRUE(sent.empty());
        if (ThreeRewardWnd::Exist()) ThreeRewardWnd::Instance()->Close();
        wnd.Close();
        Frames(1);
    }
}

// ---- The countdown ----

TEST_F(ReviveWndTest, TheCountdownShowsFiveToZeroTicksFiveTimesThenRestartsTheSong) {
    const int runsBefore = DataManager::InGameCount();
    ReviveWnd& wnd = Open();
    EXPECT_FLOAT_EQ(wnd.CountTimeMax, 5.0f);
    e::Text* text = Child("Text", "countImg")->GetComponent<e::Text>();
    std::vector<std::string> shown{text->text()};
    for (int i = 0; i < 400 && ReviveWnd::Exist(); ++i) {
        Frames(1);
        if (ReviveWnd::Exist() && text->text() != shown.back()) shown.push_back(text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(CountSounds(), 5);
    EXPECT_EQ(sent, std::vector<std::string>{"RestartGame (offer closed)"});
    EXPECT_EQ(inGameCountAtRestart, runsBefore + 1) << "today's run count before the restart";
}

TEST_F(ReviveWndTest, TheSecondsShownRoundHalvesToTheEvenNeighbour) {
    ReviveWnd& wnd = Open();
    e::Text* text = Child("Text", "countImg")->GetComponent<e::Text>();
    const struct {
        float left;
        const char* shown;
    } cases[] = {{2.5f, "2"}, {3.5f, "4"}, {3.4f, "3"}, {0.5f, "0"}};
    for (const auto& c : cases) {
        wnd.CountTimeCur = c.left;
        wnd.countDownStop = true;  // holds the time for the frame that shows it
        Frames(1);
        EXPECT_EQ(text->text(), c.shown) << c.left;
    }
}

TEST_F(ReviveWndTest, AClickOnTheReviveButtonAddsASecondButNeverPastTheLength) {
    ReviveWnd& wnd = Open();
    Scripted().fill = false;  // the ad never comes: the click's second stays
    Seconds(0.5f);
    const float left = wnd.CountTimeCur;
    ClickRevive();
    EXPECT_FLOAT_EQ(wnd.CountTimeCur, left + 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(wnd.CountTimeCur, 5.0f) << "clamped to the countdown's length";
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(wnd.CountTimeCur, 5.0f) << "held while the ad is asked for";
    UntilClosed(12.0f);
    EXPECT_EQ(sent, std::vector<std::string>{"RestartGame (offer closed)"}) << "after the failed ad it runs out";
}

TEST_F(ReviveWndTest, AWindowActiveAboveTheOfferStartsItsCountdownAgainAndTakesThePlanetAway) {
    for (bool planetChannel : {false, true}) {
        SCOPED_TRACE(planetChannel ? "1035_adv" : "another channel");
        DataManager::SetChannel(planetChannel ? "1035_adv" : "");
        ReviveWnd& wnd = Open();
        EXPECT_EQ(Child("Planet")->activeSelf(), planetChannel);
        EXPECT_EQ(wnd.CurrentRunPlanet != nullptr, planetChannel);
        Seconds(2.0f);
        // A toast never becomes active: the countdown runs on.
        ui::HintBoxWnd::Show("hello");
        ASSERT_TRUE(ui::HintBoxWnd::Exist());
        const float left = wnd.CountTimeCur;
        Seconds(1.0f);
        if (!planetChannel) {
            EXPECT_LT(wnd.CountTimeCur, left - 0.9f);
        }
        GlobalFunc::OpenWnd("ThreeRewardWnd");
        ASSERT_TRUE(ThreeRewardWnd::Exist());
        const float stopped = wnd.CountTimeCur;
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(wnd.CountTimeCur, stopped) << "no countdown under an active window";
        EXPECT_EQ(wnd.CurrentRunPlanet, nullptr);
        ThreeRewardWnd::Instance()->Close();
        Frames(1);
        if (planetChannel) {
            EXPECT_FLOAT_EQ(wnd.CountTimeMax, 0.0f) << "no countdown in that channel";
        } else {
            EXPECT_GT(wnd.CountTimeCur, 4.9f) << "from 5 s again";
        }
        EXPECT_EQ(wnd.CurrentRunPlanet, nullptr) << "the planet does not come back";
        wnd.Close();
        Frames(1);
    }
}

TEST_F(ReviveWndTest, TheDeveloperSwitchLengthensTheCountdownAndThePlanetChannelRunsNone) {
    DataManager::SetSettleFullStar(1);
    ReviveWnd& wnd = Open();
    EXPECT_FLOAT_EQ(wnd.CountTimeMax, 100.0f);
    wnd.Close();
    Frames(1);
    DataManager::SetSettleFullStar(0);
    DataManager::SetChannel("1035_adv");
    const int sounds = CountSounds();
    ReviveWnd& planet = Open();
    EXPECT_TRUE(Child("Planet")->activeSelf());
    EXPECT_EQ(Child("PlanetCond")->GetComponent<e::Text>()->text(), "5/10");
    Seconds(8.0f);
    EXPECT_TRUE(ReviveWnd::Exist()) << "the offer waits";
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(CountSounds(), sounds);
    planet.Close();
}

// ---- Skipping to the next song ----

TEST_F(ReviveWndTest, ASkipRewardAfterTheOfferClosedStillLoadsTheNextSong) {
    CopyShipped("Tables/" + SongDataManager::GetTableName() + ".txt");
    SongData* first = SongDataManager::Instance()->GetItem(1);
    ASSERT_TRUE(first);
    DataManager::PlaySong = first;
    SongData* expected = SongChoice::GetNextSongSettle(first);
    ASSERT_TRUE(expected);
    ReviveWnd::Install();
    ReviveWnd& wnd = Open();
    ASSERT_TRUE(wnd.skipBtn);
    Scripted().playFrames = 8 * 60;  // longer than the countdown
    Click(wnd.skipBtn.get());
    UntilClosed(7.0f);
    ASSERT_FALSE(ReviveWnd::Exist());
    EXPECT_EQ(DataManager::PlaySong, first);
    Seconds(3.0f);
    EXPECT_EQ(DataManager::PlaySong, expected);
    EXPECT_EQ(Fired("gt_button_play", "method"), "next");
    EXPECT_EQ(Fired("gt_button_play", "btn_position_type"), "song");
}

// ---- Star progress ----

TEST_F(ReviveWndTest, TheStarsStandAtTheirShareOfTheBarAndTheNextPlanetsMarkerWithinThreeStars) {
    struct Case {
        int need;
        int starsReached;
        int marker;  // the star the marker stands over, -1 for none
    } cases[] = {{2, 1, 1}, {1, 0, 0}, {3, 0, 2}, {2, 2, -1}, {4, 0, -1}, {0, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("need " + std::to_string(c.need) + ", reached " + std::to_string(c.starsReached));
        SetStarsMissing(c.need);
        gamer->starCount = c.starsReached;
        ReviveWnd& wnd = Open();
        const float width = wnd.mProgressBar->rectTransform()->rect().width;
        ASSERT_GT(width, 0.0f);
        for (int i = 0; i < 3; ++i) {
            const float x = gamer->starValues[static_cast<size_t>(i)] * width * 0.8f;
            EXPECT_FLOAT_EQ(wnd.mStarItemObjLst[static_cast<size_t>(i)]->gameObject()->rectTransform()->anchoredPosition().x, x);
            EXPECT_FLOAT_EQ(wnd.mMaskObjs[static_cast<size_t>(i)]->rectTransform()->anchoredPosition().x, x);
            EXPECT_EQ(wnd.mStarItemObjLst[static_cast<size_t>(i)]->IsAtive(), i == 0) << "the song is half way";
        }
        EXPECT_FLOAT_EQ(wnd.mProgressBar->GetComponent<e::Slider>()->value(), 0.4f);
        e::Text* tip = Child("tips")->GetComponent<e::Text>();
        EXPECT_EQ(wnd.rewardBox->gameObject()->activeSelf(), c.marker >= 0);
        EXPECT_EQ(wnd.arrow->gameObject()->activeSelf(), c.marker >= 0);
        if (c.marker >= 0) {
            EXPECT_FLOAT_EQ(wnd.arrow->anchoredPosition().x, gamer->starValues[static_cast<size_t>(c.marker)] * width * 0.8f);
            EXPECT_EQ(tip->text(), UILocalization::Name("revive_lv", c.need, UILocalization::Name("planet_two")));
        } else {
            EXPECT_EQ(tip->text(), UILocalization::Name("revive_last_checkpoint")) << "the template's tip";
        }
        wnd.Close();
        Frames(1);
    }
}

// ---- Giving up ----

TEST_F(ReviveWndTest, GivingUpEndsTheRunAndTheResultsOpenAFrameLater) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "button");
        Opened().clear();
        display.visible = true;
        const int closes = display.closes;
        ReviveWnd& wnd = Open();
        if (backKey) BackWnd::Instance()->BackCallbacks().back()();
        else Click(wnd.btnBack.get());
        EXPECT_EQ(display.closes, closes + 1) << "the run ended at once";
        EXPECT_TRUE(Opened().empty());
        EXPECT_FALSE(ReviveWnd::Exist());
        Frames(2);
        EXPECT_EQ(Opened(), std::vector<std::string>{"SettlementWndNew2"});
        EXPECT_TRUE(sent.empty()) << "neither a revive nor a restart";
    }
}

// ---- Analytics ----

TEST_F(ReviveWndTest, ThePageEventNamesTheFailingTimeAndTheSong) {
    RingData wrong;
    wrong.OldTime = 41250;
    struct Case {
        RingData* wrongRing;
        int rayTime;
        int songId;
        std::string process, songIdText, songName;
    } cases[] = {{&wrong, 900, 7, "41250", "7", "Seven Seas"}, {nullptr, 900, 7, "900", "7", "Seven Seas"},
                 {nullptr, 0, -3, "0", "mysong", "mysong"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.process);
        gamer->SetWrongRingData(c.wrongRing);
        gamer->SetRayTriggerTime(c.rayTime);
        song.SongId = c.songId;
        Open().Close();
        EXPECT_EQ(Tracked("page_show", "page"), "revive");
        EXPECT_EQ(Tracked("page_show", "process"), c.process);
        EXPECT_EQ(Tracked("page_show", "songid"), c.songIdText);
        EXPECT_EQ(Tracked("page_show", "songname"), c.songName);
        Frames(1);
    }
}

}  // namespace
