#pragma once
// Easing curves of the tween engine (the standard Penner set).
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The eased progress (0 at the start, 1 at the end; back and elastic curves leave 0..1 on the way) at `time`
// seconds of `duration`. `overshootOrAmplitude` is the overshoot of the back curves (1.70158 is the usual
// value; 0 gives none) and the amplitude of the elastic ones; `period` is the elastic period (0: 0.3 x
// duration, 0.45 x duration for InOutElastic). A duration of 0 or less gives 1.
float EaseEvaluate(Ease ease, float time, float duration, float overshootOrAmplitude = 1.70158f, float period = 0.0f);

// Short name of an ease ("OutBack"), for messages and data files; nullptr for an unknown value.
const char* EaseName(Ease ease);
// The ease of a name as EaseName gives it; false when unknown.
bool EaseFromName(const char* name, Ease& out);

}  // namespace engine
