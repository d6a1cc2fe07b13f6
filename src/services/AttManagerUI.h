#pragma once
// The tracking-consent pre-prompt: made from the template "pfb_AttManager" by ShowPopAttWindow (one at a
// time, kept across scene loads) with the buttons "BtnAllow" (ask the platform now, and record today),
// "BtnLater" (record today) and "BtnClose" (close without recording). Closing forgets `instance` and hides
// the prompt at once; its object is destroyed at the end of the frame.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class AttManagerUI : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "pfb_AttManager";
    static inline engine::Ref<AttManagerUI> instance;

    // Nothing when a prompt is shown already; logs when the template cannot be made.
    static void ShowPopAttWindow();

    void OnAllowNow();
    void OnDecidedLater();
    void OnClose();

    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;
};
