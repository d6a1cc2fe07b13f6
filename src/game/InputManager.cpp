/*
 * Joins the player-input flag and the song state into one gate.
 */
#include "game/InputManager.h"

#include "game/ISongPlayState.h"

bool InputManager::GateOpen() const { return isInputEnable && ISongPlayState::IsPlaying(); }
