#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework_extras/systems/IInBoxSystem.h"

namespace platform {
class DiContainer;
}
namespace data::gamedata {
class IGameDynamicModel;
}
namespace data::server {
class CallFactory;
}

namespace framework_extras::systems {

// Keeps nothing: each read goes to the player state's inbox again, so it reflects the last reply.
class CoreInBoxSystem : public IInBoxSystem {
  public:
    CoreInBoxSystem() = default;
    CoreInBoxSystem(std::shared_ptr<data::gamedata::IGameDynamicModel> gameDynamicModel,
                    std::shared_ptr<data::server::CallFactory> callFactory);
    void Inject(platform::DiContainer& container);

    void Refresh(OnCall<CallRefresh> onOk, OnCall<CallRefresh> onFail) override;
    void Delete(const std::string& messageId, OnCall<CallDelete> onOk, OnCall<CallDelete> onFail) override;
    void Claim(const std::string& messageId, OnCall<CallClaim> onOk, OnCall<CallClaim> onFail) override;
    // Takes the callback and does nothing with it: the inbox record offers its own count subscription.
    void SubscribeToMessageCount(std::function<void(int)> subscription) override;
    // In the inbox's order; empty before any inbox arrived.
    [[nodiscard]] std::vector<std::string> GetMessagesIds() const override;
    // By expiration, earliest first.
    [[nodiscard]] std::vector<std::string> GetSortedMessagesIds() const;
    // The server's count, which need not match the messages held; 0 before any inbox arrived.
    [[nodiscard]] int GetMessageCount() const override;
    // None, with an error logged when an inbox is loaded, for an unknown id.
    [[nodiscard]] std::shared_ptr<data::records::inbox::Message> GetMessage(
        const std::string& messageId) const override;
    [[nodiscard]] std::shared_ptr<data::records::inbox::InBoxModel> model() const;

  private:
    std::shared_ptr<data::gamedata::IGameDynamicModel> gameDynamicModel_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
};

}  // namespace framework_extras::systems
