#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SettingsFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "ui/home/settings/AdjustDelayWnd.h"
#include "ui/home/settings/NewMusicAdjustmentPanel.h"

namespace e = engine;

namespace {

// The tap panel is authored inactive in the calibration window's template; the tests switch it on there.
class NewMusicAdjustmentPanelTest : public settingstest::SettingsTest {
protected:
    NewMusicAdjustmentPanel& Panel() {
        e::GameObject* go = OpenWindow<AdjustDelayWnd>().Control("NewMusicAdjustmentPanel");
        EXPECT_FALSE(go->activeSelf());
        go->SetActive(true);
        return *go->GetComponent<NewMusicAdjustmentPanel>();
    }
    void TapAt(NewMusicAdjustmentPanel& panel, float clipTime) {
        ASSERT_TRUE(FramesUntil([&] { return panel.timeCount + 1.0f / 60.0f >= clipTime; }));
        e::Input::FeedMouseButton(0, true);
        Frames(1);
        e::Input::FeedMouseButton(0, false);
        Frames(1);
    }
};

TEST_F(NewMusicAdjustmentPanelTest, ATouchMarksTheTapAndMakesItsUnclampedOffsetTheEditedOne) {
    DataManager::SetMusicDelayTime(-90);
    NewMusicAdjustmentPanel& panel = Panel();
    const float h = panel.viewport->sizeDelta().y;
    EXPECT_EQ(panel.viewportSize.y, h);
    EXPECT_EQ(panel.delayText->text(), "-0.09s");
    EXPECT_NEAR(panel.content->anchoredPosition().y, -h * (panel.defaultTime + 0.09f) / panel.clipLen, 1e-3f);

    Frames(1);
    EXPECT_EQ(panel.timeCount, -1.0f) << "a pass starts one second before its clip time 0";
    TapAt(panel, 3.5f);
    // The tap's frame advanced the clock once more before it read it.
    const float tapTime = panel.timeCount - 1.0f / 60.0f;
    const float k = std::trunc((panel.defaultTime - tapTime - 0.001f) * 100.0f) / 100.0f;
    EXPECT_LT(k, -0.4f) << "beyond the slider's range";
    EXPECT_NEAR(panel.preLine->anchoredPosition().y, -h * (panel.defaultTime - k) / panel.clipLen, 1e-3f);
    EXPECT_EQ(panel.delayText->text(), MusicAdjustmentPanel::OffsetText(k));

    int confirmed = 0;
    panel.confirmEvent = [&confirmed] { ++confirmed; };
    panel.Close();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(panel.gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel.CurMusicDelay, k);
    EXPECT_EQ(DataManager::MusicDelayTime(), -90) << "closing stores nothing";
    panel.Save();
    EXPECT_EQ(DataManager::MusicDelayTime(), static_cast<int>(k * 1000.0f));
}

TEST_F(NewMusicAdjustmentPanelTest, TheClipStartsOneSecondIntoEveryPass) {
    NewMusicAdjustmentPanel& panel = Panel();
    e::AudioSource* audio = panel.audioSource.get();
    Frames(1);
    ASSERT_TRUE(FramesUntil([&] { return panel.timeCount >= 0.0f; }));
    Frames(1);
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_NEAR(audio->time(), panel.timeCount, 2.0f / 60.0f);
    ASSERT_TRUE(FramesUntil([&] { return panel.timeCount < 0.0f; }, 20)) << "the next pass";
    EXPECT_FALSE(audio->isPlaying());
}

}  // namespace
