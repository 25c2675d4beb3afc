#pragma once

#include <memory>

#include "salon/rules/offers/boosters/VideoBoosterStaticModel.h"

namespace salon::rules {

struct VideoBoosterModel {
    enum class eStatus { NONE = 0, AVAILABLE = 1, CLAIMED = 2, DISMISSED = 3 };

    explicit VideoBoosterModel(std::shared_ptr<const VideoBoosterStaticModel> record)
        : Template(std::move(record)) {}
    virtual ~VideoBoosterModel() = default;

    // A new wait before the next offer; the elapsed time is the caller's to reset.
    virtual void RestartDelay() {
        timeElapsed = 0;
        Delay = Template ? Template->defaultDelay : 0;
    }

    eStatus status = eStatus::NONE;
    float timeElapsed = 0;
    float Delay = 0;
    std::shared_ptr<const VideoBoosterStaticModel> Template;
};

}  // namespace salon::rules
