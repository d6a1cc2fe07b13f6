#pragma once
// The song offers, the x4-diamonds offer and the holiday missions over the interface root: their shipped
// templates, a stand-in song cell that keeps what it is given, a small song table with a daily song, the
// mission and holiday tables, the texts they show, and readers of the recorded analytics.
#include <algorithm>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "ui/widgets/ComListItem.h"

namespace rewardtest {

// The song cell as the offers see it: a list cell that keeps its record.
class OfferCellStandIn : public ComListItem {
public:
    SongData* Song() const { return mData ? dynamic_cast<SongData*>(mData->tableItem) : nullptr; }
};

inline constexpr const char* kOfferCellTemplate = R"({"name": "SongItem", "layer": 5,
  "rectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [1080, 200]},
  "components": [{"component": "Image"}, {"component": "OfferCellStandIn"}]})";

inline const char* kOfferTexts =
    "play\tPlay\n"
    "receive\tReceive\n"
    "no_thanks\tNo, thanks\n"
    "net_connection_failed\tNetwork connection failed\n"
    "obtained_x4_diamonds\tYou got 4 times the diamonds!\n"
    "mission_1001\tComplete {0} holiday missions\n"
    "mission_1002\tCollect {0} keys\n"
    "mission_reward_all_songs\tUnlock every song\n";

class OffersTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        engine::ComponentRegistry::Add<OfferCellStandIn>("OfferCellStandIn");
        const std::string shipped = std::string(RINGBEAT_TEST_ASSETS) + "/Resources/";
        for (const char* name : {"GiveSongWnd", "SongRewardWnd", "NetworkRewardWnd", "NotEnoughDiamondWnd",
                                 "AllSongUnlockWnd", "TurntableADWnd", "XmasMissionWnd", "UIWidgets/Rewards/xmas"})
            Write(std::string(name) + ".prefab", testsupport::ReadText(shipped + name + ".prefab"));
        Write("SongItem.prefab", kOfferCellTemplate);
        Rewrite("Tables/Languages.txt", std::string(kLanguages) + kOfferTexts);
        LanguagesManager::Instance()->InitLanguage();
        // 1001 is open; 1003 (the daily song every day) needs an ad, 1004 diamonds.
        Songs({"1001\t1\tOpen Song\t0", "1003\t3\tAd Song\t2", "1004\t4\tDiamond Song\t1"});
        Write("Tables/SongConfig.txt", TableText("Region\tDailyList\tHotList",
                                                 {"English\t1003|1003|1003|1003|1003|1003|1003\t1001"}));
        DataManager::PlaySong = Song(1001);
    }

    void Songs(const std::vector<std::string>& rows) {
        Write("Tables/SongData_Orvel2.txt", TableText("SongId\tSortId\tName\tUnlockType", rows));
    }
    static SongData* Song(int id) { return SongDataManager::Instance()->GetItem(id); }
    static bool Unlocked(int id) { return Song(id) && Song(id)->IsUnLock() == 1; }
    // The song the stand-in cell under `holder` shows; null without one.
    static SongData* CellSong(engine::GameObject* holder) {
        if (!holder) return nullptr;
        auto* cell = holder->GetComponentInChildren<OfferCellStandIn>(true);
        return cell ? cell->Song() : nullptr;
    }

    // The newest back-key handler runs, as on the back key.
    static void PressBack() {
        const auto& handlers = BackWnd::Instance()->BackCallbacks();
        ASSERT_FALSE(handlers.empty());
        BackCallback newest = handlers.back();
        newest();
    }

    // ---- analytics ----
    static const platform::RecordingAnalyticsClient::Event* LastEvent(const std::string& name) {
        const auto& events = AnalyticHelper::RecordingClient()->events();
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    static int EventCount(const std::string& name) { return AnalyticHelper::RecordingClient()->Count(name); }
    // The value of one parameter of the last event of that name ("" for none), as the services see it.
    static std::string Param(const std::string& event, const std::string& key) {
        const auto* e = LastEvent(event);
        if (!e) return "";
        for (const auto& [k, v] : e->params)
            if (k == key) return AnalyticHelper::ValueText(v);
        return "";
    }
    static const InMemoryAnalyticsTracker::Event* LastTracked(const std::string& name) {
        const auto& events = AnalyticDataHelper::DefaultTracker()->events();
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
};

}  // namespace rewardtest
