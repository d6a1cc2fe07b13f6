#pragma once
// A multi-stage mission of the holiday event ("MissionData"). TargetNum and RewardAmount are ";"-separated
// integers, one per stage (rising targets). Progress is stored per mission in the encrypted store under
// "<ID>_MissionProgress", "<ID>_MissionCompleteRecord" (stages reached) and "<ID>_MissionReceiveRecord"
// (stage rewards collected).
//
// A TargetNum or RewardAmount cell with a piece that is not an integer costs the row when the table loads
// (the parser's cell error), so a loaded row's lists always parse.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ITableItem.h"
#include "data/TableFields.h"

class MissionData : public ITableItem {
public:
    // The number of stages a mission has.
    static constexpr int kStageCount = 3;

    int ID = 0;
    std::string TargetNum;
    int RewardType = 0;
    int RewardID = 0;
    std::string RewardAmount;
    std::string RewardLocalization;   // language key of the reward's text
    std::string MissionLocalization;  // language key of the mission's text
    // TargetNum and RewardAmount parsed; rebuilt by every Key() call.
    mutable std::vector<int> targetNumArray;
    mutable std::vector<int> rewardNumArray;

    int Key() const override;

    int MissionProgress() const;
    // Stores the progress; first moves the complete record up by at most one stage when `value` reaches the
    // next stage's target (never past the mission's stages).
    void SetMissionProgress(int value);
    int MissionCompleteRecord() const;
    void SetMissionCompleteRecord(int value);
    int MissionReceiveRecord() const;
    void SetMissionReceiveRecord(int value);

    // Progress has reached the last target (false for a mission without targets).
    bool IsComplete() const;
    // The target / reward of the stage whose reward is next to collect; the last stage's once the receive
    // record has passed the end; 0 for a mission without stages.
    int GetTargetNum() const;
    int GetRewardAmount() const;

    // The ";"-separated integers of `text` (empty pieces kept, each must be an integer); nullopt when a
    // piece is not one. An empty text gives no stages.
    static std::optional<std::vector<int>> ParseStages(std::string_view text);

    static void RegisterFields(TableFields<MissionData>& f);

private:
    std::string StoreKey(std::string_view suffix) const;
};
