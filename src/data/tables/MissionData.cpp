/*
 * Turns the stage texts of a mission into integer lists and keeps the player's progress through
 * those stages in CryptoPrefs. Loading checks the texts with ParseStages, Key() parses them again
 * into the two lists, and the progress and stage getters read those lists. Key() therefore has to
 * run before the lists are used, and again after either text changes.
 */
#include "data/tables/MissionData.h"

#include "core/CryptoPrefs.h"
#include "core/log/TextFormat.h"
#include "data/TableCell.h"

namespace {

// Clamps the index into the list: for 5, 10, 20 index 1 gives 10, index 3 gives 20 and index -1
// gives 5.
int StageValue(const std::vector<int>& values, int index) {
    if (values.empty()) return 0;
    if (index < 0) index = 0;
    if (static_cast<size_t>(index) >= values.size()) return values.back();
    return values[static_cast<size_t>(index)];
}

}  // namespace

std::optional<std::vector<int>> MissionData::ParseStages(std::string_view text) {
    std::vector<int> values;
    if (text.empty()) return values;
    size_t start = 0;
    while (true) {
        size_t end = text.find(';', start);
        // After a trailing ";" start equals the text's length, which substr still accepts; the
        // last piece is then empty and goes through the same integer check.
        std::string_view piece = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        int number = 0;
        if (!TextFormat::TryParseInt(piece, number)) return std::nullopt;
        values.push_back(number);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return values;
}

// Const for callers, yet it replaces both mutable lists, so references into them do not survive a
// call. A text that fails to parse leaves an empty list.
int MissionData::Key() const {
    targetNumArray = ParseStages(TargetNum).value_or(std::vector<int>{});
    rewardNumArray = ParseStages(RewardAmount).value_or(std::vector<int>{});
    return ID;
}

std::string MissionData::StoreKey(std::string_view suffix) const {
    return std::to_string(ID) + std::string(suffix);
}

int MissionData::MissionProgress() const { return CryptoPrefs::GetInt(StoreKey("_MissionProgress"), 0); }

// The record is compared with the target at its own index. With targets 5, 10, 20 and record 0, a
// value of 12 moves the record to 1; storing 12 again moves it to 2, and a third time leaves it
// there because 12 is below 20.
void MissionData::SetMissionProgress(int value) {
    const int complete = MissionCompleteRecord();
    if (complete >= 0 && complete < kStageCount && static_cast<size_t>(complete) < targetNumArray.size() &&
        value >= targetNumArray[static_cast<size_t>(complete)]) {
        SetMissionCompleteRecord(complete + 1);
    }
    CryptoPrefs::SetInt(StoreKey("_MissionProgress"), value);
}

int MissionData::MissionCompleteRecord() const {
    return CryptoPrefs::GetInt(StoreKey("_MissionCompleteRecord"), 0);
}
void MissionData::SetMissionCompleteRecord(int value) {
    CryptoPrefs::SetInt(StoreKey("_MissionCompleteRecord"), value);
}
int MissionData::MissionReceiveRecord() const {
    return CryptoPrefs::GetInt(StoreKey("_MissionReceiveRecord"), 0);
}
void MissionData::SetMissionReceiveRecord(int value) {
    CryptoPrefs::SetInt(StoreKey("_MissionReceiveRecord"), value);
}

// Judged by the stored progress against the last target, not by the complete record.
bool MissionData::IsComplete() const {
    return !targetNumArray.empty() && MissionProgress() >= targetNumArray.back();
}

// Target and reward use the same receive record as index, so both describe the same stage.
int MissionData::GetTargetNum() const { return StageValue(targetNumArray, MissionReceiveRecord()); }

int MissionData::GetRewardAmount() const { return StageValue(rewardNumArray, MissionReceiveRecord()); }

void MissionData::RegisterFields(TableFields<MissionData>& f) {
    f.Add("ID", &MissionData::ID);
    // The stage lists are text, but each piece must be an integer for the row to load.
    auto stages = [](std::string MissionData::*member) {
        // The member is assigned only after the whole text has passed, so a refused cell leaves it
        // as it was.
        return [member](MissionData& row, std::string_view cell) {
            std::string text;
            if (!TableCell::Convert(cell, text) || !ParseStages(text)) return false;
            row.*member = std::move(text);
            return true;
        };
    };
    f.Add("TargetNum", "Int32[;]", stages(&MissionData::TargetNum));
    f.Add("RewardType", &MissionData::RewardType);
    f.Add("RewardID", &MissionData::RewardID);
    f.Add("RewardAmount", "Int32[;]", stages(&MissionData::RewardAmount));
    f.Add("RewardLocalization", &MissionData::RewardLocalization);
    f.Add("MissionLocalization", &MissionData::MissionLocalization);
}
