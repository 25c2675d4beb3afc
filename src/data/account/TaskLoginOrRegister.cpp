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

const server::GeoIpResult& NoGeoData() {
    static const server::GeoIpResult none;
    return none;
}

}  // namespace

void TaskLoginOrRegister::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    _gameData = container.Resolve<gamedata::IGameStaticModel>();
    _callUserController = container.Resolve<ICallUserController>();
    messageBus_ = container.Resolve<core::messaging::IMessageBusGlobalSubscriber>();
    _dynamicModel = container.Resolve<gamedata::IGameDynamicModel>();
    _serverSettings = container.Resolve<server::CoreServerSettings>();
    _callGeoIp = container.ResolveRef<server::ICallGeoIp>();
    // The state's own services are in place before a reply fills it.
    container.Inject(_dynamicModel);
}

std::weak_ptr<TaskLoginOrRegister> TaskLoginOrRegister::Self() {
    return std::static_pointer_cast<TaskLoginOrRegister>(shared_from_this());
}

void TaskLoginOrRegister::DoStart() {
    if (!_callGeoIp) {
        AfterGeoIp();
        return;
    }
    const auto self = Self();
    const auto next = [self] {
        if (const auto task = self.lock()) task->AfterGeoIp();
    };
    _callGeoIp->Localize([next](const server::GeoIpResult&) { next(); }, next);
}

void TaskLoginOrRegister::AfterGeoIp() {
    const bool knownUser = _gameData && !_gameData->LocalUserId().empty();
    if (knownUser || (_serverSettings && _serverSettings->ForceUserId())) {
        Login();
    } else {
        Register();
    }
}

void TaskLoginOrRegister::Register() {
    if (!_callUserController) {
        OnFailed(errors::ErrorCodes::ResultFatalError, errors::ErrorCodes::UnexpectedException);
        return;
    }
    const auto self = Self();
    _callUserController->Register(
        [self] {
            if (const auto task = self.lock()) task->OnCompleted();
        },
        [self](int result, int errorCode) {
            if (const auto task = self.lock()) task->OnFailed(result, errorCode);
        },
        _callGeoIp ? _callGeoIp->geoData() : NoGeoData());
}

void TaskLoginOrRegister::Login() {
    if (!_callUserController) {
        OnFailed(errors::ErrorCodes::ResultFatalError, errors::ErrorCodes::UnexpectedException);
        return;
    }
    const auto self = Self();
    _callUserController->Login(
        [self] {
            if (const auto task = self.lock()) task->OnCompleted();
        },
        [self](int result, int errorCode) {
            if (const auto task = self.lock()) task->OnLoginFailed(result, errorCode);
        },
        _callGeoIp ? _callGeoIp->geoData() : NoGeoData());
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
    if (_serverSettings && _serverSettings->ForceUserId() && _serverSettings->ForceRegister()) {
        Register();
        return;
    }
    OnFailed(result, errorCode);
}

}  // namespace data::account
