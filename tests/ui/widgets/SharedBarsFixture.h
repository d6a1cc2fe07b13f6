#pragma once
// The resource bar and the main menu in a test assets folder: their shipped templates, a small level and
// head-frame table, a wallet, and stand-ins for the windows they reach (registered in the game's window
// slots, and by class name for opening).
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Account.h"
#include "data/DataManager.h"
#include "data/LocalizationComponents.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/GameWindows.h"
#include "game/WindowRegistry.h"
#include "support/TestSupport.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/WidgetComponents.h"
#include "ui/widgets/WidgetHooks.h"

namespace barstest {

// A window as the game's slots see it; every call is recorded.
template <typename View>
class StandIn : public View {
public:
    bool exists = false;
    bool visible = false;
    std::vector<std::string> calls;

    bool Exist() const override { return exists; }
    bool Visible() const override { return exists && visible; }
    // The state and the record are updated before the callback runs, so a callback that asks about
    // the window already finds it open. The callback is run at once, inside this call.
    void Open(std::function<void()> onOpen = {}) override {
        exists = visible = true;
        calls.push_back("Open");
        if (onOpen) onOpen();
    }
    void Show() override {
        visible = true;
        calls.push_back("Show");
    }
    void Hide() override {
        visible = false;
        calls.push_back("Hide");
    }
    void Close() override {
        exists = visible = false;
        calls.push_back("Close");
    }
};

class SongListStandIn : public StandIn<ISongListWnd> {
public:
    int backs = 0;
    // Drops the callback and records nothing, so code that waits for the fade to finish will not
    // continue in these tests.
    void FadeClose(bool, std::function<void()>) override {}
    void BackBtn() override { ++backs; }
};
class LevelUpStandIn : public StandIn<ILevelUpWnd> {
public:
    void BackBtn() override {}
};

class MainMenuStandIn : public StandIn<IMainMenu> {
public:
    // Holds each index with its state in call order, so a test can check the sequence of toggles
    // as well as the last one.
    std::vector<std::pair<int, bool>> toggles;
    void SetToggle(int index, bool on) override { toggles.emplace_back(index, on); }
};

// Opening a window by class name: counted, and handed to the running test.
inline std::map<std::string, int>& Opens() {
    static std::map<std::string, int> opens;
    return opens;
}
inline std::function<void(const std::string&)>& OnOpenByName() {
    static std::function<void(const std::string&)> hook;
    return hook;
}
// As an inline variable it is initialized once per program, however many files include the header,
// so each name is added once. The class name is copied into a string that the lambda owns, because
// the lambda runs long after the loop has ended.
inline const bool kWindowNamesRegistered = [] {
    for (const char* name : {"ThreeRewardWnd", "SettingWnd", "SongListWnd", "LevelUpWnd", "ShopNewWnd"}) {
        const std::string className = name;
        WindowRegistry::Add({className,
                             [className](const std::function<void()>& onOpen) {
                                 ++Opens()[className];
                                 if (OnOpenByName()) OnOpenByName()(className);
                                 if (onOpen) onOpen();
                             },
                             [] { return false; }});
    }
    return true;
}();

// Writes the field line twice, so the data begins on the third line. With fields "A" and rows "1"
// and "2" the text is four lines: A, A, 1, 2.
inline std::string TableText(const std::string& fields, const std::vector<std::string>& rows) {
    std::string text = fields + "\n" + fields + "\n";
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

class SharedBarsTest : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        // The shipped templates are copied unchanged under the same relative names, so the tests
        // run against the real control names and layout.
        for (const char* name :
             {"UIResourceBar.prefab", "UIMainMenu.prefab", "UIWidgets/MainMenu/PlanetTabBall.controller",
              "UIWidgets/MainMenu/PlanetTabStar.controller", "UIWidgets/MainMenu/planet_state.anim",
              "UIWidgets/MainMenu/planet_scale.anim"})
            Write(name, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name));
        Write("Tables/LevelData.txt", TableText("Level\tStarCount\tPlanetDanKey",
                                                {"1\t0\trank_one", "2\t10\trank_two", "3\t25\trank_three"}));
        // The row ends in a tab, which leaves the fifth column present but empty and keeps the row
        // as wide as the field line.
        Write("Tables/HeadFrameData.txt",
              TableText("Id\tUnlockType\tUnlockNum\tIcon\tEffectName", {"5001\t4\t1\theadframe_1\t"}));
        WidgetComponents::Register();
        LocalizationComponents::Register();
        DataManager::mAccount = std::make_shared<Account>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        mCanvas = canvas->transform();
        Opens().clear();
    }
    // The hooks may hold lambdas that refer to the finished test, so they are emptied before the
    // base class tears down. Leaving one set would let the next test call into dead objects.
    void TearDown() override {
        OnOpenByName() = nullptr;
        Opens().clear();
        WidgetHooks::AddMenuBackListen = nullptr;
        WidgetHooks::RemoveMenuBackListen = nullptr;
        WidgetHooks::UICamera = nullptr;
        WidgetHooks::ResourceBar = nullptr;
        DataManager::mAccount.reset();
        AssetsFolderTest::TearDown();
    }

    // A click on the part's control `name`, as the pointer listener on it receives it.
    static void Click(const UIItem& part, const std::string& name) {
        engine::GameObject* go = part.Control(name);
        ASSERT_NE(go, nullptr) << name;
        engine::PointerEventData data;
        EventTriggerListener::Get(go)->OnPointerClick(data);
    }

    // Counts the messages of that name while the test runs.
    int* Count(const std::string& message) {
        auto counter = std::make_shared<int>(0);
        mCounters.push_back(counter);
        const int token = engine::Messenger::AddListener(message, [counter](const std::any&) { ++*counter; });
        mTokens.emplace_back(message, token);
        return counter.get();
    }

    engine::Transform* mCanvas = nullptr;
    std::vector<std::shared_ptr<int>> mCounters;
    std::vector<std::pair<std::string, int>> mTokens;
};

}  // namespace barstest
