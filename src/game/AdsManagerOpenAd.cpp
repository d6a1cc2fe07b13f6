// The facade's mark of an app-open ad on screen.
#include "game/AdsManager.h"

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace {

// How long the mark holds after an app-open ad was displayed.
constexpr float kOpenAdMarkSeconds = 15.0f;

}  // namespace

void AdsManager::SetHasShowOpenAd(bool flag) {
    hasShowOpenAd = flag;
    if (!flag) return;
    // Each setting schedules its own reset; a later one does not extend an earlier one.
    engine::Ref<AdsManager> self(this);
    engine::Tween::DelayedCall(kOpenAdMarkSeconds, [self] {
        if (self) self->hasShowOpenAd = false;
    }, true).SetLink(gameObject());
}
