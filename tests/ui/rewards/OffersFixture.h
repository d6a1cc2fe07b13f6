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
    void SetUp() override;

    void Songs(const std::vector<std::string>& rows);
    static SongData* Song(int id) { return SongDataManager::Instance()->GetItem(id); }
    static bool Unlocked(int id) { return Song(id) && Song(id)->IsUnLock() == 1; }
    // The song the stand-in cell under `holder` shows; null without one.
    static SongData* CellSong(engine::GameObject* holder);

    // The newest back-key handler runs, as on the back key.
    static void PressBack();

    // ---- analytics ----
    static const platform::RecordingAnalyticsClient::Event* LastEvent(const std::string& name);
    static int EventCount(const std::string& name) { return AnalyticHelper::RecordingClient()->Count(name); }
    // The value of one parameter of the last event of that name ("" for none), as the services see it.
    static std::string Param(const std::string& event, const std::string& key);
    static const InMemoryAnalyticsTracker::Event* LastTracked(const std::string& name);
};

// Opens a window of that class as the game does and returns it.
template <typename T>
T& OpenWnd() {
    GlobalFunc::OpenWnd<T>();
    EXPECT_TRUE(T::Exist());
    return *T::Instance();
}

}  // namespace rewardtest
