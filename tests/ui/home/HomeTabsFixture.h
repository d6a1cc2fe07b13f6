#pragma once
// The interface root with its shared parts and the back-key overlay, and the menu tab windows' templates.
#include <string>

#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/widgets/UIMainMenu.h"

namespace hometest {

class HomeTabsTest : public chrometest::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        for (const char* name : {"SongListWnd", "LevelUpWnd", "LevelUpWnd2", "SettingWnd", "ShopNewWnd", "ThreeRewardWnd"})
            Write(std::string(name) + ".prefab",
                  testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name + ".prefab"));
        BackWnd::Instance()->Open();
        CreateSharedParts();
    }
    static UIMainMenu& Menu() { return *Root().MainMenu(); }
    int Ads() const { return mLog.Count("ShowNativeAd maintab"); }
};

}  // namespace hometest
