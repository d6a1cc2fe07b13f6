/*
 * Drives the delay-adjustment window through its real widgets and checks four views of one offset
 * against each other: the shown text, the slider, the marker on the track and the stored
 * milliseconds. Tests store an offset first, open the window, act on it, then read back the panel
 * and DataManager, because the panel takes its starting state from the stored value. The later
 * tests advance frames to check the clip's pause and resume, the marker's flash with its
 * vibration, and the menu music around the window's life.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "game/GlobalFunc.h"
#include "resources/SoundManager.h"
#include "core/ConstantData.h"
#include "platform/AndroidBridge.h"
#include "ui/home/settings/AdjustDelayWnd.h"
#include "ui/home/settings/MusicAdjustmentBlock.h"
#include "ui/home/settings/VorlenMusicAdjustmentPanel.h"

namespace e = engine;

namespace {

class VorlenMusicAdjustmentPanelTest : public settingstest::SettingsTest {
protected:
    VorlenMusicAdjustmentPanel& Open() {
        VorlenMusicAdjustmentPanel* panel = OpenWindow<AdjustDelayWnd>().Panel();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    static std::string Shown(VorlenMusicAdjustmentPanel& panel) { return panel.delayText->text(); }
    static void Slide(VorlenMusicAdjustmentPanel& panel, float value) { panel.delaySlider->SetValue(value); }
    // The history only grows here, so tests compare its size before and after rather than expect a
    // fixed count.
    static size_t Vibrations() {
        return platform::AndroidBridge::currentActivity()->getSystemService("vibrator")->history().size();
    }
    // The marker's track point as a clip time.
    static float MarkerTime(VorlenMusicAdjustmentPanel& panel) {
        // The track scrolls downwards, so the content's y is negative and the sign is turned. One
        // viewport height stands for the whole clip: with a 4 s clip, a y of minus half the height
        // gives 2 s.
        return -panel.content->anchoredPosition().y * panel.clipLen / panel.viewportSize.y;
    }
};

TEST_F(VorlenMusicAdjustmentPanelTest, TheStoredOffsetSetsTextMarkerAndSliderAndSlidingShowsAndSavesIt) {
    struct Case {
        float slider;  // -1: no move
        std::string shown;
        int saved;
    };
    // The slider covers one second, starting at -0.40 s: offset = slider - 0.40. So 0.5 gives
    // +0.10 s, stored as 100, and the stored -90 puts the slider at 0.31.
    const std::vector<Case> cases = {
        {-1.0f, "-0.09s", -90}, {1.0f, "+0.60s", 600}, {0.0f, "-0.40s", -400}, {0.5f, "+0.10s", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        // Each round saves its own value, so the start is stored again before the window opens.
        DataManager::SetMusicDelayTime(-90);
        VorlenMusicAdjustmentPanel& panel = Open();
        EXPECT_EQ(Shown(panel), "-0.09s");
        EXPECT_NEAR(panel.delaySlider->value(), 0.31f, 1e-6f);
        EXPECT_EQ(panel.stopTime, 0.0f) << "the set-up's own slider change is not a move";
        EXPECT_NEAR(MarkerTime(panel), 1.333f + panel.defaultTime + 0.09f, 1e-4f);
        if (c.slider >= 0.0f) Slide(panel, c.slider);
        // In the first case nothing moved, so saving has to give back the same -90 that was
        // loaded.
        EXPECT_EQ(Shown(panel), c.shown);
        // The marker follows the shown offset.
        EXPECT_NEAR(MarkerTime(panel), 1.333f + panel.defaultTime - static_cast<float>(c.saved) / 1000.0f, 1e-4f);
        Click(panel.saveBtn.get());
        EXPECT_EQ(DataManager::MusicDelayTime(), c.saved);
        EXPECT_FALSE(AdjustDelayWnd::Exist()) << "every ending closes the window";
        Frames(1);
    }
}

// Walks all 101 hundredths of the slider, since float steps can land just beside a whole
// millisecond value; an exact int comparison shows if one is cut to its neighbour.
TEST_F(VorlenMusicAdjustmentPanelTest, EverySliderStepSavesExactlyTheMillisecondsItShows) {
    VorlenMusicAdjustmentPanel& panel = Open();
    for (int step = 0; step <= 100; ++step) {
        Slide(panel, static_cast<float>(step) / 100.0f);
        const int ms = (step - 40) * 10;
        char expected[16];
        // The sign is printed apart from the digits because -90 / 1000 is plain 0 and would lose
        // its minus. Step 31 gives ms = -90, so '-', 0 and 90 / 10 = 9 make "-0.09s"; step 40
        // gives "+0.00s".
        std::snprintf(expected, sizeof(expected), "%c%d.%02ds", ms >= 0 ? '+' : '-', std::abs(ms) / 1000,
                      std::abs(ms) % 1000 / 10);
        EXPECT_EQ(Shown(panel), expected) << step;
        EXPECT_EQ(MusicAdjustmentPanel::Milliseconds(panel.m_tmpDelayValue), ms) << step;
    }
}

TEST_F(VorlenMusicAdjustmentPanelTest, DefaultStoresMinus90CancelAndCloseStoreNothing) {
    struct Case {
        const char* button;
        int stored;
    };
    // The starting 250 differs from the default -90 and from the 500 that the slide to 0.9 stands
    // for, so the stored number tells which of the three was kept.
    for (const Case c : {Case{"defaultBtn", -90}, Case{"cancelBtn", 250}, Case{"closeBtn", 250}}) {
        SCOPED_TRACE(c.button);
        DataManager::SetMusicDelayTime(250);
        // Taken before opening, so the test can see that the window adds one back handler and that
        // each ending removes it again.
        const size_t handlers = BackHandlers();
        VorlenMusicAdjustmentPanel& panel = Open();
        EXPECT_EQ(BackHandlers(), handlers + 1);
        Slide(panel, 0.9f);
        // The name is wrapped in a std::string because == on two char pointers would compare
        // addresses, not text.
        e::GameObject* button = std::string(c.button) == "defaultBtn"  ? panel.defaultBtn.get()
                                : std::string(c.button) == "cancelBtn" ? panel.cancelBtn.get()
                                                                       : panel.closeBtn.get();
        Click(button);
        EXPECT_EQ(DataManager::MusicDelayTime(), c.stored);
        EXPECT_FALSE(AdjustDelayWnd::Exist());
        EXPECT_EQ(BackHandlers(), handlers);
        Frames(1);
    }
    // The back key closes without storing too.
    VorlenMusicAdjustmentPanel& panel = Open();
    // 250 is still stored from the last round above, so this unsaved move must leave it as it is.
    Slide(panel, 0.9f);
    BackKey();
    EXPECT_FALSE(AdjustDelayWnd::Exist());
    EXPECT_EQ(DataManager::MusicDelayTime(), 250);
}

// One press is 10 ms: -90 goes to -70 after two plus presses and to -80 after one minus. The
// slider and marker must follow the buttons too, hence 0.32 = 0.40 - 0.08.
TEST_F(VorlenMusicAdjustmentPanelTest, TheStepButtonsMoveTheOffsetByTheirStep) {
    DataManager::SetMusicDelayTime(-90);
    VorlenMusicAdjustmentPanel& panel = Open();
    Click(panel.plusBtn.get());
    Click(panel.plusBtn.get());
    EXPECT_EQ(Shown(panel), "-0.07s");
    Click(panel.minusBtn.get());
    EXPECT_EQ(Shown(panel), "-0.08s");
    EXPECT_NEAR(panel.delaySlider->value(), 0.32f, 1e-5f);
    EXPECT_NEAR(MarkerTime(panel), 1.333f + panel.defaultTime + 0.08f, 1e-4f);
}

TEST_F(VorlenMusicAdjustmentPanelTest, AMovePausesTheClipFor08SecondsOfFramesThenItResumesWhereItPaused) {
    VorlenMusicAdjustmentPanel& panel = Open();
    e::AudioSource* audio = panel.audioSource.get();
    // Past the set-up's lead-in and into the first pass.
    ASSERT_TRUE(FramesUntil([&] { return panel.playing && !panel.m_isStop && panel.timeCount > 0.5f; }));
    ASSERT_TRUE(audio->isPlaying());
    Slide(panel, 0.6f);
    // Both positions are read right after the move, before another frame runs, so they are the
    // exact points at which the clip and the line must wait.
    const float pausedAt = audio->time();
    const float lineAt = panel.timeCount;
    Seconds(0.8f);
    EXPECT_FALSE(audio->isPlaying());
    EXPECT_FLOAT_EQ(audio->time(), pausedAt);
    EXPECT_FLOAT_EQ(panel.timeCount, lineAt) << "the line waits with the clip";
    Frames(3);
    EXPECT_TRUE(audio->isPlaying());
    // The three frames cover the end of the pause and the restart, so the clip may stand anywhere
    // from the paused point to two frames past it. A restart from zero would fail, as the line was
    // already past 0.5 s.
    EXPECT_NEAR(audio->time(), pausedAt + 1.0f / 60.0f, 1.0f / 60.0f + 1e-4f);
}

TEST_F(VorlenMusicAdjustmentPanelTest, TheMarkerFlashesOncePerPassWhenTheLineReachesIt) {
    DataManager::SetMusicDelayTime(-90);
    VorlenMusicAdjustmentPanel& panel = Open();
    MusicAdjustmentBlock* block = panel.m_MusicAdjustmentBlock.get();
    Frames(1);
    EXPECT_FALSE(block->m_img->enabled()) << "hidden from its first frame";
    std::vector<float> flashes;  // timeCount at each vibration
    // Vibrations serve as the flash signal: a rise in the count marks the frame in which the line
    // met the marker.
    size_t seen = Vibrations();
    // The set-up's lead-in, then two passes of the 4 s clip with their 1 s lead-ins.
    for (int frame = 0; frame < 60 * 11; ++frame) {
        Frames(1);
        if (Vibrations() != seen) {
            seen = Vibrations();
            flashes.push_back(panel.timeCount);
            EXPECT_FALSE(block->m_img->enabled());
        }
    }
    ASSERT_EQ(flashes.size(), 2u);
    // The line advances a frame at a time and can pass the marker by up to one frame, hence the
    // 1/60 s tolerance.
    for (float at : flashes) EXPECT_NEAR(at, 1.333f + panel.defaultTime + 0.09f, 1.0f / 60.0f + 1e-4f);
    EXPECT_EQ(platform::AndroidBridge::currentActivity()->getSystemService("vibrator")->history().back(),
              ConstantData::Vibrate_Time_Fierce);

    DataManager::SetIsVibrate(0);
    block->Reshow();
    EXPECT_TRUE(block->m_img->enabled());
    // Reshow has armed the block again, so the first Hit counts as a hit even with vibration off;
    // the second must add nothing either.
    block->Hit();
    block->Hit();
    EXPECT_TRUE(block->m_hited);
    EXPECT_EQ(Vibrations(), seen) << "the vibration switch is off";
}

TEST_F(VorlenMusicAdjustmentPanelTest, TheWindowStopsTheMenuMusicAndPlaysTheSameSongAgainWhenItCloses) {
    Write("Tables/SongData_Orvel2.txt", "SongId\tSortId\tName\nSongId\tSortId\tName\n1003\t1\tMenu\n");
    SongData* menu = SongDataManager::Instance()->GetItem(1003);
    ASSERT_NE(menu, nullptr);
    SoundManager::Instance()->SetTrySongData(menu);
    Open();
    EXPECT_EQ(GlobalFunc::backMusicID, 1003);
    // Cleared while the window is open, so finding the menu song there afterwards proves that
    // Close put it back from the remembered id.
    SoundManager::Instance()->SetTrySongData(nullptr);
    AdjustDelayWnd::Instance()->Close();
    EXPECT_EQ(SoundManager::Instance()->trySongData, menu);
}

}  // namespace
