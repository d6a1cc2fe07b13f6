/*
 * Windows Push skins that need a tip and later take them with Pop, or look with GetPop. An entry
 * carries only ids and flags; its table row is looked up when Config or GetSkinTips is called.
 */
#include "data/SkinQueueManager.h"

#include <algorithm>

#include "core/log/GameLog.h"
#include "data/SkinItemLookup.h"
#include "data/tables/UnlockItem.h"

UnlockItem* SkinQueueManager::SkinData::Config() const {
    return SkinItemLookup::GetSkinItemData(SkinId, static_cast<int>(SkinType));
}

void SkinQueueManager::SkinData::GetSkinTips(std::string& key, std::string& value) const {
    key.clear();
    value.clear();
    const UnlockItem* item = Config();
    if (!item) {
        GameLog::Warn("SkinQueueManager: skin {0} of kind {1} has no row", SkinId, static_cast<int>(SkinType));
        return;
    }
    auto it = skin_lang.find(static_cast<AttrType>(item->Special));
    // An attribute missing from the map leaves key empty, but value is still filled.
    if (it != skin_lang.end()) key = it->second;
    value = item->FormatSpecialNum();
}

void SkinQueueManager::Init() {
    // A repeated Init must not drop entries that are still waiting.
    if (init_ed) return;
    _skinQueue.clear();
    Singleton::Init();
    init_ed = true;
}

void SkinQueueManager::Push(const SkinData& entry) {
    // Equality covers all four fields, so the same skin with another guide flag is a separate
    // entry.
    if (std::find(_skinQueue.begin(), _skinQueue.end(), entry) != _skinQueue.end()) return;
    // With cacheOpt 2 and two entries waiting, a third is dropped; 0 and below set no limit.
    if (cacheOpt >= 1 && static_cast<int>(_skinQueue.size()) >= cacheOpt) return;
    _skinQueue.push_back(entry);
}

bool SkinQueueManager::GetPop(SkinData& entry) const {
    if (_skinQueue.empty()) return false;
    entry = _skinQueue.front();
    return true;
}

bool SkinQueueManager::Pop(SkinData& entry) {
    if (_skinQueue.empty()) return false;
    entry = _skinQueue.front();
    _skinQueue.pop_front();
    return true;
}
