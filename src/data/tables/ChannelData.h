#pragma once
// One row of the table "Channel": a variant channel and its shares of new installs and of existing players.
#include <string>

#include "data/ITableItem.h"
#include "data/TableFields.h"

class ChannelData : public ITableItem {
public:
    int Id = 0;
    std::string Name;
    // Share of new installs (a fraction; the rows' shares are meant to add up to 1).
    float Percent = 0.0f;
    // Share of existing players when they are redistributed under the same game version; 0 takes none of
    // them and does not keep its own.
    float PercentOldUser = 0.0f;

    int Key() const override { return Id; }

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        f.Add("Id", &ChannelData::Id);
        f.Add("Name", &ChannelData::Name);
        f.Add("Percent", &ChannelData::Percent);
        f.Add("PercentOldUser", &ChannelData::PercentOldUser);
    }
};
