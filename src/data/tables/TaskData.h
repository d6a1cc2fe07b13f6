#pragma once
// A task row of "TaskData" (loaded with the tables; no screen reads it yet).
#include <string>

#include "data/ITableItem.h"
#include "data/TableFields.h"

class TaskData : public ITableItem {
public:
    int Id = 0;
    std::string Name;
    std::string Info;
    int Type = 0;
    int TargetCount = 0;
    int RewardType = 0;
    int RewardNum = 0;

    int Key() const override { return Id; }

    static void RegisterFields(TableFields<TaskData>& f) {
        f.Add("Id", &TaskData::Id);
        f.Add("Name", &TaskData::Name);
        f.Add("Info", &TaskData::Info);
        f.Add("Type", &TaskData::Type);
        f.Add("TargetCount", &TaskData::TargetCount);
        f.Add("RewardType", &TaskData::RewardType);
        f.Add("RewardNum", &TaskData::RewardNum);
    }
};
