#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "core/ConstantData.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "resources/SoundManager.h"
#include "ui/home/settings/AboutUsWnd.h"
#include "ui/home/settings/AdjustDelayWnd.h"
#include "ui/home/settings/LanguageWnd.h"
#include "ui/home/settings/RateUsWnd.h"
#include "ui/home/settings/SettingWnd.h"
#include "ui/widgets/Switcher.h"
#include "ui/widgets/UIResourceBar.h"

namespace e = engine;

namespace {

class SettingWndTest : public settingstest::SettingsTest {
protected:
    SettingWnd& Open() {
        GlobalFunc::OpenWnd("SettingWnd");  // by name, as the resource bar opens it
        EXPECT_TRUE(SettingWnd::Exist());
        return *SettingWnd::Instance();
    }
    static bool Shown(SettingWnd& wnd, const char* name) { return wnd.Control(name)->activeSelf(); }
    static bool ListShown(SettingWnd& wnd) {
        const bool title = Shown(wnd, "TitleText");
        EXPECT_EQ(Shown(wnd, "SettingList"), title);
        EXPECT_EQ(Shown(wnd, "CloseBtn"), title);
        return title;
    }
    static Switcher* RowSwitcher(SettingWnd& wnd, const char* row) {
        return wnd.Control("Switcher", wnd.Control(row))->GetComponent<Switcher>();
    }
    static std::string VersionText(SettingWnd& wnd) {
        return wnd.Control("CurrentVersion")->GetComponent<e::Text>()->text();
    }
};

TEST_F(SettingWndTest, EachSwitchRowShowsItsStoredStateFlipsItAndStoresItAtOnce) {
    struct Case {
        const char* row;
        std::function<int()> stored;
        std::function<void(int)> store;
    };
    const std::vector<Case> cases = {
        {"SoundOn", &DataManager::IsSoundOn, &DataManager::SetIsSoundOn},
        {"HitSoundOn", &DataManager::IsHitSoundOn, &DataManager::SetIsHitSoundOn},
        {"Vibrate", &DataManager::IsVibrate, &DataManager::SetIsVibrate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        c.store(0);
        SettingWnd& wnd = Open();
        Switcher* switcher = RowSwitcher(wnd, c.row);
        EXPECT_FALSE(switcher->IsOn());
        Click(wnd.Control(c.row));
        EXPECT_EQ(c.stored(), 1);
        EXPECT_TRUE(switcher->IsOn());
        Click(wnd.Control(c.row));
        EXPECT_EQ(c.stored(), 0);
        EXPECT_FALSE(switcher->IsOn());
        wnd.Close();
        Frames(1);
        // A stored 2 (anything above 0) shows on; a click turns it off.
        c.store(2);
        SettingWnd& again = Open();
        EXPECT_TRUE(RowSwitcher(again, c.row)->IsOn());
        Click(again.Control(c.row));
        EXPECT_EQ(c.stored(), 0);
        again.Close();
        Frames(1);
    }
}

TEST_F(SettingWndTest, TheSoundSwitchReachesTheSoundManagerAndHitSoundTogglesMarkThemTouched) {
    SettingWnd& wnd = Open();
    ASSERT_EQ(DataManager::IsSoundOn(), 1);
    Click(wnd.Control("SoundOn"));
    EXPECT_EQ(SoundManager::Instance()->IsSoundOn, 0);
    Click(wnd.Control("SoundOn"));
    EXPECT_EQ(SoundManager::Instance()->IsSoundOn, 1);
    EXPECT_EQ(DataManager::HitSoundTouched(), 0) << "the sound switch is not the hit-sound switch";

    Click(wnd.Control("HitSoundOn"));
    Click(wnd.Control("HitSoundOn"));
    EXPECT_EQ(DataManager::IsHitSoundOn(), 1) << "two toggles leave it as it was";
    EXPECT_EQ(DataManager::HitSoundTouched(), 1);
}

TEST_F(SettingWndTest, OpeningClearsTheReturnFlagAndTheInertRowsDoNothing) {
    DataManager::isInSetting = true;
    SettingWnd& wnd = Open();
    EXPECT_FALSE(DataManager::isInSetting);
    EXPECT_TRUE(wnd.WinStyle().Contains(WindowStyle::HideResources));
    EXPECT_EQ(wnd.CanvasLayer(), ECanvasLayer::Popup);
    EXPECT_TRUE(wnd.Control("Ratingus")->activeSelf());
    for (const char* row : {"MusicOn", "CameraShake", "Version", "Privacy", "TermOfService", "Share"}) {
        auto* listener = wnd.Control(row)->GetComponent<EventTriggerListener>();
        EXPECT_TRUE(!listener || !listener->onPointerClick) << row;
    }
}

TEST_F(SettingWndTest, LanguageAndAboutHideTheListWhileTheyAreOpen) {
    SettingWnd& wnd = Open();
    ASSERT_TRUE(ListShown(wnd));
    Click(wnd.Control("Languages"));
    ASSERT_TRUE(LanguageWnd::Exist());
    EXPECT_FALSE(ListShown(wnd));
    Click(LanguageWnd::Instance()->Control("CloseBtn"));
    EXPECT_FALSE(LanguageWnd::Exist());
    EXPECT_TRUE(ListShown(wnd));
    EXPECT_EQ(DataManager::Language(), "English") << "closing the list chooses nothing";

    Click(wnd.Control("AboutUs"));
    ASSERT_TRUE(AboutUsWnd::Exist());
    EXPECT_FALSE(ListShown(wnd));
    BackKey();
    EXPECT_FALSE(AboutUsWnd::Exist());
    EXPECT_TRUE(ListShown(wnd));
}

TEST_F(SettingWndTest, TheVersionRowShowsTheVersionTextAndTheVersionAgainAtEveryActivation) {
    e::Application::SetVersion("2.4.1");
    SettingWnd& wnd = Open();
    EXPECT_EQ(VersionText(wnd), "Version 2.4.1");
    // Choosing French in the list reloads the texts; the settings window is active again afterwards.
    Click(wnd.Control("Languages"));
    ASSERT_TRUE(LanguageWnd::Exist());
    LanguageWnd::Instance()->OnClickItem("French_Français");
    EXPECT_EQ(VersionText(wnd), "Version FR 2.4.1");
}

TEST_F(SettingWndTest, EntriesOpenTheCalibrationTheRatingPromptAndThePractice) {
    Write("Tables/SongData_Orvel2.txt",
          "SongId\tSortId\tName\nSongId\tSortId\tName\n7\t2\tSecond\n5\t1\tFirst\n");
    std::vector<std::string> loaded;
    for (const char* scene : {"Game", "Home"})
        e::SceneManager::RegisterScene(scene, [&loaded, scene] { loaded.push_back(scene); });

    SettingWnd& wnd = Open();
    Click(wnd.Control("Adjustment"));
    EXPECT_TRUE(AdjustDelayWnd::Exist());
    AdjustDelayWnd::Instance()->Close();
    Click(wnd.Control("Ratingus"));
    ASSERT_TRUE(RateUsWnd::Exist());
    EXPECT_FALSE(RateUsWnd::showRateBtn) << "the settings row opens the plain prompt";
    RateUsWnd::Instance()->Close();

    Click(wnd.Control("Sensitive"));
    ASSERT_NE(DataManager::PlaySong, nullptr);
    EXPECT_EQ(DataManager::PlaySong->SongId, 5);
    EXPECT_TRUE(ConstantData::isSettingScene);
    EXPECT_EQ(loaded, std::vector<std::string>{"Game"});
    ConstantData::isSettingScene = false;
}

TEST_F(SettingWndTest, TutorialGoesBackThroughHomeWithTheResourceBarHidden) {
    CreateSharedParts();
    std::vector<std::string> loaded;
    e::SceneManager::RegisterScene("Home", [&loaded] { loaded.push_back("Home"); });
    Root().ResourceBar()->Show();
    Click(Open().Control("Tutorial"));
    EXPECT_EQ(loaded, std::vector<std::string>{"Home"});
    EXPECT_FALSE(GlobalFunc::IsPlanetGoBack);
    EXPECT_TRUE(Root().ResourceBar()->NeedShow()) << "the bar is hidden";
}

}  // namespace
