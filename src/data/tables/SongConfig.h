#pragma once
// One row of the table "SongConfig": the song lists of one language (the hot tab, the song of each weekday
// and the named lists that recommendation cards draw from). Every row's key is 0: rows are found by their
// Region through SongConfigManager.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/ITableItem.h"
#include "data/TableFields.h"

class SongConfig : public ITableItem {
public:
    std::string Region;     // the language name this row serves
    std::string DailyList;  // seven song ids "|"-separated, Sunday first
    std::string HotList;    // the hot tab's song ids in display order
    std::string NewList;
    std::string SongDataName;
    std::string RecList;
    std::string List1D;
    std::string RecList2;
    std::string RecList3;
    std::string RecList4;
    std::string RecList5;

    int Key() const override { return 0; }

    std::vector<int> GetHotList() const;
    std::vector<int> GetDailyList() const;
    // The id at position `day` (from 0) of DailyList; 0 when the day is negative or past the end.
    int GetDailySong(int day) const;
    // The id list of the column with that field name. A name that is no column of the table is logged and
    // gives an empty list.
    std::vector<int> GetFiledData(std::string_view columnName) const;

    // Every column: its field name and member, in table order.
    struct Column {
        std::string_view name;
        std::string SongConfig::*member;
    };
    static std::span<const Column> Columns();

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        for (const Column& c : Columns()) f.Add(std::string(c.name), c.member);
    }
};
