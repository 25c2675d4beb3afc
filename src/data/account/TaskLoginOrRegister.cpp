/*
 * Runs the login step as a chain of callbacks. DoStart waits for the geo-IP lookup, AfterGeoIp
 * picks login or registration, and the controller's answer ends in OnCompleted or OnFailed. A
 * refused login can take one detour through registration when the server settings force it. Inject
 * has to run before DoStart, because the chain works on the services it stores.
 */
#include "data/account/TaskLoginOrRegister.h"

#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "core/messaging/LoginErrorEvent.h"
#include "core/messaging/LoginOkEvent.h"
#include "data/account/ICallUserController.h"
#include "data/errors/ErrorCodes.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/server/CoreServerSettings.h"
#include "data/server/ICallGeoIp.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace data::account {

namespace {

// The controller takes the geo data by reference, so the empty result is a static that outlives
// the call.
const server::GeoIpResult& NoGeoData() {
    static const server::GeoIpResult none;
    return none;
}

}  // namespace

void TaskLoginOrRegister::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    gameData_ = container.Resolve<gamedata::IGameStaticModel>();
    callUserController_ = container.Resolve<ICallUserController>();
    messageBus_ = container.Resolve<core::messaging::IMessageBusGlobalSubscriber>();
    dynamicModel_ = container.Resolve<gamedata::IGameDynamicModel>();
    serverSettings_ = container.Resolve<server::CoreServerSettings>();
    callGeoIp_ = container.ResolveRef<server::ICallGeoIp>();
    // The state's own services are in place before a reply fills it.
    container.Inject(dynamicModel_);
}

// Callbacks hold this weak pointer, so a pending request does not keep the task alive, and an
// answer that arrives after its end is dropped.
std::weak_ptr<TaskLoginOrRegister> TaskLoginOrRegister::Self() {
    return std::static_pointer_cast<TaskLoginOrRegister>(shared_from_this());
}

void TaskLoginOrRegister::DoStart() {
    if (!callGeoIp_) {
        AfterGeoIp();
        return;
    }
    const auto self = Self();
    const auto next = [self] {
        if (const auto task = self.lock()) task->AfterGeoIp();
    };
    // Success and failure share one continuation; the result is not passed along because it is
    // read later from geoData().
    callGeoIp_->Localize([next](const server::GeoIpResult&) { next(); }, next);
}

void TaskLoginOrRegister::AfterGeoIp() {
    // A forced user id leads to login even when the device has no stored id.
    const bool knownUser = gameData_ && !gameData_->LocalUserId().empty();
    if (knownUser || (serverSettings_ && serverSettings_->ForceUserId())) {
        Login();
    } else {
        Register();
    }
}

void TaskLoginOrRegister::Register() {
    if (!callUserController_) {
        // A missing controller takes the ordinary failure path, so listeners still receive a
        // LoginErrorEvent.
        OnFailed(errors::ErrorCodes::ResultFatalError, errors::ErrorCodes::UnexpectedException);
        return;
    }
    const auto self = Self();
    callUserController_->Register(
        [self] {
            if (const auto task = self.lock()) task->OnCompleted();
        },
        [self](int result, int errorCode) {
            if (const auto task = self.lock()) task->OnFailed(result, errorCode);
        },
        callGeoIp_ ? callGeoIp_->geoData() : NoGeoData());
}

void TaskLoginOrRegister::Login() {
    if (!callUserController_) {
        OnFailed(errors::ErrorCodes::ResultFatalError, errors::ErrorCodes::UnexpectedException);
        return;
    }
    const auto self = Self();
    callUserController_->Login(
        [self] {
            if (const auto task = self.lock()) task->OnCompleted();
        },
        [self](int result, int errorCode) {
            if (const auto task = self.lock()) task->OnLoginFailed(result, errorCode);
        },
        callGeoIp_ ? callGeoIp_->geoData() : NoGeoData());
}

void TaskLoginOrRegister::OnCompleted() {
    if (messageBus_) messageBus_->Notify(core::messaging::LoginOkEvent());
    Complete();
}

void TaskLoginOrRegister::OnFailed(int result, int errorCode) {
    platform::Log::Error("Login or registration refused: result " + std::to_string(result) + ", error code " +
                         std::to_string(errorCode));
    if (messageBus_) messageBus_->Notify(core::messaging::LoginErrorEvent(result, errorCode));
}

void TaskLoginOrRegister::OnLoginFailed(int result, int errorCode) {
    // Both flags are needed for the second try. A refused registration reports to OnFailed and not
    // back here, so the two calls cannot loop.
    if (serverSettings_ && serverSettings_->ForceUserId() && serverSettings_->ForceRegister()) {
        Register();
        return;
    }
    OnFailed(result, errorCode);
}

}  // namespace data::account
