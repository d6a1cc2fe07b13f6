#pragma once
// ScrollSnap: a horizontal carousel of panels on a ScrollRect (on the same object). The panels are the
// content's children, laid out in one row `spacing` apart, the first and the last able to stand in the
// middle of the viewport. Drags move the row with the scroll view's inertia; once the player lets go and the
// row has slowed under `snapSpeed`, it glides to the panel nearest the middle.
//
//   auto* snap = view->AddComponent<ScrollSnap>();   // needs a ScrollRect with its content
//   ...add cells under the content...
//   snap->UpdateLayout();                             // re-reads the panels
//   snap->onPanelSelected.Add([](int panel) { ... });
//   snap->onPanelCentered.Add([](int now, int before) { ... });
//   snap->GoToPanel(3);
//
// onPanelSelected (the panel, from 0) is raised when a panel is chosen: by a tap on it (one without a click
// handler of its own), by GoToPanel, or by the release that starts a glide. onPanelCentered (the new and the
// previous centred panel) is raised once when a glide ends. Glides run on unscaled time.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class ScrollRect;

class ScrollSnap : public Behaviour, public IBeginDragHandler, public IEndDragHandler, public IPointerClickHandler {
public:
    float spacing() const { return mSpacing; }
    void SetSpacing(float s) { mSpacing = s; }
    // Pixels per second under which a released row stops coasting and glides.
    float snapSpeed() const { return mSnapSpeed; }
    void SetSnapSpeed(float s) { mSnapSpeed = s; }
    // How fast a glide closes the gap: the share of it left after a second is exp(-transitionSpeed).
    float transitionSpeed() const { return mTransitionSpeed; }
    void SetTransitionSpeed(float s) { mTransitionSpeed = s; }

    ScrollRect* scrollRect() const;
    int panelCount() const { return static_cast<int>(mPanels.size()); }
    const std::vector<Ref<RectTransform>>& panels() const { return mPanels; }
    // The panel nearest the middle of the viewport now (from 0); -1 without panels.
    int CurrentPage() const;
    // The panel the last glide settled on (or is heading for).
    int targetPage() const { return mTarget; }
    bool gliding() const { return mGliding; }

    // Glides to the panel (clamped to those there are) and raises onPanelSelected.
    void GoToPanel(int panel);
    // Takes the content's children as the panels again and lays them out, keeping the centred panel.
    void UpdateLayout();

    Event<int> onPanelSelected{"ScrollSnap.onPanelSelected"};
    Event<int, int> onPanelCentered{"ScrollSnap.onPanelCentered"};

    void OnBeginDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // Where the content must stand for a panel to be in the middle (its anchored x).
    float ContentXFor(int panel) const;
    void StartGlide(int panel);
    void Settle();

    float mSpacing = 0.0f;
    float mSnapSpeed = 200.0f;
    float mTransitionSpeed = 8.0f;
    std::vector<Ref<RectTransform>> mPanels;
    int mTarget = 0;
    int mCentered = 0;
    bool mGliding = false;
    bool mReleased = false;  // let go, still coasting
    bool mLaidOut = false;
};

}  // namespace engine
