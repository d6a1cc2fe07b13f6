#pragma once
// The head frames: table "HeadFrameData".
#include <string>

#include "data/TableManager.h"
#include "data/tables/HeadFrameData.h"

class HeadFrameDataManager : public TableManager<HeadFrameData, HeadFrameDataManager> {
public:
    static std::string GetTableName() { return "HeadFrameData"; }

    // The first row whose UnlockNum, read by Tools::ParseInt (empty or junk gives 0), equals `level`;
    // nullptr when none.
    HeadFrameData* GetLevel(int level) const;
};
RINGBEAT_EXTERN_TABLE_MANAGER(HeadFrameDataManager)
