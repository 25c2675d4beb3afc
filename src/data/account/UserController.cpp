/*
 * Gives the rest of the game access to the account record held by the view's model. Nothing is
 * cached: each read fetches the model anew through Model(), and a missing view or model gives a
 * neutral value. Resource amounts are observable properties inside that model, so a change made
 * here or by a server reply reaches the same subscribers. Subscriptions are also kept in a list,
 * which lets the controller end them all at once.
 */
#include "data/account/UserController.h"

#include <algorithm>

#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "core/messaging/SyncErrorEvent.h"
#include "data/account/CallUserConvertResource.h"
#include "data/account/ICharacterLevelSource.h"
#include "data/account/IPremiumPriceSource.h"
#include "data/server/CallFactory.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace data::account {

void UserController::Inject(platform::DiContainer& container) {
    ComponentController::Inject(container);
    dispatcher_ = container.Resolve<core::messaging::IMessageBusGlobalSubscriber>();
    // The services fetched with TryResolve are optional: no view reads as no record, no price
    // source blocks conversion, and no character source makes the level -1.
    view_ = container.TryResolve<UserView>();
    buildingSystem_ = container.TryResolve<IPremiumPriceSource>();
    callFactory_ = container.Resolve<server::CallFactory>();
    characterWarehouse_ = container.TryResolve<ICharacterLevelSource>();
}

void UserController::Initialize() {
    // The base class takes up the initial view first; only then is there a model to show.
    ComponentController::Initialize();
    const auto shown = view_.Get();
    Show(shown ? shown->Model : nullptr);
}

std::shared_ptr<UserModel> UserController::Model() const {
    const auto shown = view_.Get();
    return shown ? shown->Model : nullptr;
}

// Returns a pointer into the model's map, good only while the model and that entry exist. Null
// covers both a missing model and an unknown resource.
platform::IntReactiveProperty* UserController::Resource(const std::shared_ptr<UserModel>& model,
                                                        const std::string& resourceName) const {
    if (!model) return nullptr;
    const auto it = model->resources.find(resourceName);
    return it == model->resources.end() ? nullptr : &it->second;
}

int UserController::GetResourceAmount(const std::string& resourceName) const {
    const auto* resource = Resource(Model(), resourceName);
    return resource ? resource->Value() : 0;
}

int UserController::AddResourceAmount(const std::string& resourceName, int amount) {
    auto* resource = Resource(Model(), resourceName);
    // An unknown resource is not created here, so the 0 returned can also mean that nothing was
    // added.
    if (!resource) return 0;
    resource->SetValue(resource->Value() + amount);
    return resource->Value();
}

int UserController::SpendResource(const std::string& resourceName, int amount) {
    auto* resource = Resource(Model(), resourceName);
    if (!resource) return 0;
    resource->SetValue(resource->Value() - amount);
    return resource->Value();
}

UserController::ValueSubscription UserController::SubscribeValue(platform::IntReactiveProperty& property,
                                                                 ValueCallback callback) {
    // The first delivery comes before the callback is moved into the subscription, as it would be
    // empty afterwards. A change the callback itself makes to the property during this delivery is
    // not reported to it, because it is not subscribed yet.
    if (callback) callback(property.Value());
    auto subscription = std::make_shared<platform::Subscription>(
        property.Subscribe([callback = std::move(callback)](const int& value) {
            if (callback) callback(value);
        }));
    // The list shares ownership, so a subscription stays active even if the caller drops the
    // returned handle; it must be ended through one of the UnSubscribe methods.
    localSubscriptions_.push_back(subscription);
    return subscription;
}

UserController::ValueSubscription UserController::SubscribeElo(ValueCallback callback) {
    const auto model = Model();
    if (!model) return nullptr;
    return SubscribeValue(model->elo, std::move(callback));
}

UserController::ValueSubscription UserController::SubscribeLocal(const std::string& resourceName,
                                                                 ValueCallback callback) {
    auto* resource = Resource(Model(), resourceName);
    if (!resource) return nullptr;
    return SubscribeValue(*resource, std::move(callback));
}

void UserController::UnSubscribeLocal(const ValueSubscription& subscription) {
    if (!subscription) return;
    // Only the controller's share is removed here; the caller's handle keeps the object alive for
    // the Unsubscribe that follows.
    std::erase(localSubscriptions_, subscription);
    subscription->Unsubscribe();
}

void UserController::UnSubscribeLocalAll() {
    for (const auto& subscription : localSubscriptions_) subscription->Unsubscribe();
    localSubscriptions_.clear();
}

bool UserController::ConvertResourcesFromPremium(const std::string& premiumResource,
                                                 const std::string& resourceName, int amount) {
    // Creating the call sends nothing, so the early returns below leave both server and record
    // untouched.
    const auto call = callFactory_ ? callFactory_->Create<CallUserConvertResource>() : nullptr;
    if (!call) return false;
    if (!buildingSystem_) {
        platform::Log::Error("UserController: no premium price source is bound; nothing is converted.");
        return false;
    }
    // Held in a local so that the two property pointers below stay valid to the end of the method.
    const auto model = Model();
    auto* premium = Resource(model, premiumResource);
    auto* target = Resource(model, resourceName);
    if (!premium || !target) {
        // Changing only one side would leave the record out of step with the server.
        platform::Log::Error("UserController: the account record lacks " +
                             (premium ? resourceName : premiumResource) + "; nothing is converted.");
        return false;
    }
    const int cost = buildingSystem_->GetPremiumForResource(resourceName, amount);
    // The balance must exceed the cost: with a cost of 50, a balance of 50 is refused, while 51
    // passes and leaves 1. This refusal is not logged.
    if (premium->Value() <= cost) return false;
    call->SetAmount(amount);
    call->SetResource(resourceName);
    // There is no success handler, since the reply itself fills the live record. The failure
    // handler captures the bus and not the controller, so it still works if the controller is gone
    // by then.
    call->Call(nullptr, [bus = dispatcher_](server::CallBase&) {
        if (bus) bus->Notify(core::messaging::SyncErrorEvent(0));
    });
    premium->SetValue(premium->Value() - cost);
    target->SetValue(target->Value() + amount);
    return true;
}

std::string UserController::GetIdUser() const {
    const auto model = Model();
    return model ? model->id_user : std::string();
}

std::string UserController::GetNick() const {
    const auto model = Model();
    return model ? model->nick.Value() : std::string();
}

int UserController::GetElo() const {
    const auto model = Model();
    return model ? model->elo.Value() : 0;
}

std::string UserController::GetShieldUntil() const {
    const auto model = Model();
    return model ? model->shield_until : std::string();
}

std::string UserController::GetLastAttackRecieved() const {
    const auto model = Model();
    return model ? model->last_attack_recieved : std::string();
}

// Returns a copy, so later changes to the record do not show in it.
std::map<std::string, SocialNetworkData> UserController::GetSocialNetworkData() const {
    const auto model = Model();
    return model ? model->social_network_data : std::map<std::string, SocialNetworkData>();
}

std::optional<SocialNetworkData> UserController::GetSocialNetworkDataByName(
    const std::string& socialNetwork) const {
    const auto model = Model();
    if (!model) return std::nullopt;
    const auto it = model->social_network_data.find(socialNetwork);
    return it == model->social_network_data.end() ? std::nullopt
                                                  : std::optional<SocialNetworkData>(it->second);
}

int UserController::GetUserCurrentLevel() const {
    const auto model = Model();
    if (!model || !characterWarehouse_) return -1;
    // For user id "42" this looks up "MAIN_PLAYER-42".
    return characterWarehouse_->FindCharacterLevel(kMainPlayerPrefix + model->id_user).value_or(-1);
}

}  // namespace data::account
