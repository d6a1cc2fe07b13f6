/*
 * Opens the network and load-failure dialogs and clicks their buttons by invoking onClick, to see
 * which stored callbacks run. Both dialogs hold one pair of callbacks, retry first and back
 * second, and a later SetListenerCallback replaces the pair instead of adding to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "ChromeFixture.h"
#include "data/UILocalization.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/Dialogs.h"
#include "ui/framework/WindowOpener.h"

using namespace chrometest;
namespace e = engine;

namespace {

void Click(e::Button* button) { button->onClick().Invoke(); }

}  // namespace

class NetworkWndTest : public ChromeTest {};

TEST_F(NetworkWndTest, TheSecondPairOfCallbacksReplacesTheFirst) {
    GlobalFunc::OpenWnd("NetworkWnd");
    auto wnd = NetworkWnd::Instance();
    ASSERT_TRUE(NetworkWnd::Exist());
    ASSERT_TRUE(wnd->retryButton && wnd->backButton);
    EXPECT_EQ(wnd->retryButton->gameObject()->transform()->parent()->gameObject()->name(), "ButtonGroup");
    // The dialog is open at this point, yet it does not become the active window.
    EXPECT_EQ(WindowManager::ActiveWindow(), nullptr);

    std::string calls;
    wnd->SetListenerCallback([&] { calls += "r1 "; }, [&] { calls += "b1 "; });
    wnd->SetListenerCallback([&] { calls += "r2 "; }, [&] { calls += "b2 "; });
    Click(wnd->retryButton.get());
    Click(wnd->backButton.get());
    EXPECT_EQ(calls, "r2 b2 ");
}

class LoadFailWndTest : public ChromeTest {};

TEST_F(LoadFailWndTest, CloseRunsTheBackCallbackAndTheCountdownEndsInTheCount) {
    GlobalFunc::OpenWnd<LoadFailWnd>();
    auto wnd = LoadFailWnd::Instance();
    ASSERT_TRUE(wnd->retryButton && wnd->backButton && wnd->closeButton && wnd->countDownText);
    int retries = 0, backs = 0;
    // Both slots of this first pair count into backs, so if it outlived the second call, the retry
    // click would raise backs to 2.
    wnd->SetListenerCallback([&] { ++backs; }, [&] { ++backs; });
    wnd->SetListenerCallback([&] { ++retries; }, [&] { ++backs; });
    Click(wnd->closeButton.get());
    EXPECT_EQ(backs, 1);
    Click(wnd->retryButton.get());
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(backs, 1);

    // Zero is shown like any other count, as "(0)" after the localized text.
    for (int count : {5, 0}) {
        wnd->SetCountDownText(count);
        EXPECT_EQ(wnd->countDownText->text(),
                  UILocalization::Name("popup_loadfail_offline") + "(" + std::to_string(count) + ")");
    }
}
