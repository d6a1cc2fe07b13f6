#pragma once
// Avatar skins: texture sets put on the material slots of a character model's cloth renderer.
//
//   AvatarController::SetAvatar(runner, *actorRow, /*isTemp=*/false);   // the row's equipped avatar
//   AvatarController::SetAvatar(preview, *actorRow, /*isTemp=*/true);   // the avatar tried on in the shop
//
// SetAvatar picks the row's skin id, loads "AvatarData/<AvatarName>" and hands it to the model's avatar
// component. Each entry of the asset sets its texture under its own property name and under "_Albedo" on its
// own material slot only; one property block serves every apply and is emptied before each entry, so no slot
// receives the textures of earlier entries or earlier avatars.
//
// Main thread only (the shared block relies on it).
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "resources/SkinAvatarModel.h"

class ActorData;

// Takes an avatar asset for a character model.
class IAvatarChange {
public:
    virtual ~IAvatarChange() = default;
    virtual void ChangeAvatar(std::shared_ptr<SkinAvatarModel> model) = 0;
};

// A character model's avatar component, or none.
class IAvatarGet {
public:
    virtual ~IAvatarGet() = default;
    virtual IAvatarChange* GetAvatar() = 0;
};

class AvatarController : public engine::Behaviour, public IAvatarChange {
public:
    engine::Ref<engine::Renderer> clothRenderer;  // set in the template

    // Nothing when `model` is the avatar applied last; otherwise stores it and applies it.
    void ChangeAvatar(std::shared_ptr<SkinAvatarModel> model) override;
    const std::shared_ptr<SkinAvatarModel>& model() const { return _model; }

    // One entry on one material slot of the renderer; nothing for no renderer.
    static void SetAvatar(engine::Renderer* renderer, const PlayerAvatarData& entry);
    // Dresses a character model with the avatar of the row: CurrentShowAvatar when `isTemp`, else
    // CurrentAvatar. Nothing for a skin without a row; a model without an avatar component gets nothing.
    static void SetAvatar(IAvatarGet* model, const ActorData& actor, bool isTemp);

protected:
    virtual void DoAvatarChange();

private:
    std::shared_ptr<SkinAvatarModel> _model;
    static engine::MaterialPropertyBlock& Block();
};

// The one-time load of the avatar set ("AvatarData") while a level scene is built; a later run of it in the
// same process ends at once. Logs the time the load took.
engine::Routine PreloadAvatars();
