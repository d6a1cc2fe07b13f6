/*
 * Sets up the level that the in-song controller's tests run in and gathers what it asks of its
 * windows into one call log. A test that needs windows builds a StandIns, which makes itself
 * current and fills the window slots; the window classes, registered once per process, find it
 * through gCurrent when opened by name. The fixture's steps go in order: SetUp, MakeGamer, Ready,
 * then the clock, since Ready and the later steps use the controller that MakeGamer stored. The
 * log, gCurrent and the DataManager flags outlive a test, so SetUp, TearDown and ~StandIns reset
 * them.
 */
#include "GamerTestSupport.h"

#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/render/Camera.h"
#include "game/GameComponents.h"
#include "game/WindowRegistry.h"
#include "player/PlayerComponents.h"
#include "player/PlayerController.h"
#include "player/skins/ShowcaseComponents.h"
#include "resources/SoundAssetManager.h"
#include "resources/SoundManager.h"
#include "track/ItemType.h"

namespace gamertest {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Leaves the running flag set, as no method here ends a story; GamerFixture::TearDown clears it so
// the next test starts without one.
void PlotStandIn::RunPlot(int plotId) {
    Note("RunPlot(" + std::to_string(plotId) + ")");
    DataManager::PlotRunningGame = true;
}

namespace {

// Not owned, and read when a window opens rather than when its class is registered, so one
// registration serves later StandIns objects too.
StandIns* gCurrent = nullptr;

// The window classes exist once per test binary; each opens the current test's stand-in, if it has one.
void RegisterClasses() {
    static const bool done = [] {
        auto add = [](const char* name, std::function<IGameWindow*()> wnd) {
            WindowRegistry::Add({name,
                                 [name, wnd](const std::function<void()>& onOpen) {
                                     Calls().push_back(std::string("open:") + name);
                                     IGameWindow* w = gCurrent ? wnd() : nullptr;
                                     if (w) w->Open(onOpen);
                                     else if (onOpen) onOpen();
                                 },
                                 [] { return false; }});
        };
        auto none = []() -> IGameWindow* { return nullptr; };
        for (const char* name : {"SongListWnd", "ShopNewWnd", "SettingWnd", "PauseWnd"}) add(name, none);
        add("IngameWnd", [] { return static_cast<IGameWindow*>(&gCurrent->ingame); });
        add("PrepareWnd", [] { return static_cast<IGameWindow*>(&gCurrent->prepare); });
        add("PlotWnd", [] { return static_cast<IGameWindow*>(&gCurrent->plot); });
        return true;
    }();
    (void)done;
}

}  // namespace

StandIns::StandIns() {
    RegisterClasses();
    gCurrent = this;
    GameWindows::Ingame.Register(&ingame);
    GameWindows::Prepare.Register(&prepare);
    GameWindows::Plot.Register(&plot);
    GameWindows::MainMenu.Register(&menu);
    menu.open = menu.visible = true;
}

StandIns::~StandIns() {
    GameWindows::Ingame.Unregister(&ingame);
    GameWindows::Prepare.Unregister(&prepare);
    GameWindows::Plot.Unregister(&plot);
    GameWindows::MainMenu.Unregister(&menu);
    // A StandIns built later may already have taken the place; it then stays current.
    if (gCurrent == this) gCurrent = nullptr;
}

void GamerFixture::SetUp() {
    EngineTest::SetUp();
    RegisterClasses();
    Calls().clear();
    PlayerComponents::Register();
    GameComponents::Register();
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    camera = go->AddComponent<engine::Camera>();
    SoundManager::Instance()->audioSource = nullptr;
}

void GamerFixture::TearDown() {
    for (auto& [name, token] : mTokens) engine::Messenger::RemoveListener(name, token);
    mTokens.clear();
    DataManager::PlotRunningGame = false;
    DataManager::isLoadBack = false;
    DataManager::isInSetting = false;
    EngineTest::TearDown();
}

void GamerFixture::AddDiamonds(const std::vector<float>& times, int color) {
    // Note numbers start at 1 while list positions start at 0: times {1, 2, 3} on an empty list
    // put Index 2 at noteDataList[1].
    int index = 0;
    for (float t : times) {
        RingData& note = gamer->m_SceneData.noteDataList.emplace_back();
        note.Type = static_cast<int>(ItemType::Diamond);
        note.Time = t;
        note.Color = color;
        note.Index = ++index;
    }
}

void GamerFixture::Ready() {
    DataManager::SetIsPlotGame(1);
    gamer->StartRoutine(gamer->InitializeScene());
    Frames(12);
    Calls().clear();  // the opening windows
}

void GamerFixture::StartClock() { gamer->StartRoutine(gamer->ProgressLogicAndMusicDelay(gamer->PassedTime())); }

engine::AudioSource* GamerFixture::UseMusic(float seconds) {
    SoundManager* sound = SoundManager::Instance();
    sound->audioSource = sound->GetComponent<engine::AudioSource>();
    constexpr int kRate = 8000;
    // The length is in samples: 2 s at a rate of 8000 on one channel makes 16000.
    SoundAssetManager::Instance()->AudioDIY =
        engine::AudioClip::Create("own_song", static_cast<int>(seconds * kRate), 1, kRate);
    song.SongId = 0;
    gamer->m_SceneData.playSong = &song;
    return sound->audioSource;
}

void GamerFixture::Record(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        std::string n = name;
        mTokens.emplace_back(n, engine::Messenger::AddListener(n, [n](const std::any& data) {
                                 // The pointer form of any_cast gives null for a payload that is
                                 // not an int, instead of throwing, so such a message is logged by
                                 // name alone.
                                 if (const int* v = std::any_cast<int>(&data))
                                     Calls().push_back("msg:" + n + ":" + std::to_string(*v));
                                 else Calls().push_back("msg:" + n);
                             }));
    }
}

void ReadyGamerFixture::SetUp() {
    GamerFixture::SetUp();
    MakeGamer({1, 2, 3});
    // MakeGamer gave each diamond colour 2; two are changed before Ready so the set-up already
    // runs on the final colours.
    gamer->m_SceneData.noteDataList[1].Color = 1;
    gamer->m_SceneData.noteDataList[2].Color = 3;
    Ready();
    runner = gamer->player();
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(Anim(runner), nullptr);
    ASSERT_TRUE(runner->tail);
}

void ReadyGamerFixture::At(float songTime, int frames) {
    gamer->SetPassedTime(songTime);
    Frames(frames);
}

bool ReadyGamerFixture::TailShown(const Player* runner) { return runner->tail && runner->tail->gameObject()->activeSelf(); }

engine::Animator* ReadyGamerFixture::Anim(const Player* runner) {
    return runner->Controller() ? runner->Controller()->animator.get() : nullptr;
}

}  // namespace gamertest
