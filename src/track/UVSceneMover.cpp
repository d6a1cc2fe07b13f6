/*
 * Turns the scene event into a Messenger message, so it needs no reference to a mover.
 */
#include "track/UVSceneMover.h"

#include "engine/core/Messages.h"

void UVSceneMover::Invoke(int) { engine::Messenger::Send("PlayerUVMoverColor"); }
