// The x4-diamonds offer of the bonus wheel: what it shows, the ad that keeps x4, the decline that drops it,
// the late decline text, and the wheel it hands back when it closes.
#include <gtest/gtest.h>

#include "OffersFixture.h"
#include "game/ScoreManager.h"
#include "game/Turntable.h"
#include "ui/rewards/TurntableADWnd.h"

using namespace rewardtest;

namespace {

// Sets up a wheel that waits for the offer: the score multiple is already 4 and the wheel's end
// delay holds at kHoldForAD. Each way out of the window has to settle both, keeping or dropping
// the multiple and giving the wheel a finite delay. A close that left the hold in place would keep
// the wheel waiting.
class TurntableADWndTest : public OffersTest {
protected:
    void SetUp() override {
        OffersTest::SetUp();
        ScoreManager::Instance()->SetTurntableMultiple(4);
        wheelObject = engine::GameObject::Create("Turntable");
        wheel = wheelObject->AddComponent<Turntable>();
        wheel->m_DelayEnd = Turntable::kHoldForAD;
    }
    // Opened as the wheel opens it: by name, then the wheel gives itself.
    TurntableADWnd& Open() {
        // The window is reached through its slot, so the wheel needs just the interface. The null
        // check covers an open that produced no window.
        GlobalFunc::OpenWnd("TurntableADWnd", [this] {
            if (ITurntableADWnd* wnd = GameWindows::TurntableAD.Existing()) wnd->m_Turntable = wheel;
        });
        EXPECT_TRUE(TurntableADWnd::Exist());
        return *TurntableADWnd::Instance();
    }
    static std::string Number(TurntableADWnd& wnd) {
        return wnd.Control("numTxt")->GetComponent<engine::Text>()->text();
    }
    engine::GameObject* wheelObject = nullptr;
    Turntable* wheel = nullptr;
};

TEST_F(TurntableADWndTest, TheAdKeepsTheFourfoldAndHandsTheWheelBack) {
    TurntableADWnd& wnd = Open();
    ASSERT_EQ(wnd.m_Turntable().get(), wheel);
    // The number shown is what the ad adds and not the total: four times the amount less the
    // single one leaves three times.
    EXPECT_EQ(Number(wnd), "+" + std::to_string(3 * GlobalFunc::CalculateDiamond(1)));

    engine::GameObject* button = wnd.Control("CommonBtnItem");
    Network()->outcome = ScriptedAdNetwork::Outcome::Skip;
    Tap(button);
    EXPECT_EQ(AdsManager::Instance()->currentAdType, "") << "the position type is cleared right after the request";
    RunAd();
    EXPECT_TRUE(TurntableADWnd::Exist()) << "an unpaid ad leaves the offer up";
    // After a skipped ad the wheel must keep holding, because the player can still choose between
    // another ad and the decline.
    EXPECT_EQ(wheel->m_DelayEnd, Turntable::kHoldForAD);

    Network()->outcome = ScriptedAdNetwork::Outcome::Reward;
    Tap(button);
    RunAd();
    EXPECT_FALSE(TurntableADWnd::Exist());
    EXPECT_EQ(toasts, std::vector<std::string>{"You got 4 times the diamonds!"});
    // The multiple was 4 before the window opened. The paid ad does not set it, it merely keeps
    // the close from dropping it.
    EXPECT_EQ(ScoreManager::Instance()->TurntableMultiple(), 4);
    EXPECT_EQ(wheel->m_DelayEnd, 2.0f) << "the wheel ends 2 s after the window";
    EXPECT_EQ(GameWindows::TurntableAD.Registered(), nullptr);
}

TEST_F(TurntableADWndTest, TheAdIsAskedForUnderTheX4Placement) {
    std::string typeAtRequest;
    // A skipped ad is enough, as the test looks at the request and not at the result.
    Network()->outcome = ScriptedAdNetwork::Outcome::Skip;
    TurntableADWnd& wnd = Open();
    // The facade reports the request with its placement; the last report before the clearing carries "X4".
    AnalyticHelper::RecordingClient()->Clear();
    // The recorder is emptied just before this tap, so events from opening the window cannot
    // satisfy the search.
    Tap(wnd.Control("CommonBtnItem"));
    // Any event parameter whose text equals the position type counts, and its key is remembered.
    // Which key it is does not matter, just that one was found.
    for (const auto& event : AnalyticHelper::RecordingClient()->events())
        for (const auto& [key, value] : event.params)
            if (AnalyticHelper::ValueText(value) == TurntableADWnd::kPositionType) typeAtRequest = key;
    EXPECT_FALSE(typeAtRequest.empty()) << "no event of the request carried the position type X4";
}

TEST_F(TurntableADWndTest, DecliningDropsTheBonusAndTheDeclineTextShowsAfterTwoSeconds) {
    for (bool early : {true, false}) {
        SCOPED_TRACE(early ? "close area before 2 s" : "decline text after 2 s");
        // Both values are set again for each pass, since the decline in the first pass has already
        // dropped the multiple to 1 and released the wheel.
        ScoreManager::Instance()->SetTurntableMultiple(4);
        wheel->m_DelayEnd = Turntable::kHoldForAD;
        TurntableADWnd& wnd = Open();
        ASSERT_TRUE(wnd.m_noText);
        EXPECT_FALSE(Shown(wnd.m_noText.get()));
        Seconds(1.9f);
        EXPECT_FALSE(Shown(wnd.m_noText.get()));
        // The handle is taken while the window is alive, so that the routine can still be asked
        // about after the close.
        const engine::RoutineHandle step = wnd.DeclineStep();
        EXPECT_TRUE(Root().IsRoutineRunning(step));
        if (early) {
            Tap(wnd.Control("CloseRaycast"));
            EXPECT_FALSE(Root().IsRoutineRunning(step)) << "a close before 2 s stops the decline text";
        } else {
            // 1.9 + 0.2 = 2.1 seconds, just past the two-second mark. The text is then tappable
            // and declines like the close area.
            Seconds(0.2f);
            EXPECT_TRUE(Shown(wnd.m_noText.get()));
            Tap(wnd.m_noText.get());
        }
        EXPECT_FALSE(TurntableADWnd::Exist());
        EXPECT_EQ(ScoreManager::Instance()->TurntableMultiple(), 1);
        EXPECT_EQ(wheel->m_DelayEnd, 2.0f);
    }
}

TEST_F(TurntableADWndTest, AWheelDestroyedFirstReadsAsNone) {
    TurntableADWnd& wnd = Open();
    // The wheel goes away while the window still refers to it. The reference must read as null,
    // and the close below must manage without a wheel to release.
    engine::Object::DestroyImmediate(wheelObject);
    EXPECT_EQ(wnd.m_Turntable().get(), nullptr);
    Tap(wnd.Control("CloseRaycast"));
    EXPECT_FALSE(TurntableADWnd::Exist());
}

}  // namespace
