/*
 * Lets the registry build jobs without naming a concrete controller. The model's ownership passes
 * to the factory, and a null result makes the registry's creation return null.
 */
#pragma once

#include <memory>

#include "modules/timedjobs/TimedJobController.h"

namespace modules::timedjobs::Secondary {

class ITimedJobControllerFactory {
  public:
    virtual ~ITimedJobControllerFactory() = default;
    [[nodiscard]] virtual std::shared_ptr<TimedJobController> Create(
        std::unique_ptr<TimedJobModel> model, std::shared_ptr<ITimedJobSpeedFactorService> speedFactorService,
        std::weak_ptr<ITimedJobEventsListener> listener) = 0;
};

}  // namespace modules::timedjobs::Secondary
