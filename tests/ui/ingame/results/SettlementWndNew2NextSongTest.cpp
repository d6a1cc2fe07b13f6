// The results window's ways on over a stand-in run: the next song (unlocked for free once a day), replay and
// the list of unlocked songs.
#include "SettlementWndNew2Fixture.h"

#include "data/DataManager.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game/WindowRegistry.h"
#include "ui/framework/Dialogs.h"
#include "ui/framework/UIRoot.h"
#include "player/planets/PlanetManager.h"
#include "ui/ingame/results/SettlementWndNew2.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"

namespace {

using namespace settlement2test;

// ---- Next song, replay, home ----

TEST_F(SettlementWndNew2Test, ALockedNextSongIsUnlockedForFreeOncePerDay) {
    // Songs 1 and 2 are the only open ones, so with both played the window has to offer song 3.
    for (int id : {1, 2}) Song(id).SetPlayCount(1);  // every open song played: the next is the locked one
    SettlementWndNew2& wnd = Open(2);
    ASSERT_EQ(wnd.nextSongData, &Song(3));
    EXPECT_TRUE(wnd.Control("nextBtn")->activeSelf());
    EXPECT_FALSE(wnd.Control("adNextBtn")->activeSelf());
    Click(wnd.Control("nextBtn"));
    EXPECT_EQ(Song(3).IsUnLock(), 1);
    EXPECT_EQ(Song(3).LockType(), LOCKTYPE::OPEN);
    EXPECT_EQ(DataManager::TodayFreeUnlockSong(), 1);
    EXPECT_EQ(DataManager::PlaySong, &Song(3));
    // The scene load is counted only after a frame has run.
    Frames(1);
    EXPECT_EQ(gameLoads, 1);
    SettlementWndNew2::Instance()->Close();
    Frames(1);

    // The same day, the next locked song asks for an ad.
    Play(2);
    // Song 3 is open by now and would be offered again while unplayed. Marking it played leaves
    // the locked song 4.
    Song(3).SetPlayCount(1);
    SettlementWndNew2& again = Open(2);
    ASSERT_EQ(again.nextSongData, &Song(4));
    EXPECT_FALSE(again.Control("nextBtn")->activeSelf());
    EXPECT_TRUE(again.Control("adNextBtn")->activeSelf());
    Click(again.Control("adNextBtn"));
    ASSERT_EQ(adsAsked, std::vector<AdType>{AdType::Continue});
    EXPECT_NE(Song(4).IsUnLock(), 1) << "nothing before the reward";
    again.OnAdRewarded();
    EXPECT_EQ(Song(4).IsUnLock(), 1);
    EXPECT_EQ(DataManager::PlaySong, &Song(4));
    again.Close();
    Frames(1);

    // The next day the free unlock is there again.
    now = now.AddDays(1.0);
    Play(2);
    // Song 4 was unlocked by the ad above. Locking it again gives the window a locked song to
    // offer on the new day.
    Song(4).SetPlayCount(1);
    Song(4).SetIsUnLock(0);
    Song(4).SetLockType(LOCKTYPE::DIAMOND);
    // Nothing has reset the counter by hand: it reads 0 because the injected clock has passed into
    // another day.
    EXPECT_EQ(DataManager::TodayFreeUnlockSong(), 0);
    EXPECT_TRUE(Open(2).Control("nextBtn")->activeSelf());
}

TEST_F(SettlementWndNew2Test, AnOpenNextSongIsPlayedWithoutTheFreeUnlock) {
    SettlementWndNew2& wnd = Open(2);
    // Song 2 is the one being played and no play count was set, so song 1 is the first candidate.
    ASSERT_EQ(wnd.nextSongData, &Song(1)) << "the first open song never played";
    Click(wnd.Control("nextBtn"));
    EXPECT_EQ(DataManager::TodayFreeUnlockSong(), 0);
    EXPECT_EQ(DataManager::PlaySong, &Song(1));
    const auto* play = FiredParams("gt_button_play");
    ASSERT_NE(play, nullptr);
    // std::get throws if the value is not a string, so this line checks the type as well as the
    // text.
    EXPECT_EQ(std::get<std::string>(*platform::AnalyticsParamsFind(*play, "method")), "next");
}

TEST_F(SettlementWndNew2Test, ReplayRestartsInPlaceUnlessThePlanetSceneIsLoaded) {
    Click(Open(2).Control("restartBtn"));
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(SettlementWndNew2::Exist());
    EXPECT_EQ(DataManager::InGameCount(), 1);
    // A requested scene load would show after one frame, so the zero below means that the replay
    // went through the "RestartGame" message alone.
    Frames(1);
    EXPECT_EQ(gameLoads, 0);

    PlanetManager::Register();
    // The component's presence is the only thing that changes between the two replays. It turns
    // the second one into a load of the game scene.
    e::GameObject::Create("planet")->AddComponent<PlanetManager>();
    ASSERT_NE(PlanetManager::Instance(), nullptr);
    Click(Open(2).Control("restartBtn"));
    Frames(1);
    // Still 1 from the first replay, so the message was not sent a second time.
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(SettlementWndNew2Test, AReplayThatNeedsTheNetworkWhileOfflineOpensTheNoConnectionDialog) {
    // This rule and the reachability override below are static and TearDown does not touch them,
    // so the test sets both again at its end.
    SettlementWndNew2::ReplayNeedsNetwork = [] { return true; };
    e::Application::SetInternetReachabilityOverride(e::NetworkReachability::NotReachable);
    SettlementWndNew2& wnd = Open(2);
    RunSequence();
    Click(wnd.Control("restartBtn"));
    EXPECT_EQ(restarts, 0);
    ASSERT_TRUE(NetworkWnd::Exist());
    NetworkWnd& dialog = *NetworkWnd::Instance();
    // Both buttons are used further down, so a missing one ends the test here.
    ASSERT_TRUE(dialog.retryButton && dialog.backButton);
    EXPECT_TRUE(dialog.Visible());
    // Climbs to the nearest ancestor with a canvas, which is then compared with the one UIRoot
    // keeps for the Guide layer.
    e::Transform* up = dialog.WndObject()->transform()->parent();  // its own root may carry a canvas
    while (up && !up->gameObject()->GetComponent<e::Canvas>()) up = up->parent();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->gameObject()->GetComponent<e::Canvas>(), UIRoot::Instance()->AllUICanvas().at(ECanvasLayer::Guide).get())
        << "on the top canvas";

    // Retry while still offline: hidden, then shown again 3 s later.
    dialog.retryButton->onClick().Invoke();
    EXPECT_FALSE(dialog.Visible());
    // A little more than the 3 s delay, so the outcome does not hang on the exact frame at which
    // it runs out.
    Seconds(3.1f);
    // Looked up afresh, so the check holds whether the same dialog is shown again or another one
    // has replaced it.
    EXPECT_TRUE(NetworkWnd::Instance()->Visible());
    EXPECT_EQ(restarts, 0);

    // Retry with the connection back: the dialog goes and the replay runs.
    e::Application::SetInternetReachabilityOverride(e::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The connection was changed before this click, so the same wait now ends with the dialog gone
    // and one replay.
    NetworkWnd::Instance()->retryButton->onClick().Invoke();
    Seconds(3.1f);
    EXPECT_FALSE(NetworkWnd::Exist());
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(SettlementWndNew2::Exist());

    // Back: the dialog hides and the results window goes home.
    e::Application::SetInternetReachabilityOverride(e::NetworkReachability::NotReachable);
    SettlementWndNew2& again = Open(2);
    RunSequence();
    Click(again.Control("restartBtn"));
    ASSERT_TRUE(NetworkWnd::Exist());
    NetworkWnd::Instance()->backButton->onClick().Invoke();
    // Hidden but not yet gone: the instance can still be asked, unlike after the successful retry.
    EXPECT_FALSE(NetworkWnd::Instance()->Visible());
    EXPECT_FALSE(SettlementWndNew2::Exist());
    EXPECT_TRUE(WindowRegistry::Exists("SongListWnd"));
    // Unchanged since the successful retry, so going back started no replay.
    EXPECT_EQ(restarts, 1);

    // An empty value takes the override away, so later tests are not left offline.
    e::Application::SetInternetReachabilityOverride(std::nullopt);
    SettlementWndNew2::ReplayNeedsNetwork = [] { return DataManager::IsNetworkInGame(); };
}

TEST_F(SettlementWndNew2Test, TheListShowsTheUnlockListAndItsCellsSlideIn) {
    SettlementWndNew2& wnd = Open(2);
    const auto& songs = SongDataManager::Instance()->GetUnlockSongList();
    ASSERT_EQ(wnd.dataList.size(), songs.size());
    // Cell numbers start at 1, so this cell holds the first song of the list.
    e::GameObject* first = wnd.scroll->GetCellObj(1);
    ASSERT_NE(first, nullptr);
    auto* cell = first->GetComponent<StandInCell>();
    ASSERT_TRUE(cell && cell->mData);
    EXPECT_EQ(cell->mData->tableItem, songs.front());
    // No frame has run since the opening, so the cell still waits 1200 to the left of its place.
    // The slide then has to bring it to 0 within half a second.
    EXPECT_FLOAT_EQ(first->rectTransform()->anchoredPosition().x, -1200.0f);
    const float startedAt = wnd.lastShowTime;
    wnd.ShowTween();  // again within 0.1 s: nothing
    // An unchanged start time shows that the second call was dropped and did not restart the
    // slide.
    EXPECT_FLOAT_EQ(wnd.lastShowTime, startedAt);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(first->rectTransform()->anchoredPosition().x, 0.0f);
}

}  // namespace
