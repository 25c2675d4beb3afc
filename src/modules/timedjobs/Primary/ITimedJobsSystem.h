#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "modules/timedjobs/Secondary/ITimedJobEventsListener.h"
#include "modules/timedjobs/Secondary/ITimedJobSpeedFactorService.h"
#include "modules/timedjobs/TimedJobController.h"
#include "modules/timedjobs/TimedJobModel.h"

namespace modules::timedjobs::Primary {

// Every timed job of the scene. Jobs are created idle (their owner starts them), ticked each frame, and
// leave the registry at the end of the tick in which they finish.
class ITimedJobsSystem {
  public:
    using Predicate = std::function<bool(const TimedJobController&)>;

    virtual ~ITimedJobsSystem() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // The registered jobs in creation order.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<TimedJobController>>& CurrentJobs() const = 0;
    virtual void Tick(float deltaTime) = 0;
    // A job at speed factor 1.
    virtual std::shared_ptr<TimedJobController> Create(
        float duration, TimedJobEffects effects,
        std::weak_ptr<Secondary::ITimedJobEventsListener> listener) = 0;
    virtual std::shared_ptr<TimedJobController> CreateWithSpeedFactor(
        float duration, TimedJobEffects effects,
        std::shared_ptr<Secondary::ITimedJobSpeedFactorService> speedFactorService,
        std::weak_ptr<Secondary::ITimedJobEventsListener> listener) = 0;
    [[nodiscard]] virtual std::shared_ptr<TimedJobController> Find(int id) const = 0;
    [[nodiscard]] virtual std::vector<std::shared_ptr<TimedJobController>> Find(
        const Predicate& predicate) const = 0;
};

}  // namespace modules::timedjobs::Primary
