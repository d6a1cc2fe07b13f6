#include "game/GameComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/Gamer.h"

void GameComponents::Register() {
    engine::ComponentRegistry::Add<Gamer>("Gamer")
        .Field("m_ShowLength", &Gamer::m_ShowLength)
        .Field("playerOriginalPos", &Gamer::playerOriginalPos);
}
