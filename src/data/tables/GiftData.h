#pragma once
// A gift of "GiftData". Stored per gift in the encrypted store: "Gift_<Id>_IsReceived" (flag) and
// "Gift_<Id>_ReceivedTime" (en-US date-time text of the moment of receipt).
#include "data/ITableItem.h"
#include "data/TableFields.h"
#include "engine/core/DateTime.h"

class GiftData : public ITableItem {
public:
    int Id = 0;
    int Type = 0;
    int WeaponId = 0;
    int Num = 0;
    int IsLimit = 0;
    int TargetCount = 0;
    int IsDailyRefresh = 0;  // 1: the received flag resets on a new calendar day
    int ImgSize = 0;

    int Key() const override { return Id; }

    // The received flag. A daily gift received on an earlier calendar day reads as not received, and the
    // stored flag is cleared then.
    bool IsReceived() const;
    void SetIsReceived(bool value);
    // The stored moment of receipt; the smallest date when none or unreadable.
    engine::DateTime ReceivedTime() const;
    void SetReceivedTime(engine::DateTime value);

    static void RegisterFields(TableFields<GiftData>& f) {
        f.Add("Id", &GiftData::Id);
        f.Add("Type", &GiftData::Type);
        f.Add("WeaponId", &GiftData::WeaponId);
        f.Add("Num", &GiftData::Num);
        f.Add("IsLimit", &GiftData::IsLimit);
        f.Add("TargetCount", &GiftData::TargetCount);
        f.Add("IsDailyRefresh", &GiftData::IsDailyRefresh);
        f.Add("ImgSize", &GiftData::ImgSize);
    }
};
