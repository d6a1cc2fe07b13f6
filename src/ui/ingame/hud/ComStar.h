#pragma once
// ComStar: a star marker on a song progress bar (the in-song display, the revive offer). Unlit it shows the
// outline `starBg`; lit it pops the filled `star` in and plays the burst `activeEffect`:
//
//   star->Threshold = 0.33f;    // the share of the song at which the star is earned
//   star->ActiveStar(true);     // pop-in: fade 0 -> 1 over 0.15 x timeScale s, alongside
//                               // scale 0 -> 1 (0.15), burst, -> 0.7 (0.1), -> 1 (0.1), outline off
//   star->ActiveStar(false);    // outline on, filled star off, `dis_activeEffect` on
//
// Unlighting stops a pop-in still running, so a star unlit during its pop-in shows its outline (rather than
// neither image once the pop-in's last step hides the outline). Lighting a lit star plays the pop-in again
// from the start. Both effect objects may be missing. At start the burst is shown for one frame and hidden
// again, so its first real use loads nothing.
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/widgets/EventTriggerListener.h"

class ComStar : public ToggleCompoent {
public:
    engine::Ref<engine::Image> starBg;
    engine::Ref<engine::Image> star;
    engine::Ref<engine::GameObject> activeEffect;
    engine::Ref<engine::GameObject> dis_activeEffect;
    float timeScale = 0.75f;
    // The share of the song (0 to 1) at which this star is earned; written by the window owning the bar.
    float Threshold = 0.0f;

    void ActiveStar(bool value);
    // The pop-in is running.
    bool PopInRunning() const { return mPopIn.IsActive() || mFade.IsActive(); }

    static void Register();

protected:
    void Start() override;
    void OnActiveChange() override {}

private:
    engine::Routine PreloadEffect();
    void PlayBurst();
    void StopPopIn();

    engine::Sequence mPopIn;
    engine::Tween mFade;
};
