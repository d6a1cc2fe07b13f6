/*
 * Handles a ring that has no arc to aim at: Show takes one pooled object and colours it, and the
 * judgement hands it back whatever the angle.
 */
#include "track/ColorRing.h"

#include "data/DataManager.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "player/RoleAction.h"
#include "resources/SoundManager.h"
#include "rhythm/RingData.h"
#include "track/ColorScheme.h"
#include "track/ItemManager.h"

void ColorRing::Show() {
    if (m_Obj || m_IsUse || !m_Ring) return;
    engine::GameObject* obj = ItemManager::Instance()->GetObj(ItemType::ColorRing);
    // With no object to borrow nothing has changed yet, so a later Show can try again.
    if (!obj) return;
    m_Obj = obj;
    DataInit(obj);
    InitAction();
    if (auto* scheme = obj->GetComponentInChildren<MonoColorScheme>(true)) scheme->SetColor(m_Ring->Color);
}

void ColorRing::DataInit(engine::GameObject* obj) {
    Ringforge::DataInit(obj);
    preCalcTime = 0.1f;
}

void ColorRing::InitAction() {
    m_roleAction = std::make_shared<RoleColorAction>(CurTime(), NextRingTime(), static_cast<int>(ItemType::ColorRing));
}

CollisionResult ColorRing::GetCollisionResult(float) {
    ItemManager* items = ItemManager::Instance();
    items->ReturnObj(ItemType::ColorRing, m_Obj.get());
    items->ReturnObj(ItemType::ColorRing, m_BlackHoleObj.get());
    // The handles are cleared once the objects are back in the pool, so this ring no longer
    // touches what another may borrow.
    m_Obj = nullptr;
    m_BlackHoleObj = nullptr;
    return CollisionResult::Perfect;
}

void ColorRing::Tirgger(CollisionResult CR, engine::Vector3 pos) {
    Ringforge::Tirgger(CR, pos);
    // Index counts from 1, so a note with Index 12 sends 11.
    if ((CR == CollisionResult::Normal || CR == CollisionResult::Perfect) && m_Ring)
        engine::Messenger::Send("PlayerModifyColor", m_Ring->Index - 1);
}

void ColorRing::PlaySound() {
    if (hasPlaySound) return;
    if (DataManager::IsHitSoundOn() == 1) SoundManager::Instance()->PlayHitSound("hit_color", 0.06f, 1.0f);
    // Set even with hit sounds off, so switching them on later does not sound a ring already
    // passed.
    hasPlaySound = true;
}
