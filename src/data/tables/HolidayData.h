#pragma once
// One holiday switch of "HolidayData": on or off, and the local-time window in which it runs.
#include <string>

#include "data/ITableItem.h"
#include "data/TableFields.h"

class HolidayData : public ITableItem {
public:
    int Id = 0;  // the song list's holiday tab uses 10002
    int Open = 0;  // 1 enables the holiday
    std::string OpenTime;   // first moment, en-US date-time text, local time
    std::string CloseTime;  // last moment

    int Key() const override { return Id; }
    bool IsOpen() const { return Open == 1; }

    static void RegisterFields(TableFields<HolidayData>& f) {
        f.Add("Id", &HolidayData::Id);
        f.Add("Open", &HolidayData::Open);
        f.Add("OpenTime", &HolidayData::OpenTime);
        f.Add("CloseTime", &HolidayData::CloseTime);
    }
};
