#pragma once
// LevelUnlockCreator: builds the row of cells that shows what a planet level gives, from templates kept in
// object pools. It sits in the level cell (one plain cell per entry) and in each card of the level reward
// window (one reward cell).
//
//   creator->Level_id = row->Level;
//   creator->BuildDataList(LevelManager::Instance()->GeLevelUnlockDatas(row->Level), /*gray=*/!reached);
//   creator->BuildDataList(entry, false, [](const auto& e) { ... });   // a reward cell with its play action
//
// Templates: "Level/<kind>" for a plain cell and "Level/Reward<kind>" for a reward cell, the kind being
// Song, Skin, Diamond, Reborn, HeadFrame or Actor. Each is loaded once per run (the class-wide cache, cleared
// with the engine) and gets a pool with one copy ready. A rebuild gives every earlier cell back to its pool
// first, and any creator reuses them; cells are never destroyed here. The cells are children of the creator,
// so destroying the creator's object ends them with it (the engine ends children first; the pool forgets
// them); a cell that was moved elsewhere goes back to its pool.
//
// In a grey row (an unreached level) each cell's cover "bg" is drawn over the cell and answers a tap with
// the "planet_unlock_tips" toast naming the level's planet; otherwise the cover lies under the cell and
// answers nothing. Main thread only.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/LevelData.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "ui/home/levels/LevelUnlockItems.h"

namespace engine {
class GameObjectTemplate;
}

class LevelUnlockCreator : public engine::Behaviour {
public:
    enum class CreateType : int { None = 0, Reward = 1 };

    int Level_id = -1;
    bool isLevelGray = false;
    std::vector<engine::Ref<LevelUnlockItem>> _items;

    // One plain cell per entry, in order.
    void BuildDataList(const LevelData::UnlockList& entries, bool gray);
    // One reward cell for the entry; its play button calls `success` with it.
    void BuildDataList(std::shared_ptr<LevelUnlockData> entry, bool gray, LevelUnlockAction success);
    // One cell under this creator; null (logged) when the template is missing or carries no cell.
    LevelUnlockItem* Build(std::shared_ptr<LevelUnlockData> entry, CreateType type, LevelUnlockAction success);

    // "Level/Song" ... "Level/RewardActor".
    static std::string TemplateName(CreateType type, LevelUnlockType kind);
    // The cached template, or null while none was loaded for that build kind and entry kind.
    static std::shared_ptr<engine::GameObjectTemplate> CachedTemplate(CreateType type, LevelUnlockType kind);

protected:
    void OnDestroy() override;

private:
    void RecycleItems();
    void ApplyCover(LevelUnlockItem& item) const;
    static std::shared_ptr<engine::GameObjectTemplate> Template(CreateType type, LevelUnlockType kind);
};
