#pragma once
// The house cross-promotion cards of "NativeAdData", and the rule that picks the card a placement shows.
//
//   NativeData* card = NativeAdDataManager::Instance()->RequestAd({"3", "1"});
//
// RequestAd takes card ids as texts; one that is not a whole number (an empty one too) makes the answer none,
// as does an empty list. The candidates are the named cards in weight order (sortedByWeights), whatever the
// order of the ids; ids of no card are ignored. The first candidate under both its shows-in-a-row and its
// daily limit wins. When none is, every candidate still under its daily limit has its shows-in-a-row count
// reset to 0 (stored) and the first of them wins; with none under its daily limit the answer is none and no
// counter changes. Nothing here increases a counter: that is the business of whoever shows the card.
#include <string>
#include <vector>

#include "data/TableManager.h"
#include "data/tables/NativeData.h"

class NativeAdDataManager : public TableManager<NativeData, NativeAdDataManager> {
public:
    static std::string GetTableName() { return "NativeAdData"; }

    NativeAdDataManager();

    NativeData* RequestAd(const std::vector<std::string>& ids);

    // The manager's rows by `weights`, smallest first (equal weights in table order); rebuilt on reload.
    std::vector<NativeData*> sortedByWeights;

protected:
    void OnLoaded() override;
};
RINGBEAT_EXTERN_TABLE_MANAGER(NativeAdDataManager)
