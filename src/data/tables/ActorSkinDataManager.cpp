/*
 * Groups the skin ids by character in Init, then finds a character's skins and its default through
 * that map. The map holds ids and not row pointers, so rows are fetched by id when they are
 * needed.
 */
#include "data/tables/ActorSkinDataManager.h"

#include "data/TableManagerFactory.h"

#include "data/DataManager.h"

std::string ActorSkinDataManager::GetTableName() {
    return DataManager::RoleChannel() ? "ActorSkinData_107" : "ActorSkinData";
}

void ActorSkinDataManager::Init() {
    // Without this a second Init would list each id twice.
    ActorSkinDatas.clear();
    // An entry arises with a character's first skin, so a listed character has at least one id.
    for (const Table::ActorSkinData& row : GetAllItem()) ActorSkinDatas[row.ActorId].push_back(row.Id);
    TableManager::Init();
}

const std::vector<int>* ActorSkinDataManager::GetActorAllAvatar(int actorId) const {
    auto it = ActorSkinDatas.find(actorId);
    return it == ActorSkinDatas.end() ? nullptr : &it->second;
}

int ActorSkinDataManager::GetActorDefaultAvatar(int actorId) const {
    const std::vector<int>* skins = GetActorAllAvatar(actorId);
    if (!skins) return -1;
    for (int skinId : *skins) {
        const Table::ActorSkinData* row = GetItem(skinId);
        if (row && row->AvatarType == 0) return skinId;
    }
    return -1;
}

void ActorSkinDataManager::AvatarUnlock(int skinId) {
    Table::ActorSkinData* skin = Instance()->GetItem(skinId);
    if (skin && !skin->PrepareUnlock()) skin->StartUnlock();
}

RINGBEAT_TABLE_MANAGER(ActorSkinDataManager)
