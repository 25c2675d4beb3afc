/*
 * Builds the model of a new job under the id the registry chose; the registry sets that id again
 * afterwards, and null cancels the creation.
 */
#pragma once

#include <memory>

#include "modules/timedjobs/TimedJobModel.h"

namespace modules::timedjobs::Secondary {

class ITimedJobModelFactory {
  public:
    virtual ~ITimedJobModelFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<TimedJobModel> Create(int id, float duration,
                                                                TimedJobEffects effects) = 0;
};

}  // namespace modules::timedjobs::Secondary
