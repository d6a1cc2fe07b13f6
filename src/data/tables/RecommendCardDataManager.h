#pragma once
// The table "RecommendCardData": the home screen's recommendation cards.
#include <string>

#include "data/TableManager.h"
#include "data/tables/RecommendCardData.h"

class RecommendCardDataManager : public TableManager<RecommendCardData, RecommendCardDataManager> {
public:
    static std::string GetTableName() { return "RecommendCardData"; }
};
RINGBEAT_EXTERN_TABLE_MANAGER(RecommendCardDataManager)
