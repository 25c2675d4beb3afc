#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace data::account {
class UserModel;
}
namespace data::gamedata {
class IGameDynamicModel;
}
namespace data::server {
class CallFactory;
}

namespace services::analytics {

class AttributionAnalyticsProvider;

// Asks the game server, every ROUTINE_WAIT_TIME seconds for a budget of seconds read from the game
// variable TRY_TO_ATTRIBUTE_GAME_VARIABLE, to resolve the account's campaign from the attribution id.
// Stops once the account has a campaign or the budget is spent.
class AttributionResolveSystem : public platform::Cloneable<AttributionResolveSystem, platform::Component> {
  public:
    static constexpr const char* TRY_TO_ATTRIBUTE_GAME_VARIABLE = "try_to_attribute";
    static constexpr std::int64_t ROUTINE_WAIT_TIME = 30;

    void InjectDependencies(std::shared_ptr<data::account::UserModel> userModel,
                            std::shared_ptr<data::gamedata::IGameDynamicModel> gameDynamicModel,
                            std::shared_ptr<data::server::CallFactory> callFactory,
                            std::shared_ptr<AttributionAnalyticsProvider> attributionProvider);
    void Inject(platform::DiContainer& container) override;

    // (Re)starts the routine with the budget read afresh.
    void Initialize();
    void EndRoutine();
    void Dispose() { EndRoutine(); }
    [[nodiscard]] bool IsRunning() const { return routine_.IsRunning(); }
    static constexpr std::string_view kTypeName = "AttributionResolveSystem";

  private:
    platform::Routine Attribute();
    [[nodiscard]] bool HasCampaign() const;

    std::shared_ptr<data::account::UserModel> userModel_;
    std::shared_ptr<data::gamedata::IGameDynamicModel> gameDynamicModel_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
    std::shared_ptr<AttributionAnalyticsProvider> attributionProvider_;
    platform::RoutineHandle routine_;
};

}  // namespace services::analytics
