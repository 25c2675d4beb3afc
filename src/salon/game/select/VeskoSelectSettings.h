#pragma once

#include "salon/rules/select/Secondary/IVeskoSelectSettings.h"

namespace salon::game::select {

// The long-press timing of the zones: a press becomes a long press after `selectStartTime` and succeeds
// `selectTotalTime` after the touch, in seconds.
struct VeskoSelectSettings final : rules::Secondary::IVeskoSelectSettings {
    float selectTotalTime = 2.0f;
    float selectStartTime = 0.25f;

    [[nodiscard]] float LongTapStartTime() const override { return selectStartTime; }
    [[nodiscard]] float LongTapTotalTime() const override { return selectTotalTime; }
};

}  // namespace salon::game::select
