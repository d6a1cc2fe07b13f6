#pragma once
// One head frame row ("HeadFrameData"); UnlockNum is the player level that gives the frame.
//
// Stored: unlocked flag "HeadFrameDataIsUnlock_<Id>"; lock kind and advertisement count use the base keys
// ("Skin_<Id>_LockType", and the decimal Id alone since the kind has no analytics name). PrepareUnlock stays
// false whatever the flag holds.
#include <string>

#include "data/tables/UnlockItem.h"

class HeadFrameData : public UnlockItem {
public:
    std::string Info;
    std::string Icon;        // sprite in the head-frame atlas
    std::string EffectName;  // effect template, may be empty

    int Key() const override { return Id; }


    // Head frames all compare equal.
    int CompareTo(const HeadFrameData&) const { return 0; }

    std::string UnlockKey() const override { return "HeadFrameDataIsUnlock_" + IdText(); }

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        UnlockItem::RegisterFields(f);
        f.Add("Info", &HeadFrameData::Info);
        f.Add("Icon", &HeadFrameData::Icon);
        f.Add("EffectName", &HeadFrameData::EffectName);
    }
};
