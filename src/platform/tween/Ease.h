#pragma once

namespace platform::tween {

// Easing curves (Penner's equations) plus Flash. Unset takes the library's default ease.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // Back and forth between start and end, `overshoot` times (rounded, at least once): with 2 it goes
    // linearly to the end in the first half and back in the second.
    Flash,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction for the time fraction u in [0, 1]. `overshoot` is the back eases' overshoot, the
// elastic eases' amplitude and the flash count; `period` is the elastic period (0: the usual default).
float Evaluate(Ease ease, float u, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace platform::tween
