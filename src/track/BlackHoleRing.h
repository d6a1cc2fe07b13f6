#pragma once
// BlackHoleRing: a black-hole section, from its start note (type 9) to the end note the item manager hands it
// (type 10). From the start time to the end time the game runs mirrored: the in-song controller shows the
// second runner (ShowBlackHole ... HideBlackHole) and every ring built inside the section takes a hit on its
// mirrored copy too. The item marks both ends with a "Blackhole" object and runs the runner's jump into the
// mode (ahead of the start, like any ring's action) and out of it (its delay x TimeRate ahead of the end).
//
// The start note's actions and "AttachRing" come from the item base at the start time; the end note's flash
// and scene-event actions run when the mode ends. The objects stay on the track after the start leaves the
// view and go back together once the end time is 3 s behind the clock (isEndBlackHole, read by the
// auto-steering). A revive inside the section does not end the mode: only the end time does.
#include <memory>

#include "track/SectionItem.h"

class BlackHoleRing : public SectionItem {
public:
    Kind AIMoveKind() const override { return Kind::BlackHole; }
    bool isEndBlackHole() const override { return mIsEndBlackHole; }

    // Borrows both objects (when it holds none and is unused), places the end one at the end time and makes
    // the start and end runner actions.
    void Show() override;
    // Ends and drops the start action; the objects stay.
    void Hide() override;
    void ShowUpdate() override;
    // At the start time: in use, and the mode starts.
    void Calculate() override;

    void BlackHoleModeStart();
    void BlackHoleModeEnd();
    // Gives both objects back (when it holds them).
    void HideObj();

    float EndTime() const;
    bool IsModeOn() const { return m_IsTirgger; }
    engine::GameObject* EndObj() const { return m_EndObj.get(); }

    bool m_IsTirgger = false;
    engine::Ref<engine::GameObject> m_EndObj;
    std::shared_ptr<RoleAction> _roleEndAction;

private:
    // The time of the first item after the end note, for the end action's timing.
    float TimeAfterEnd() const;

    bool mIsEndBlackHole = false;
};
