#pragma once
// RoleActionManager: runs role actions and keeps the last five, so that a newer action breaks off the one
// before it and pause or the end of a run can re-arm them. One component in the scene, made on first use.
//
//   RoleActionManager::Instance()->Execute(action);  // a track item, shortly before its ring
//   RoleActionManager::Instance()->ResetState();     // the in-song controller, when a run ends and on pause
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "player/RoleAction.h"

class RoleActionManager : public MonoSingleton<RoleActionManager> {
public:
    static constexpr std::size_t kKept = 5;

    RoleActionManager();
    // Breaks off the last kept action (unless both it and the new one are short attack poses), drops the
    // oldest when five are kept, keeps the new one and runs it. No action: nothing.
    void Execute(const std::shared_ptr<RoleAction>& action);
    // Sets `active` on every kept action.
    void ResetState();
    const std::vector<std::shared_ptr<RoleAction>>& actions() const { return _roleActions; }

private:
    std::vector<std::shared_ptr<RoleAction>> _roleActions;
};
