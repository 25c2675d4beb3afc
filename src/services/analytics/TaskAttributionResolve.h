#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/objects/Cloneable.h"

namespace data::gamedata {
class IGameDynamicModel;
}

namespace services::analytics {

class AttributionResolveSystem;

// Starts attribution resolution in the player's first session (statistic NUM_SESSIONS missing or 0), then
// completes at once without waiting for it.
class TaskAttributionResolve : public platform::Cloneable<TaskAttributionResolve, core::kernel::Task> {
  public:
    static constexpr const char* NUM_SESSIONS = "NUM_SESSIONS";

    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskAttributionResolve";

    platform::Ref<AttributionResolveSystem> attributionSystem;
    std::shared_ptr<data::gamedata::IGameDynamicModel> gameDynamicModel;
};

}  // namespace services::analytics
