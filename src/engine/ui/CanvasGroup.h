#pragma once
// CanvasGroup: alpha and interaction switches for a whole interface subtree. Groups multiply down the
// hierarchy until one that ignores its parents' groups.
#include "engine/core/Object.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha() const { return mAlpha; }
    void SetAlpha(float a) { mAlpha = Mathf::Clamp01(a); }
    bool interactable() const { return mInteractable; }
    void SetInteractable(bool on) { mInteractable = on; }
    bool blocksRaycasts() const { return mBlocksRaycasts; }
    void SetBlocksRaycasts(bool on) { mBlocksRaycasts = on; }
    bool ignoreParentGroups() const { return mIgnoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { mIgnoreParentGroups = on; }

    // The product of the alpha of every enabled group on `go` and its ancestors (up to and including the
    // first that ignores its parents); 1 without groups.
    static float GroupAlpha(const GameObject* go);
    // False when an enabled group on `go` or above (within the same limit) is not interactable.
    static bool GroupInteractable(const GameObject* go);

private:
    float mAlpha = 1.0f;
    bool mInteractable = true;
    bool mBlocksRaycasts = true;
    bool mIgnoreParentGroups = false;
};

}  // namespace engine
