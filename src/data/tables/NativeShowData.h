#pragma once
// One placement of house cross-promotion cards in the table "NativeShowData": the cards it may show ("|"
// between card ids). No window of the game asks a placement for a card yet; the rule is whole for the one
// that will.
//
//   if (NativeData* card = placement->RequestNative()) ...   // its icon is on the way (card->IconTexture)
#include <string>

#include "data/ITableItem.h"
#include "data/TableFields.h"

class NativeData;

class NativeShowData : public ITableItem {
public:
    int id = 0;
    std::string ads;  // card ids separated by "|"
    int newUser = 0;  // for the caller that shows a card
    int active = 0;

    int Key() const override { return id; }

    // The card for this placement, or none (empty `ads`, a part that is no number, no card under its
    // limits; see NativeAdDataManager::RequestAd); remembered in usedNativeData. A card's icon download is
    // started, not awaited.
    NativeData* RequestNative();
    NativeData* UsednNativeData() const { return usedNativeData; }

    template <typename T>
    static void RegisterFields(TableFields<T>& f) {
        f.Add("id", &NativeShowData::id);
        f.Add("ads", &NativeShowData::ads);
        f.Add("newUser", &NativeShowData::newUser);
        f.Add("active", &NativeShowData::active);
    }

private:
    NativeData* usedNativeData = nullptr;
};
