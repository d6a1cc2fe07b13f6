/*
 * Keeps the cards sorted by weight and picks one from a list of ids in two passes, the second of
 * which starts a new round of shows in a row.
 */
#include "data/tables/NativeAdDataManager.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "data/TableManagerFactory.h"

namespace {

// The ptr == end check refuses trailing text such as "12a"; from_chars itself refuses " 7" and
// "+7".
bool ParseId(const std::string& text, int& id) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, id);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

// A virtual call during the base's construction cannot reach this override, so the first sort is
// done here.
NativeAdDataManager::NativeAdDataManager() { OnLoaded(); }

void NativeAdDataManager::OnLoaded() {
    sortedByWeights.clear();
    for (NativeData& row : GetAllItem()) sortedByWeights.push_back(&row);
    std::stable_sort(sortedByWeights.begin(), sortedByWeights.end(),
                     [](const NativeData* a, const NativeData* b) { return a->weights < b->weights; });
}

NativeData* NativeAdDataManager::RequestAd(const std::vector<std::string>& ids) {
    std::unordered_set<int> wanted;
    for (const std::string& text : ids) {
        int id = 0;
        if (!ParseId(text, id)) return nullptr;
        wanted.insert(id);
    }
    if (wanted.empty()) return nullptr;

    std::vector<NativeData*> candidates;
    for (NativeData* row : sortedByWeights)
        if (wanted.contains(row->id)) candidates.push_back(row);

    for (NativeData* row : candidates)
        if (row->continuous_show_num() < row->continuous_show && row->daily_show_num() < row->daily_show) return row;

    // The loop runs on after finding its answer, because the later cards need their reset too. Two
    // cards at 2 of 2 in a row both go back to 0, and the lighter one is returned.
    NativeData* first = nullptr;
    for (NativeData* row : candidates) {
        if (row->daily_show_num() >= row->daily_show) continue;
        row->set_continuous_show_num(0);
        if (!first) first = row;
    }
    return first;
}

RINGBEAT_TABLE_MANAGER(NativeAdDataManager)
