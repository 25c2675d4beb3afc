#pragma once

#include <memory>

#include "modules/zones/Secondary/ITimedJobDurationProvider.h"
#include "salon/rules/jobs/IStyleJobDurationProvider.h"
#include "salon/rules/zones/ZoneTimersSettings.h"

namespace salon::rules {

// The salon's job durations: the timer settings for reception, payment and shampoo jobs, the style
// provider for style jobs, and the zone's own job duration at its level for any other kind.
class TimedJobDurationProvider : public modules::zones::Secondary::ITimedJobDurationProvider {
  public:
    TimedJobDurationProvider(ZoneTimersSettings timersSettings,
                             std::shared_ptr<IStyleJobDurationProvider> styleJobDurationProvider)
        : timersSettings_(timersSettings), styleJobDurationProvider_(std::move(styleJobDurationProvider)) {}

    [[nodiscard]] float GetJobDuration(modules::zones::ZoneController& zone, int type) override;

  private:
    ZoneTimersSettings timersSettings_;
    std::shared_ptr<IStyleJobDurationProvider> styleJobDurationProvider_;
};

}  // namespace salon::rules
