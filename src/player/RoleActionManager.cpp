/*
 * Runs each role action it is given and holds it in a short queue, whose newest entry is the one
 * to break off when the next arrives.
 */
#include "player/RoleActionManager.h"

RoleActionManager::RoleActionManager() { _roleActions.reserve(kKept); }

void RoleActionManager::Execute(const std::shared_ptr<RoleAction>& action) {
    if (!action) return;
    if (!_roleActions.empty()) {
        RoleAction& last = *_roleActions.back();
        const bool poseAfterPose = dynamic_cast<RoleAttackAC02*>(&last) && dynamic_cast<RoleAttackAC02*>(action.get());
        if (!poseAfterPose) last.OnBreak();
    }
    // Dropping the oldest before adding keeps the list within its reserved capacity.
    if (_roleActions.size() >= kKept) _roleActions.erase(_roleActions.begin());
    _roleActions.push_back(action);
    action->DoAction();
}

void RoleActionManager::ResetState() {
    for (auto& action : _roleActions) action->ResetState();
}
