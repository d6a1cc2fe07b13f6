#pragma once
// What the in-song controller's tests share: a level with a camera and a controller over a chart of diamonds,
// stand-in windows opened by class name that record what they were asked, and a recorder of messages.
#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "data/tables/SongData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "game/GameWindows.h"
#include "core/ColorActionTime.h"
#include "engine/animation/Animator.h"
#include "game/Gamer.h"
#include "player/Player.h"
#include "support/TestSupport.h"

namespace gamertest {

// Every window call and every recorded message, in order: "open:PrepareWnd", "PrepareWnd.FadeShow",
// "MainMenu.SetToggle(2)", "msg:GamePassed", ...
std::vector<std::string>& Calls();

// A window of the game library's interfaces that writes its calls into Calls().
template <typename Base>
class RecordingWnd : public Base {
public:
    explicit RecordingWnd(std::string name) : mName(std::move(name)) {}
    bool Exist() const override { return open; }
    bool Visible() const override { return open && visible; }
    void Open(std::function<void()> onOpen = {}) override {
        open = visible = true;
        if (onOpen) onOpen();
    }
    void Show() override {
        Note("Show");
        visible = true;
    }
    void Hide() override {
        Note("Hide");
        visible = false;
    }
    void Close() override {
        Note("Close");
        open = false;
    }
    void Note(const std::string& call) { Calls().push_back(mName + "." + call); }
    bool open = false, visible = false;

private:
    std::string mName;
};

class IngameStandIn : public RecordingWnd<IIngameWnd> {
public:
    IngameStandIn() : RecordingWnd("IngameWnd") {}
    void RefreshProgress(float rate) override { progress = rate; }
    void SetStarPos(const std::vector<float>& values) override { stars = values; }
    void RefreshScore(int) override {}
    void ChangeScoreDiamond(int, int) override {}
    void HideResourceBar() override {}
    void Cheer() override { Note("Cheer"); }
    float progress = -1;
    std::vector<float> stars;
};

class PrepareStandIn : public RecordingWnd<IPrepareWnd> {
public:
    PrepareStandIn() : RecordingWnd("PrepareWnd") {}
    // Like the real window: the tap to play sends "StartGame".
    void StartGame() override {
        Note("StartGame");
        engine::Messenger::Send("StartGame");
    }
    void FadeShow() override { Note("FadeShow"); }
};

class PlotStandIn : public RecordingWnd<IPlotWnd> {
public:
    PlotStandIn() : RecordingWnd("PlotWnd") {}
    // The story window keeps the running flag while it is open.
    void RunPlot(int plotId) override;
};

class MainMenuStandIn : public RecordingWnd<IMainMenu> {
public:
    MainMenuStandIn() : RecordingWnd("MainMenu") {}
    void SetToggle(int index, bool on) override {
        Note("SetToggle(" + std::to_string(index) + (on ? ")" : ",off)"));
    }
};

// The stand-ins of one test, registered in the window slots; the window classes "SongListWnd", "ShopNewWnd",
// "SettingWnd", "PauseWnd", "IngameWnd", "PrepareWnd" and "PlotWnd" open by name and write "open:<name>"
// (there is deliberately no "LevelUpWnd", the planet window, to show a missing class).
struct StandIns {
    StandIns();
    ~StandIns();
    IngameStandIn ingame;
    PrepareStandIn prepare;
    PlotStandIn plot;
    MainMenuStandIn menu;
};

// A fresh engine at a 1/60 s step, the player and game components known, a main camera, and no music source
// unless the test asks for one (the clock then runs uncorrected).
class GamerFixture : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A controller (Gamer or a variant of it) over diamonds at `times` (seconds), all of colour `color`.
    template <typename T = Gamer>
    T* MakeGamer(const std::vector<float>& times, int color = 2) {
        T* made = engine::GameObject::Create("GameManager")->AddComponent<T>();
        gamer = made;
        AddDiamonds(times, color);
        return made;
    }
    void AddDiamonds(const std::vector<float>& times, int color);
    // Runs the controller's set-up to its end (the shipped runner, the track, the listeners), with the story
    // intro already seen.
    void Ready();
    // Starts the clock as "StartGame" would once the runner has turned (no turn-around wait).
    void StartClock();
    // Gives the sound part its music source back and makes the level's song an own song of `seconds` of
    // silence, so the controller's start of play plays it. The music source.
    engine::AudioSource* UseMusic(float seconds);
    // Records these messages into Calls() as "msg:<name>" or "msg:<name>:<int>".
    void Record(std::initializer_list<const char*> names);
    Gamer* gamer = nullptr;
    engine::Camera* camera = nullptr;
    SongData song;

private:
    std::vector<std::pair<std::string, int>> mTokens;
};

// A controller ready over diamonds at 1, 2 and 3 s of colours 2, 1 and 3 with the shipped runner, its song
// clock not running: the tests set it by hand.
class ReadyGamerFixture : public GamerFixture {
protected:
    void SetUp() override;
    // Sets the song clock and runs `frames` frames.
    void At(float songTime, int frames = 1);
    static const ColorActionTime& Timing() { return *Gamer::ActionTiming(); }
    static bool TailShown(const Player* runner);
    static engine::Animator* Anim(const Player* runner);
    Player* runner = nullptr;
};

// The suite of the controller itself (GamerTest.cpp, GamerControlTest.cpp): the fixture with call lookups.
class GamerTest : public GamerFixture {
protected:
    static bool Has(const std::string& call) { return std::ranges::find(Calls(), call) != Calls().end(); }
    static long CountOf(const std::string& call) { return std::ranges::count(Calls(), call); }
};

}  // namespace gamertest
