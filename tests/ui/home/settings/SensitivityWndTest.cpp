#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "core/ConstantData.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "ui/home/settings/SensitivityWnd.h"
#include "ui/widgets/ButtonItem.h"

namespace e = engine;

namespace {

class SensitivityWndTest : public settingstest::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        mToken = e::Messenger::AddListener("GameOver", [this](const std::any& data) {
            const int* value = std::any_cast<int>(&data);
            gameOvers.push_back(value ? *value : 0);
        });
        e::SceneManager::RegisterScene("Game", [this] { loads.push_back(DataManager::isInSetting); });
    }
    void TearDown() override {
        e::Messenger::RemoveListener("GameOver", mToken);
        SettingsTest::TearDown();
    }
    SensitivityWnd& Open() {
        GlobalFunc::OpenWnd("SensitivityWnd");  // by name, as the practice controller opens it
        EXPECT_TRUE(SensitivityWnd::Exist());
        return *SensitivityWnd::Instance();
    }
    static std::string Shown(SensitivityWnd& wnd) {
        return wnd.Control("sensitiveValue")->GetComponent<e::Text>()->text();
    }
    std::vector<int> gameOvers;
    std::vector<bool> loads;  // DataManager::isInSetting at each load of "Game"
    int mToken = 0;
};

TEST_F(SensitivityWndTest, ArrowsStepByATenthWithTiesToEvenAndNoLimit) {
    struct Case {
        float stored;
        std::string opened;
        std::vector<const char*> clicks;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {1.5f, "1.5", {"rightArrow"}, {"1.6"}},
        {0.1f, "0.1", {"leftArrow", "leftArrow"}, {"0", "-0.1"}},
        {2.0f, "2", {"leftArrow", "rightArrow"}, {"1.9", "2"}},
        // A stored value between tenths: (0.25 + 0.1) x 10 = 3.5 goes to the even 4, (0.25 - 0.1) x 10 = 1.5 to 2.
        {0.25f, "0.25", {"rightArrow"}, {"0.4"}},
        {0.25f, "0.25", {"leftArrow"}, {"0.2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " " << c.clicks.size());
        ConstantData::SetRoateRate(c.stored);
        SensitivityWnd& wnd = Open();
        EXPECT_EQ(Shown(wnd), c.opened);
        for (size_t i = 0; i < c.clicks.size(); ++i) {
            Click(wnd.Control(c.clicks[i]));
            EXPECT_EQ(Shown(wnd), c.shown[i]);
        }
        EXPECT_FLOAT_EQ(ConstantData::RoateRate(), c.stored) << "the practice steers with the stored value";
        wnd.Close();
        Frames(1);
    }
}

TEST_F(SensitivityWndTest, ConfirmStoresTheShownValueBackKeepsTheStoredOneAndBothReturnToTheMenu) {
    enum class Way { Confirm, BackButton, BackKey };
    struct Case {
        Way way;
        float storedAfter;
    };
    for (const Case c : {Case{Way::Confirm, 1.7f}, Case{Way::BackButton, 1.5f}, Case{Way::BackKey, 1.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.way));
        ConstantData::SetRoateRate(1.5f);
        ConstantData::isSettingScene = true;
        gameOvers.clear();
        loads.clear();
        const size_t handlers = BackHandlers();
        SensitivityWnd& wnd = Open();
        EXPECT_EQ(BackHandlers(), handlers + 1);
        Click(wnd.Control("rightArrow"));
        Click(wnd.Control("rightArrow"));
        switch (c.way) {
            case Way::Confirm: {
                auto* ok = wnd.Control("CommonBtnItem")->GetComponent<ButtonItem>();
                ASSERT_NE(ok, nullptr);
                EXPECT_EQ(ok->mBtnData->localizationKey, "ok");
                ok->Click();
                break;
            }
            case Way::BackButton: Click(wnd.Control("backBtn")); break;
            case Way::BackKey: BackKey(); break;
        }
        EXPECT_FALSE(SensitivityWnd::Exist());
        EXPECT_EQ(BackHandlers(), handlers);
        EXPECT_EQ(gameOvers, std::vector<int>{-1});
        EXPECT_FLOAT_EQ(ConstantData::RoateRate(), c.storedAfter);
        EXPECT_FALSE(ConstantData::isSettingScene);
        EXPECT_EQ(loads, std::vector<bool>{true}) << "\"Game\" reopens the selected menu tab";
        DataManager::isInSetting = false;
        Frames(1);
    }
}

}  // namespace
