#pragma once
// The character skins ("ActorSkinData", or "ActorSkinData_107" when DataManager::RoleChannel() holds) and the
// map from each character to its skins, which Init builds after the channel-dependent reload of the table.
#include <map>
#include <string>
#include <vector>

#include "data/TableManager.h"
#include "data/tables/ActorSkinData.h"

class ActorSkinDataManager : public TableManager<Table::ActorSkinData, ActorSkinDataManager> {
public:
    static std::string GetTableName();

    // ActorId -> the ids of that character's skins in table order.
    std::map<int, std::vector<int>> ActorSkinDatas;

    // Builds ActorSkinDatas from the rows now loaded (replacing an earlier map).
    void Init() override;
    // The skin ids of a character; nullptr when it has none (or Init has not run).
    const std::vector<int>* GetActorAllAvatar(int actorId) const;
    // The first skin of the character, in table order, whose row has AvatarType 0; -1 when there is none.
    int GetActorDefaultAvatar(int actorId) const;

    // Unlocks a skin when its row exists and is not unlocked yet (the character unlock's step for its skin).
    static void AvatarUnlock(int skinId);
};
RINGBEAT_EXTERN_TABLE_MANAGER(ActorSkinDataManager)
