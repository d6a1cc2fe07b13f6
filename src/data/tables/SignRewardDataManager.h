#pragma once
// The daily sign-in rewards of "SignRewardData". The daily-reward window shows row 8 as its diamond item
// and row 9 as its revive-coin item.
#include <algorithm>
#include <string>
#include <vector>

#include "data/TableManager.h"
#include "data/tables/SignRewardData.h"

class SignRewardDataManager : public TableManager<SignRewardData, SignRewardDataManager> {
public:
    static std::string GetTableName() { return "SignRewardData"; }

    // A new list of every row, by ascending Day (rows of one day keep their table order).
    std::vector<SignRewardData*> GetSortItems() const {
        std::vector<SignRewardData*> rows;
        for (SignRewardData& row : GetAllItem()) rows.push_back(&row);
        std::stable_sort(rows.begin(), rows.end(),
                         [](const SignRewardData* a, const SignRewardData* b) { return a->Day < b->Day; });
        return rows;
    }
};
RINGBEAT_EXTERN_TABLE_MANAGER(SignRewardDataManager)
