/*
 * Ranks shop rows by the weapons their product ids name. Compare resolves both rows through
 * WeaponOf and the weapon table, and operator() turns its two-way answer into an order fit for
 * sorting. Unlock state is read during the comparison, so a sorted list must be sorted again after
 * an unlock.
 */
#include "data/tables/ShopData.h"

#include <optional>

#include "core/log/TextFormat.h"
#include "data/tables/WeaponDataManager.h"

namespace {

constexpr int kFirstUnlockType = 5;

struct ShopWeapon {
    int productId = 0;
    const WeaponData* weapon = nullptr;
};

// Text that is no integer and an id without a weapon row both give nullopt.
std::optional<ShopWeapon> WeaponOf(const ShopData& row) {
    int id = 0;
    if (!TextFormat::TryParseInt(row.productID, id)) return std::nullopt;
    const WeaponData* weapon = WeaponDataManager::Instance()->GetItem(id);
    if (!weapon) return std::nullopt;
    return ShopWeapon{id, weapon};
}

}  // namespace

int ShopData::SongDataCamparer::Compare(const ShopData& x, const ShopData& y) const {
    const std::optional<ShopWeapon> b = WeaponOf(y);
    if (!b) return -1;
    const std::optional<ShopWeapon> a = WeaponOf(x);
    if (!a) return 1;  // x names no weapon while y does: y first
    const bool aFirst = a->weapon->UnlockType == kFirstUnlockType;
    const bool bFirst = b->weapon->UnlockType == kFirstUnlockType;
    if (aFirst != bFirst) return aFirst ? -1 : 1;
    // Here both weapons are of type 5 or neither is; type 5 pairs skip the lock test and go by id
    // alone.
    if (!aFirst) {
        const bool aUnlocked = a->weapon->IsUnlock();
        const bool bUnlocked = b->weapon->IsUnlock();
        if (aUnlocked != bUnlocked) return aUnlocked ? 1 : -1;
    }
    return a->productId < b->productId ? -1 : 1;
}

// The second test rejects pairs without weapons. Two rows with the same weapon get 1 both ways and
// already fail the first.
bool ShopData::SongDataCamparer::operator()(const ShopData& x, const ShopData& y) const {
    // Compare answers -1 both ways for two rows without weapons; as a sort order those two are equal.
    return Compare(x, y) < 0 && Compare(y, x) > 0;
}
