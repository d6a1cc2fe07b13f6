#pragma once
// The reward windows that come after a song, on the shipped tables, templates and atlases: a stand-in of the
// results window (with a level-up reward that may wait) and of the loading window, an ad network that also
// records the banner, and the skin models the game preloads.
#include <functional>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "data/SkinQueueManager.h"
#include "data/tables/SongDataManager.h"
#include "game/GameWindows.h"
#include "game/WindowStandIn.h"
#include "player/skins/SkinTemplates.h"

namespace rewardtest {

// The results window as the reward windows see it: open until closed, with a level-up reward that may wait.
class ResultsStandIn : public gametest::WindowStandIn<ISettlementWnd> {
public:
    bool Exist() const override { return open; }
    void Close() override {
        open = false;
        ++closes;
    }
    const SongData* nextSongData() const override { return nullptr; }
    void PlayNextGame() override {}
    void SetEmptyRay(bool) override {}
    bool waitPopLevel() const override { return waitLevel; }
    void TryPopLevelSong() override {
        if (!waitLevel) return;
        waitLevel = false;
        ++levelPops;
    }

    bool open = true;
    bool waitLevel = false;
    int levelPops = 0;
    int closes = 0;
};

// The loading window: remembers the speed and the done action it was given.
class LoadingStandIn : public gametest::WindowStandIn<ILoadingWnd> {
public:
    void SpeedUp() override {}
    bool loadingDone() const override { return false; }
    void SetSpeedAndDoneAction(float newSpeed, std::function<void()> onDone) override {
        speed = newSpeed;
        done = std::move(onDone);
    }

    float speed = 0;
    std::function<void()> done;
};

// The scripted network, with the banner's state.
class BannerNetwork : public ScriptedAdNetwork {
public:
    void showBanner() override {
        bannerShown = true;
        ++bannerShows;
    }
    void hideBanner() override { bannerShown = false; }
    bool bannerShown = false;
    int bannerShows = 0;
};

class RewardFlowTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        UseShippedAssets();
        LanguagesManager::Instance()->InitLanguage();
        DataManager::InitAllData();
        SkinTemplates::PreloadWeapons();
        SkinTemplates::PreloadBoards();
        AdsManager* ads = AdsManager::Instance();
        network = ads->gameObject()->AddComponent<BannerNetwork>();
        network->playFrames = 1;
        ads->mAdNetwork = network;
        GameWindows::Settlement.Register(&results);
        GameWindows::Loading.Register(&loading);
        DataManager::PlaySong = SongDataManager::Instance()->GetItem(1001);
    }
    void TearDown() override {
        GameWindows::Settlement.Unregister(&results);
        GameWindows::Loading.Unregister(&loading);
        RewardsTest::TearDown();
    }

    static void Queue(LevelSkinType type, int id, bool newPlayer = false,
                      LevelUnlockType unlock = LevelUnlockType::Skin) {
        SkinQueueManager::SkinData entry(type, id, newPlayer);
        entry.UnlockType = unlock;
        SkinQueueManager::Instance()->Push(entry);
    }

    ResultsStandIn results;
    LoadingStandIn loading;
    BannerNetwork* network = nullptr;
};

}  // namespace rewardtest
