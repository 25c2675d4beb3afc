#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/gacha/GachaPrizesModel.h"
#include "platform/objects/Ref.h"

namespace data::account {
class UserController;
}
namespace data::gamedata {
class IGameStaticModel;
}
namespace data::server {
class CallFactory;
class ServerTimeController;
}  // namespace data::server
namespace platform {
class DiContainer;
}

namespace services::purchases {

// Launches gacha spins: the definition, its date window and the price are checked here, the prizes come
// from the server ("/Spin/Launch"), which also takes the price. Keeps nothing between calls.
class GachaSpinSystem {
  public:
    using OnSpinSuccess =
        std::function<void(const std::vector<data::records::gacha::GachaPrizesModel>& prizes)>;
    using OnSpinError = std::function<void(int errorCode)>;

    GachaSpinSystem() = default;
    GachaSpinSystem(std::shared_ptr<data::gamedata::IGameStaticModel> gameData,
                    std::shared_ptr<data::server::ServerTimeController> serverTime,
                    platform::Ref<data::account::UserController> userController,
                    std::shared_ptr<data::server::CallFactory> callFactory);

    void Inject(platform::DiContainer& container);

    // A local refusal calls onError at once (703, 705, 706 or 704) and sends nothing; a failed call gives 2.
    void LaunchSpin(const std::string& spinId, OnSpinSuccess spinSuccessCallback,
                    OnSpinError spinErrorCallback);

  private:
    std::shared_ptr<data::gamedata::IGameStaticModel> gameData_;
    std::shared_ptr<data::server::ServerTimeController> serverTime_;
    platform::Ref<data::account::UserController> userController_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
};

}  // namespace services::purchases
