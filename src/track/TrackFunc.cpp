#include "track/TrackFunc.h"

#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/Object.h"
#include "rhythm/RingData.h"
#include "track/ColorScheme.h"
#include "track/ItemManager.h"
#include "track/ItemType.h"

namespace {
// The guided songs end once one of them has this many stars.
constexpr int kGuideStars = 3;
// Items at or before this position of the list show arrows.
constexpr int kGuidedItems = 14;
// And so do the items fewer than this many positions after a colour ring.
constexpr int kAfterColorRing = 4;
}  // namespace

bool TrackFunc::CheckNeedShowArrow(const SongData* song, int itemType, const Item* item) {
    if (!DataManager::IsFirstOpen() || !song || (song->SortId != 1 && song->SortId != 2)) return false;
    const SongDataManager* songs = SongDataManager::Instance();
    const SongData* a = songs->GetSongBySortId(1);
    const SongData* b = songs->GetSongBySortId(2);
    if ((a && a->StarNum() >= kGuideStars) || (b && b->StarNum() >= kGuideStars)) return false;
    if (a && b && a->IsPlayed() > 0 && b->IsPlayed() > 0 && (a->PlayCount() >= 2 || b->PlayCount() >= 2))
        return false;
    if (IsHoldLineType(static_cast<ItemType>(itemType))) return true;
    const ItemManager* items = ItemManager::Instance();
    const int index = items->GetItemIndex(item);
    if (index <= kGuidedItems) return true;
    const int colorRing = items->GetClosestPreItem(index, ItemType::ColorRing);
    return colorRing != -1 && index - colorRing < kAfterColorRing;
}

void TrackFunc::SetMonoColor(engine::GameObject* obj, int colorIndex) {
    if (!obj) return;
    if (auto* scheme = obj->GetComponent<MonoColorScheme>()) scheme->SetColor(colorIndex);
}
