#pragma once

#include <functional>
#include <memory>

#include "services/signin/IPlatformLinkService.h"

namespace data::account {
class UserModel;
}
namespace data::server {
class CallFactory;
}

namespace services::signin {

class IAuthenticationSystem;

// The account-link flow on the server: "User/CheckLink" for the platform user id, and when the server
// answers that no link exists, "User/UpdateLink" to make it.
class PlatformLinkService final : public IPlatformLinkService,
                                  public std::enable_shared_from_this<PlatformLinkService> {
  public:
    PlatformLinkService(std::shared_ptr<IAuthenticationSystem> authentication,
                        std::shared_ptr<data::server::CallFactory> callFactory,
                        std::shared_ptr<data::account::UserModel> userModel);

    void LinkAccount(std::function<void(LinkOutcome)> onDone) override;

  private:
    void UpdateLink(const std::function<void(LinkOutcome)>& onDone);

    std::shared_ptr<IAuthenticationSystem> authentication_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
    std::shared_ptr<data::account::UserModel> userModel_;
};

}  // namespace services::signin
