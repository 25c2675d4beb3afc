#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace core::messaging {
class IMessageBusGlobalSubscriber;
}
namespace data::gamedata {
class IGameDynamicModel;
class IGameStaticModel;
}  // namespace data::gamedata
namespace data::server {
class CoreServerSettings;
class ICallGeoIp;
}  // namespace data::server

namespace data::account {

class ICallUserController;

// The boot step that identifies the player to the game server: after the geo-IP lookup (its failure only
// leaves the country undetermined) it logs in with the user id stored on the device, or registers when
// there is none. A success raises LoginOkEvent and completes; a refusal raises LoginErrorEvent with the
// server's result and code and leaves the task incomplete, so the boot does not go on.
class TaskLoginOrRegister : public platform::Cloneable<TaskLoginOrRegister, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;

    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskLoginOrRegister";

  private:
    void AfterGeoIp();
    void Register();
    void Login();
    void OnCompleted();
    void OnFailed(int result, int errorCode);
    void OnLoginFailed(int result, int errorCode);
    [[nodiscard]] std::weak_ptr<TaskLoginOrRegister> Self();

    std::shared_ptr<gamedata::IGameStaticModel> gameData_;
    std::shared_ptr<ICallUserController> callUserController_;
    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus_;
    std::shared_ptr<gamedata::IGameDynamicModel> dynamicModel_;
    std::shared_ptr<server::CoreServerSettings> serverSettings_;
    platform::Ref<server::ICallGeoIp> callGeoIp_;
};

}  // namespace data::account
