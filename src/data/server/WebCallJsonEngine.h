#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/server/CallBase.h"
#include "data/server/CallException.h"
#include "data/server/IWebCallEngine.h"
#include "platform/objects/Described.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace platform {
class DiContainer;
class IHttpClient;
}  // namespace platform
namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace core::json {
class IJsonSystem;
}
namespace core::messaging {
class IMessageBusGlobalSubscriber;
}

namespace data::server {

class CoreServerSettings;
class ISecuritySigner;
class IWebCallScheduler;

// The only sender of server calls, a component on the long-lived server object. Its send loop (a routine)
// sends one queued call at a time as a signed form POST ("data": the parameters' JSON, "data2": its
// signature), at most one start per frame, populates the reply into the call, runs the call's result
// processing and announces the outcome on the bus. The HTTP client must be polled every frame (it is a
// tickable: bind it as a single in the container).
class WebCallJsonEngine : public platform::Described<WebCallJsonEngine>, public IWebCallEngine {
  public:
    static constexpr int kAttempts = 3;

    void Inject(platform::DiContainer& container);

    void AddNewCall(std::shared_ptr<CallBase> call) override;
    void InitEngine() override;
    void Stop() override;

    // Whether a processed reply is announced as a server error: a failed result whose code is not one
    // of the none codes.
    [[nodiscard]] static bool IsServerReplyError(const CallBase& call);
    // Trimmed text is not empty and begins with "{".
    [[nodiscard]] static bool IsValidReply(std::string_view text);
    // Trimmed text holds "<html" or "<HTML".
    [[nodiscard]] static bool IsProxyError(std::string_view text);
    // Server URL followed by the route without (at most) one leading "/".
    [[nodiscard]] static std::string BuildUrl(const std::string& serverUrl, std::string_view route);

    static constexpr std::string_view kTypeName = "WebCallJsonEngine";

  protected:
    void Start() override { InitEngine(); }

  private:
    platform::Routine SendCalls();
    platform::Routine ProcessCall(std::shared_ptr<CallBase> call);
    void Dispatch(std::shared_ptr<CallBase> call);
    void ProcessReply(const std::shared_ptr<CallBase>& call, const std::string& reply);
    void FailWithClientError(const std::shared_ptr<CallBase>& call, CallException exception,
                             const std::string& reply);
    // The failure path after a processing failure; an exception escaping it ends only this call.
    static void RunFailurePath(CallBase& call);

    std::shared_ptr<IWebCallScheduler> scheduler_;
    std::shared_ptr<ISecuritySigner> signer_;
    std::shared_ptr<CoreServerSettings> serverSettings_;
    std::shared_ptr<const core::json::IJsonSystem> json_;
    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus_;
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider_;
    std::shared_ptr<platform::IHttpClient> http_;
    platform::RoutineHandle sendCallsRoutine_;
};

}  // namespace data::server
