#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mvc/ComponentController.h"
#include "data/account/SocialNetworkData.h"
#include "data/account/UserModel.h"
#include "data/account/UserView.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/Subscription.h"

namespace core::messaging {
class IMessageBusGlobalSubscriber;
}
namespace data::server {
class CallFactory;
}

namespace data::account {

class ICharacterLevelSource;
class IPremiumPriceSource;

// Shows the account record through its view and offers the record's resource amounts, subscriptions to
// them and to the rating, and the premium conversion. Every read goes through the view's model: until the
// login shows the record, reads see the view as it was created (no record: amounts read 0).
class UserController
    : public platform::Cloneable<UserController, core::mvc::ComponentController<UserModel, UserView>> {
  public:
    // Shared, so that the controller can end every subscription it handed out.
    using ValueSubscription = std::shared_ptr<platform::Subscription>;
    using ValueCallback = std::function<void(int)>;

    static constexpr const char* kMainPlayerPrefix = "MAIN_PLAYER-";

    void Inject(platform::DiContainer& container) override;

    // Adopts the initial view, then shows the view's model.
    void Initialize() override;
    // Leaves the view and its object as they are.
    void Dispose() override {}

    [[nodiscard]] int GetResourceAmount(const std::string& resourceName) const;
    // The new amount; 0 and no change for a resource the record does not hold.
    int AddResourceAmount(const std::string& resourceName, int amount);
    // The same with subtraction; amounts may go below zero.
    int SpendResource(const std::string& resourceName, int amount);

    // Both deliver the current value at once, then every change, and keep the subscription.
    ValueSubscription SubscribeElo(ValueCallback callback);
    // None for a resource the record does not hold.
    ValueSubscription SubscribeLocal(const std::string& resourceName, ValueCallback callback);
    void UnSubscribeLocal(const ValueSubscription& subscription);
    void UnSubscribeLocalAll();

    // Buys `amount` of `resourceName` with `premiumResource` when the record holds more of it than the cost:
    // sends the conversion and changes both amounts at once, without waiting for the reply. A failed reply
    // raises SyncErrorEvent(0), which restarts the game from the server's state.
    bool ConvertResourcesFromPremium(const std::string& premiumResource, const std::string& resourceName,
                                     int amount);

    [[nodiscard]] std::string GetIdUser() const;
    [[nodiscard]] std::string GetNick() const;
    [[nodiscard]] int GetElo() const;
    [[nodiscard]] std::string GetShieldUntil() const;
    [[nodiscard]] std::string GetLastAttackRecieved() const;
    [[nodiscard]] std::map<std::string, SocialNetworkData> GetSocialNetworkData() const;
    [[nodiscard]] std::optional<SocialNetworkData> GetSocialNetworkDataByName(
        const std::string& socialNetwork) const;
    // The level of the character "MAIN_PLAYER-" + user id; -1 without it.
    [[nodiscard]] int GetUserCurrentLevel() const;

    static constexpr std::string_view kTypeName = "UserController";

  private:
    ValueSubscription SubscribeValue(platform::IntReactiveProperty& property, ValueCallback callback);
    [[nodiscard]] std::shared_ptr<UserModel> Model() const;
    [[nodiscard]] platform::IntReactiveProperty* Resource(const std::shared_ptr<UserModel>& model,
                                                          const std::string& resourceName) const;

    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> dispatcher_;
    platform::Ref<UserView> view_;
    std::shared_ptr<const IPremiumPriceSource> buildingSystem_;
    std::shared_ptr<server::CallFactory> callFactory_;
    std::shared_ptr<const ICharacterLevelSource> characterWarehouse_;
    std::vector<ValueSubscription> localSubscriptions_;
};

}  // namespace data::account
