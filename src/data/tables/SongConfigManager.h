#pragma once
// The table "SongConfig": the song lists of each language, found by the language name.
#include <map>
#include <string>
#include <string_view>

#include "data/TableManager.h"
#include "data/tables/SongConfig.h"

class SongConfigManager : public TableManager<SongConfig, SongConfigManager> {
public:
    SongConfigManager();
    static std::string GetTableName() { return "SongConfig"; }

    using TableManager::GetItem;  // by key: never finds a row, as every row's key is 0

    // The row of that Region (a later row of the same Region wins); the first row when none serves it;
    // nullptr for an empty table.
    SongConfig* GetItem(std::string_view region) const;
    // The row of the current interface language (DataManager::Language()).
    SongConfig* GetCurrent() const;

    std::map<std::string, int, std::less<>> mStringIdMap;  // Region -> row index

protected:
    // Indexes the rows by Region again.
    void OnLoaded() override;
};
RINGBEAT_EXTERN_TABLE_MANAGER(SongConfigManager)
