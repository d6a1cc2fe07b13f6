// The tutorial window on its shipped template and the shipped tutorial pictures: the hint and picture of the
// step just counted, on the ordinary channel and on "1010_ring"; the button and the back key both close it
// and start the song, and the picture is released.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StoryWindowsFixture.h"
#include "core/AnalyticHelper.h"
#include "core/ConstantData.h"
#include "core/Tools.h"
#include "data/DataManager.h"
#include "data/LocalizationText.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/GameWindows.h"
#include "game/WindowStandIn.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/GuideManager.h"
#include "ui/home/prepare/TutorialWnd.h"
#include "ui/widgets/ButtonItem.h"

namespace e = engine;

namespace {

// The preparation window below: it counts its starts.
struct PrepareStandIn : gametest::WindowStandIn<IPrepareWnd> {
    void StartGame() override { ++starts; }
    void FadeShow() override {}
    int starts = 0;
};

class TutorialWndTest : public storytest::StoryWindowsTest {
protected:
    void SetUp() override {
        StoryWindowsTest::SetUp();
        // These are the four pictures the cases expect: the step count plus 2 on the ordinary
        // channel, plus 4 on "1010_ring". Step 1 therefore shows picture 3 or 5, and step 2
        // picture 4 or 6.
        for (int n = 3; n <= 6; ++n) Shipped("Textures/img_leadpic" + std::to_string(n) + ".png");
        // The tutorial window reaches the preparation window through this registration, so it has
        // to be in place before the first opening.
        GameWindows::Prepare.Register(&prepare);
        AnalyticHelper::SetClient(nullptr);  // the recording client
    }
    PrepareStandIn prepare;
};

TEST_F(TutorialWndTest, ItShowsTheCountedStepAndTheButtonOrTheBackKeyStartsTheSongAndReleasesThePicture) {
    struct Case {
        int count;
        const char* channel;
        const char* hint;
        const char* picture;
        bool byBackKey;
    };
    // Two steps on two channels, with the way of closing alternated so that each channel and each
    // step is closed once by the button and once by the back key.
    const Case cases[] = {
        {1, "", "tips_color", "img_leadpic3", false},
        {2, "", "tips_change", "img_leadpic4", true},
        {1, "1010_ring", "tips_color", "img_leadpic5", true},
        {2, "1010_ring", "tips_change", "img_leadpic6", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << ", channel '" << c.channel << "'");
        // Step count and channel are set before the opening, because they decide the hint and the
        // picture. Events and starts are cleared for each case, as the checks below expect exactly
        // one of each.
        GuideManager::SetTutorialCount(c.count);
        DataManager::SetChannel(c.channel);
        AnalyticHelper::RecordingClient()->Clear();
        prepare.starts = 0;

        GlobalFunc::OpenWnd("TutorialWnd");
        ASSERT_TRUE(TutorialWnd::Exist());
        TutorialWnd& wnd = *TutorialWnd::Instance();
        EXPECT_EQ(wnd.CanvasLayer(), ECanvasLayer::SubWindow);
        EXPECT_EQ(wnd._localizationText->key, c.hint);
        EXPECT_EQ(wnd.iconName, c.picture);
        // Loading the same name again must give the very texture the window shows, so the
        // comparison below is of identity and not of content.
        std::shared_ptr<e::Texture2D> shown = Tools::LoadBigTexture(c.picture);
        ASSERT_TRUE(shown) << "a shipped picture";
        ASSERT_TRUE(wnd.imgIcon->sprite());
        EXPECT_EQ(wnd.imgIcon->sprite()->texture(), shown);
        EXPECT_FALSE(wnd.colorTips->activeSelf()) << "left as the template sets it";
        ASSERT_TRUE(wnd.buttonItem && wnd.buttonItem->mBtnData);
        const BtnData& model = *wnd.buttonItem->mBtnData;
        EXPECT_EQ(model.btnType, BtnType::Normal);
        EXPECT_EQ(model.localizationKey, "go");
        EXPECT_EQ(model.btnColor, ConstantData::YellowBtn);
        // The button costs nothing and names no ad position, so it is a plain "go".
        EXPECT_EQ(model.cost, 0);
        EXPECT_TRUE(model.ad_position.empty());

        auto* client = AnalyticHelper::RecordingClient();
        ASSERT_EQ(client->Count("gt_guide"), 1);
        EXPECT_EQ(client->Count("show_TutorialWnd"), 0) << "its own show event replaces the base's";
        for (const auto& ev : client->events())
            if (ev.name == "gt_guide") {
                const auto* user = platform::AnalyticsParamsFind(ev.params, "user_new");
                ASSERT_TRUE(user);
                // The value must be text, since std::get throws on another type, and the event is
                // not marked for attribution.
                EXPECT_EQ(std::get<std::string>(*user), "Normal");
                EXPECT_FALSE(ev.toAttribution);
            }

        // The weak pointer watches the texture without owning it. The test's own shared pointer
        // must be dropped before the close, or it would keep the texture alive and the expiry
        // check would fail.
        std::weak_ptr<e::Texture2D> released = shown;
        shown.reset();
        const size_t handlers = BackWnd::Instance()->BackCallbacks().size();
        // Both ways of closing have to pass the same checks below: one start, the picture released
        // and one handler fewer.
        if (c.byBackKey) ReleaseBackKey();
        else wnd.buttonItem->Click();
        EXPECT_FALSE(TutorialWnd::Exist());
        EXPECT_EQ(prepare.starts, 1) << "the song starts right after the step";
        EXPECT_TRUE(wnd.iconName.empty());
        EXPECT_TRUE(released.expired()) << "the picture's texture left the big-texture registry";
        EXPECT_EQ(BackWnd::Instance()->BackCallbacks().size(), handlers - 1);
        Frames(1);
    }
    // The channel outlives the window, so the "1010_ring" of the last case is taken back here.
    DataManager::SetChannel("");
}

}  // namespace
