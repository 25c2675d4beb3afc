/*
 * Creates the player's account calls through the call factory, fills in their parameters and turns
 * their outcome into the caller's callbacks. Registration and login share the language, country
 * and advertising parameters, and both announce EventUserLoaded after the caller's success
 * callback. The smaller profile and resource calls all pass through DoCallAndSendActions, which
 * also covers a call that could not be created. Inject has to run first, since without a factory
 * every request ends in the failure callback.
 */
#include "data/calls/CallUserController.h"

#include <utility>

#include "core/analytics_events/CompleteRegistrationEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/messaging/EventUserLoaded.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "data/account/AdvertisingIds.h"
#include "data/account/CallUserConvertResource.h"
#include "data/account/IPlatformSignIn.h"
#include "data/calls/CallChangeAvatar.h"
#include "data/calls/CallUpdateNick.h"
#include "data/calls/CallUserFillWarehouse.h"
#include "data/calls/CallUserLogin.h"
#include "data/calls/CallUserRegister.h"
#include "data/errors/ErrorCodes.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/server/CallFactory.h"
#include "data/server/CoreServerSettings.h"
#include "platform/device/IDeviceIdentity.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"

namespace data::calls {

using core::analytics_events::ResourceEvent;

void CallUserController::Inject(platform::DiContainer& container) {
    dispatcher_ = container.Resolve<core::messaging::IMessageBusGlobalSubscriber>();
    settings_ = container.Resolve<server::CoreServerSettings>();
    analyticsProvider_ = container.Resolve<core::analytics_events::IAnalyticsProvider>();
    callFactory_ = container.Resolve<server::CallFactory>();
    // The three TryResolve services are optional: without sign-in, registration sends no social
    // identity, and without localization the language falls back to "N".
    authenticationSystem_ = container.TryResolve<account::IPlatformSignIn>();
    gameData_ = container.Resolve<gamedata::IGameStaticModel>();
    device_ = container.TryResolve<platform::IDeviceIdentity>();
    localization_ = container.TryResolve<platform::Localization>();
}

// Keeps the part of the language code before the first underscore: "pt_BR" would give "pt". A code
// with no underscore is returned whole, because find then yields npos and substr takes everything.
// A missing localization or an unset language gives "N".
std::string CallUserController::LanguageName(const platform::Localization* localization) {
    const auto language = localization ? localization->CurrentLanguage() : std::nullopt;
    if (!language) return "N";
    const std::string code = platform::ToString(*language);
    return code.substr(0, code.find('_'));
}

void CallUserController::SetCommonParameters(CallUserRegisterLoginBase& call,
                                             const server::GeoIpResult& geoData) const {
    call.SetLang(LanguageName(localization_.get()));
    // "ND" stands in when the geo lookup gave no country code, so the parameter is set either way.
    call.SetCountry(geoData.geoplugin_countryCode.value_or("ND"));
    call.SetIDFA(account::AdvertisingIds::GetIDFA(device_.get()));
    call.SetIDFV(account::AdvertisingIds::GetIDFV(device_.get()));
}

void CallUserController::Register(Completed actionRegisterCompleted, Failed actionRegisterFailed,
                                  const server::GeoIpResult& geoData) {
    const auto call = callFactory_ ? callFactory_->Create<CallUserRegister>() : nullptr;
    // With no factory or no call nothing is sent, and the failure callback runs before Register
    // returns.
    if (!call) {
        if (actionRegisterFailed)
            actionRegisterFailed(errors::ErrorCodes::ResultFatalError,
                                 errors::ErrorCodes::UnexpectedException);
        return;
    }
    SetCommonParameters(*call, geoData);
    // Both social parameters are set together, and only for a signed-in player; otherwise the
    // request goes out without them.
    if (authenticationSystem_ && authenticationSystem_->IsAuthenticated()) {
        call->SetSocialNetworkId(authenticationSystem_->GetUserId().value_or(""));
        call->SetSocialNetwork(kSocialNetwork);
    }
    // The call may outlive the controller, so the callbacks hold it weakly. The caller's own
    // callbacks still run once it is gone; only tracking and the load event are dropped. The
    // controller must be owned by a shared_ptr, or this pointer is empty from the start.
    const std::weak_ptr<const CallUserController> self = weak_from_this();
    call->Call(
        [self, completed = std::move(actionRegisterCompleted)](server::CallBase& done) {
            // Locked before the caller's callback and held to the end, so the load event still
            // goes out if that callback releases the last other reference. The order is analytics,
            // then the caller, then EventUserLoaded.
            const auto controller = self.lock();
            // The cast relies on the call handed back being the CallUserRegister created above.
            if (controller) controller->TrackRegister(static_cast<const CallUserRegister&>(done));
            if (completed) completed();
            if (controller) controller->NotifyUserLoaded();
        },
        [failed = std::move(actionRegisterFailed)](server::CallBase& done) {
            if (failed) failed(done.result, done.errorCode);
        });
}

void CallUserController::Login(Completed actionLoginCompleted, Failed actionLoginFailed,
                               const server::GeoIpResult& geoData) {
    const auto call = callFactory_ ? callFactory_->Create<CallUserLogin>() : nullptr;
    if (!call) {
        if (actionLoginFailed)
            actionLoginFailed(errors::ErrorCodes::ResultFatalError, errors::ErrorCodes::UnexpectedException);
        return;
    }
    SetCommonParameters(*call, geoData);
    const std::weak_ptr<const CallUserController> self = weak_from_this();
    call->Call(
        [self, completed = std::move(actionLoginCompleted)](server::CallBase&) {
            if (completed) completed();
            // Locked only after the caller's callback, unlike in Register: if that callback
            // releases the last reference to the controller, no load event is sent.
            if (const auto controller = self.lock()) controller->NotifyUserLoaded();
        },
        [failed = std::move(actionLoginFailed)](server::CallBase& done) {
            if (failed) failed(done.result, done.errorCode);
        });
}

// Reports the new player's starting balances, one event per resource, then the registration
// itself. With 500 of one resource and 0 of another, one ResourceEvent of 500 is sent, followed by
// CompleteRegistrationEvent.
void CallUserController::TrackRegister(const CallUserRegister& call) const {
    if (!analyticsProvider_) return;
    if (gameData_ && call.player) {
        for (const auto& resource : gameData_->GetResourcesArray()) {
            if (!resource || resource->id.empty()) continue;
            // Using find leaves the player's resources untouched when the game data lists one the
            // player lacks; zero and negative balances are skipped as well.
            const auto owned = call.player->resources.find(resource->id);
            if (owned == call.player->resources.end() || owned->second.Value() <= 0) continue;
            analyticsProvider_->SendEvent(ResourceEvent(ResourceEvent::EType::Addition, "START", "START",
                                                        owned->second.Value(), resource->id));
        }
    }
    // Outside the block above, so registration is reported even when the game data or the player
    // is missing.
    analyticsProvider_->SendEvent(core::analytics_events::CompleteRegistrationEvent());
}

void CallUserController::NotifyUserLoaded() const {
    if (dispatcher_) dispatcher_->Notify(core::messaging::EventUserLoaded());
}

// Runs a prepared call and reduces its outcome to onOk or onFail with the error code alone. A null
// call is accepted and reported as UnexpectedException, which lets the methods below pass on
// whatever the factory gave them. The callbacks capture nothing of the controller, so they work
// after it is gone.
void CallUserController::DoCallAndSendActions(const std::shared_ptr<server::CallBase>& call, Done onOk,
                                              Fail onFail) const {
    if (!call) {
        if (onFail) onFail(errors::ErrorCodes::UnexpectedException);
        return;
    }
    call->Call(
        [onOk = std::move(onOk)](server::CallBase&) {
            if (onOk) onOk();
        },
        [onFail = std::move(onFail)](server::CallBase& done) {
            if (onFail) onFail(done.errorCode);
        });
}

void CallUserController::ChangeNick(std::string newNick, Done actionOk, Fail actionFail) {
    const auto call = callFactory_ ? callFactory_->Create<CallUpdateNick>() : nullptr;
    // Only the parameter is guarded here; a null call still goes on, so that the caller hears of
    // the failure.
    if (call) call->SetNick(std::move(newNick));
    DoCallAndSendActions(call, std::move(actionOk), std::move(actionFail));
}

void CallUserController::ChangeAvatar(std::string newAvatar, Done actionOk, Fail actionFail) {
    const auto call = callFactory_ ? callFactory_->Create<CallChangeAvatar>() : nullptr;
    if (call) call->SetAvatar(std::move(newAvatar));
    const std::weak_ptr<const CallUserController> self = weak_from_this();
    DoCallAndSendActions(
        call,
        [self, actionOk = std::move(actionOk)] {
            const auto controller = self.lock();
            // The analytics event goes out before the caller's callback and is skipped if the
            // controller is gone; the callback runs either way.
            if (controller && controller->analyticsProvider_)
                controller->analyticsProvider_->SendEvent(
                    core::analytics_events::DesignEvent("PLAYER:AVATAR_CHANGE"));
            if (actionOk) actionOk();
        },
        std::move(actionFail));
}

void CallUserController::FillWarehouse(std::string resource, Done onOk, Fail onFail) {
    const auto call = callFactory_ ? callFactory_->Create<CallUserFillWarehouse>() : nullptr;
    if (call) call->SetResource(std::move(resource));
    DoCallAndSendActions(call, std::move(onOk), std::move(onFail));
}

// Sends the resource and the amount as given, with no range check on this side.
void CallUserController::ConvertResource(std::string resource, int amount, Done onOk, Fail onFail) {
    const auto call = callFactory_ ? callFactory_->Create<account::CallUserConvertResource>() : nullptr;
    if (call) {
        call->SetResource(std::move(resource));
        call->SetAmount(amount);
    }
    DoCallAndSendActions(call, std::move(onOk), std::move(onFail));
}

}  // namespace data::calls
