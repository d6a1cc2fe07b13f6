// The component registration of MainScript, apart from its behaviour: the registry's field templates read
// JSON, which MainScript.cpp itself does not need.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SendMessage.h"
#include "game/MainScript.h"

void MainScript::Register() {
    engine::ComponentRegistry::Add<MainScript>("MainScript")
        .Field("MaxTaskCount", &MainScript::MaxTaskCount)
        .Field("CheckUpdate", &MainScript::CheckUpdate)
        .Field("usePauseOverride", &MainScript::usePauseOverride);
    engine::ComponentMessages::Register<MainScript>("OnPauseCallback", &MainScript::OnPauseCallbackMessage);
}
