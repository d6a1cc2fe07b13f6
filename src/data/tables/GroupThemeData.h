#pragma once
// The colour theme of a song group ("GroupThemeData"). Row 1 holds the default theme.
#include "data/ITableItem.h"
#include "data/TableFields.h"

class GroupThemeData : public ITableItem {
public:
    int GroupId = 0;  // the song group's id
    int ThemeId = 0;  // index of the group's colour theme

    int Key() const override { return GroupId; }

    static void RegisterFields(TableFields<GroupThemeData>& f) {
        f.Add("GroupId", &GroupThemeData::GroupId);
        f.Add("ThemeId", &GroupThemeData::ThemeId);
    }
};
