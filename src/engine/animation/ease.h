#pragma once

// How a change is spread over its time. The Back and Elastic ones overshoot.
enum class Ease {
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
    OutCirc,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    // Nothing changes until the very end.
    Step,
};

// Exactly 0 up to `t` = 0, and exactly 1 from `t` = 1.
float Eased(Ease ease, float t);
