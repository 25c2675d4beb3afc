#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/analytics_events/AnalyticsSettings.h"
#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "services/analytics/AttributionCallbackObject.h"
#include "services/analytics/AttributionSettings.h"

namespace services::wiring {

// Binds the four providers, the editor provider, the attribution settings and callback object, the
// controller (as IAnalyticsProvider and itself) and the analytics settings, all single, in that order.
// Expects the outside-service stand-ins to be bound already.
class DIAnalyticsControllerInstaller : public platform::Cloneable<DIAnalyticsControllerInstaller>,
                                       public platform::Installer {
  public:
    std::shared_ptr<core::analytics_events::AnalyticsSettings> analyticsSettings;
    std::shared_ptr<analytics::AttributionSettings> attributionSettings;
    platform::Ref<analytics::AttributionCallbackObject> attributionCallbackObject;

    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIAnalyticsControllerInstaller";
    template <class V>
    void Describe(V& v) {
        v("analyticsSettings", analyticsSettings);
        v("attributionSettings", attributionSettings);
        v("attributionCallbackObject", attributionCallbackObject);
    }

  private:
    // The settings asset that gates analytics: a scene's SettingsHack in editor and debug builds, else ours.
    [[nodiscard]] std::shared_ptr<core::analytics_events::AnalyticsSettings> ChooseAnalyticsSettings(
        platform::DiContainer& container) const;
};

}  // namespace services::wiring
