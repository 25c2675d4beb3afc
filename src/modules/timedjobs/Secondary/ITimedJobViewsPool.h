/*
 * Lends out job markers: a controller spawns one, binds it, and later hands its bound view back
 * through Despawn.
 */
#pragma once

#include <memory>

#include "modules/timedjobs/Secondary/ITimedJobView.h"

namespace modules::timedjobs::Secondary {

class ITimedJobViewsPool {
  public:
    virtual ~ITimedJobViewsPool() = default;
    [[nodiscard]] virtual std::shared_ptr<ITimedJobView> Spawn() = 0;
    virtual void Despawn(const std::shared_ptr<ITimedJobView>& view) = 0;
};

}  // namespace modules::timedjobs::Secondary
