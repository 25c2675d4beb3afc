/*
 * The registry's default source of controllers: the factory keeps one pool and passes it to each
 * job it makes. With a null pool, a job's SpawnInWorld returns null.
 */
#pragma once

#include <memory>

#include "modules/timedjobs/Secondary/ITimedJobControllerFactory.h"
#include "modules/timedjobs/Secondary/ITimedJobViewsPool.h"

namespace modules::timedjobs {

// Builds module controllers that take their views from the given pool (none: jobs without views).
class TimedJobControllerDefaultFactory : public Secondary::ITimedJobControllerFactory {
  public:
    explicit TimedJobControllerDefaultFactory(
        std::shared_ptr<Secondary::ITimedJobViewsPool> viewsPool = nullptr)
        : viewsPool_(std::move(viewsPool)) {}

    [[nodiscard]] std::shared_ptr<TimedJobController> Create(
        std::unique_ptr<TimedJobModel> model,
        std::shared_ptr<Secondary::ITimedJobSpeedFactorService> speedFactorService,
        std::weak_ptr<Secondary::ITimedJobEventsListener> listener) override {
        // The pool is copied, not moved, because later jobs need it too.
        return std::make_shared<TimedJobController>(std::move(model), std::move(speedFactorService),
                                                    std::move(listener), viewsPool_);
    }

  private:
    // Shared with the controllers built here, so the pool lives on with them after the factory is
    // gone.
    std::shared_ptr<Secondary::ITimedJobViewsPool> viewsPool_;
};

}  // namespace modules::timedjobs
