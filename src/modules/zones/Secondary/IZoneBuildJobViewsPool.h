/*
 * Lends out build indicators: a view taken with Spawn is handed back through Despawn, as a shared
 * pointer both ways.
 */
#pragma once

#include <memory>

#include "modules/zones/Secondary/IZoneBuildJobView.h"

namespace modules::zones::Secondary {

class IZoneBuildJobViewsPool {
  public:
    virtual ~IZoneBuildJobViewsPool() = default;
    [[nodiscard]] virtual std::shared_ptr<IZoneBuildJobView> Spawn() = 0;
    virtual void Despawn(const std::shared_ptr<IZoneBuildJobView>& view) = 0;
};

}  // namespace modules::zones::Secondary
