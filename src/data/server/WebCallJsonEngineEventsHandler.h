#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Lifecycle.h"
#include "platform/subscription/Subscription.h"

namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace core {
class IAssertionSystem;
}
namespace core::json {
class IJsonSystem;
}
namespace core::messaging {
class IMessageBusGlobalSubscriber;
}

namespace data::server {

struct CallStartedEvent;
struct CallSuccessEvent;
struct CallServerErrorEvent;
struct CallClientErrorEvent;
struct CallProxyErrorEvent;

// Turns the call engine's five bus events into analytics, and real server and proxy failures into
// assertion reports. Session values are masked in every text it sends.
class WebCallJsonEngineEventsHandler : public platform::IInitializable, public platform::IDisposable {
  public:
    WebCallJsonEngineEventsHandler(
        std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus,
        std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider,
        std::shared_ptr<const core::json::IJsonSystem> json,
        std::shared_ptr<core::IAssertionSystem> assertionSystem);
    WebCallJsonEngineEventsHandler(const WebCallJsonEngineEventsHandler&) = delete;
    WebCallJsonEngineEventsHandler& operator=(const WebCallJsonEngineEventsHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

    // "/Spin/Launch" and "Spin/Launch" give "SPIN_LAUNCH".
    [[nodiscard]] static std::string RouteName(std::string_view route);
    // Codes a server-error event is not reported for: the engine's none codes and the social-link codes.
    [[nodiscard]] static bool IsIgnoredServerCode(int code);

    void OnCallStarted(const CallStartedEvent& event);
    void OnCallSuccess(const CallSuccessEvent& event);
    void OnCallServerError(const CallServerErrorEvent& event);
    void OnCallClientError(const CallClientErrorEvent& event);
    void OnCallProxyError(const CallProxyErrorEvent& event);

  private:
    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus_;
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider_;
    std::shared_ptr<const core::json::IJsonSystem> json_;
    std::shared_ptr<core::IAssertionSystem> assertionSystem_;
    // Declared last: they end before the members their handlers use.
    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace data::server
