#include "ui/widgets/ComListItem.h"

#include <typeinfo>

#include "data/tables/ActorData.h"
#include "data/tables/CircleData.h"
#include "data/tables/LevelData.h"
#include "data/tables/RingSkinData.h"
#include "data/tables/SceneData.h"
#include "data/tables/SignRewardData.h"
#include "data/tables/SongData.h"
#include "data/tables/WeaponData.h"

namespace {

// No row class derives from another except the chest prizes from the sign-in rewards, so the row's own class
// answers the kind tests; only the reward test takes derived classes.
template <typename Row>
bool Is(const ITableItem& row) {
    return typeid(row) == typeid(Row);
}

ListItemDataType KindOf(const ITableItem* t) {
    if (!t) return ListItemDataType::none;
    if (Is<SongData>(*t)) return ListItemDataType::song;
    if (Is<ShopTabItemData>(*t)) return ListItemDataType::tab;
    if (Is<WeaponData>(*t)) return ListItemDataType::weapon;
    if (Is<RingSkinData>(*t)) return ListItemDataType::ringskin;
    if (Is<ActorData>(*t)) return ListItemDataType::actor;
    if (Is<SceneData>(*t)) return ListItemDataType::scene;
    if (dynamic_cast<const SignRewardData*>(t)) return ListItemDataType::reward;
    if (Is<CircleData>(*t)) return ListItemDataType::circle;
    if (Is<LevelData>(*t)) return ListItemDataType::level;
    return ListItemDataType::none;
}

}  // namespace

ListItemData::ListItemData(ITableItem* t) : type(KindOf(t)), tableItem(t) {}

bool ListItemData::IsUnlock() const {
    if (type == ListItemDataType::actor) return static_cast<const ActorData*>(tableItem)->IsUnlock();
    if (type == ListItemDataType::circle) return static_cast<const CircleData*>(tableItem)->IsUnlock();
    return false;
}
