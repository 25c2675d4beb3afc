/*
 * Carries a server request from its parameters to its outcome. Call completes the parameters,
 * stores the callbacks and queues the object with the engine; after the reply has been read into
 * the same object, ProcessResult picks the success or failure path from result and errorCode. Both
 * paths tell the listener before the caller's callback runs. Failures with a reply code or without
 * one are also reported to analytics, and the callbacks are dropped at the end unless a longer
 * success path holds them.
 */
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
    callEngine_ = container.ResolveRef<IWebCallEngine>();
    gameSettings_ = container.Resolve<core::kernel::GameSettings>();
    analyticsProvider_ = container.Resolve<core::analytics_events::IAnalyticsProvider>();
    messageBus_ = container.Resolve<core::messaging::IMessageBusGlobalSubscriber>();
    serverTimeController_ = container.Resolve<ServerTimeController>();
    kernelSettings_ = container.Resolve<core::kernel::KernelSettings>();
    // Optional, unlike the services above: each use checks it for null.
    serverEventsListener_ = container.TryResolve<IServerCallEventsListener>();
}

void CallBase::AddParameter(const std::string& name, std::string value) {
    SetParameter(name, core::json::UntypedValue(std::move(value)));
}

void CallBase::SetParameter(const std::string& name, core::json::UntypedValue value) {
    callParameters[name] = std::move(value);
}

void CallBase::InsertParameter(const std::string& name, std::string value) {
    // The check must come before the assignment, since operator[] would create the entry and make
    // the name look taken.
    RequireNewParameter(name);
    callParameters[name] = core::json::UntypedValue(std::move(value));
}

void CallBase::RequireNewParameter(const std::string& name) const {
    if (callParameters.count(name) != 0) {
        throw std::logic_error("Call " + command_ + ": the parameter \"" + name + "\" is already set");
    }
}

void CallBase::Call(Callback actionOnOk, Callback actionOnFail) {
    // These go through AddParameter, so a name that is already present is overwritten in place
    // instead of raising the duplicate error of InsertParameter. Without settings the version is
    // sent as 0.0.
    AddParameter<float>("version", gameSettings_ ? gameSettings_->APP_VERSION : 0.0f);
    AddParameter<int>("protocol_version", 2);
    AddParameter("os", "ANDROID");
    AddParameter<int>("time_zone_diff",
                      serverTimeController_ ? serverTimeController_->GetHoursDifferenceWithServer() : 0);
    // The callbacks must be stored before the engine gets the call, because the terminating
    // methods read them from this object.
    actionOnOk_ = std::move(actionOnOk);
    actionOnFail_ = std::move(actionOnFail);
    if (serverEventsListener_) serverEventsListener_->OnServerCallStart(*this);
    const auto engine = callEngine_.Lock();
    if (!engine) {
        platform::Log::Error("Call " + command_ + " has no call engine to send it");
        return;
    }
    // The call must already be owned by a shared_ptr, as one from a call creator is; otherwise
    // shared_from_this throws std::bad_weak_ptr.
    engine->AddNewCall(shared_from_this());
}

void CallBase::OnTerminatedOk() {
    if (messageBus_) messageBus_->Notify(OnCallBaseOk(shared_from_this()));
    if (serverEventsListener_) serverEventsListener_->OnServerCallFinished(*this, true);
    // Runs last: an exception from the callback propagates, and by then the bus and the listener
    // have been told.
    if (actionOnOk_) actionOnOk_(*this);
}

void CallBase::OnTerminatedFail() {
    if (serverEventsListener_) serverEventsListener_->OnServerCallFinished(*this, false);
    if (actionOnFail_) actionOnFail_(*this);
}

void CallBase::ProcessResult() {
    // Anything but 1 is a failure: 2 from the server and 0 after a transport failure both fall
    // through to the errorCode check.
    if (result == static_cast<int>(eResult::RESULT_OK)) {
        OnTerminatedOk();
        return;
    }
    // With blocking on, neither terminating method runs, so the message on the bus is the only
    // notice of this outcome sent from here; the caller's failure callback stays silent.
    if (errorCode == errors::ErrorCodes::ResultSessionAnotherDevice) {
        if (messageBus_) messageBus_->Notify(OnCallAnotherDeviceError(shared_from_this()));
        SendFailureAnalytics("RESULT 2 ANOTHER DEVICE SESSION");
        // Without settings the default holds: blocked.
        if (kernelSettings_ && !kernelSettings_->BlockCallOnInvalidSession()) OnTerminatedFail();
        return;
    }
    SendFailureAnalytics("RESULT 2 ON CALL " + command_);
    OnTerminatedFail();
}

void CallBase::SendFailureAnalytics(std::string_view name) {
    // Reporting must never change which path the call takes.
    if (!analyticsProvider_) return;
    platform::Guarded("Call failure report", [&] {
        nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
        for (const auto& [key, value] : callParameters) {
            // The session value is kept out of the analytics report; the other parameters are sent
            // as text.
            if (key == "session") continue;
            parameters[key] = value.ToText();
        }
        // Invalid UTF-8 in a parameter is replaced during the dump; the default strict handler
        // would throw and the report would be lost. The -1 keeps the JSON on one line.
        analyticsProvider_->SendEvent(
            ErrorEvent(std::string(name), ErrorEvent::ESeverity::Warning,
                       parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    });
}

bool CallBase::PopulateReply(const core::json::IJsonSystem& json, std::string_view reply) {
    CallReplyTarget<CallBase> target{this};
    return json.PopulateObject(reply, target);
}

void CallBase::ReleaseCallbacks() {
    // While held, the engine's release changes nothing; ReleaseHeldCallbacks clears the flag first
    // and then comes back here to drop them.
    if (callbacksHeld_) return;
    actionOnOk_ = nullptr;
    actionOnFail_ = nullptr;
}

}  // namespace data::server

// The request parameters' text, compiled once here: the engine's units that send and report calls use it
// without including the JSON library.
template std::optional<std::string> core::json::IJsonSystem::SerializeObject<
    data::server::CallBase::Parameters>(const data::server::CallBase::Parameters&) const;
