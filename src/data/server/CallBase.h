#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <nlohmann/ordered_map.hpp>
#include <string>
#include <string_view>

#include "core/json/JsonFwd.h"
#include "core/json/UntypedValue.h"
#include "platform/objects/Ref.h"

namespace platform {
class DiContainer;
}
namespace core::kernel {
struct GameSettings;
class KernelSettings;
}  // namespace core::kernel
namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace core::messaging {
class IMessageBusGlobalSubscriber;
}

namespace data::server {

class IWebCallEngine;
class IServerCallEventsListener;
class ServerTimeController;

// One request to the game server. A call class declares its reply members as public members listed in
// its Describe (after CallBase::Describe); the engine populates the reply into the very object that made
// the request, and the caller reads them off the call in its callback. Create calls through CallFactory,
// set their parameters, then Call(onOk, onFail) once.
//
// Concrete classes derive through CallWithReply, which takes the route, the session's timing and the
// reply parts, and populates their own members.
class CallBase : public std::enable_shared_from_this<CallBase> {
  public:
    enum class ePriority { PRIORITY_NORMAL = 0, PRIORITY_URGENT = 1, PRIORITY_NOW = 2 };
    // The values the reply's "result" carries; `result` is compared with the plain number.
    enum class eResult { RESULT_FATAL_ERROR = 0, RESULT_OK = 1, RESULT_CALL_ERROR = 2 };

    using Callback = std::function<void(CallBase&)>;
    // Request parameters in insertion order; a name set again keeps its place.
    using Parameters = nlohmann::ordered_map<std::string, core::json::UntypedValue>;

    CallBase() = default;
    virtual ~CallBase() = default;
    CallBase(const CallBase&) = delete;
    CallBase& operator=(const CallBase&) = delete;

    // --- reply members ---
    int result = 0;
    Parameters callParameters;
    int errorCode = -1;

    template <class V>
    void Describe(V& v) {
        v("result", result);
        v("callParameters", callParameters);
        v("errorCode", errorCode);
    }

    // --- request ---
    [[nodiscard]] int leftTries() const { return leftTries_; }
    void set_leftTries(int value) { leftTries_ = value; }  // the engine's
    [[nodiscard]] const std::string& command() const { return command_; }
    void set_command(std::string value) { command_ = std::move(value); }
    [[nodiscard]] ePriority priority() const { return priority_; }

    // Replaces the value in place when the name is present, else appends it.
    void AddParameter(const std::string& name, std::string value);
    // Stored typed, so the request carries a JSON number or boolean (lists and records get a type tag).
    template <class T>
    void AddParameter(const std::string& name, T value) {
        SetParameter(name, core::json::UntypedValue(std::move(value)));
    }

    // Adds the envelope parameters, keeps the callbacks and hands the call to the engine.
    virtual void Call(Callback actionOnOk, Callback actionOnFail);
    virtual void OnTerminatedOk();
    virtual void OnTerminatedFail();

    // Chooses the success or failure path once the reply is in the object (`result` 0 after a
    // transport failure). Callback exceptions propagate to the engine.
    void ProcessResult();

    // Reads the reply text into this object's members; false when the text does not read. Overridden by
    // CallWithReply so a call class's own members are populated too.
    [[nodiscard]] virtual bool PopulateReply(const core::json::IJsonSystem& json, std::string_view reply);

    // Drops the caller's callbacks once the call is done, so lambdas that hold the call let it go. Does
    // nothing while a success path that finishes later holds them (HoldCallbacks).
    void ReleaseCallbacks();

    // The container's injection point; subclasses that add services call it first.
    void Inject(platform::DiContainer& container);

  protected:
    void set_priority(ePriority value) { priority_ = value; }

    // Appends a parameter that a call class sets once: a second value under the same name is a
    // programming error (std::logic_error), never a silent replacement.
    void InsertParameter(const std::string& name, std::string value);
    template <class T>
    void InsertParameter(const std::string& name, T value) {
        RequireNewParameter(name);
        callParameters[name] = core::json::UntypedValue(std::move(value));
    }

    // For a success path that goes on after ProcessResult returns (it fetches more before it reports): the
    // callbacks survive the end of the engine's attempt until ReleaseHeldCallbacks.
    void HoldCallbacks() { callbacksHeld_ = true; }
    void ReleaseHeldCallbacks() {
        callbacksHeld_ = false;
        ReleaseCallbacks();
    }

    platform::Ref<IWebCallEngine> callEngine_;
    std::shared_ptr<const core::kernel::GameSettings> gameSettings_;
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider_;
    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus_;
    std::shared_ptr<const ServerTimeController> serverTimeController_;
    std::shared_ptr<const core::kernel::KernelSettings> kernelSettings_;
    std::shared_ptr<IServerCallEventsListener> serverEventsListener_;

  private:
    // Out of line: inlined into every caller, the map's insert drew a false maybe-uninitialized warning
    // from GCC 12 on the value's variant.
    void SetParameter(const std::string& name, core::json::UntypedValue value);
    void RequireNewParameter(const std::string& name) const;
    void SendFailureAnalytics(std::string_view name);

    int leftTries_ = 0;
    std::string command_;
    ePriority priority_ = ePriority::PRIORITY_NORMAL;
    Callback actionOnOk_;
    Callback actionOnFail_;
    bool callbacksHeld_ = false;
};

}  // namespace data::server
