/*
 * Finds blocker rows by the name of their kind, through a map built on the first query. The
 * damage, template and switch queries share Find and turn its nullptr into 0, an empty string or
 * false.
 */
#include "data/tables/BlockerDataManager.h"

#include "data/TableManagerFactory.h"

#include "data/DataManager.h"

std::string BlockerTypeName(BlockerType type) {
    for (const auto& entry : kBlockerTypeNames) {
        if (entry.value == type) return std::string(entry.name);
    }
    // A value of 5 gives "5", so the error logged in Find can still tell which kind was asked for.
    return std::to_string(static_cast<int>(type));
}

const BlockerData* BlockerDataManager::Find(BlockerType type) {
    if (!hasInited) {
        hasInited = true;
        // One row per kind is expected; of two, the later one counts, as a later row wins a shared key.
        for (const BlockerData& row : GetAllItem()) _blockerDatas[row.Type] = &row;
    }
    const std::string name = BlockerTypeName(type);
    auto it = _blockerDatas.find(name);
    if (it != _blockerDatas.end()) return it->second;
    GameLog::Error("BlockerData has no row of kind {0}", name);
    return nullptr;
}

int BlockerDataManager::GetDamage(BlockerType type) {
    const BlockerData* row = Find(type);
    return row ? row->Damage : 0;
}

std::string BlockerDataManager::GetPrefabName(BlockerType type) {
    const BlockerData* row = Find(type);
    return row ? row->PrefabName : std::string();
}

bool BlockerDataManager::IsSwitch(BlockerType type) {
    if (!DataManager::IsUseBlocker()) return false;
    // In a first run, 0 settlements stop here and 1 goes on to the row. Both tests precede Find,
    // so a missing row is not logged while they hold blockers back.
    if (DataManager::IsFirstOpen() && DataManager::SettlementTimes() < 1) return false;
    const BlockerData* row = Find(type);
    return row && row->IsSwitch == 1;
}

RINGBEAT_TABLE_MANAGER(BlockerDataManager)
