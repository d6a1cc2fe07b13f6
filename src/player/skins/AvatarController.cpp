/*
 * Finds the skin row for an actor, loads the asset it names and hands it to the model's avatar
 * component, which writes the textures to its cloth renderer through one shared property block.
 * One SetAvatar overload does the lookup, the other writes a single material slot.
 */
#include "player/skins/AvatarController.h"

#include "core/log/GameLog.h"
#include "data/AvatarManager.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorSkinDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"

namespace e = engine;

e::MaterialPropertyBlock& AvatarController::Block() {
    static e::MaterialPropertyBlock block;
    return block;
}

void AvatarController::ChangeAvatar(std::shared_ptr<SkinAvatarModel> model) {
    // Compares pointers, not contents. A null model replacing a stored one is remembered but
    // leaves the textures as they are; the former avatar can then be applied again.
    if (model == _model) return;
    _model = std::move(model);
    DoAvatarChange();
}

void AvatarController::DoAvatarChange() {
    if (!_model) return;
    for (const PlayerAvatarData& entry : _model->PlayerSkinDatas) SetAvatar(clothRenderer.get(), entry);
}

void AvatarController::SetAvatar(e::Renderer* renderer, const PlayerAvatarData& entry) {
    if (!renderer) return;
    e::MaterialPropertyBlock& block = Block();
    block.Clear();
    block.SetTexture(entry.propName, entry.modelTexture2D);
    block.SetTexture("_Albedo", entry.modelTexture2D);
    renderer->SetPropertyBlock(block, entry.matIndex);
}

void AvatarController::SetAvatar(IAvatarGet* model, const ActorData& actor, bool isTemp) {
    int skinId = isTemp ? actor.CurrentShowAvatar() : actor.CurrentAvatar();
    Table::ActorSkinData* skin = ActorSkinDataManager::Instance()->GetItem(skinId);
    if (!skin) return;
    auto asset = e::Resources::Load<SkinAvatarModel>("AvatarData/" + skin->AvatarName);
    if (!model) return;
    if (IAvatarChange* target = model->GetAvatar()) target->ChangeAvatar(std::move(asset));
}

e::Routine PreloadAvatars() {
    AvatarManager* manager = AvatarManager::This();
    if (manager->reloaded) co_return;
    // Set before the wait, so a second run started while the load is still going ends at once too.
    manager->reloaded = true;
    double start = e::Time::realtimeSinceStartupAsDouble();
    co_await e::Resources::LoadAsync<SkinAvatarModel>("AvatarData");
    GameLog::Debug("加载耗时 ：{0}", e::Time::realtimeSinceStartupAsDouble() - start);
}
