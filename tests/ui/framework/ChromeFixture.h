#pragma once
// The shipped interface root and chrome templates in a test folder of their own, with a few plain windows
// whose templates carry a nested canvas and raycaster at their root, as the game's window templates do.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "game/WindowRegistry.h"
#include "support/TestSupport.h"
#include "ui/framework/SharedParts.h"
#include "ui/framework/UIRoot.h"
#include "ui/widgets/UIMainMenu.h"
#include "ui/widgets/UIResourceBar.h"
#include "ui/framework/WindowStyle.h"
#include "WindowFixtures.h"

namespace chrometest {

class LowerWnd : public windowtest::TestWnd<LowerWnd> {
public:
    RINGBEAT_WINDOW(LowerWnd, "LowerWnd");
};
class UpperWnd : public windowtest::TestWnd<UpperWnd> {
public:
    RINGBEAT_WINDOW(UpperWnd, "UpperWnd");
};
class PlainWnd : public windowtest::TestWnd<PlainWnd> {
public:
    RINGBEAT_WINDOW(PlainWnd, "PlainWnd");
};

// A full-screen window with a nested canvas and raycaster at its root and a child that takes taps.
inline std::string TappableWindowTemplate(const std::string& name) {
    return R"({"name": ")" + name + R"(", "layer": 5,
  "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"component": "Canvas"}, {"component": "GraphicRaycaster"}, {"component": "Image"}],
  "children": [{"name": "Title", "layer": 5, "components": [{"component": "Text", "text": "title"}]}]})";
}

// The classes the stand-ins of StandInByName were asked to open, in order.
inline std::vector<std::string>& OpenedByName() {
    static std::vector<std::string> opened;
    return opened;
}

// A window class the game opens by name that this test binary does not build: registered once, for the
// process, as a stand-in that only notes each opening in OpenedByName and never exists.
inline void StandInByName(const std::string& className) {
    static std::set<std::string> added;
    if (!added.insert(className).second) return;
    WindowRegistry::Add({className, [className](const std::function<void()>&) { OpenedByName().push_back(className); },
                         [] { return false; }});
}

class ChromeTest : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        for (const char* name : {"UIRoot", "BackgroundExtWnd", "BackgroundBlurWnd", "BackWnd", "MaskWnd", "HintBoxWnd",
                                 "NetworkWnd", "LoadFailWnd", "UICommonReturn", "UIFps", "UIResourceBar", "UIMainMenu"})
            Write(std::string(name) + ".prefab",
                  testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name + ".prefab"));
        // What the main menu's planet tab animates with.
        for (const char* name : {"PlanetTabBall.controller", "PlanetTabStar.controller", "planet_state.anim",
                                 "planet_scale.anim"})
            Write(std::string("UIWidgets/MainMenu/") + name,
                  testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/UIWidgets/MainMenu/" + name));
        for (const char* name : {"LowerWnd", "UpperWnd", "PlainWnd"})
            Write(std::string(name) + ".prefab", TappableWindowTemplate(name));
        auto root = engine::Resources::Load<engine::GameObjectTemplate>("UIRoot");
        ASSERT_TRUE(root);
        engine::Object::Instantiate(root);
        ASSERT_TRUE(UIRoot::Instance());
        windowtest::Calls().clear();
    }
    void TearDown() override {
        windowtest::Calls().clear();
        AssetsFolderTest::TearDown();
    }
    static UIRoot& Root() { return *UIRoot::Instance(); }
    // Runs the shared parts' creation to its end.
    void CreateSharedParts() {
        Root().StartRoutine(Root().CreateCommonComponent());
        Frames(5);
        ASSERT_TRUE(Root().CommonComponentExists());
        for (UIItem* part : {static_cast<UIItem*>(Root().ResourceBar()), static_cast<UIItem*>(Root().MainMenu()),
                             static_cast<UIItem*>(Root().CommonReturn()), static_cast<UIItem*>(Root().Fps())})
            ASSERT_TRUE(part && part->SelfObject()) << testing::PrintToString(mLog.Lines(engine::LogLevel::Error));
    }
    // Frames for `seconds` of the fixed step (1/60 s), rounded to the nearest frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace chrometest
