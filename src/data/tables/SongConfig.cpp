/*
 * Keeps one list of column names and member pointers, which serves both the registration of fields
 * and the lookup by name. The id lists are parsed from their text on each call, so callers get
 * their own copy and a reloaded row needs no refresh.
 */
#include "data/tables/SongConfig.h"

#include "core/log/GameLog.h"
#include "data/TableUtil.h"

std::span<const SongConfig::Column> SongConfig::Columns() {
    // Static because the returned span only points at the array, which must outlive the call.
    static const Column kColumns[] = {
        {"Region", &SongConfig::Region},       {"DailyList", &SongConfig::DailyList},
        {"HotList", &SongConfig::HotList},     {"NewList", &SongConfig::NewList},
        {"SongDataName", &SongConfig::SongDataName}, {"RecList", &SongConfig::RecList},
        {"List1D", &SongConfig::List1D},       {"RecList2", &SongConfig::RecList2},
        {"RecList3", &SongConfig::RecList3},   {"RecList4", &SongConfig::RecList4},
        {"RecList5", &SongConfig::RecList5},
    };
    return kColumns;
}

std::vector<int> SongConfig::GetHotList() const { return TableUtil::IntArray(HotList); }

std::vector<int> SongConfig::GetDailyList() const { return TableUtil::IntArray(DailyList); }

int SongConfig::GetDailySong(int day) const {
    const std::vector<int> ids = GetDailyList();
    // With seven ids, days 0 to 6 are served and day 7 gives 0.
    if (day < 0 || static_cast<size_t>(day) >= ids.size()) return 0;
    return ids[static_cast<size_t>(day)];
}

std::vector<int> SongConfig::GetFiledData(std::string_view columnName) const {
    // The name must match exactly, including case.
    for (const Column& c : Columns())
        if (c.name == columnName) return TableUtil::IntArray(this->*c.member);
    GameLog::Error("SongConfig has no column named " + std::string(columnName));
    return {};
}
