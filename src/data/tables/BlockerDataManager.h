#pragma once
// The blocker table "BlockerData", looked up by blocker kind.
#include <map>
#include <string>

#include "data/TableManager.h"
#include "data/tables/BlockerData.h"
#include "data/tables/BlockerType.h"

class BlockerDataManager : public TableManager<BlockerData, BlockerDataManager> {
public:
    static std::string GetTableName() { return "BlockerData"; }

    // The kind's Damage; 0 (logged) for a kind without a row.
    int GetDamage(BlockerType type);
    // The kind's template name; empty for a kind without a row.
    std::string GetPrefabName(BlockerType type);
    // Whether blockers of the kind are placed: never while the blocker tables are off, never in the first
    // run before its first results screen, else the row's IsSwitch is 1 (false without a row).
    bool IsSwitch(BlockerType type);

    bool hasInited = false;
    std::map<std::string, const BlockerData*> _blockerDatas;  // kind name -> row, built on the first query

private:
    const BlockerData* Find(BlockerType type);
};
RINGBEAT_EXTERN_TABLE_MANAGER(BlockerDataManager)
