#pragma once
// A reduced app-open driver that loads and shows nothing (template component "OpenAdPlayer"; on no shipped
// scene): at creation it becomes `instance`, survives scene loads and applies the first-launch rule to its
// own isLaunchGame; it keeps the away-time bookkeeping of OpenAdResumeState on the app's focus changes.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "services/OpenAdResume.h"

class OpenAdPlayer : public engine::Behaviour, public OpenAdResumeState {
public:
    static inline engine::Ref<OpenAdPlayer> instance;
    static inline bool pauseOnOther = false;
    static inline bool isLaunchGame = true;

    bool IsFirstOpen() { return TakeFirstOpen(); }
    void ShowAdIfAvailable() {}

    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
};
