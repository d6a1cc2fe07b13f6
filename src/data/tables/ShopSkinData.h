#pragma once
// One skin offer of the shop (table "ShopSkinData", key `id`); not an unlockable item.
//
// Stored per offer: "Skin_<id>_isUnlock" (int), "Skin_<id>_IsOwn" (int) and the start of its trial
// "Skin_<id>_tryPlayTime" (en-US date-time text; missing or unparsable text reads as DateTime::MinValue).
#include <string>

#include "data/ITableItem.h"
#include "data/TableFields.h"
#include "engine/core/DateTime.h"

class ShopSkinData : public ITableItem {
public:
    int id = 0;
    int productID = 0;
    std::string Title;
    std::string imageName;
    int islimited = 0;
    int unlockType = 0;
    int cost = 0;
    int canTry = 0;
    int tryTime = 0;  // minutes
    std::string desc;
    int actorId = 0;
    int position = 0;
    std::string prefabName;

    int Key() const override { return id; }

    int IsUnlock() const;
    void SetIsUnlock(int value);
    int IsOwn() const;
    void SetIsOwn(int value);
    engine::DateTime tryPlayTime() const;
    void SetTryPlayTime(engine::DateTime value);
    // canTry is 1 and more than one second of the tryTime minutes is left since tryPlayTime (local clock).
    bool IsTrying() const;

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        f.Add("id", &ShopSkinData::id);
        f.Add("productID", &ShopSkinData::productID);
        f.Add("Title", &ShopSkinData::Title);
        f.Add("imageName", &ShopSkinData::imageName);
        f.Add("islimited", &ShopSkinData::islimited);
        f.Add("unlockType", &ShopSkinData::unlockType);
        f.Add("cost", &ShopSkinData::cost);
        f.Add("canTry", &ShopSkinData::canTry);
        f.Add("tryTime", &ShopSkinData::tryTime);
        f.Add("desc", &ShopSkinData::desc);
        f.Add("actorId", &ShopSkinData::actorId);
        f.Add("position", &ShopSkinData::position);
        f.Add("prefabName", &ShopSkinData::prefabName);
    }

private:
    std::string IdText() const { return std::to_string(id); }
};
