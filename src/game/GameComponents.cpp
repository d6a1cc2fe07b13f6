/*
 * Registers component classes under string names and binds the fields a template can set to member
 * pointers, so a member can be renamed without touching templates as long as its string key stays
 * the same.
 */
#include "game/GameComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/Gamer.h"
#include "game/SettingGamer.h"
#include "game/Turntable.h"

void GameComponents::Register() {
    engine::ComponentRegistry::Add<Gamer>("Gamer")
        .Field("m_ShowLength", &Gamer::m_ShowLength)
        .Field("playerOriginalPos", &Gamer::playerOriginalPos);
    // The settings-scene controller (template "SettingGameManager") has no fields of its own.
    engine::ComponentRegistry::Add<SettingGamer>("SettingGamer").Base<Gamer>();
    engine::ComponentRegistry::Add<Turntable>("Turntable")
        .Field("m_RotSpeed", &Turntable::m_RotSpeed)
        .Field("m_DelayEnd", &Turntable::m_DelayEnd);
    engine::ComponentRegistry::Add<TurntableTirgger>("TurntableTirgger");
}
