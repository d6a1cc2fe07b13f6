/*
 * Indexes the rows by Region and answers language lookups from that index, falling back to the
 * first row.
 */
#include "data/tables/SongConfigManager.h"

#include "data/TableManagerFactory.h"

#include "data/DataManager.h"

// Virtual calls made in a base constructor do not reach this override, so the first index is built
// here.
SongConfigManager::SongConfigManager() { OnLoaded(); }

void SongConfigManager::OnLoaded() {
    // Positions must match the current rows; leftovers could point past the end of a shorter
    // table.
    mStringIdMap.clear();
    const auto& rows = GetAllItem();
    for (size_t i = 0; i < rows.size(); ++i) mStringIdMap[rows[i].Region] = static_cast<int>(i);
}

SongConfig* SongConfigManager::GetItem(std::string_view region) const {
    auto& rows = GetAllItem();
    if (rows.empty()) return nullptr;
    auto it = mStringIdMap.find(region);
    if (it == mStringIdMap.end()) return &rows.front();
    return &rows[static_cast<size_t>(it->second)];
}

SongConfig* SongConfigManager::GetCurrent() const { return GetItem(DataManager::Language()); }

RINGBEAT_TABLE_MANAGER(SongConfigManager)
