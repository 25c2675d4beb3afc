/*
 * Declares an analytics provider that shares ownership of a social SDK and of read-only settings,
 * and takes part in start-up, resume and event sending.
 */
#pragma once

#include <memory>

#include "core/analytics_events/AnalyticsSettings.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "platform/outside/ISocialSdk.h"

namespace services::analytics {

// Feeds a social network's app events; the one provider told when the application comes back.
class SocialAnalyticsProvider final : public core::analytics_events::IAnalyticsProvider {
  public:
    SocialAnalyticsProvider(std::shared_ptr<platform::outside::ISocialSdk> sdk,
                            std::shared_ptr<const core::analytics_events::AnalyticsSettings> settings);

    void Initialize() override;
    // The user id and the currency code are dropped here; the empty bodies satisfy the interface,
    // so a caller can set both without asking which provider it holds.
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override;
    bool SendEvent(const core::analytics_events::IEvent& event) override;

  private:
    std::shared_ptr<platform::outside::ISocialSdk> sdk_;
    std::shared_ptr<const core::analytics_events::AnalyticsSettings> settings_;
};

}  // namespace services::analytics
