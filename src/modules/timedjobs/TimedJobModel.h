#pragma once

#include <memory>
#include <vector>

#include "modules/timedjobs/Secondary/ITimedJobEffect.h"

namespace modules::timedjobs {

using TimedJobEffects = std::vector<std::shared_ptr<Secondary::ITimedJobEffect>>;

// The state of one timed job, one cache line of it: a tick reads it beside the job.
struct alignas(64) TimedJobModel {
    static constexpr float DEFAULT_SPEED_FACTOR = 1.0f;

    TimedJobModel(int id_, float duration_, TimedJobEffects effects_)
        : id(id_), duration(duration_), effects(std::move(effects_)) {
        std::erase(effects, nullptr);
    }
    virtual ~TimedJobModel() = default;

    int id = 0;
    float duration = 0;  // seconds of work at factor 1
    // Shared with whoever made them; empty when the job drives none. Set when the model is made: its job
    // tells from them once whether its ticks show progress.
    TimedJobEffects effects;
    // Double: a float stops advancing by a frame's time once days of work are done.
    double timeElapsed = 0;
    // Kept by save and load only: ticking asks the speed-factor service.
    float speedFactor = DEFAULT_SPEED_FACTOR;
};

}  // namespace modules::timedjobs
