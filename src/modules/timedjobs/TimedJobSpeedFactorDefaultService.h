/*
 * Fixed factor of 1: a job holding this service does one second of work per real second.
 */
#pragma once

#include "modules/timedjobs/Secondary/ITimedJobSpeedFactorService.h"

namespace modules::timedjobs {

class TimedJobSpeedFactorDefaultService : public Secondary::ITimedJobSpeedFactorService {
  public:
    [[nodiscard]] float GetSpeedFactor() override { return 1.0f; }
};

}  // namespace modules::timedjobs
