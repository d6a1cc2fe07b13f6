/*
 * Fills a creator's row with pooled cells. Both BuildDataList forms store the grey flag, give back
 * the cells shown before and send entries through Build, which finds a template, spawns a cell
 * under the creator, fills it and sets its cover. Templates sit in one cache that all creators
 * share, while _items lists just the cells this creator placed. Level_id has to be set before a
 * build, because a grey cover copies it for its tap handler.
 */
#include "ui/home/levels/LevelUnlockCreator.h"

#include "core/HintBoxWnd.h"
#include "core/log/GameLog.h"
#include "data/UILocalization.h"
#include "data/tables/LevelManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Loop.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Graphic.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;

namespace {

using TemplateMap = std::map<LevelUnlockType, std::shared_ptr<e::GameObjectTemplate>>;

// Indexed by the number of CreateType, so a further value there needs a larger array.
struct Cache {
    std::array<TemplateMap, 2> byType;  // CreateType None, Reward
};
Cache& S() { return e::ResetWithEngine<Cache>(); }

// A kind outside the switch gives "", which leaves the template name at its bare prefix, such as
// "Level/Reward".
const char* KindName(LevelUnlockType kind) {
    switch (kind) {
        case LevelUnlockType::Song: return "Song";
        case LevelUnlockType::Skin: return "Skin";
        case LevelUnlockType::Diamond: return "Diamond";
        case LevelUnlockType::Reborn: return "Reborn";
        case LevelUnlockType::HeadFrame: return "HeadFrame";
        case LevelUnlockType::Actor: return "Actor";
    }
    return "";
}

}  // namespace

std::string LevelUnlockCreator::TemplateName(CreateType type, LevelUnlockType kind) {
    // Reward with Diamond gives "Level/RewardDiamond", None with Diamond gives "Level/Diamond".
    // The std::string around the prefix is what makes + join text instead of working on pointers.
    return std::string(type == CreateType::Reward ? "Level/Reward" : "Level/") + KindName(kind);
}

std::shared_ptr<e::GameObjectTemplate> LevelUnlockCreator::CachedTemplate(CreateType type, LevelUnlockType kind) {
    const TemplateMap& map = S().byType[static_cast<size_t>(type)];
    auto it = map.find(kind);
    return it == map.end() ? nullptr : it->second;
}

// A failed load is not remembered, so the next request for the same pair tries and logs again.
std::shared_ptr<e::GameObjectTemplate> LevelUnlockCreator::Template(CreateType type, LevelUnlockType kind) {
    TemplateMap& map = S().byType[static_cast<size_t>(type)];
    if (auto it = map.find(kind); it != map.end()) return it->second;
    const std::string name = TemplateName(type, kind);
    auto loaded = e::Resources::Load<e::GameObjectTemplate>(name);
    if (!loaded) {
        GameLog::Error("LevelUnlockCreator: no template '{0}'", name);
        return nullptr;
    }
    // The pool is made before the template enters the map, so a cache hit means its pool was
    // already set up.
    e::ObjectPool::CreatePool(loaded, 1);
    map.emplace(kind, loaded);
    return loaded;
}

void LevelUnlockCreator::BuildDataList(const LevelData::UnlockList& entries, bool gray) {
    isLevelGray = gray;
    RecycleItems();
    // The list may be the level manager's shared one: take the entries before building.
    const LevelData::UnlockList copy = entries;
    // Null entries are skipped inside Build, so the row can have fewer cells than the list has
    // entries.
    for (const auto& entry : copy) Build(entry, CreateType::None, {});
}

void LevelUnlockCreator::BuildDataList(std::shared_ptr<LevelUnlockData> entry, bool gray, LevelUnlockAction success) {
    isLevelGray = gray;
    RecycleItems();
    Build(std::move(entry), CreateType::Reward, std::move(success));
}

LevelUnlockItem* LevelUnlockCreator::Build(std::shared_ptr<LevelUnlockData> entry, CreateType type,
                                           LevelUnlockAction success) {
    if (!entry) return nullptr;
    auto original = Template(type, entry->levelUnlockType());
    if (!original) return nullptr;
    e::GameObject* go = e::ObjectPool::Spawn(original, transform());
    if (!go) return nullptr;
    auto* item = go->GetComponent<LevelUnlockItem>();
    if (!item) {
        GameLog::Error("LevelUnlockCreator: template '{0}' has no cell", TemplateName(type, entry->levelUnlockType()));
        // This object never reached _items, so RecycleItems could not give it back later.
        e::ObjectPool::Recycle(go);
        return nullptr;
    }
    auto* reward = dynamic_cast<LevelUnlockRewardItem*>(item);
    // A reward build whose cell is not a LevelUnlockRewardItem takes the plain SetData, and the
    // action is dropped.
    if (type == CreateType::Reward && reward)
        reward->SetData(std::move(entry), std::move(success));
    else
        item->SetData(std::move(entry));
    // Done on every build, because a pooled cell may still carry the cover state of the row it
    // served before.
    ApplyCover(*item);
    _items.emplace_back(item);
    return item;
}

void LevelUnlockCreator::ApplyCover(LevelUnlockItem& item) const {
    e::GameObject* cover = item.bg.get();
    if (!cover) return;
    auto* graphic = cover->GetComponent<e::Graphic>();
    if (isLevelGray) {
        if (graphic) graphic->SetRaycastTarget(true);
        cover->transform()->SetAsLastSibling();
        // The handler takes the number by value, so it does not depend on this creator still
        // existing, and a later change of Level_id does not reach it.
        const int level = Level_id;
        EventTriggerListener::Get(cover)->onPointerClick = [level](e::GameObject*, e::PointerEventData&) {
            if (level <= 0) return;
            const LevelData* row = LevelManager::Instance()->GetItem(level);
            const std::string planet = row ? UILocalization::Name(row->PlanetNameKey) : std::string();
            HintBoxWnd::Show(UILocalization::Name("planet_unlock_tips", planet));
        };
    } else {
        // Undoes what a grey row did to the same pooled cell: taps pass through the cover again
        // and the old toast handler is gone.
        if (graphic) graphic->SetRaycastTarget(false);
        if (auto* listener = cover->GetComponent<EventTriggerListener>()) listener->onPointerClick = nullptr;
        cover->transform()->SetAsFirstSibling();
    }
}

void LevelUnlockCreator::RecycleItems() {
    // Cells that are gone or already being destroyed are left alone; the list is emptied in either
    // case, so a second call does nothing.
    for (const auto& item : _items)
        if (LevelUnlockItem* cell = item.get(); cell && !cell->gameObject()->IsDestroying())
            e::ObjectPool::Recycle(cell->gameObject());
    _items.clear();
}

void LevelUnlockCreator::OnDestroy() {
    RecycleItems();
    e::Behaviour::OnDestroy();
}
