/*
 * The registry's default source of models: id, duration and effects go straight into a new
 * TimedJobModel, whose constructor drops null effects.
 */
#pragma once

#include <memory>

#include "modules/timedjobs/Secondary/ITimedJobModelFactory.h"

namespace modules::timedjobs {

class TimedJobModelDefaultFactory : public Secondary::ITimedJobModelFactory {
  public:
    [[nodiscard]] std::unique_ptr<TimedJobModel> Create(int id, float duration,
                                                        TimedJobEffects effects) override {
        return std::make_unique<TimedJobModel>(id, duration, std::move(effects));
    }
};

}  // namespace modules::timedjobs
