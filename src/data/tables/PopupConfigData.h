#pragma once
// The pop-up configuration of a window ("PopupConfig"): its place in the pop-up queue and whether it cuts
// the queue off.
#include "data/ITableItem.h"
#include "data/TableFields.h"

class PopupConfigData : public ITableItem {
public:
    int Id = 0;
    int PopPosition = 0;
    int Priority = 0;  // ascending order in the pop-up queue
    int IsCutOff = 0;  // 1: the windows queued after this one are dropped

    int Key() const override { return Id; }

    static void RegisterFields(TableFields<PopupConfigData>& f) {
        f.Add("Id", &PopupConfigData::Id);
        f.Add("PopPosition", &PopupConfigData::PopPosition);
        f.Add("Priority", &PopupConfigData::Priority);
        f.Add("IsCutOff", &PopupConfigData::IsCutOff);
    }
};
