#pragma once
// One blocker kind of "BlockerData": the damage of a hit, whether the kind is placed on the track and its
// template.
#include <string>

#include "data/ITableItem.h"
#include "data/TableFields.h"

class BlockerData : public ITableItem {
public:
    int Id = 0;
    int Damage = 0;         // health lost on a hit
    std::string Type;       // the BlockerType enumerator's name: "Single" or "Cross"
    int IsSwitch = 0;       // 1: blockers of this kind are placed
    std::string PrefabName;  // the blocker's template

    int Key() const override { return Id; }

    static void RegisterFields(TableFields<BlockerData>& f) {
        f.Add("Id", &BlockerData::Id);
        f.Add("Damage", &BlockerData::Damage);
        f.Add("Type", &BlockerData::Type);
        f.Add("IsSwitch", &BlockerData::IsSwitch);
        f.Add("PrefabName", &BlockerData::PrefabName);
    }
};
