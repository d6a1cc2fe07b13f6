// The guide overlay on its shipped template: its background's alpha, its close and the back key.
#include <gtest/gtest.h>

#include "StoryWindowsFixture.h"
#include "engine/ui/Image.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/GuideManager.h"
#include "ui/home/prepare/GuildWnd.h"

namespace {

using GuildWndTest = storytest::StoryWindowsTest;

TEST_F(GuildWndTest, ItDimsTheScreenLeavesTheBackKeyToTheWindowBelowAndItsCloseEndsTheGuide) {
    storytest::BackCounter below;  // the preparation window's handler
    BackWnd::Instance()->AddBackListen(below.Callback());
    GuideManager::isGuidinging = true;  // as the preparation window's steps set it before opening the overlay
    GlobalFunc::OpenWnd("GuildWnd");
    ASSERT_TRUE(GuildWnd::Exist());
    GuildWnd& wnd = *GuildWnd::Instance();
    ASSERT_TRUE(wnd.bg);
    EXPECT_FLOAT_EQ(wnd.bg->alpha(), GuildWnd::GMAlpha);
    EXPECT_FLOAT_EQ(GuildWnd::GMAlpha, 0.7f);
    EXPECT_EQ(wnd.CanvasLayer(), ECanvasLayer::Guide);

    ReleaseBackKey();
    EXPECT_EQ(below.hits, 1) << "the back key goes to the window below";
    EXPECT_TRUE(GuildWnd::Exist()) << "the overlay stays until its close button";
    EXPECT_TRUE(GuideManager::isGuidinging);

    Click(wnd.closeBtn.get());
    EXPECT_FALSE(GuildWnd::Exist());
    EXPECT_FALSE(GuideManager::isGuidinging);
}

}  // namespace
