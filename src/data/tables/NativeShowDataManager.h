#pragma once
// The placements of house cross-promotion cards, the table "NativeShowData".
#include <string>

#include "data/TableManager.h"
#include "data/tables/NativeShowData.h"

class NativeShowDataManager : public TableManager<NativeShowData, NativeShowDataManager> {
public:
    static std::string GetTableName() { return "NativeShowData"; }
};
RINGBEAT_EXTERN_TABLE_MANAGER(NativeShowDataManager)
