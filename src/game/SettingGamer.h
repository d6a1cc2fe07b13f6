#pragma once
// SettingGamer: the in-song controller of the steering-sensitivity trial (template "SettingGameManager"). The
// settings window's sensitivity button loads "Game" with ConstantData::isSettingScene set; the level scene
// then builds the level with this controller, which plays the song once under the sensitivity window and
// cannot fail. Everything but the opening and the end of a run is Gamer's.
//
//   InitUI          -> the sensitivity window, no damage, "StartGame" (0) one frame later
//   "GameOver" -1   -> the window was closed: stop, damage back on, the controller destroys its object
//   "GameOver" else -> stop, "RestartGame" false: the level is rebuilt on another scenery and waits
//
// It never opens the revive offer or the results, shows no ads and leaves the input gate and the
// auto-steering as they are.
#include <any>

#include "engine/core/Routine.h"
#include "game/Gamer.h"

class SettingGamer : public Gamer {
public:
    // The template the level scene instantiates in the settings scene.
    static constexpr const char* kTemplate = "SettingGameManager";

    void InitUI() override;
    void GameOver(const std::any& message) override;
    // Waits one frame, then sends "StartGame": the song starts as from the preparation window's tap.
    engine::Routine StartSetting();
};
