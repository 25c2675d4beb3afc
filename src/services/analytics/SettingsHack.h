#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/analytics_events/AnalyticsSettings.h"
#include "platform/objects/Cloneable.h"

namespace services::analytics {

// Scene component that only holds an analytics settings asset, which overrides the installer's own in
// editor and debug builds.
class SettingsHack : public platform::Cloneable<SettingsHack> {
  public:
    std::shared_ptr<core::analytics_events::AnalyticsSettings> analyticsSettings;

    static constexpr std::string_view kTypeName = "SettingsHack";
    template <class V>
    void Describe(V& v) {
        v("analyticsSettings", analyticsSettings);
    }
};

}  // namespace services::analytics
