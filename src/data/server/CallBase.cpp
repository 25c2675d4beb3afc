#include "data/server/CallBase.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/json/IJsonSystem.h"
#include "core/json/IJsonSystemJson.h"
#include "core/kernel/GameSettings.h"
#include "core/kernel/KernelSettings.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "data/errors/ErrorCodes.h"
#include "data/server/CallReplyTarget.h"
#include "data/server/IServerCallEventsListener.h"
#include "data/server/IWebCallEngine.h"
#include "data/server/OnCallAnotherDeviceError.h"
#include "data/server/OnCallBaseOk.h"
#include "data/server/ServerTimeController.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"

namespace data::server {

using core::analytics_events::ErrorEvent;

void CallBase::Inject(platform::DiContainer& container) {
    callEngine = container.ResolveRef<IWebCallEngine>();
    _gameSettings = container.Resolve<core::kernel::GameSettings>();
    _analyticsProvider = container.Resolve<core::analytics_events::IAnalyticsProvider>();
    _messageBus = container.Resolve<core::messaging::IMessageBusGlobalSubscriber>();
    _serverTimeController = container.Resolve<ServerTimeController>();
    _kernelSettings = container.Resolve<core::kernel::KernelSettings>();
    _serverEventsListener = container.TryResolve<IServerCallEventsListener>();
}

void CallBase::AddParameter(const std::string& name, std::string value) {
    SetParameter(name, core::json::UntypedValue(std::move(value)));
}

void CallBase::SetParameter(const std::string& name, core::json::UntypedValue value) {
    callParameters[name] = std::move(value);
}

void CallBase::InsertParameter(const std::string& name, std::string value) {
    RequireNewParameter(name);
    callParameters[name] = core::json::UntypedValue(std::move(value));
}

void CallBase::RequireNewParameter(const std::string& name) const {
    if (callParameters.count(name) != 0) {
        throw std::logic_error("Call " + _command + ": the parameter \"" + name + "\" is already set");
    }
}

void CallBase::Call(Callback actionOnOk, Callback actionOnFail) {
    AddParameter<float>("version", _gameSettings ? _gameSettings->APP_VERSION : 0.0f);
    AddParameter<int>("protocol_version", 2);
    AddParameter("os", "ANDROID");
    AddParameter<int>("time_zone_diff",
                      _serverTimeController ? _serverTimeController->GetHoursDifferenceWithServer() : 0);
    _actionOnOk = std::move(actionOnOk);
    _actionOnFail = std::move(actionOnFail);
    if (_serverEventsListener) _serverEventsListener->OnServerCallStart(*this);
    const auto engine = callEngine.Lock();
    if (!engine) {
        platform::Log::Error("Call " + _command + " has no call engine to send it");
        return;
    }
    engine->AddNewCall(shared_from_this());
}

void CallBase::OnTerminatedOk() {
    if (_messageBus) _messageBus->Notify(OnCallBaseOk(shared_from_this()));
    if (_serverEventsListener) _serverEventsListener->OnServerCallFinished(*this, true);
    if (_actionOnOk) _actionOnOk(*this);
}

void CallBase::OnTerminatedFail() {
    if (_serverEventsListener) _serverEventsListener->OnServerCallFinished(*this, false);
    if (_actionOnFail) _actionOnFail(*this);
}

void CallBase::ProcessResult() {
    if (result == static_cast<int>(eResult::RESULT_OK)) {
        OnTerminatedOk();
        return;
    }
    if (errorCode == errors::ErrorCodes::ResultSessionAnotherDevice) {
        if (_messageBus) _messageBus->Notify(OnCallAnotherDeviceError(shared_from_this()));
        SendFailureAnalytics("RESULT 2 ANOTHER DEVICE SESSION");
        // Without settings the default holds: blocked.
        if (_kernelSettings && !_kernelSettings->BlockCallOnInvalidSession()) OnTerminatedFail();
        return;
    }
    SendFailureAnalytics("RESULT 2 ON CALL " + _command);
    OnTerminatedFail();
}

void CallBase::SendFailureAnalytics(std::string_view name) {
    // Reporting must never change which path the call takes.
    if (!_analyticsProvider) return;
    platform::Guarded("Call failure report", [&] {
        nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
        for (const auto& [key, value] : callParameters) {
            if (key == "session") continue;
            parameters[key] = value.ToText();
        }
        _analyticsProvider->SendEvent(
            ErrorEvent(std::string(name), ErrorEvent::ESeverity::Warning,
                       parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    });
}

bool CallBase::PopulateReply(const core::json::IJsonSystem& json, std::string_view reply) {
    CallReplyTarget<CallBase> target{this};
    return json.PopulateObject(reply, target);
}

void CallBase::ReleaseCallbacks() {
    if (callbacksHeld_) return;
    _actionOnOk = nullptr;
    _actionOnFail = nullptr;
}

}  // namespace data::server
