#pragma once
// The holiday switches of "HolidayData".
#include <string>

#include "data/TableManager.h"
#include "data/tables/HolidayData.h"

class HolidayDataManager : public TableManager<HolidayData, HolidayDataManager> {
public:
    static std::string GetTableName() { return "HolidayData"; }

    // True when the holiday has a row, is open, and now (local time) lies between OpenTime and CloseTime,
    // both ends included. A date text that does not parse closes the holiday (logged).
    bool IsHolidayOpen(int Id) const;
};
RINGBEAT_EXTERN_TABLE_MANAGER(HolidayDataManager)
